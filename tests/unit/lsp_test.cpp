// Tables of cases for the language server's framing of messages, its
// UTF-16 columns and the documents it edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/document.h"
#include "lsp/framing.h"

namespace orvane::lsp {
namespace {

// What the reader hands out for `stream`, fed in pieces of `step` bytes:
// bodies as they are, dropped frames as "!".
std::vector<std::string> frames_of(const std::string& stream, std::size_t step) {
  MessageReader reader;
  std::vector<std::string> out;
  for (std::size_t at = 0; at < stream.size(); at += step) {
    reader.feed(std::string_view(stream).substr(at, step));
    while (std::optional<Frame> frame = reader.next()) {
      out.push_back(frame->ok() ? frame->body : "!");
    }
  }
  return out;
}

TEST(LspFraming, BodiesComeOutWholeHoweverTheBytesArrive) {
  struct Case {
    std::string stream;
    std::vector<std::string> frames;
  };
  const std::string too_long = "Content-Length: " + std::to_string(kMaxBody + 1) + "\r\n\r\n";
  const Case cases[] = {
      {"Content-Length: 2\r\n\r\n{}", {"{}"}},
      {"Content-Length: 2\r\n\r\n{}Content-Length: 3\r\n\r\n[1]", {"{}", "[1]"}},
      {"content-length:2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}", {"{}"}},
      {"Content-Length: 0\r\n\r\n", {""}},
      // Malformed headers are dropped up to their blank line; the next frame is read.
      {"Content-Type: x\r\n\r\nContent-Length: 2\r\n\r\n{}", {"!", "{}"}},
      {"Content-Length: two\r\n\r\nContent-Length: 2\r\n\r\n{}", {"!", "{}"}},
      {"Content-Length: 2\r\nContent-Length: 2\r\n\r\n", {"!"}},
      {"no colon\r\n\r\n", {"!"}},
      {"Content-Length: -1\r\n\r\n", {"!"}},
      {"Content-Length: 99999999999999999999999\r\n\r\n", {"!"}},
      // A body over the limit is skipped byte for byte, not kept.
      {too_long + "abc", {"!"}},
      // Unfinished: nothing yet.
      {"Content-Length: 10\r\n\r\n{}", {}},
      {"Content-Length: 2\r\n", {}},
  };
  for (const Case& c : cases) {
    for (std::size_t step : {std::size_t{1}, std::size_t{3}, c.stream.size() + 1}) {
      EXPECT_EQ(frames_of(c.stream, step), c.frames) << c.stream << " in pieces of " << step;
    }
  }
}

TEST(LspFraming, HeaderWithoutEndIsDroppedAtItsLimit) {
  MessageReader reader;
  reader.feed(std::string(kMaxHeader + 10, 'x'));
  const std::optional<Frame> frame = reader.next();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->ok());
  reader.feed("\r\n\r\nContent-Length: 2\r\n\r\n{}");
  std::vector<std::string> bodies;
  while (std::optional<Frame> next = reader.next()) bodies.push_back(next->ok() ? next->body : "!");
  EXPECT_EQ(bodies, (std::vector<std::string>{"!", "{}"}));
}

TEST(LspFraming, FramedWritesTheLengthInBytes) {
  EXPECT_EQ(framed("{\"a\":\"\xC3\xA9\"}"), "Content-Length: 10\r\n\r\n{\"a\":\"\xC3\xA9\"}");
}

TEST(LspDocument, PositionsAndCheckerPlaces) {
  const Document document("T:\xC3\xA9 #A\r\nJ:*X\n\xF0\x9F\x98\x80", 1);
  EXPECT_EQ(document.line_count(), 3u);
  EXPECT_EQ(document.line(0), "T:\xC3\xA9 #A");  // the carriage return is no part of it
  EXPECT_EQ(document.line(7), "");
  struct Case {
    std::int64_t line;
    std::int64_t column;  // the checker's
    Position position;
  };
  const Case cases[] = {
      {1, 1, {0, 0}}, {1, 6, {0, 4}}, {2, 3, {1, 2}}, {3, 5, {2, 2}},
      {1, 99, {0, 6}},  // past the line: its end
  };
  for (const Case& c : cases) {
    const Position p = document.position_of(c.line, c.column);
    EXPECT_EQ(p.line, c.position.line) << c.line << ":" << c.column;
    EXPECT_EQ(p.character, c.position.character) << c.line << ":" << c.column;
  }
  EXPECT_EQ(document.place_of({0, 4})->column, 6);
  EXPECT_FALSE(document.place_of({3, 0}));
  EXPECT_EQ(document.offset_of({9, 9}), document.text().size());
}

// Places asked for one after another, along a line, from inside a
// character, back again and after a change, are those a document asked
// for nothing before gives.
TEST(LspDocument, PositionsCountedOnAreThoseCountedAnew) {
  const std::string text = "T:a\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \xFF$NOM!\nT:\xF0\x9F\x98\x80x\n";
  Document document(text, 1);
  std::vector<std::pair<std::int64_t, std::int64_t>> places;
  for (std::int64_t column = 1; column <= 24; ++column) places.emplace_back(1, column);
  places.insert(places.end(), {{1, 9}, {1, 3}, {2, 4}, {1, 12}, {1, 12}, {2, 8}, {2, 2}});
  for (const auto& [line, column] : places) {
    const Position counted = document.position_of(line, column);
    const Position anew = Document(text, 1).position_of(line, column);
    EXPECT_EQ(counted.line, anew.line) << line << ":" << column;
    EXPECT_EQ(counted.character, anew.character) << line << ":" << column;
  }
  document.replace({{0, 0}, {0, 0}}, "\xF0\x9F\x98\x80", 2);
  EXPECT_EQ(document.position_of(1, 9).character,
            Document(document.text(), 2).position_of(1, 9).character);
}

TEST(LspDocument, ByteOrderMarkIsBeforeTheCheckersFirstColumn) {
  const Document document("\xEF\xBB\xBFT:#A", 1);
  // The client counts the mark as a character; the checker starts after it.
  EXPECT_EQ(document.position_of(1, 3).character, 3u);
  EXPECT_EQ(document.place_of({0, 3})->column, 3);
  EXPECT_EQ(document.place_of({0, 0})->column, 1);
}

TEST(LspDocument, ChangesInPlace) {
  struct Case {
    std::string before;
    Range range;
    std::string text;
    std::string after;
  };
  const Case cases[] = {
      {"J:*FINSH\n", {{0, 3}, {0, 8}}, "FINISH", "J:*FINISH\n"},
      {"T:a\nT:b\n", {{1, 0}, {1, 0}}, "C:#N=1\n", "T:a\nC:#N=1\nT:b\n"},
      {"T:\xF0\x9F\x98\x80!\n", {{0, 2}, {0, 4}}, "x", "T:x!\n"},
      {"T:a\n", {{5, 0}, {9, 9}}, "E:\n", "T:a\nE:\n"},        // past the end: at the end
      {"T:abc\n", {{0, 5}, {0, 2}}, "", "T:\n"},              // reversed: put in order
      {"T:a\r\nT:b\n", {{0, 99}, {1, 0}}, "", "T:aT:b\n"},    // the line end goes, \r\n whole
  };
  for (const Case& c : cases) {
    Document document(c.before, 1);
    document.replace(c.range, c.text, 2);
    EXPECT_EQ(document.text(), c.after) << c.before;
    EXPECT_EQ(document.version(), 2);
  }
}

}  // namespace
}  // namespace orvane::lsp
