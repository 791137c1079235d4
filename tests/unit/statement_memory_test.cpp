// The line loop's memory of statements: when it learns, when it may skip a
// reading, and that it never answers for a text it was not learned from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_file.h"
#include "interpreter/remembered_statement.h"
#include "interpreter/statement_memory.h"
#include "syntax/statement.h"
#include "support/temporary_file.h"

namespace orvane {
namespace {

using testing::TemporaryFile;

// Reads the piece at `position` and asks the memory about it, as the line
// loop does; the statement it answers with, or nullptr.
RememberedStatement* read_at(StatementMemory& memory, ProgramFile& program,
                             std::int64_t position) {
  program.seek(position);
  const auto piece = program.read_piece();
  EXPECT_TRUE(piece);
  return memory.at(position).read(*piece, program, 0);
}

TEST(StatementMemory, LearnsAStatementAtItsSecondReading) {
  TemporaryFile file("C:#N=#N+1\nT:#N\n");
  auto program = ProgramFile::open(file.path());
  ASSERT_TRUE(program);
  StatementMemory memory;
  EXPECT_EQ(memory.at(0).unread(program->generation()), nullptr);
  EXPECT_EQ(read_at(memory, *program, 0), nullptr);
  RememberedStatement* learned = read_at(memory, *program, 0);
  ASSERT_NE(learned, nullptr);
  EXPECT_EQ(learned->text(), "C:#N=#N+1");
  EXPECT_EQ(learned->end_position(), 10);
  // The buffer has not been read since: the line loop may skip the text.
  EXPECT_EQ(memory.at(0).unread(program->generation()), learned);
  // After a drop, the text must be read again, and is then found again.
  program->drop_blocks();
  EXPECT_EQ(memory.at(0).unread(program->generation()), nullptr);
  EXPECT_EQ(read_at(memory, *program, 0), learned);
  EXPECT_EQ(memory.at(0).unread(program->generation()), learned);
  // Another position is its own statement.
  EXPECT_EQ(read_at(memory, *program, 10), nullptr);
  EXPECT_EQ(read_at(memory, *program, 10)->text(), "T:#N");
}

TEST(StatementMemory, NeverAnswersForAnotherText) {
  TemporaryFile before("T:old\n");
  TemporaryFile after("T:new\n");
  auto old_program = ProgramFile::open(before.path());
  auto new_program = ProgramFile::open(after.path());
  ASSERT_TRUE(old_program && new_program);
  StatementMemory memory;
  read_at(memory, *old_program, 0);
  ASSERT_NE(read_at(memory, *old_program, 0), nullptr);
  // The same position now reads another text: what was learned does not
  // answer for it, and the new text is what the memory then holds.
  RememberedStatement* relearned = read_at(memory, *new_program, 0);
  ASSERT_NE(relearned, nullptr);
  EXPECT_EQ(relearned->text(), "T:new");
}

TEST(StatementMemory, PositionsThatShareASlotInTurnAreNotLearned) {
  // Two statements kSlots bytes apart share a slot. Read in turn, neither
  // is ever read twice in a row there, so neither is learned, and a loop
  // larger than the memory costs no learning on every pass.
  const std::size_t apart = StatementMemory::kSlots;
  std::string content = "T:first\n";
  while (content.size() < apart) content += "R\n";
  ASSERT_EQ(content.size(), apart);
  content += "T:second\n";
  TemporaryFile file(content);
  auto program = ProgramFile::open(file.path());
  ASSERT_TRUE(program);
  StatementMemory memory;
  const auto second = static_cast<std::int64_t>(apart);
  for (int pass = 0; pass < 4; ++pass) {
    EXPECT_EQ(read_at(memory, *program, 0), nullptr) << pass;
    EXPECT_EQ(read_at(memory, *program, second), nullptr) << pass;
  }
  // Read twice in a row, the second is learned and takes the slot.
  ASSERT_NE(read_at(memory, *program, second), nullptr);
  EXPECT_EQ(read_at(memory, *program, 0), nullptr);
  EXPECT_EQ(read_at(memory, *program, second)->text(), "T:second");
}

// A remembered statement keeps room only for what its text can hold; the
// most tightly packed texts must fit it whole, for every command their
// operands may be read for, as a ParsedStatement reads them.
TEST(RememberedStatement, HoldsEveryOperandOfItsText) {
  const auto packed = [](std::string head, std::size_t length) {
    while (head.size() < length) head += head.size() % 2 == 0 ? "1" : "+";
    return head.substr(0, length);
  };
  std::vector<std::string> texts;
  for (const std::size_t length : {3, 4, 5, 6, 127, 128}) {
    texts.push_back(packed("C:#A=", length));
    texts.push_back(packed(":=", length));        // a continuation
    texts.push_back(packed("J(1<", length));      // a conditioner only
    std::string both = packed("C(1+1<1+1+1):#A=", length);
    texts.push_back(both);
  }
  for (const std::string& text : texts) {
    for (const char letter : {'C', 'J', 'T'}) {
      syntax::ParsedStatement full;
      syntax::parse_head(text, full);
      RememberedStatement remembered(text);
      syntax::Statement& kept = remembered.statement();
      if (full.kind == syntax::Kind::kCommand) {
        syntax::parse_conditioner(full);
        syntax::parse_conditioner(kept);
      }
      syntax::parse_operands(full, letter);
      syntax::parse_operands(kept, letter);
      ASSERT_LE(full.operands.count, kept.operands.capacity) << text;
      EXPECT_EQ(kept.operands.count, full.operands.count) << text << ' ' << letter;
      EXPECT_EQ(kept.expression.count, full.expression.count) << text;
      EXPECT_EQ(kept.right.count, full.right.count) << text;
    }
  }
}

// A memory that answers almost nothing is useless; one that answers a
// little still pays. Filling slots that held nothing yet does not count.
TEST(StatementMemory, IsUselessWhenAlmostNothingIsAnswered) {
  // "R" lines two bytes apart: lines k and k + kSlots / 2 share a slot,
  // so the first half of the lines fills every slot and the second half
  // meets slots held by others.
  const auto slots = static_cast<std::int64_t>(StatementMemory::kSlots);
  std::string content;
  for (std::int64_t i = 0; i < slots; ++i) content += "R\n";
  TemporaryFile file(content);
  auto program = ProgramFile::open(file.path());
  ASSERT_TRUE(program);
  StatementMemory all_missed;   // every line read is a line not answered
  StatementMemory some_missed;  // one line in ten: the others were answered
  const auto read_line = [&](StatementMemory& memory, std::int64_t k,
                             std::int64_t line) {
    program->seek(2 * k);
    const auto piece = program->read_piece();
    ASSERT_TRUE(piece);
    memory.at(2 * k).read(*piece, *program, line);
  };
  for (std::int64_t k = 0; k < slots / 2; ++k) {
    read_line(all_missed, k, k + 1);
    read_line(some_missed, k, k + 1);
  }
  EXPECT_FALSE(all_missed.useless()) << "filling is not failing";
  for (std::int64_t k = slots / 2; k < slots; ++k) {
    read_line(all_missed, k, k + 1);
    read_line(some_missed, k, slots / 2 + 10 * (k - slots / 2 + 1));
  }
  EXPECT_TRUE(all_missed.useless());
  EXPECT_FALSE(some_missed.useless());
}

}  // namespace
}  // namespace orvane
