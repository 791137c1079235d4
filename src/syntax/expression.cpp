// expression.cpp - the one reading of an expression's words.
#include "syntax/expression.h"

#include "text/number.h"

namespace orvane::syntax {
namespace {

// Reads the operand word at `at`, `op` (at `op_at`) standing before it,
// and adds it to `list`.
inline void add_operand(const char* base, const char*& at, const char* end,
                        char op, const char* op_at, OperandList& list) {
  const char* const begin = at;
  std::int32_t number = 0;
  std::uint32_t record = kNotVariable;
  // An operator here becomes an operand of 0: "5--3" reads as 5 minus 0, and the "3", now in
  // operator position, is ignored.
  if (detail::kind_of(*at) != detail::CharKind::kWord) {
    ++at;
  } else if (*at == '#') {
    at = end_of_word(at + 1, end);
    record = kUnresolved;
  } else {
    for (; at != end && text::is_digit(*at); ++at) {
      number = text::append_digit(number, *at);
    }
    at = end_of_word(at, end);
  }
  // `at` is already past the word, so the caller's loop moves on even when the operand is dropped.
  if (list.count == list.capacity) return;  // never, for a statement's bytes
  Operand& operand = list.at[list.count++];
  operand.number = number;
  operand.record = record;
  operand.word = span_of(static_cast<std::size_t>(begin - base),
                         static_cast<std::size_t>(at - base));
  operand.op = op;
  operand.op_at = static_cast<std::uint8_t>(op_at - base);
}

Span span_of_word(const char* base, std::string_view word) {
  const auto begin = static_cast<std::size_t>(word.data() - base);
  return span_of(begin, begin + word.size());
}

}  // namespace

void read_expression(std::string_view source, std::size_t begin,
                     std::size_t end_offset, OperandList& list,
                     Expression& expression) {
  const char* const base = source.data();
  expression = {};
  // Set even for a blank expression: parse_operands takes right.first + right.count as the place
  // where the command's operands start.
  expression.first = list.count;
  const char* at = base + begin;
  const char* const end = base + end_offset;
  if (skip_separators(at, end)) {
    // With no operator before it, the first operand's `op_at` is its own start, copied before `at`
    // moves.
    add_operand(base, at, end, 0, at, list);
    while (skip_separators(at, end)) {
      const char* const op = at;
      if (!is_arithmetic_operator(*op)) [[unlikely]] {
        // The tokenizer only looks ahead for a further word. "1<>" gives "<>" and then ">", so
        // "<>" is stray, while in "1<" the "<" is ignored.
        Tokenizer words({op, static_cast<std::size_t>(end - op)});
        const std::string_view word = words.next();
        if (words.next().empty()) {
          expression.ignored = span_of_word(base, word);
        } else {
          expression.stray = span_of_word(base, word);
        }
        break;
      }
      ++at;
      // In "5+" the list keeps just the 5.
      if (!skip_separators(at, end)) {
        expression.ignored = span_of_word(base, {op, 1});
        break;
      }
      add_operand(base, at, end, *op, op, list);
    }
  }
  // Taken from the list's growth, so operands dropped for lack of room are not counted.
  expression.count = static_cast<std::uint8_t>(list.count - expression.first);
}

}  // namespace orvane::syntax
