// expression_rules.cpp - expressions and conditioners that the run reads
// otherwise than they look.
//
// An expression is walked in the operands the run reads (syntax/
// expression.h): operand, operator, operand, ... A word in the wrong place
// is not an error to the run, only another value; these rules say which
// value.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "check/rules.h"
#include "syntax/expression_words.h"
#include "syntax/statement.h"
#include "text/letter_case.h"
#include "text/number.h"

namespace orvane::check {
namespace {

// Walks the words the run parsed from conditioners and from the numeric expressions of C
// statements, and reports those that read as another value than they look or that stop the run.
// check_expressions is the way in: it hands a conditioner to check_conditioner, and that function
// and the C branch both lead to check_expression. There each operand goes down through
// check_operand and check_value to the check that fits its first character, while divisors get a
// check of their own. Words stay views cut from the statement, which place_of turns into places.
// Nothing is kept between statements; the findings collect in the Report passed along.
bool is_operator_word(std::string_view word) {
  return word.size() == 1 && syntax::is_arithmetic_operator(word.front());
}

// Only the first character decides, so a whole word such as `<5` counts as relational, whereas an
// operator word must be a single character.
bool is_relational_word(std::string_view word) {
  return !word.empty() && syntax::is_relational(word.front());
}

// A numeral whose digits run to the end of the word, and its value beyond
// 32 bits.
bool numeral_overflows(std::string_view word) {
  // Expects digits only, which check_numeral makes sure of before calling; another character would
  // spoil the subtraction of '0'. The 64-bit value cannot wrap itself, because the loop leaves as
  // soon as it passes 2147483647: `2147483647` gives false, `2147483648` gives true at its last
  // digit.
  std::uint64_t value = 0;
  for (const char c : word) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return true;
    }
  }
  return false;
}

void check_numeral(const Statement& statement, std::string_view word,
                   Report& report) {
  // The word begins with a digit here, as check_value has tested. For `12AB` the count stops at 2
  // of 4 characters, so the word is reported as no number, with the value 12. Only a word that is
  // digits to its end is tested for overflow, so a numeral gets at most one of the two findings.
  std::size_t digits = 0;
  while (digits < word.size() && text::is_digit(word[digits])) ++digits;
  const Place place = place_of(statement, word);
  const std::string value = std::to_string(text::read_decimal(word));
  if (digits < word.size()) {
    report.warning(place, kind::kNotANumber,
                   quoted(word) + " is not a number: the run reads its "
                   "leading digits, " + value);
  } else if (numeral_overflows(word)) {
    report.warning(place, kind::kNumberOverflow,
                   quoted(word) + " does not fit in 32 bits and wraps "
                   "around to " + value);
  }
}

void check_word(const Statement& statement, std::string_view word,
                const Facts& facts, Report& report) {
  // Gets the words left over once relational characters, `#` and digits are ruled out. The word is
  // looked up as if `#` had been written before it, so `COUNT` is tried as `#COUNT` in normalised
  // form.
  const Place place = place_of(statement, word);
  std::string named = "#";
  named.append(word);
  std::string normalised;
  text::normalise_name(named, normalised);
  std::string message;
  if (word.front() == '$') {
    message = quoted(word) + " reads as 0: a string variable is not put into "
              "an expression";
  } else {
    message = quoted(word) + " is neither a number nor a variable, and reads "
              "as 0 (a numeric variable begins with `#`)";
    // The suggestion is made only when the facts know the variable as set, so that the message
    // does not point to a name the lesson never gives a value.
    if (facts.sets(normalised)) message += "; did you mean " + quoted(normalised) + "?";
  }
  report.warning(place, kind::kNotANumber, std::move(message));
}

void check_value(const Statement& statement, std::string_view word,
                 const Facts& facts, Report& report);

// One word where the run reads an operand. Returns false when the
// word is an operator, after which the words that follow shift places.
bool check_operand(const Statement& statement, std::string_view word,
                   const Facts& facts, Report& report) {
  const Place place = place_of(statement, word);
  // Tested before the operators in general, so that a minus gets the message that shows how to
  // write a negative number.
  if (word == "-") {
    report.warning(place, kind::kUnaryMinus,
                   "there is no unary minus: this `-` stands where a number "
                   "belongs and reads as 0, and the words after it shift "
                   "places; subtract from 0 instead, as in `#N=0-5`");
  } else if (is_operator_word(word)) {
    report.warning(place, kind::kMissingOperand,
                   quoted(word) + " stands where a number belongs and reads as 0");
  } else {
    check_value(statement, word, facts, report);
    // True even when check_value has reported something: a word with an odd value still fills the
    // place of an operand, and the words after it keep theirs.
    return true;
  }
  return false;
}

void check_value(const Statement& statement, std::string_view word,
                 const Facts& facts, Report& report) {
  // `word` must not be empty: the relational test copes with an empty one, but the branches after
  // it take its first character.
  const Place place = place_of(statement, word);
  if (is_relational_word(word)) {
    report.warning(place, kind::kNotANumber,
                   quoted(word) + " stands where a number belongs and reads as 0");
  } else if (word.front() == '#') {
    check_reference_form(statement, word, facts, report);
  } else if (text::is_digit(word.front())) {
    check_numeral(statement, word, report);
  } else {
    check_word(statement, word, facts, report);
  }
}

// Also true for `00` and for `0X`, whose leading digits read as 0. check_divisor uses it to leave
// out the explanation "reads as 0" where the reader can see the zero.
bool is_literal_zero(std::string_view word) {
  return text::is_digit(word.front()) && text::read_decimal(word) == 0;
}

void report_expected_operator(const Statement& statement, std::string_view word,
                              StopsIn where, Report& report) {
  std::string message = quoted(word) + " stands where an operator belongs";
  // The hint is added only for a word that starts with a relational character, where a comparison
  // was probably written in place of arithmetic; for other words it would mislead.
  if (is_relational_word(word)) {
    message += "; a comparison belongs in a conditioner, as in `T(#A<5):...`";
  }
  message += " (the run stops with error 7: Expected math symbol, not " +
             quoted(word) + ")";
  report_stop(report, statement, where, place_of(statement, word),
              kind::kExpectedOperator, std::move(message));
}

void report_trailing(const Statement& statement, std::string_view word,
                     Report& report) {
  const Place place = place_of(statement, word);
  // The last word can be left over in two ways: an operator without its right operand, such as the
  // `+` ending `5+`, or a word where an operator was due. Both are warnings, since the run goes on
  // without the word.
  if (is_operator_word(word)) {
    report.warning(place, kind::kMissingOperand,
                   "nothing follows the operator " + quoted(word) +
                       ", and the run ignores it");
  } else {
    report.warning(place, kind::kIgnoredWord,
                   quoted(word) + " stands where an operator belongs and "
                   "nothing follows it: the run ignores it");
  }
}

// A divisor that reads as 0 ("0", "$A", "+") stops the run with error 10;
// a variable may hold 0, which a note says when asked for.
void check_divisor(const Statement& statement, const syntax::Operand& operand,
                   std::string_view word, StopsIn where, Report& report) {
  const Place place = place_of(statement, word);
  // Variables are dealt with first because their value is known only when the lesson runs;
  // `operand.number` is meaningful below only for words that are not variables.
  if (operand.is_variable()) {
    report.note(place, kind::kDivisionByVariable,
                "divides by " + quoted(word) +
                    ": the run stops with error 10 here whenever it is 0");
    return;
  }
  if (operand.number != 0) return;
  std::string message = "division by zero (the run stops with error 10 here)";
  // `8/0` gets the bare message, while `8/$A` also says that `$A` reads as 0, since nothing in the
  // text shows a zero.
  if (!is_literal_zero(word)) message += ": " + quoted(word) + " reads as 0";
  report_stop(report, statement, where, place, kind::kDivisionByZero, std::move(message));
}

void check_divisors(const Statement& statement, const syntax::Expression& expression,
                    Report& report) {
  // Used for the right side after a split operator, where the other oddities are already covered
  // by that finding. A division by zero still stops the run, so the divisors are looked at on
  // their own. The place is fixed as a conditioner because only check_conditioner calls this.
  const syntax::Statement& parsed = statement.parsed();
  for (std::size_t i = 0; i < expression.count; ++i) {
    const syntax::Operand& operand = parsed.operands.at[expression.first + i];
    if (operand.op == '/' || operand.op == '%') {
      check_divisor(statement, operand, parsed.view(operand.word), StopsIn::kConditioner,
                    report);
    }
  }
}

// `in_step` stays true while no operator has stood where a number belongs:
// after one, the words that follow shift places, and the finding about that
// operator says so.
void check_expression(const Statement& statement,
                      const syntax::Expression& expression, StopsIn where,
                      const Facts& facts, Report& report) {
  const syntax::Statement& parsed = statement.parsed();
  bool in_step = true;
  for (std::size_t i = 0; i < expression.count; ++i) {
    const syntax::Operand& operand = parsed.operands.at[expression.first + i];
    const std::string_view word = parsed.view(operand.word);
    // `op` is the operator before the operand, so `/` or `%` makes this word the divisor. In
    // `8/$A` check_operand is skipped and only the division is reported; in `8/+` both checks
    // speak; in `8/2X` check_operand reports the numeral and check_divisor stays silent, as 2 is
    // not 0.
    const bool divides = operand.op == '/' || operand.op == '%';
    // A word that divides and reads as 0 is one mistake, the division:
    // it alone is reported. An operator in its place is a further one.
    if (!divides || operand.is_variable() || operand.number != 0 ||
        is_operator_word(word)) {
      // check_operand stands left of `&&` so that it still runs, and reports, once `in_step` is
      // false.
      in_step = check_operand(statement, word, facts, report) && in_step;
    }
    if (divides) check_divisor(statement, operand, word, where, report);
  }
  // A stray word stops the run and is reported in any case. An ignored word is reported only while
  // in step, because after a misplaced operator it is merely a result of the shift already
  // explained.
  if (!expression.stray.empty()) {
    report_expected_operator(statement, parsed.view(expression.stray), where, report);
  } else if (!expression.ignored.empty() && in_step) {
    report_trailing(statement, parsed.view(expression.ignored), report);
  }
}

// "J(Y):" means "JY:", and the run reads it as a comparison without its
// operator.
bool report_bracketed_yes_no(const Statement& statement, Report& report) {
  // Blanks around the parentheses are allowed, but the trimmed text must be exactly three
  // characters, so `( Y)` falls to the general message. Returns true when it has reported, which
  // tells check_conditioner not to add a second finding for the same mistake.
  const std::string_view written = text::trim(statement.conditioner);
  if (written.size() != 3 || written.front() != '(' || written.back() != ')') {
    return false;
  }
  const char letter = text::to_upper(written[1]);
  if (letter != 'Y' && letter != 'N') return false;
  const std::string meant(1, letter);
  const Place place = place_of(statement, written);
  // For `J(y):` the message proposes `JY:`, while the replacement covers only `(y)` and puts `Y`
  // there.
  report_stop(report, statement, StopsIn::kConditioner, place, kind::kMissingRelational,
               "Y and N are written without parentheses: write " +
                   quoted(std::string(1, statement.letter) + meant + ":") +
                   "; in parentheses, " + quoted(written) + " is a comparison "
                   "without `=`, `<` or `>` (the run stops with error 8: "
                   "Missing relational operator)",
               replace(place, written, meant));
  return true;
}

// "=<" is written "<=" (the run reads "=>" as ">=" itself).
std::optional<Replacement> operator_fix(const Statement& statement,
                                        std::string_view op,
                                        std::string_view right) {
  // `right` must come untrimmed: its first character has to touch the operator, so `= <` gets no
  // replacement.
  if (op.size() != 1 || right.empty() || op.front() != '=' || right.front() != '<') {
    return std::nullopt;
  }
  // Extending the view by one byte past `op` is valid because `right` starts where `op` ends in
  // the same text and was found not empty.
  const std::string_view pair(op.data(), 2);
  return replace(place_of(statement, pair), pair, std::string{right.front(), '='});
}

void check_conditioner(const Statement& statement, const Facts& facts,
                       Report& report) {
  const syntax::Statement& parsed = statement.parsed();
  const std::string_view conditioner = statement.conditioner;
  // An invalid conditioner has no sides to walk, so one finding ends the check, the more specific
  // one being tried first.
  if (parsed.condition == syntax::Condition::kInvalid) {
    if (report_bracketed_yes_no(statement, report)) return;
    report_stop(report, statement, StopsIn::kConditioner,
                place_of(statement, text::trim_leading_blanks(conditioner)),
                kind::kMissingRelational,
                 "the conditioner " + quoted(conditioner) +
                     " begins with neither Y nor N and holds no `=`, `<` or "
                     "`>` (the run stops with error 8: Missing relational "
                     "operator)");
    return;
  }
  if (parsed.condition != syntax::Condition::kRelational) return;
  check_expression(statement, parsed.left, StopsIn::kConditioner, facts, report);
  const std::string_view op = parsed.view(parsed.relation);
  // Runs from the end of the operator to the end of the conditioner, with leading blanks kept for
  // operator_fix; the trimmed `right_word` serves the test, so a split operator with a blank
  // inside is still reported.
  const std::string_view right = parsed.view(
      syntax::span_of(parsed.relation.end(), parsed.conditioner.end()));
  const std::string_view right_word = text::trim_leading_blanks(right);
  if (!right_word.empty() && syntax::is_relational(right_word.front())) {
    std::string pair(op);
    pair.push_back(right_word.front());
    // For `(#A=<5)` the right side is `<5)`; the conditioner's closing parenthesis is dropped from
    // the quoted text, which leaves `<5`, and the pair reads `=<` with `<=` as its replacement.
    std::string_view shown = text::trim_trailing_white_space(right_word);
    if (shown.ends_with(')')) shown.remove_suffix(1);
    std::optional<Replacement> fix = operator_fix(statement, op, right);
    // Built from the replacement before that is moved into the finding, after which its text could
    // no longer be relied on.
    const std::string write = fix ? "; write " + quoted(fix->text) : "";
    report.warning(place_of(statement, op), kind::kSplitOperator,
                   quoted(pair) + " is not an operator: the run compares with " +
                       quoted(op) + ", and the right side " + quoted(shown) +
                       " begins with " + quoted(right_word.substr(0, 1)) +
                       ", which reads as 0" + write,
                   std::move(fix));
    // What the right side then reads as is part of this finding, unless
    // the run stops there: at a stray word, or dividing by zero.
    if (parsed.right.stray.empty()) {
      check_divisors(statement, parsed.right, report);
      return;
    }
  }
  check_expression(statement, parsed.right, StopsIn::kConditioner, facts, report);
}

}  // namespace

// The conditioner is checked before the `continue`, so a C that builds a string still has its
// conditioner examined, though it has no numeric expression to walk.
void check_expressions(const Model& model, const Facts& facts, Report& report) {
  for (const Statement& statement : model.statements) {
    if (statement.letter != 'R' && !statement.conditioner.empty()) {
      check_conditioner(statement, facts, report);
    }
    if (statement.letter != 'C' || statement.parsed().builds_string) continue;
    check_expression(statement, statement.parsed().expression, StopsIn::kText, facts,
                     report);
  }
}

}  // namespace orvane::check
