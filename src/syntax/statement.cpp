// statement.cpp - a statement of the dialect, parsed: its conditioner and
// its operands.
#include "syntax/statement.h"

namespace orvane::syntax {
namespace {

// ---------------------------------------------------------------------------
// The conditioner
// ---------------------------------------------------------------------------

// `op` is one or two characters, as read_condition finds it.
Comparison comparison_of(std::string_view op) {
  const char second = op.size() == 2 ? op[1] : '\0';
  switch (op[0]) {
    case '<':
      if (second == '>') return Comparison::kNotEqual;
      if (second == '=') return Comparison::kLessOrEqual;
      return Comparison::kLess;
    case '>':
      if (second == '=') return Comparison::kGreaterOrEqual;
      return Comparison::kGreater;  // ">" and ">>"
    default:  // '='
      if (second == '>') return Comparison::kGreaterOrEqual;
      return Comparison::kEqual;  // "=" and "=="
  }
}

// A conditioner whose first non-blank character is Y or N (either case) is
// a yes/no conditioner on "#MATCHED"; the rest of it is not looked at. Any
// other conditioner compares two expressions around its first relational
// character, which with a following "=" or ">" forms a two-character
// operator: = < > <> <= >=, and the pairs == => >> as = >= >. A
// conditioner without a relational character is fatal error 8.
void read_condition(Statement& statement) {
  const std::string_view conditioner = statement.view(statement.conditioner);
  const std::size_t base = statement.conditioner.offset;
  const std::size_t first = text::find_non_blank(conditioner);
  if (first != std::string_view::npos) {
    const char kind = text::to_upper(conditioner[first]);
    if (kind == 'Y' || kind == 'N') {
      statement.condition = kind == 'Y' ? Condition::kYes : Condition::kNo;
      statement.relation = span_of(base + first, base + first + 1);
      return;
    }
  }
  std::size_t at = 0;
  while (at < conditioner.size() && !is_relational(conditioner[at])) ++at;
  if (at == conditioner.size()) {
    statement.condition = Condition::kInvalid;
    statement.condition_error = ErrorCode::kMissingRelational;
    return;
  }
  const bool pair = at + 1 < conditioner.size() &&
                    (conditioner[at + 1] == '=' || conditioner[at + 1] == '>');
  const std::size_t end = at + (pair ? 2 : 1);
  statement.condition = Condition::kRelational;
  statement.relation = span_of(base + at, base + end);
  statement.comparison = comparison_of(conditioner.substr(at, end - at));
  read_expression(statement.source, base, base + at, statement.operands,
                  statement.left);
  read_expression(statement.source, base + end, statement.conditioner.end(),
                  statement.operands, statement.right);
}

// ---------------------------------------------------------------------------
// Operands, one function per form
// ---------------------------------------------------------------------------

// The span without its leading blanks and trailing white space; empty, at
// the span's start, when nothing else is left.
Span trimmed(const Statement& statement, Span span) {
  const char* const text = statement.source.data();
  std::size_t begin = span.offset;
  std::size_t end = span.end();
  while (begin < end && text::is_blank(text[begin])) ++begin;
  while (end > begin && text::is_white_space(text[end - 1])) --end;
  if (begin == end) return span_of(span.offset, span.offset);
  return span_of(begin, end);
}

Span trimmed_leading(const Statement& statement, Span span) {
  return span_in(statement.source,
                 text::trim_leading_blanks(statement.view(span)));
}

// A: a blank text reads a line into "$ANSWER"; otherwise the whole trimmed
// text names the variable, which takes a line when it begins with "$" and a
// number otherwise. Other white space than blanks (a vertical tab, say)
// trims away to the empty name, which is not a string variable.
void read_answer_target(Statement& statement) {
  if (text::is_all_blanks(statement.view(statement.text))) {
    statement.answer_by_default = true;
    statement.reads_line = true;
    return;
  }
  statement.target = trimmed(statement, statement.text);
  const std::string_view name = statement.view(statement.target);
  statement.reads_line = !name.empty() && name.front() == '$';
}

// C: the last "=" splits the target from the value, both trimmed; a text
// without one gives an empty target and an empty value (the numeric
// variable with the empty name becomes 0). A target beginning with "$"
// takes a string built from the value's words; any other target a number.
void read_assignment(Statement& statement) {
  const std::string_view text = statement.view(statement.text);
  const char* const equals = text::find_last_byte(text.data(), text.size(), '=');
  if (equals != nullptr) {
    const auto at = static_cast<std::size_t>(equals - statement.source.data());
    statement.equals = span_of(at, at + 1);
    statement.target = trimmed(statement, span_of(statement.text.offset, at));
    statement.value = trimmed(statement, span_of(at + 1, statement.text.end()));
  } else {
    statement.target = statement.value =
        span_of(statement.text.end(), statement.text.end());
  }
  const std::string_view target = statement.view(statement.target);
  statement.builds_string = !target.empty() && target.front() == '$';
  if (!statement.builds_string) {
    read_expression(statement.source, statement.value.offset,
                    statement.value.end(), statement.operands,
                    statement.expression);
  }
}

// G: word 1 names the target, words 2 and 3 are the base and the span; a
// missing word is empty and reads as 0.
void read_draw(Statement& statement) {
  const std::string_view text = statement.view(statement.text);
  std::size_t from = 0;
  const auto next = [&] {
    const std::string_view word = text::next_word(text, from);
    const std::size_t at = statement.text.offset + from - word.size();
    return span_of(at, at + word.size());
  };
  statement.target = next();
  statement.base = next();
  statement.range = next();
}

void read_label(Statement& statement) {
  const std::string_view name = label_named_by(statement.view(statement.text));
  statement.label = name.empty() ? span_of(statement.text.end(),
                                           statement.text.end())
                                 : span_in(statement.source, name);
}

void read_indirect(Statement& statement, bool trims_trailing) {
  statement.body = trims_trailing ? trimmed(statement, statement.text)
                                  : trimmed_leading(statement, statement.text);
  const std::string_view body = statement.view(statement.body);
  statement.names_variable = !body.empty() && body.front() == '$';
}

// The fields stand side by side, so that this is a few stores.
void clear_operands(Statement& statement) {
  statement.target = statement.equals = statement.value = {};
  statement.base = statement.range = statement.label = statement.body = {};
  statement.expression = {};
  statement.answer_by_default = statement.reads_line = false;
  statement.builds_string = statement.names_variable = false;
  statement.target_record = kUnresolved;
  statement.label_position = -1;
}

}  // namespace

void parse_conditioner(Statement& statement) {
  statement.conditioner_read = true;
  statement.operands.count = 0;
  statement.left = statement.right = {};
  if (statement.conditioner.empty()) {
    statement.condition = Condition::kNone;
    return;
  }
  read_condition(statement);
}

void parse_operands(Statement& statement, char letter) {
  // The conditioner's operands come first and stay; the command's are read
  // anew (a continuation is read again when it continues another command).
  statement.operands.count =
      statement.conditioner_read
          ? static_cast<std::uint8_t>(statement.right.first + statement.right.count)
          : 0;
  clear_operands(statement);
  statement.operands_for = letter;
  switch (command_info(letter).form) {
    case OperandForm::kNone:
      return;
    case OperandForm::kTypedText:
      statement.body = trimmed_leading(statement, statement.text);
      return;
    case OperandForm::kWords:
      statement.body = statement.text;
      return;
    case OperandForm::kAnswer:
      read_answer_target(statement);
      return;
    case OperandForm::kAssignment:
      read_assignment(statement);
      return;
    case OperandForm::kDraw:
      read_draw(statement);
      return;
    case OperandForm::kLabel:
      read_label(statement);
      return;
    case OperandForm::kExecuted:
      read_indirect(statement, false);
      return;
    case OperandForm::kCommandLine:
    case OperandForm::kDumpLetters:
      read_indirect(statement, true);
      return;
  }
}

void parse(std::string_view piece, Statement& statement, char continued) {
  parse_head(piece, statement);
  if (statement.kind == Kind::kCommand) {
    if (command_info(statement.letter).gate != Gate::kNone) {
      parse_conditioner(statement);
    }
    parse_operands(statement, statement.letter);
  } else if (statement.kind == Kind::kContinuation && continued != 0) {
    parse_operands(statement, continued);
  }
}

}  // namespace orvane::syntax
