// statement.h - a statement of the dialect, parsed.
//
// A line holds one statement: a command letter (either case), an optional
// conditioner, a colon and the statement's text: "TY:Well done",
// "J(#N<10):*LOOP". The first colon always separates; later colons belong
// to the text, and a statement without a colon is all text ("T Hello"
// types "T Hello"). A line whose first non-blank character is "*" is a
// label, one that begins with a colon continues the command run before it,
// and a blank line is nothing.
//
// The parse is a pure function of a statement's bytes and allocates
// nothing: every part is a span of the statement's text (span.h), and the
// operands of its expressions are kept in room that the statement's holder
// gives (ParsedStatement, below). It is made
// in three steps, so that the run reads only what it reaches:
//   parse_head        the kind, the letter, the conditioner and the text;
//   parse_conditioner the conditioner's kind and expressions;
//   parse_operands    the text's operands in the form of a command.
// parse() takes all three. A continuation's operands are read in the form
// of the command it continues, which only the run knows.
//
// Mistakes that stop the run are recorded, not raised: a conditioner that
// is not valid, a stray word in an expression. The run raises them when it
// reaches them, in the order their values are needed.
//
// The run keeps a few things it looks up in the statement too (a
// variable's record in each operand, C's target record, the position of
// J's or U's label), so that a statement run again from the line loop's
// memory does not look them up again.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "syntax/command_table.h"
#include "syntax/expression.h"
#include "syntax/span.h"
#include "text/find_byte.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::syntax {

enum class Kind : std::uint8_t {
  kBlank,         // blanks only, or nothing
  kLabel,         // "*NAME"
  kContinuation,  // ":text", run by the command before it
  kCommand,       // a command letter
  kUnknown,       // a letter, or anything else, that names no command
};

enum class Condition : std::uint8_t {
  kNone,        // no conditioner, or a blank one
  kYes,         // Y: holds when #MATCHED is 1; the rest is not read
  kNo,          // N: holds when #MATCHED is 0
  kRelational,  // two expressions around a relational operator
  kInvalid,     // none of these: the run stops with `condition_error`
};

// What a relational operator compares: = < > <> <= >=, and the pairs
// == => >> read as = >= >.
enum class Comparison : std::uint8_t {
  kEqual,
  kNotEqual,
  kLess,
  kLessOrEqual,
  kGreater,
  kGreaterOrEqual,
};

// The parse of a statement, its operands kept in room that the type
// holding it gives: a ParsedStatement (below), or the line loop's memory
// of the statements it runs again, which keeps room for as many operands
// as its statement's text can hold.
struct Statement {
  std::string_view source;  // the statement's text, up to kMaxStatement bytes

  // parse_head
  Kind kind = Kind::kBlank;
  char letter = 0;     // kCommand: the command, upper case
  bool has_colon = false;
  Span written;        // from the first non-blank byte to the end
  Span conditioner;    // between the letter and the colon, trailing white
                       // space removed; empty when that is blank
  Span text;           // after the first colon, untrimmed; kLabel: the
                       // label's name, untrimmed; without a colon, written

  // parse_conditioner
  bool conditioner_read = false;
  Condition condition = Condition::kNone;
  ErrorCode condition_error = ErrorCode::kMissingRelational;  // kInvalid
  Span relation;       // the operator, "<=" say; kYes, kNo: the letter
  Comparison comparison = Comparison::kEqual;  // kRelational
  Expression left;
  Expression right;

  // parse_operands, in the form of `operands_for`
  char operands_for = 0;   // the command letter they were read for
  Span target;             // A, C, G: the variable set; empty for A's
                           // $ANSWER and for C without "="
  Span equals;             // C: the "=" that ends the target
  Span value;              // C: the value's text, trimmed
  Span base;               // G: the base's word
  Span range;              // G: the span's word
  Span label;              // J, U: the label's name
  Span body;               // T, Y, N: the text typed, leading blanks
                           // removed; M: the words; X, S: the statement or
                           // command, or the variable holding it; D: the
                           // letters
  Expression expression;   // C with a numeric target: the value
  bool answer_by_default = false;  // A: a blank text reads into $ANSWER
  bool reads_line = false;         // A: the target is a string variable
  bool builds_string = false;      // C: the target is a string variable
  bool names_variable = false;     // X, S: the body names a string variable

  // What the run looked up (above); reset by parse_operands.
  std::uint32_t target_record = kUnresolved;
  std::int64_t label_position = -1;

  OperandList operands;

  std::string_view view(Span span) const { return view_of(source, span); }
  std::string_view target_name() const;  // A's "$ANSWER" when by default

 protected:
  // Only a holder of room makes or copies one (the operands point into it).
  Statement() = default;
  Statement(const Statement&) = default;
  Statement& operator=(const Statement&) = default;
  ~Statement() = default;
};

// A statement with room for the operands of any statement. A copy points
// into its own room.
class ParsedStatement : public Statement {
 public:
  ParsedStatement() { operands = {room_, 0, kMaxOperands}; }
  ParsedStatement(const ParsedStatement& other) : Statement(other) {
    copy_room(other);
  }
  ParsedStatement& operator=(const ParsedStatement& other) {
    Statement::operator=(other);
    copy_room(other);
    return *this;
  }
  ~ParsedStatement() = default;

 private:
  void copy_room(const ParsedStatement& other) {
    for (std::size_t i = 0; i < other.operands.count; ++i) {
      room_[i] = other.room_[i];
    }
    operands = {room_, other.operands.count, kMaxOperands};
  }

  Operand room_[kMaxOperands];
};

inline constexpr std::string_view kAnswer = "$ANSWER";

inline std::string_view Statement::target_name() const {
  return answer_by_default ? kAnswer : view(target);
}

// The index of the first colon, or npos. The colon mostly stands right
// after the command letter, and that case needs no search; otherwise it is
// mostly a few bytes further on. Index 0 is not always a letter: a
// continuation begins with its own colon, and in "::b" that one is first.
inline std::size_t find_colon(std::string_view statement) {
  if (statement.size() > 1 && statement[1] == ':') {
    return statement[0] == ':' ? 0 : 1;
  }
  const char* colon = text::find_byte(statement.data(), statement.size(), ':');
  if (colon == nullptr) return std::string_view::npos;
  return static_cast<std::size_t>(colon - statement.data());
}

// The name a label line defines: everything after the "*" that is its first
// non-blank character, blanks and all (normalising trims them). Empty with
// `is_label` false when the line is no label line. The pre-scan reads every
// line of the file with this alone.
struct LabelLine {
  bool is_label = false;
  std::string_view name;
};

inline LabelLine read_label_line(std::string_view line) {
  const std::size_t first = text::find_non_blank(line);
  if (first == std::string_view::npos || line[first] != '*') return {};
  return {true, line.substr(first + 1)};
}

// The label that the text of a J or U names: "*LOOP", "LOOP" and " * loop "
// all name LOOP once normalised.
inline std::string_view label_named_by(std::string_view text) {
  std::string_view name = text::trim(text);
  if (!name.empty() && name.front() == '*') name.remove_prefix(1);
  return name;
}

// Whether X's statement, its operands read for X, runs itself: without a
// colon its text is its whole statement, so the statement X runs is this
// one again, level after level, until the run stops with error 11.
inline bool executes_itself(const Statement& statement) {
  return statement.body.offset == 0 && statement.body.length == statement.source.size();
}

// The first step: what kind of line `piece` is, and its parts. Reads at
// most kMaxStatement bytes of it. Inline, as the line loop takes it for
// every line it reads.
inline void parse_head(std::string_view piece, Statement& statement) {
  if (piece.size() > kMaxStatement) piece = piece.substr(0, kMaxStatement);
  statement.source = piece;
  statement.conditioner_read = false;
  statement.condition = Condition::kNone;
  statement.operands_for = 0;
  statement.operands.count = 0;
  statement.conditioner = {};
  statement.letter = 0;
  statement.has_colon = false;
  const std::size_t first = text::find_non_blank(piece);
  if (first == std::string_view::npos) {
    statement.kind = Kind::kBlank;
    statement.written = statement.text = {};
    return;
  }
  statement.written = span_of(first, piece.size());
  const char letter = text::to_upper(piece[first]);
  if (letter == '*') {
    statement.kind = Kind::kLabel;
    statement.text = span_of(first + 1, piece.size());
    return;
  }
  const std::string_view written = piece.substr(first);
  const std::size_t colon = find_colon(written);
  statement.has_colon = colon != std::string_view::npos;
  statement.text = statement.has_colon
                       ? span_of(first + colon + 1, piece.size())
                       : statement.written;
  if (letter == ':') {
    statement.kind = Kind::kContinuation;
    return;
  }
  if (command_info(letter).letter == 0) {
    statement.kind = Kind::kUnknown;
    return;
  }
  statement.kind = Kind::kCommand;
  statement.letter = letter;
  if (statement.has_colon && colon >= 2) {
    const std::string_view between = written.substr(1, colon - 1);
    if (!text::is_all_blanks(between)) {
      statement.conditioner =
          span_in(piece, text::trim_trailing_white_space(between));
    }
  }
}

// The second step, for a statement with a conditioner.
void parse_conditioner(Statement& statement);

// The third step: the text's operands in the form of the command `letter`
// (the statement's own, or for a continuation the command it continues).
void parse_operands(Statement& statement, char letter);

// All three steps. A continuation's operands are read for `continued`, the
// command it continues, when that is given.
void parse(std::string_view piece, Statement& statement, char continued = 0);

}  // namespace orvane::syntax
