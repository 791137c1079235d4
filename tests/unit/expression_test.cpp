// Tables of expressions and conditions with their values and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "expr/arithmetic.h"
#include "expr/condition.h"
#include "expr/value.h"
#include "syntax/expression.h"
#include "syntax/expression_words.h"
#include "syntax/statement.h"

namespace orvane::expr {
namespace {

using syntax::is_arithmetic_operator;
using syntax::Tokenizer;

// An expression read as the parse reads one, in a statement of its own
// text, valued as often as asked.
class ParsedExpression {
 public:
  // The source is copied into text_ first and everything after reads from that copy, so a caller
  // may pass a temporary string. Operands go into statement_ and the expression into expression_,
  // and valuing needs both.
  explicit ParsedExpression(std::string_view source) : text_(source) {
    statement_.source = text_;
    syntax::read_expression(text_, 0, text_.size(), statement_.operands,
                            expression_);
  }
  // Deleting the copy operations also rules out implicit moves, so the text and the statement and
  // expression read from it stay together in one object.
  ParsedExpression(const ParsedExpression&) = delete;
  ParsedExpression& operator=(const ParsedExpression&) = delete;

  // Repeated calls value the same statement_ and expression_, so what one call keeps there is in
  // place for the next.
  std::int32_t evaluate(symbols::Variables& variables) {
    return value(variables, statement_, expression_);
  }

 private:
  std::string text_;
  syntax::ParsedStatement statement_;
  syntax::Expression expression_;
};

// Parses afresh on each call, so nothing found by an earlier valuation is reused.
std::int32_t evaluate(symbols::Variables& variables, std::string_view source) {
  ParsedExpression parsed(source);
  return parsed.evaluate(variables);
}

// A conditioner read as the parse reads one, in a T statement of its own,
// tested as often as asked.
class ParsedCondition {
 public:
  // Wraps the conditioner so that the statement parser meets it where a statement has one: "#A=5"
  // becomes "T#A=5:". The two extra characters reserved are the T and the colon.
  explicit ParsedCondition(std::string_view conditioner) {
    text_.reserve(conditioner.size() + 2);
    text_.push_back('T');
    text_.append(conditioner);
    text_.push_back(':');
    syntax::parse(text_, statement_);
  }
  ParsedCondition(const ParsedCondition&) = delete;
  ParsedCondition& operator=(const ParsedCondition&) = delete;

  bool test(symbols::Variables& variables) {
    // The qualifier is needed: a plain test would find this member function, which takes one
    // argument.
    return expr::test(variables, statement_);
  }

 private:
  std::string text_;
  syntax::ParsedStatement statement_;
};

bool test(symbols::Variables& variables, std::string_view conditioner) {
  ParsedCondition parsed(conditioner);
  return parsed.test(variables);
}

// An empty word marks the end of the source, so the loop stops there. The words are copied into
// strings of their own.
std::vector<std::string> words_of(std::string_view source) {
  std::vector<std::string> words;
  Tokenizer tokenizer(source);
  for (std::string_view w = tokenizer.next(); !w.empty(); w = tokenizer.next()) {
    words.emplace_back(w);
  }
  return words;
}

TEST(Tokenizer, SplitsOperatorsAndRelationalCharacters) {
  using Words = std::vector<std::string>;
  struct Case {
    std::string_view source;
    Words words;
  };
  // Parentheses and blanks separate words and are not words themselves. A two-character relational
  // is given whole, but the scan moves on by one character, so its second half comes again: "a<=b"
  // gives "<=" and then "=". The pairs "=<", "==" and "><" are not joined.
  const Case cases[] = {
      {"#A+1", {"#A", "+", "1"}},
      {"(1+2)*3", {"1", "+", "2", "*", "3"}},
      {"3*(1+2)", {"3", "*", "1", "+", "2"}},
      {"-5", {"-", "5"}},
      {"#A - -3", {"#A", "-", "-", "3"}},
      {"a<=b", {"a", "<=", "=", "b"}},
      {"a>=b", {"a", ">=", "=", "b"}},
      {"a<>b", {"a", "<>", ">", "b"}},
      {"a=<b", {"a", "=", "<", "b"}},
      {"a==b", {"a", "=", "=", "b"}},
      {"a><b", {"a", ">", "<", "b"}},
      {"x<", {"x", "<"}},
      {"#a%b&c|d^e/f", {"#a", "%", "b", "&", "c", "|", "d", "^", "e", "/", "f"}},
      {"  \t ", {}},
      {"(#N)", {"#N"}},
      {"ab$c 12", {"ab$c", "12"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words_of(c.source), c.words) << c.source;
  }
}

class ExpressionTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture, so variables set inside one test are not seen by
  // another. #MATCHED is left unset here, which ConditionErrors depends on.
  void SetUp() override {
    variables.set_number("#A", 5);
    variables.set_number("#B", -3);
    variables.set_number("#MAX", 2147483647);
    variables.set_string("$S", "17");
  }
  symbols::Variables variables;
};

TEST_F(ExpressionTest, ValuesStrictlyLeftToRight) {
  struct Case {
    std::string_view source;
    std::int32_t value;
  };
  // Operators have no precedence and parentheses do not group: "3*(1+2)" is 3*1+2, which is 5. An
  // operator in an operand's place counts as 0 and a last word without an operand is ignored, so
  // "#A - -3" is 5-0 with the 3 left over. Numerals and results wrap at 32 bits, and division
  // truncates toward zero, so "0-7/2" is -3.
  const Case cases[] = {
      {"1+2*3", 9},          {"2*3+4*5", 50},     {"10-3-2", 5},
      {"10/3*3", 9},         {"(1+2)*3", 9},      {"3*(1+2)", 5},
      {"7/2", 3},            {"0-7/2", -3},       {"0-7%3", -1},
      {"5^3", 6},          {"6&3", 2},
      {"6|3", 7},            {"2147483647+1", -2147483647 - 1},
      {"#MAX*2", -2},        {"0-2147483647-2", 2147483647},
      {"4294967296", 0},     {"2147483648", -2147483647 - 1},
      {"", 0},               {"   ", 0},           {"-5", 0},
      {"#A - -3", 5},        {"1++2", 1},          {"5 6", 5},
      {"5 +", 5},            {"1+2 3", 3},         {"12abc", 12},
      {"$A+1", 1},           {"$S", 0},            {"#a+1", 6},
      {" #A * #B ", -15},    {"0-2147483648/1", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(evaluate(variables, c.source), c.value) << c.source;
  }
}

// The true quotient, 2147483648, does not fit in 32 bits, and dividing directly in that type is
// undefined in C++. The divisor has to come from a variable, because "-1" written in an expression
// splits into two words.
TEST_F(ExpressionTest, MinimumDividedByMinusOneDoesNotTrap) {
  variables.set_number("#MIN", -2147483647 - 1);
  variables.set_number("#M1", -1);
  EXPECT_EQ(evaluate(variables, "#MIN/#M1"), -2147483647 - 1);
  EXPECT_EQ(evaluate(variables, "#MIN%#M1"), 0);
}

TEST_F(ExpressionTest, ErrorsQuoteTheWholeWordInOrder) {
  struct Case {
    std::string_view source;
    ErrorCode code;
    std::string_view info;
  };
  // The operator is checked before its right operand is valued, so "1 y #X" reports y and not #X,
  // while in "#X y 1" the left operand fails first. Unknown names are quoted in upper case, and a
  // two-character relational is quoted whole.
  const Case cases[] = {
      {"5 6 7", ErrorCode::kExpectedMathSymbol, "6"},
      {"1+2<=3", ErrorCode::kExpectedMathSymbol, "<="},
      {"5 xy 3", ErrorCode::kExpectedMathSymbol, "xy"},
      {"#A<5", ErrorCode::kExpectedMathSymbol, "<"},
      {"#X y 1", ErrorCode::kUnknownVariable, "#X"},
      {"1 y #X", ErrorCode::kExpectedMathSymbol, "y"},
      {"1+#nosuch", ErrorCode::kUnknownVariable, "#NOSUCH"},
      {"1/0", ErrorCode::kDivisionByZero, ""},
      {"#A-5%0", ErrorCode::kDivisionByZero, ""},
  };
  for (const Case& c : cases) {
    try {
      evaluate(variables, c.source);
      // Without this a case that raised nothing would pass unnoticed.
      ADD_FAILURE() << c.source << " gave no error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code(), c.code) << c.source;
      EXPECT_EQ(error.info(), c.info) << c.source;
    }
  }
}

// The plain reading of an expression, word by word through the tokenizer
// and getval, as the dialect describes it: the evaluator's single scan must
// give the same value or the same error for every source.
struct Outcome {
  // The defaults matter to the comparison: a failure leaves value at 0 and a success leaves code
  // at -1 and info empty, so two outcomes of the same kind differ just in what was really
  // produced.
  bool failed = false;
  int code = -1;
  std::string info;
  std::int32_t value = 0;

  bool operator==(const Outcome&) const = default;
};

// The operator must already be known to be arithmetic, since whatever the switch does not name is
// treated as division or remainder. Sums, differences and products are taken unsigned because
// signed overflow is undefined; 2147483647+1 wraps to -2147483648.
std::int32_t plain_apply(std::int32_t left, char op, std::int32_t right) {
  const auto l = static_cast<std::uint32_t>(left);
  const auto r = static_cast<std::uint32_t>(right);
  switch (op) {
    case '+': return static_cast<std::int32_t>(l + r);
    case '-': return static_cast<std::int32_t>(l - r);
    case '*': return static_cast<std::int32_t>(l * r);
    case '&': return static_cast<std::int32_t>(l & r);
    case '|': return static_cast<std::int32_t>(l | r);
    case '^': return static_cast<std::int32_t>(l ^ r);
    default: break;
  }
  if (right == 0) fail(ErrorCode::kDivisionByZero);
  // In 64 bits the minimum divided by -1 is 2147483648, which then wraps back to the minimum in
  // the narrowing cast.
  const std::int64_t wide_left = left;
  const std::int64_t result = op == '/' ? wide_left / right : wide_left % right;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(result));
}

std::int32_t plain_express(symbols::Variables& variables, std::string_view source) {
  Tokenizer words(source);
  std::int32_t result = value_of_word(variables, words.next());
  for (std::string_view op = words.next(); !op.empty(); op = words.next()) {
    const std::string_view operand = words.next();
    // This comes before the operator check, so a trailing word is dropped whatever it is: "5 6" is
    // 5, but "5 6 7" fails on the 6.
    if (operand.empty()) break;
    if (op.size() != 1 || !is_arithmetic_operator(op.front())) {
      fail(ErrorCode::kExpectedMathSymbol, op);
    }
    result = plain_apply(result, op.front(), value_of_word(variables, operand));
  }
  return result;
}

// Catches FatalError alone; another kind of exception leaves the helper and fails the test.
template <typename Evaluate>
Outcome outcome_of(Evaluate evaluate) {
  Outcome outcome;
  try {
    outcome.value = evaluate();
  } catch (const FatalError& error) {
    outcome.failed = true;
    outcome.code = error.number();
    outcome.info = error.info();
  }
  return outcome;
}

TEST_F(ExpressionTest, SingleScanAgreesWithTheWordByWordReading) {
  // Every source of up to four characters over an alphabet that has each
  // kind of character, and a few longer ones built from it.
  const std::string_view alphabet = "#A1+/< (=x>\t7";
  std::vector<std::string> sources{""};
  // Each round extends the strings of the previous length, found between from and to. The end is
  // fixed before the inner loop because sources grows during it. With 13 characters this makes
  // 30941 sources, the empty one included.
  for (std::size_t from = 0, length = 0; length < 4; ++length) {
    const std::size_t to = sources.size();
    for (std::size_t i = from; i < to; ++i) {
      for (const char c : alphabet) sources.push_back(sources[i] + c);
    }
    from = to;
  }
  for (const char* longer : {"#A+12*#B-(7%#A)", "#A #B", "123456789012 + 1",
                             "#A^#B|2&3", "1 + + 2", "#A<>", "x+1 2"}) {
    sources.emplace_back(longer);
  }
  // Numerals of every length up to twenty, with what may follow them.
  std::string numeral;
  for (int length = 1; length <= 20; ++length) {
    // The digits run 7, 4, 1, 8, 5, 2, 9, 6, 3, 0 and repeat, so ten digits already exceed 32 bits
    // and twenty exceed 64.
    numeral.push_back(static_cast<char>('0' + (length * 7) % 10));
    // The characters "/" and ":" stand just before '0' and just after '9', so they catch a digit
    // test that is off by one. The byte \x80 is negative where char is signed.
    for (const char* after : {"", ")", "+1", "x", "/", "\x80", "9:", " 5", "#A"}) {
      sources.push_back(numeral + after);
      sources.push_back("1+" + numeral + after);
    }
  }
  for (const std::string& source : sources) {
    const Outcome plain = outcome_of([&] { return plain_express(variables, source); });
    EXPECT_EQ(outcome_of([&] { return evaluate(variables, source); }), plain)
        << '"' << source << '"';
    // Valued twice: once finding its variables, once with the records it
    // kept.
    ParsedExpression prepared(source);
    EXPECT_EQ(outcome_of([&] { return prepared.evaluate(variables); }), plain)
        << "prepared \"" << source << '"';
    EXPECT_EQ(outcome_of([&] { return prepared.evaluate(variables); }), plain)
        << "prepared again \"" << source << '"';
  }
}

// A parsed expression finds a variable when it is valued, not when it is
// read, and keeps the record it found: a variable created later is found,
// and its later values are seen.
TEST_F(ExpressionTest, FindsVariablesWhenValued) {
  ParsedExpression prepared("#LATE*2+#a");
  // A valuation that fails must leave the object usable, as the calls below value it again.
  EXPECT_THROW(prepared.evaluate(variables), FatalError);
  variables.set_number("#late", 4);
  // 4*2+5 is 13; after both variables change, -1*2+0 is -2. Names match whatever their case.
  EXPECT_EQ(prepared.evaluate(variables), 13);
  variables.set_number("#LATE", -1);
  variables.set_number("#A", 0);
  EXPECT_EQ(prepared.evaluate(variables), -2);
}

TEST_F(ExpressionTest, GetvalReadsSignedWordsAndVariables) {
  // A single word may carry a sign, unlike the expression "-5", which splits into "-" and "5" and
  // is valued 0.
  EXPECT_EQ(value_of_word(variables, "-5"), -5);
  EXPECT_EQ(value_of_word(variables, "#a"), 5);
  EXPECT_EQ(value_of_word(variables, ""), 0);
  EXPECT_THROW(value_of_word(variables, "#Z"), FatalError);
}

TEST_F(ExpressionTest, Conditions) {
  variables.set_number("#MATCHED", 1);
  variables.set_number("#ZERO", 0);
  struct Case {
    std::string_view conditioner;
    bool holds;
  };
  // A missing side counts as 0, so "#ZERO=" holds and "#A=" does not. A second "=" or ">" after
  // the relational is passed over, as in "#A==5" and "#A>>4". A second "<" instead begins the
  // right side, which is then valued 0: "#A=<5" compares 5 with 0 and is false.
  const Case cases[] = {
      {"Y", true},         {"y ok", true},        {"YES", true},
      {" Y", true},        {"Y#A=5", true},       {"N", false},
      {"N=5", false},      {"#A=5", true},        {"#A<>5", false},
      {"#A <> 4", true},   {"#A<=5", true},       {"#A <= 5", true},
      {"#A<= 4", false},   {"#A>=5", true},       {"#A >= 6", false},
      {"#A>4", true},      {"#A<6", true},        {"(#A+1)>5", true},
      {"(#A-1)>5", false}, {"0-1<0", true},       {"=5", false},
      {"#ZERO=", true},    {"#A=", false},        {"#B<=", true},
      {"#A=<5", false},    {"#ZERO=<5", true},    {"#A><5", true},
      {"#A==5", true},     {"#A==4", false},      {"#A=>5", true},
      {"#A=>6", false},    {"#A>>4", true},       {"#A>>5", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test(variables, c.conditioner), c.holds) << c.conditioner;
    ParsedCondition prepared(c.conditioner);
    EXPECT_EQ(prepared.test(variables), c.holds) << "prepared " << c.conditioner;
    EXPECT_EQ(prepared.test(variables), c.holds) << "prepared " << c.conditioner;
  }
  ParsedCondition prepared_yes("Y");
  EXPECT_TRUE(prepared_yes.test(variables));
  // With 2 neither Y nor N holds, so N is not simply the opposite of Y. The condition parsed
  // earlier must see the new value too.
  variables.set_number("#MATCHED", 2);
  EXPECT_FALSE(test(variables, "Y"));
  EXPECT_FALSE(test(variables, "n"));
  EXPECT_FALSE(prepared_yes.test(variables));
}

TEST_F(ExpressionTest, ConditionErrors) {
  struct Case {
    std::string_view conditioner;
    ErrorCode code;
    std::string_view info;
  };
  // The first relational splits the condition, so in "#A=#B=5" the right side is "#B=5" and its
  // "=" is taken for a bad operator. The left side is valued first, hence #Q and not #R.
  const Case cases[] = {
      {"#A", ErrorCode::kMissingRelational, ""},
      {"(#A)", ErrorCode::kMissingRelational, ""},
      {"#A=#B=5", ErrorCode::kExpectedMathSymbol, "="},
      {"Y", ErrorCode::kUnknownVariable, "#MATCHED"},
      {"#Q=#R", ErrorCode::kUnknownVariable, "#Q"},
  };
  for (const Case& c : cases) {
    // Built outside the try block: these errors must come from testing the condition, not from
    // parsing it.
    ParsedCondition prepared(c.conditioner);
    for (const bool use_prepared : {false, true}) {
      try {
        if (use_prepared) {
          prepared.test(variables);
        } else {
          test(variables, c.conditioner);
        }
        ADD_FAILURE() << c.conditioner << " gave no error";
      } catch (const FatalError& error) {
        EXPECT_EQ(error.code(), c.code) << c.conditioner;
        EXPECT_EQ(error.info(), c.info) << c.conditioner;
      }
    }
  }
}

}  // namespace
}  // namespace orvane::expr
