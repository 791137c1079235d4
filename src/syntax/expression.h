// expression.h - the one reading of an expression's words.
//
// An expression (C's value, either side of a conditioner) is read into its
// operand words, each with the operator before it, in the order the run
// values them. The run, the checker and the colours all take this reading;
// the valuing itself is expr/value.h.
//
// Operand and operator words alternate. An operand word beginning with "#"
// names a numeric variable; any other reads as its leading digits (text/
// number.h), so "12abc" is 12 and "$A" is 0 (words hold no blanks, and a
// sign is a word of its own). An operator or a relational character in
// operand position reads as 0, and only that character is consumed, as the
// word reading (expression_words.h) consumes it.
//
// An operator is only examined once an operand is known to follow it: a
// trailing operator or word is ignored (`ignored`), and a word in operator
// position that is none of the eight operators ends the reading; it is
// `stray` when a further word follows it (the run stops there with error 7,
// after valuing the operands before it), else ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/expression_words.h"
#include "syntax/span.h"

namespace orvane::syntax {

// The most operands one statement holds: an operand and the operator after
// it take at least two of its bytes.
inline constexpr std::size_t kMaxOperands = kMaxStatement / 2 + 1;

// What the run has found out about a variable operand; the rest of the
// range is the variable's record in the store, once looked up.
inline constexpr std::uint32_t kNotVariable = UINT32_MAX;
inline constexpr std::uint32_t kUnresolved = UINT32_MAX - 1;

struct Operand {
  std::int32_t number;   // a number word's value; 0 for any other word
  std::uint32_t record;  // kNotVariable, kUnresolved or a record (above)
  Span word;             // as written: "#N", "12abc", "+"
  char op;               // the operator before it; 0 for the first operand
  std::uint8_t op_at;    // where that operator stands

  bool is_variable() const { return record != kNotVariable; }
};

// An expression's operands, a run of the statement's operand list.
struct Expression {
  std::uint8_t first = 0;
  std::uint8_t count = 0;
  Span stray;    // the word that stops the run with error 7; may be empty
  Span ignored;  // a trailing word the run ignores; may be empty
};

// The operands of one statement, filled in order into room that its
// holder gives: kMaxOperands for any statement, or as many as the text of
// one statement can hold (operand_room).
struct OperandList {
  Operand* at = nullptr;     // left unset beyond `count`
  std::uint8_t count = 0;
  std::uint8_t capacity = 0;
};

// The most operands a statement of `length` bytes holds: each expression
// is a run of operand words of a byte or more with an operator between
// two of them, and its expressions stand in parts of the text that do not
// overlap.
constexpr std::size_t operand_room(std::size_t length) {
  return length / 2 + 1;
}
static_assert(operand_room(kMaxStatement) == kMaxOperands);

// Reads the expression in [begin, end) of `source` (a statement) into
// `expression`, adding its operands to `list`.
void read_expression(std::string_view source, std::size_t begin,
                     std::size_t end, OperandList& list,
                     Expression& expression);

}  // namespace orvane::syntax
