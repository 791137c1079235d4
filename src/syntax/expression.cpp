// expression.cpp - the one reading of an expression's words.
#include "syntax/expression.h"

#include "text/number.h"

namespace orvane::syntax {
namespace {

class Reader {
 public:
  Reader(std::string_view source, OperandList& list)
      : base_(source.data()), list_(list) {}

  // Reads the operand word at `at` and adds it, `op` standing before it.
  void add_operand(const char*& at, const char* end, char op,
                   const char* op_at) {
    const char* const begin = at;
    Operand operand{0, kNotVariable, {}, op,
                    static_cast<std::uint8_t>(offset(op_at))};
    if (detail::kind_of(*at) != detail::CharKind::kWord) {
      ++at;
    } else if (*at == '#') {
      at = end_of_word(at + 1, end);
      operand.record = kUnresolved;
    } else {
      for (; at != end && text::is_digit(*at); ++at) {
        operand.number = text::append_digit(operand.number, *at);
      }
      at = end_of_word(at, end);
    }
    operand.word = span_of(offset(begin), offset(at));
    if (list_.count < kMaxOperands) list_.at[list_.count++] = operand;
  }

  std::size_t offset(const char* at) const {
    return static_cast<std::size_t>(at - base_);
  }

  Span span(std::string_view word) const {
    return span_of(offset(word.data()), offset(word.data()) + word.size());
  }

 private:
  const char* base_;
  OperandList& list_;
};

}  // namespace

Expression read_expression(std::string_view source, std::size_t begin,
                           std::size_t end_offset, OperandList& list) {
  Reader reader(source, list);
  Expression expression;
  expression.first = list.count;
  const char* at = source.data() + begin;
  const char* const end = source.data() + end_offset;
  if (skip_separators(at, end)) {
    reader.add_operand(at, end, 0, at);
    while (skip_separators(at, end)) {
      const char* const op = at;
      if (!is_arithmetic_operator(*op)) {
        Tokenizer words({op, static_cast<std::size_t>(end - op)});
        const std::string_view word = words.next();
        if (words.next().empty()) {
          expression.ignored = reader.span(word);
        } else {
          expression.stray = reader.span(word);
        }
        break;
      }
      ++at;
      if (!skip_separators(at, end)) {
        expression.ignored = span_of(reader.offset(op), reader.offset(op) + 1);
        break;
      }
      reader.add_operand(at, end, *op, op);
    }
  }
  expression.count = static_cast<std::uint8_t>(list.count - expression.first);
  return expression;
}

}  // namespace orvane::syntax
