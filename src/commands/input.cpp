// input.cpp - A and M: reading answers and matching them against words.
#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "commands/operands.h"
#include "core/statement.h"
#include "symbols/variables.h"
#include "text/number.h"
#include "text/parse.h"
#include "text/strext.h"

namespace orvane::commands {
namespace {

constexpr std::string_view kMatched = "#MATCHED";
constexpr std::string_view kWhich = "#WHICH";
constexpr std::string_view kPrompt = "> ";

// Reads one line of standard input, the line end consumed and not kept (a
// carriage return right before the line feed belongs to the line end). At
// the end of input the line is what came before it, possibly nothing. The
// whole line is consumed; only its first kMaxStringValue characters are
// kept, as that is all a string variable holds, and none after a NUL byte,
// which ends the text as it ends a statement. The line goes to `line`.
void read_answer_line(Host& host, std::string& line) {
  line.clear();
  bool cut = false;
  for (int byte = host.read_input(); byte != Host::kEndOfInput;
       byte = host.read_input()) {
    if (byte == '\n') break;
    if (byte == '\r' && host.peek_input() == '\n') {
      host.read_input();
      break;
    }
    if (byte == 0) cut = true;
    if (!cut && line.size() < symbols::kMaxStringValue) {
      line.push_back(static_cast<char>(byte));
    }
  }
}

constexpr bool is_input_space(int byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Reads a whole number as the "%d" conversion does: white space, line ends
// included, is skipped, then an optional sign and decimal digits; reading
// stops before the first character that cannot continue the number, which
// stays unread. No number at all (or the end of input) reads as 0; digits
// beyond 32 bits wrap around, as number words in expressions do.
std::int32_t read_answer_number(Host& host) {
  while (is_input_space(host.peek_input())) host.read_input();
  bool negative = false;
  const int sign = host.peek_input();
  if (sign == '+' || sign == '-') {
    negative = sign == '-';
    host.read_input();
  }
  std::int32_t value = 0;
  for (int byte = host.peek_input();
       byte != Host::kEndOfInput && text::is_digit(static_cast<char>(byte));
       byte = host.peek_input()) {
    value = text::append_digit(value, static_cast<char>(byte));
    host.read_input();
  }
  return negative ? text::wrap_negate(value) : value;
}

// Traces the answer about to be read: what comes before the line end, or
// nothing when the input has ended. Peeking waits for the answer as the
// read would.
void trace_answer(State& state, std::string_view answer, bool input_ended) {
  if (input_ended) {
    state.trace->answer(state.host, std::nullopt);
  } else {
    state.trace->answer(state.host, answer);
  }
}

void accept_line(State& state, std::string_view name) {
  state.host.write(kPrompt);
  const bool input_ended =
      state.trace && state.host.peek_input() == Host::kEndOfInput;
  read_answer_line(state.host, state.scratch);
  if (state.trace) trace_answer(state, state.scratch, input_ended);
  state.variables.set_string(name, state.scratch);
  text::normalise_name(name, state.last_answer_name);
}

}  // namespace

void accept(State& state, std::string_view statement) {
  // Input left over from an earlier answer is dropped even when this A is
  // skipped by its conditioner.
  state.host.discard_pending_input();
  std::string_view text;
  if (!pass_gate(state, statement, text)) return;
  const AnswerTarget target = read_answer_target(text);
  if (target.reads_line) {
    accept_line(state, target.name);
    return;
  }
  state.host.write(kPrompt);
  const bool input_ended =
      state.trace && state.host.peek_input() == Host::kEndOfInput;
  const std::int32_t number = read_answer_number(state.host);
  if (state.trace) trace_answer(state, std::to_string(number), input_ended);
  state.variables.set_number(target.name, number);
}

void match(State& state, std::string_view statement) {
  std::string_view text;
  if (!pass_gate(state, statement, text)) return;
  const std::string_view answer =
      state.variables.get_string(state.last_answer_name);
  std::size_t from = 0;
  std::int32_t which = 0;
  for (std::int32_t k = 1;; ++k) {
    const std::string_view word = text::next_word(text, from);
    if (word.empty()) break;
    if (text::equals_insensitive(word, answer)) {
      which = k;
      break;
    }
  }
  state.variables.set_number(kMatched, which == 0 ? 0 : 1);
  state.variables.set_number(kWhich, which);
}

}  // namespace orvane::commands
