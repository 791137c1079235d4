// The program file reader: pieces, line ends, positions and seeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_file.h"
#include "support/temporary_file.h"

namespace orvane {
namespace {

using orvane::testing::TemporaryFile;

// Every piece of the file, read until the reader is at the end.
std::vector<std::string> all_pieces(const std::string& content) {
  TemporaryFile file(content);
  auto reader = ProgramFile::open(file.path());
  EXPECT_TRUE(reader.has_value());
  std::vector<std::string> pieces;
  do {
    const auto piece = reader->read_piece();
    EXPECT_TRUE(piece.has_value());
    pieces.emplace_back(piece.value_or(""));
  } while (!reader->at_end());
  return pieces;
}

TEST(ProgramFileReader, PiecesAndLineEnds) {
  const std::string l128(128, 'a');
  const std::string l200(200, 'b');
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string content;
    Pieces pieces;  // the last one is read at the end of the file
  };
  const Case cases[] = {
      {"", {""}},
      {"T:x\n", {"T:x", ""}},
      {"T:x", {"T:x"}},
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\rb\n", {"a\rb", ""}},
      {"a\r", {"a\r"}},
      {l128 + "\n", {l128, "", ""}},
      {l128 + "\r\n", {l128, "", ""}},
      {std::string(127, 'c') + "\r\n", {std::string(127, 'c'), ""}},
      {l200 + "\n", {l200.substr(0, 128), l200.substr(128), ""}},
      {l128, {l128, ""}},
      {std::string("a\0b\n", 4), {"a", ""}},  // a NUL ends the piece
      {std::string("\0T:x\n", 5), {"", ""}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> got = all_pieces(c.content);
    ASSERT_EQ(got.size(), c.pieces.size()) << c.content;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], c.pieces[i]) << c.content << " piece " << i;
    }
  }
}

TEST(ProgramFileReader, LineEndsAtTheEndOfABlock) {
  // `head` ends the first block of the file and `tail` starts the second,
  // so that a piece, or its line end, is read from two blocks. Lines of
  // filler come first.
  struct Case {
    std::string head;
    std::string tail;
    std::vector<std::string> pieces;  // after the filler's
  };
  const Case cases[] = {
      {"T:abc\r", "\nT:next\n", {"T:abc", "T:next", ""}},
      {"T:ab", "c\r\nT:next\n", {"T:abc", "T:next", ""}},
      {"T:abc", "\nT:next\n", {"T:abc", "T:next", ""}},
      {"T:a\r", "b\n", {"T:a\rb", ""}},  // a carriage return in the line
      // A full piece: its last carriage return is the line end's when the
      // next block starts with the line feed.
      {std::string(127, 'y') + "\r", "\nT:next\n", {std::string(127, 'y'), "T:next", ""}},
      {std::string(127, 'y') + "\r", "T:next\n", {std::string(127, 'y') + "\r", "T:next", ""}},
      {std::string(128, 'z'), "\r\nT:next\n", {std::string(128, 'z'), "", "T:next", ""}},
  };
  for (const Case& c : cases) {
    std::string content;
    std::vector<std::string> expected;
    std::size_t filler = ProgramFile::kBlockSize - c.head.size();
    while (filler > 0) {
      const std::size_t line = std::min<std::size_t>(filler, 64);
      expected.emplace_back(line - 1, 'f');
      content += expected.back() + "\n";
      filler -= line;
    }
    ASSERT_EQ(content.size() + c.head.size(), ProgramFile::kBlockSize);
    content += c.head + c.tail;
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(all_pieces(content), expected) << c.head.substr(0, 10);
  }
}

TEST(ProgramFileReader, AMovedReaderReadsOnAndClosesItsFileOnce) {
  const auto open_descriptors = [] {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
      ++count;
    }
    return count;
  };
  if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc";
  const TemporaryFile first("T:1\nT:2\nT:3\n");
  const TemporaryFile second("T:a\nT:b\n");
  const std::size_t before = open_descriptors();
  {
    auto reader = ProgramFile::open(first.path());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->read_piece(), "T:1");
    ProgramFile moved(std::move(*reader));
    EXPECT_EQ(moved.read_piece(), "T:2");
    EXPECT_EQ(open_descriptors(), before + 1);
    // Reading again from the file itself needs the descriptor that moved.
    moved.drop_blocks();
    moved.seek(0);
    EXPECT_EQ(moved.read_piece(), "T:1");

    auto other = ProgramFile::open(second.path());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->read_piece(), "T:a");
    EXPECT_EQ(open_descriptors(), before + 2);
    moved = std::move(*other);  // the first file is closed here
    EXPECT_EQ(open_descriptors(), before + 1);
    EXPECT_EQ(moved.read_piece(), "T:b");
    moved.drop_blocks();
    moved.seek(0);
    EXPECT_EQ(moved.read_piece(), "T:a");
  }
  EXPECT_EQ(open_descriptors(), before);
}

TEST(ProgramFileReader, ByteOrderMarkAndScriptLine) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string long_script_line = "#!" + std::string(20000, 'x') + "\n";
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string content;
    Pieces pieces;
  };
  const Case cases[] = {
      {bom + "T:x\n", {"T:x", ""}},
      {bom, {""}},
      {bom + "#!/usr/bin/env orvane\nT:x\n", {"", "T:x", ""}},
      {"#!/usr/bin/env orvane\nT:x\n", {"", "T:x", ""}},
      {"#!/usr/bin/env orvane\r\nT:x", {"", "T:x"}},
      {"#!\n", {"", ""}},
      {"#!", {""}},  // the line runs to the end of the file
      {"#!" + std::string(300, 'y'), {""}},
      {long_script_line + "T:x\n", {"", "T:x", ""}},  // one piece however long
      {"\xEF\xBBT:x\n", {"\xEF\xBBT:x", ""}},  // not a whole mark
      {"T:x\n#!y\n", {"T:x", "#!y", ""}},  // only the first line
      {" #!y\n", {" #!y", ""}},
      {"#y\n", {"#y", ""}},
      {bom + bom + "T:x\n", {bom + "T:x", ""}},  // one mark is skipped
  };
  for (const Case& c : cases) {
    const std::vector<std::string> got = all_pieces(c.content);
    ASSERT_EQ(got.size(), c.pieces.size()) << c.content.substr(0, 40);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], c.pieces[i]) << c.content.substr(0, 40) << " piece " << i;
    }
  }
}

TEST(ProgramFileReader, SeeksAroundTheHeader) {
  // The mark takes bytes 0 to 2, the "#!" line 3 to 8, and "T:x" starts at
  // 9: a seek before it reads the "#!" line again, as the run does when it
  // goes back to the start after the pre-scan.
  TemporaryFile file("\xEF\xBB\xBF#!run\nT:x\n*L\nT:y\n");
  auto reader = ProgramFile::open(file.path());
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->text_start(), 3);
  EXPECT_EQ(reader->position(), 3);
  EXPECT_EQ(reader->read_piece(), "");
  EXPECT_EQ(reader->position(), 9);
  EXPECT_EQ(reader->read_piece(), "T:x");
  EXPECT_EQ(reader->read_piece(), "*L");
  const std::int64_t after_label = reader->position();
  EXPECT_EQ(reader->read_piece(), "T:y");
  for (const std::int64_t start : {0, 1, 3, 5}) {
    reader->seek(start);
    EXPECT_EQ(reader->read_piece(), "") << start;
    EXPECT_FALSE(reader->at_end()) << start;
    EXPECT_EQ(reader->read_piece(), "T:x") << start;
  }
  reader->seek(after_label);
  EXPECT_EQ(reader->read_piece(), "T:y");
  reader->drop_blocks();
  reader->seek(0);
  EXPECT_EQ(reader->read_piece(), "");
  EXPECT_EQ(reader->read_piece(), "T:x");

  // A "#!" line longer than a block: the text begins in the second block.
  TemporaryFile long_line("#!" + std::string(ProgramFile::kBlockSize, 'x') +
                     "\nT:a\nT:b\n");
  auto long_reader = ProgramFile::open(long_line.path());
  ASSERT_TRUE(long_reader);
  for (int pass = 0; pass < 2; ++pass) {
    long_reader->seek(0);
    EXPECT_EQ(long_reader->read_piece(), "");
    EXPECT_EQ(long_reader->read_piece(), "T:a");
    EXPECT_EQ(long_reader->read_piece(), "T:b");
  }

  TemporaryFile marked("\xEF\xBB\xBFT:x\n");
  auto marked_reader = ProgramFile::open(marked.path());
  ASSERT_TRUE(marked_reader);
  marked_reader->seek(1);  // inside the mark: to the text's start
  EXPECT_EQ(marked_reader->position(), 3);
  EXPECT_EQ(marked_reader->read_piece(), "T:x");
}

TEST(ProgramFileReader, PositionsAndSeeks) {
  TemporaryFile file("one\ntwo\nthree\n");
  auto reader = ProgramFile::open(file.path());
  ASSERT_TRUE(reader);
  ASSERT_TRUE(reader->read_piece());
  EXPECT_EQ(reader->position(), 4);
  EXPECT_EQ(reader->read_piece(), "two");
  EXPECT_EQ(reader->read_piece(), "three");
  EXPECT_FALSE(reader->at_end());
  EXPECT_EQ(reader->read_piece(), "");
  EXPECT_TRUE(reader->at_end());
  reader->seek(4);
  EXPECT_FALSE(reader->at_end());
  EXPECT_EQ(reader->read_piece(), "two");
  reader->seek(1000);  // past the end: nothing more to read
  EXPECT_EQ(reader->read_piece(), "");
  EXPECT_TRUE(reader->at_end());
}

TEST(ProgramFileReader, SeeksAcrossWindowsOfALargeFile) {
  std::string content;
  std::vector<std::int64_t> starts;
  for (int i = 0; i < 300000; ++i) {
    starts.push_back(static_cast<std::int64_t>(content.size()));
    content += "T:line " + std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
  }
  ASSERT_GT(content.size(), 3 * ProgramFile::kBufferSize);
  TemporaryFile file(content);
  auto reader = ProgramFile::open(file.path());
  ASSERT_TRUE(reader);
  for (std::size_t i = 0; i < starts.size(); ++i) {  // across every window
    ASSERT_EQ(reader->read_piece(), "T:line " + std::to_string(i));
  }
  // Far jumps back and forth, more places than blocks held and more blocks
  // of one set than it has ways.
  for (const int i : {299999, 0, 12345, 12346, 7, 190000, 30000, 45000, 252000,
                      100, 299999, 200000, 40000, 1, 133333, 12345, 299998,
                      59999, 120000, 180000, 240000, 59999, 120000, 0}) {
    reader->seek(starts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(reader->read_piece(), "T:line " + std::to_string(i));
  }
}

TEST(ProgramFileReader, BlocksOfOneSetReplaceEachOtherCorrectly) {
  // Lines of exactly 64 bytes, so that line k starts at 64 * k and the
  // blocks that share a set are a whole number of lines apart.
  constexpr std::size_t kLine = 64;
  constexpr std::size_t kLinesPerBlock = ProgramFile::kBlockSize / kLine;
  const std::size_t lines = kLinesPerBlock * ProgramFile::kSets * 4;
  std::string content;
  for (std::size_t k = 0; k < lines; ++k) {
    std::string line = "T:" + std::to_string(k);
    line.resize(kLine - 1, '.');
    content += line + "\n";
  }
  TemporaryFile file(content);
  auto reader = ProgramFile::open(file.path());
  ASSERT_TRUE(reader);
  const auto expected = [&](std::size_t k) {
    std::string line = "T:" + std::to_string(k);
    line.resize(kLine - 1, '.');
    return line;
  };
  // The first line of blocks 5, 5 + kSets, 5 + 2 * kSets and 5 + 3 * kSets,
  // four blocks for a set of two ways, visited in turns that keep evicting
  // one of them; and a line in the middle of each block now and then.
  const std::size_t set_stride = kLinesPerBlock * ProgramFile::kSets;
  const std::size_t first = 5 * kLinesPerBlock;
  for (int round = 0; round < 3; ++round) {
    for (const std::size_t way : {0U, 1U, 2U, 0U, 3U, 1U, 1U, 2U}) {
      for (const std::size_t offset : {std::size_t{0}, kLinesPerBlock / 2}) {
        const std::size_t k = first + way * set_stride + offset;
        reader->seek(static_cast<std::int64_t>(k * kLine));
        ASSERT_EQ(reader->read_piece(), expected(k)) << "line " << k;
        ASSERT_EQ(reader->read_piece(), expected(k + 1)) << "line " << k + 1;
      }
    }
  }
}

// The line loop skips re-reading a statement while the generation stays
// the same, so the generation must move with every read of the file into
// the buffer and every drop of it, and only then.
TEST(ProgramFileReader, GenerationMovesExactlyWhenTheBufferIsRead) {
  std::string content;
  for (int i = 0; content.size() < 3 * ProgramFile::kBufferSize; ++i) {
    content += "T:line " + std::to_string(i) + "\n";
  }
  TemporaryFile file(content);
  auto reader = ProgramFile::open(file.path());
  ASSERT_TRUE(reader);
  ASSERT_TRUE(reader->read_piece());
  const std::uint64_t first_block = reader->generation();
  reader->seek(0);  // in the window: nothing is read
  ASSERT_EQ(reader->read_piece(), "T:line 0");
  EXPECT_EQ(reader->generation(), first_block);

  const auto far = static_cast<std::int64_t>(2 * ProgramFile::kBufferSize);
  reader->seek(far);
  EXPECT_EQ(reader->generation(), first_block) << "a seek reads nothing";
  ASSERT_TRUE(reader->read_piece());
  const std::uint64_t far_block = reader->generation();
  EXPECT_NE(far_block, first_block) << "a block not held was read";

  reader->seek(0);  // held, so not read again
  ASSERT_EQ(reader->read_piece(), "T:line 0");
  EXPECT_EQ(reader->generation(), far_block);

  reader->drop_blocks();
  EXPECT_NE(reader->generation(), far_block);
  const std::uint64_t dropped = reader->generation();
  reader->seek(0);
  ASSERT_EQ(reader->read_piece(), "T:line 0");
  EXPECT_NE(reader->generation(), dropped) << "the dropped block is read again";
}

TEST(ProgramFileReader, DirectoriesAndMissingFilesDoNotOpen) {
  EXPECT_FALSE(ProgramFile::open("/tmp").has_value());
  EXPECT_FALSE(ProgramFile::open("/nonexistent/orvane.p").has_value());
}

}  // namespace
}  // namespace orvane
