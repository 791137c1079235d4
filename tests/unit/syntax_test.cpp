// The parse of a statement: its kind and parts, its conditioner, the words
// of its expressions and the operands of every command's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/command_table.h"
#include "syntax/statement.h"

namespace orvane::syntax {
namespace {

// A statement parsed in its own copy of the text.
struct Parsed {
  // The letter in `continued` names the command that a continuation carries on; with 0, a
  // continuation's operands are left unread.
  explicit Parsed(std::string_view text, char continued = 0) : source(text) {
    parse(source, statement, continued);
  }
  // The statement's spans have meaning only against the text they were parsed from, so the two
  // stay together in one object and are not copied.
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;

  std::string_view view(Span span) const { return statement.view(span); }

  // The words of an expression, operators before their operands: "#A + 1"
  // gives "#A", "+1".
  std::vector<std::string> words(const Expression& expression) const {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < expression.count; ++i) {
      // Both sides of a condition and the value of a C share one operand table; an expression is a
      // run of `count` entries in it, starting at `first`.
      const Operand& operand = statement.operands.at[expression.first + i];
      std::string word;
      // An operand with no operator before it, such as the first of "#A + 1", has op 0. For the
      // others op_at must point at the operator's own character in the source, even when blanks
      // separate it from its word.
      if (operand.op != 0) {
        EXPECT_EQ(source[operand.op_at], operand.op) << source;
        word.push_back(operand.op);
      }
      word.append(view(operand.word));
      words.push_back(std::move(word));
    }
    return words;
  }

  // Must be declared before the statement and outlive it, since the statement is parsed from this
  // copy and not from the caller's text.
  std::string source;
  ParsedStatement statement;
};

TEST(Parse, KindLetterConditionerAndText) {
  struct Case {
    std::string_view statement;
    Kind kind;
    char letter;
    std::string_view conditioner;
    std::string_view text;
  };
  // The conditioner is what lies between the letter and the first colon, without trailing blanks:
  // "T (#A>5) : Big" keeps the blank in front of the bracket but not the one behind it. If only
  // white space lies there, it is empty. The text keeps its leading blanks. The letter is given in
  // upper case, and is 0 for whatever is not a command.
  const Case cases[] = {
      {"T:Hello", Kind::kCommand, 'T', "", "Hello"},
      {"  ty:Well done", Kind::kCommand, 'T', "y", "Well done"},
      {"J(#N<10):*LOOP", Kind::kCommand, 'J', "(#N<10)", "*LOOP"},
      {"T (#A>5) : Big", Kind::kCommand, 'T', " (#A>5)", " Big"},
      {"T   :Hi", Kind::kCommand, 'T', "", "Hi"},
      {"T\t:Hi", Kind::kCommand, 'T', "", "Hi"},
      {"TY \r:x", Kind::kCommand, 'T', "Y", "x"},
      {"T:Time: 10:30", Kind::kCommand, 'T', "", "Time: 10:30"},
      {"T Hello", Kind::kCommand, 'T', "", "T Hello"},  // no colon: all text
      {"E", Kind::kCommand, 'E', "", "E"},
      {"E:", Kind::kCommand, 'E', "", ""},
      {"T::", Kind::kCommand, 'T', "", ":"},
      {":and more", Kind::kContinuation, 0, "", "and more"},
      {"::b", Kind::kContinuation, 0, "", ":b"},
      {":::", Kind::kContinuation, 0, "", "::"},
      {" *LOOP ", Kind::kLabel, 0, "", "LOOP "},
      {"*", Kind::kLabel, 0, "", ""},
      {"", Kind::kBlank, 0, "", ""},
      {" \t ", Kind::kBlank, 0, "", ""},
      {"Q:what", Kind::kUnknown, 0, "", "what"},
      {"1+1", Kind::kUnknown, 0, "", "1+1"},
      {"\r", Kind::kUnknown, 0, "", "\r"},  // only blanks are blank
  };
  for (const Case& c : cases) {
    const Parsed parsed(c.statement);
    const Statement& s = parsed.statement;
    EXPECT_EQ(s.kind, c.kind) << c.statement;
    EXPECT_EQ(s.letter, c.letter) << c.statement;
    EXPECT_EQ(parsed.view(s.conditioner), c.conditioner) << c.statement;
    EXPECT_EQ(parsed.view(s.text), c.text) << c.statement;
  }
}

// Position 0 is a valid answer and marks a continuation, so callers must compare with npos and not
// treat the result as true or false.
TEST(Parse, FirstColon) {
  EXPECT_EQ(find_colon("T:a:b"), 1);
  EXPECT_EQ(find_colon(":x"), 0);
  EXPECT_EQ(find_colon("::x"), 0);
  EXPECT_EQ(find_colon("no colon"), std::string_view::npos);
  EXPECT_EQ(find_colon(""), std::string_view::npos);
}

// What each operator's text compares, as the dialect reads the pairs.
Comparison comparison_of(std::string_view relation) {
  struct Row {
    std::string_view text;
    Comparison comparison;
  };
  // Doubled and reversed spellings share a meaning: "==" is "=", ">>" is ">", and "=>" is ">=".
  // "=<" has no row because the parse takes only its "=" as the relation.
  constexpr Row kRows[] = {
      {"=", Comparison::kEqual},         {"==", Comparison::kEqual},
      {"<", Comparison::kLess},          {"<=", Comparison::kLessOrEqual},
      {"<>", Comparison::kNotEqual},     {">", Comparison::kGreater},
      {">>", Comparison::kGreater},      {">=", Comparison::kGreaterOrEqual},
      {"=>", Comparison::kGreaterOrEqual},
  };
  for (const Row& row : kRows) {
    if (row.text == relation) return row.comparison;
  }
  // A relation missing from the table fails the test here; the value returned after it only
  // satisfies the return type.
  ADD_FAILURE() << "no row for " << relation;
  return Comparison::kEqual;
}

TEST(Parse, Conditioners) {
  using Words = std::vector<std::string>;
  struct Case {
    std::string_view statement;
    Condition condition;
    std::string_view relation;
    Words left;
    Words right;
  };
  // In "T#A=<5:x" the relation ends after "=", and the next character is taken as the right
  // operand whatever it is, which gives the word "<". A Y or N is recognised after leading blanks
  // and settles the condition at once, so "#A=5" behind it is never examined. A relation with
  // nothing on its left is still relational, with an empty left side, but an expression with no
  // relation at all is invalid.
  const Case cases[] = {
      {"T:x", Condition::kNone, "", {}, {}},
      {"T   :x", Condition::kNone, "", {}, {}},
      {"TY:x", Condition::kYes, "Y", {}, {}},
      {"Tn(#A<3):x", Condition::kNo, "n", {}, {}},  // the rest is not read
      {"T  Y#A=5:x", Condition::kYes, "Y", {}, {}},
      {"T(#A<10):x", Condition::kRelational, "<", {"#A"}, {"10"}},
      {"T #A + 1 <= #B*2 :x", Condition::kRelational, "<=", {"#A", "+1"},
       {"#B", "*2"}},
      {"T#A<>5:x", Condition::kRelational, "<>", {"#A"}, {"5"}},
      {"T#A=<5:x", Condition::kRelational, "=", {"#A"}, {"<"}},  // "5" ignored
      {"T#A==5:x", Condition::kRelational, "==", {"#A"}, {"5"}},
      {"T#A>>5:x", Condition::kRelational, ">>", {"#A"}, {"5"}},
      {"T#A=>5:x", Condition::kRelational, "=>", {"#A"}, {"5"}},
      {"T#A>=5:x", Condition::kRelational, ">=", {"#A"}, {"5"}},
      {"T#A>5:x", Condition::kRelational, ">", {"#A"}, {"5"}},
      {"T=5:x", Condition::kRelational, "=", {}, {"5"}},
      {"T#A:x", Condition::kInvalid, "", {}, {}},
      {"J(#A):*L", Condition::kInvalid, "", {}, {}},
  };
  for (const Case& c : cases) {
    const Parsed parsed(c.statement);
    const Statement& s = parsed.statement;
    EXPECT_TRUE(s.conditioner_read) << c.statement;
    EXPECT_EQ(s.condition, c.condition) << c.statement;
    EXPECT_EQ(parsed.view(s.relation), c.relation) << c.statement;
    if (c.condition == Condition::kInvalid) {
      EXPECT_EQ(s.condition_error, ErrorCode::kMissingRelational) << c.statement;
    }
    // The sides and the comparison are compared only for a relational condition. The relation's
    // text is checked before this because a Y or N stores its own letter there.
    if (c.condition != Condition::kRelational) continue;
    EXPECT_EQ(parsed.words(s.left), c.left) << c.statement;
    EXPECT_EQ(s.comparison, comparison_of(c.relation)) << c.statement;
    EXPECT_EQ(parsed.words(s.right), c.right) << c.statement;
  }
}

// An R's conditioner is not read: the run never tests it.
TEST(Parse, RemarkConditionerIsNotRead) {
  const Parsed parsed("R#A:x");
  EXPECT_FALSE(parsed.statement.conditioner_read);
  // The same "#A" after a T gives kInvalid, as the conditioner cases above show; here no error may
  // be recorded.
  EXPECT_EQ(parsed.statement.condition, Condition::kNone);
  EXPECT_EQ(parsed.view(parsed.statement.conditioner), "#A");
}

TEST(Parse, ExpressionWords) {
  using Words = std::vector<std::string>;
  struct Case {
    std::string_view value;  // C:#X=value
    Words words;
    std::string_view stray;
    std::string_view ignored;
  };
  // Brackets are dropped without grouping, so "(1+2)*3" is simply three words in order. After an
  // operator the next character starts an operand even if it is an operator itself: "#A - -3"
  // gives "#A" and then "-" applied to the word "-", which leaves the 3 over. A left-over number
  // or lone operator goes to `ignored`, while a variable or relation goes to `stray`. What follows
  // a stray word is not reported: the #C in "#A #B #C" appears in neither.
  const Case cases[] = {
      {"#A+1", {"#A", "+1"}, "", ""},
      {"(1+2)*3", {"1", "+2", "*3"}, "", ""},
      {"-5", {"-"}, "", "5"},  // "-" stands where a number belongs
      {"#A - -3", {"#A", "--"}, "", "3"},
      {"12abc+$A", {"12abc", "+$A"}, "", ""},
      {"1 + + 2", {"1", "++"}, "", "2"},
      {"1+", {"1"}, "", "+"},
      {"1 2", {"1"}, "", "2"},
      {"#A #B #C", {"#A"}, "#B", ""},
      {"1 <> 2", {"1"}, "<>", ""},
      {"", {}, "", ""},
      {"( )", {}, "", ""},
  };
  for (const Case& c : cases) {
    const Parsed parsed("C:#X=" + std::string(c.value));
    const Statement& s = parsed.statement;
    EXPECT_EQ(parsed.words(s.expression), c.words) << c.value;
    EXPECT_EQ(parsed.view(s.expression.stray), c.stray) << c.value;
    EXPECT_EQ(parsed.view(s.expression.ignored), c.ignored) << c.value;
  }
}

TEST(Parse, OperandWordsKnowTheirKind) {
  const Parsed parsed("C:#N=#A+12x-");
  const Statement& s = parsed.statement;
  ASSERT_EQ(s.expression.count, 2);
  const Operand& variable = s.operands.at[s.expression.first];
  const Operand& number = s.operands.at[s.expression.first + 1];
  EXPECT_TRUE(variable.is_variable());
  // The parse knows no variable store, so a variable starts without a record number. A number, by
  // contrast, is worked out at once: "12x" reads as 12, stopping at the first character that is
  // not a digit.
  EXPECT_EQ(variable.record, kUnresolved);
  EXPECT_FALSE(number.is_variable());
  EXPECT_EQ(number.number, 12);
}

TEST(Parse, OperandsOfEachForm) {
  struct Case {
    std::string_view statement;
    std::string_view target;  // A's "$ANSWER" when by default
    std::string_view value;   // C's value; G's base
    std::string_view range;   // G
    std::string_view label;   // J, U
    std::string_view body;    // T, Y, N, M, X, S, D
    bool flag;  // A: reads a line; C: builds a string; X, S: names a variable
  };
  // In "C:$S=a = b" the target is "$S=a" and the value "b". In "J: * loop " the star and the
  // blanks before it go, and so does the trailing blank, but the blank after the star stays in the
  // label.
  const Case cases[] = {
      {"A:", "$ANSWER", "", "", "", "", true},
      {"A: $Name ", "$Name", "", "", "", "", true},
      {"A:#AGE", "#AGE", "", "", "", "", false},
      {"A:\v", "", "", "", "", "", false},  // trims to the empty name
      {"C:#N = #N+1", "#N", "#N+1", "", "", "", false},
      {"C:$S=a = b", "$S=a", "b", "", "", "", true},  // the last "=" splits
      {"C:#N", "", "", "", "", "", false},
      {"G:#R 1 6 extra", "#R", "1", "6", "", "", false},
      {"G:#R", "#R", "", "", "", "", false},
      {"J: * loop ", "", "", "", " loop", "", false},
      {"U:MENU", "", "", "", "MENU", "", false},
      {"J:", "", "", "", "", "", false},
      {"T:  Hello $NAME ", "", "", "", "", "Hello $NAME ", false},
      {"T:   ", "", "", "", "", "   ", false},
      {"Y: well", "", "", "", "", "well", false},
      {"M: red green ", "", "", "", "", " red green ", false},
      {"X: T:hi ", "", "", "", "", "T:hi ", false},
      {"X:$CMD", "", "", "", "", "$CMD", true},
      {"S: $CMD ", "", "", "", "", "$CMD", true},
      {"S: date ", "", "", "", "", "date", false},
      {"D: lv ", "", "", "", "", "lv", false},
  };
  for (const Case& c : cases) {
    const Parsed parsed(c.statement);
    const Statement& s = parsed.statement;
    EXPECT_EQ(s.operands_for, s.letter) << c.statement;
    // target_name() is used instead of the target's span because the default "$ANSWER" does not
    // occur in the text, so no span could show it. "A:\v" does name something, which trims to
    // nothing, and therefore gets no default.
    EXPECT_EQ(s.target_name(), c.target) << c.statement;
    const char letter = s.letter;
    EXPECT_EQ(parsed.view(letter == 'G' ? s.base : s.value), c.value)
        << c.statement;
    EXPECT_EQ(parsed.view(s.range), c.range) << c.statement;
    EXPECT_EQ(parsed.view(s.label), c.label) << c.statement;
    EXPECT_EQ(parsed.view(s.body), c.body) << c.statement;
    // Each letter has its own flag; for letters other than A and C the third is read, and it must
    // be false except where an X or S names a variable.
    const bool flag = letter == 'A'   ? s.reads_line
                      : letter == 'C' ? s.builds_string
                                      : s.names_variable;
    EXPECT_EQ(flag, c.flag) << c.statement;
  }
}

// A continuation is read in the form of the command it continues, and
// read again when it continues another.
TEST(Parse, ContinuationTakesTheFormOfItsCommand) {
  Parsed parsed(":#B = #A + 1", 'C');
  Statement& s = parsed.statement;
  EXPECT_EQ(s.kind, Kind::kContinuation);
  EXPECT_EQ(s.operands_for, 'C');
  EXPECT_EQ(parsed.view(s.target), "#B");
  EXPECT_EQ(parsed.words(s.expression), (std::vector<std::string>{"#A", "+1"}));
  // Reading for another letter must replace the earlier result and not add to it: the T form has a
  // body and no operands, so the two operands of the C form have to be gone.
  parse_operands(s, 'T');
  EXPECT_EQ(s.operands_for, 'T');
  EXPECT_EQ(parsed.view(s.body), "#B = #A + 1");
  EXPECT_EQ(s.operands.count, 0);

  // With no command to continue, the form is unknown, so the parse leaves operands_for at 0 until
  // parse_operands is called with a letter.
  const Parsed unread(":x");
  EXPECT_EQ(unread.statement.operands_for, 0);
}

// The operands of the longest statements fit, and a longer text handed
// to the parse is read up to the longest statement.
// Without a colon, X's text is its whole statement, which X runs again.
TEST(Parse, AnXThatRunsItself) {
  const struct {
    std::string_view text;
    bool runs_itself;
  } cases[] = {
      {"X Hello", true},
      {"x", true},
      {"X:T:hi", false},
      {"X:X Hello", false},   // the X it runs runs itself, one level down
      {"  X Hello", false},   // the statement it runs is this without blanks
      {"X(#A=1) T:hi", false},
  };
  for (const auto& c : cases) {
    const Parsed parsed(c.text);
    EXPECT_EQ(executes_itself(parsed.statement), c.runs_itself) << c.text;
  }
}

TEST(Parse, LongestStatements) {
  std::string sum = "C:#X=1";
  while (sum.size() + 2 <= kMaxStatement) sum += "+1";
  const Parsed parsed(sum);
  // "C:#X=1" has 6 characters and one operand, (6 - 4) / 2; each further "+1" adds two characters
  // and one operand.
  EXPECT_EQ(parsed.statement.expression.count, (sum.size() - 4) / 2);

  // Every "+" an operand or an operator, the last one ignored.
  const Parsed continued(":#X=" + std::string(kMaxStatement - 4, '+'), 'C');
  // With four plus signs, the first is an operand, the next two are an operator and its operand,
  // and the last has no operand: 4 / 2 = 2 words. This is the densest packing, one operand for
  // every two characters.
  EXPECT_EQ(continued.statement.expression.count, (kMaxStatement - 4) / 2);

  std::string conditioned = "T";
  std::size_t pairs = 0;
  // The 6 is the two characters about to be added plus the four of "1=1:", so the colon always
  // falls inside the longest statement. The 1 before the "=" is the extra operand counted on the
  // left.
  for (; conditioned.size() + 6 <= kMaxStatement; ++pairs) conditioned += "1+";
  conditioned += "1=1:";
  const Parsed condition(conditioned);
  EXPECT_EQ(condition.statement.left.count, pairs + 1);
  EXPECT_EQ(condition.statement.right.count, 1);

  const Parsed longer("T:" + std::string(300, 'a'));
  // The 302 characters are cut to the limit without an error, and the body is that limit less the
  // two characters of "T:".
  EXPECT_EQ(longer.statement.source.size(), kMaxStatement);
  EXPECT_EQ(longer.view(longer.statement.body).size(), kMaxStatement - 2);
}

TEST(CommandTable, EveryLetterAndNoOther) {
  std::string letters;
  for (const CommandInfo& info : kCommands) {
    EXPECT_EQ(command_info(info.letter).letter, info.letter);
    EXPECT_FALSE(info.meaning.empty()) << info.letter;
    letters.push_back(info.letter);
  }
  EXPECT_EQ(letters, "ACDEGJMNRSTUXY");
  // Every byte value is tried, including those that are negative where char is signed, so the
  // lookup must not use a raw char as an index. Lower-case letters have no entry either: a caller
  // has to raise the letter first. An answer whose letter is 0 means that there is no such
  // command.
  for (int c = 0; c < 256; ++c) {
    const char letter = static_cast<char>(c);
    if (letters.find(letter) != std::string::npos) continue;
    EXPECT_EQ(command_info(letter).letter, 0) << c;
  }
  EXPECT_EQ(command_info('A').gate, Gate::kDropInputThenTest);
  EXPECT_EQ(command_info('R').gate, Gate::kNone);
  EXPECT_EQ(command_info('J').flow, Flow::kJumps);
  EXPECT_EQ(command_info('U').flow, Flow::kCalls);
  EXPECT_EQ(command_info('E').flow, Flow::kReturns);
}

}  // namespace
}  // namespace orvane::syntax
