// input.cpp - A and M: reading answers and matching them against words.
#include <cstdint>
#include <optional>
#include <string>

#include "commands/commands.h"
#include "core/errors.h"
#include "symbols/reserved_names.h"
#include "symbols/variables.h"
#include "text/letter_case.h"
#include "text/number.h"
#include "text/parse.h"

namespace orvane::commands {
namespace {

constexpr std::string_view kPrompt = "> ";

// After this many A statements in a row have found the end of input, the
// next one is fatal: a lesson that asks until it gets an answer would
// otherwise ask for ever once its answers have run out.
constexpr int kMaxAnswersAtEnd = 100;

// Writes what an A reads after its prompt, for runs whose answers come from
// a file or a pipe (--echo), so that they read like a session at a console.
// The bytes go out in chunks, so that an answer of any length is echoed
// whole in little memory; the line end is written by finish().
class AnswerEcho {
 public:
  explicit AnswerEcho(State& state)
      : host_(state.host),
        on_(state.options.echo_answers && !state.host.input_is_console()) {}

  void add(int byte) {
    if (!on_) return;
    bytes_.push_back(static_cast<char>(byte));
    if (bytes_.size() == kChunk) {
      host_.write(bytes_);
      bytes_.clear();
    }
  }

  void finish() {
    if (!on_) return;
    bytes_.push_back('\n');
    host_.write(bytes_);
  }

 private:
  static constexpr std::size_t kChunk = 256;
  Host& host_;
  bool on_;
  std::string bytes_;
};

// Reads one line of standard input, the line end consumed and not kept (a
// carriage return right before the line feed belongs to the line end). At
// the end of input the line is what came before it, possibly nothing. The
// whole line is consumed; only its first kMaxStringValue characters are
// kept, as that is all a string variable holds, and none after a NUL byte,
// which ends the text as it ends a statement. The line goes to `line`.
// Returns false when the end of input came before any byte of it.
bool read_answer_line(Host& host, std::string& line, AnswerEcho& echo) {
  line.clear();
  bool cut = false;
  int byte = host.read_input();
  if (byte == Host::kEndOfInput) return false;
  for (; byte != Host::kEndOfInput; byte = host.read_input()) {
    if (byte == '\n') break;
    if (byte == '\r' && host.peek_input() == '\n') {
      host.read_input();
      break;
    }
    echo.add(byte);
    if (byte == 0) cut = true;
    if (!cut && line.size() < symbols::kMaxStringValue) {
      line.push_back(static_cast<char>(byte));
    }
  }
  echo.finish();
  return true;
}

constexpr bool is_input_space(int byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Reads a whole number as the "%d" conversion does: white space, line ends
// included, is skipped, then an optional sign and decimal digits; reading
// stops before the first character that cannot continue the number, which
// stays unread. No number at all (or the end of input) reads as 0; digits
// beyond 32 bits wrap around, as number words in expressions do. The value
// goes to `value`; returns false when only white space was left before the
// end of input. The echo shows the sign and digits read.
bool read_answer_number(Host& host, std::int32_t& value, AnswerEcho& echo) {
  value = 0;
  while (is_input_space(host.peek_input())) host.read_input();
  bool negative = false;
  const int sign = host.peek_input();
  if (sign == Host::kEndOfInput) return false;
  if (sign == '+' || sign == '-') {
    negative = sign == '-';
    echo.add(host.read_input());
  }
  for (int byte = host.peek_input();
       byte != Host::kEndOfInput && text::is_digit(static_cast<char>(byte));
       byte = host.peek_input()) {
    value = text::append_digit(value, static_cast<char>(byte));
    echo.add(host.read_input());
  }
  if (negative) value = text::wrap_negate(value);
  echo.finish();
  return true;
}

// Traces the answer just read: the line as kept, or the number; nothing
// when the A found the end of input instead.
void trace_answer(State& state, bool answered, bool reads_line,
                  std::int32_t number) {
  if (!answered) {
    state.trace->answer(state.host, std::nullopt);
  } else if (reads_line) {
    state.trace->answer(state.host, state.scratch);
  } else {
    state.trace->answer(state.host, std::to_string(number));
  }
}

// Reads the answer after the prompt and keeps count of the A statements in
// a row that found the end of input instead of an answer.
void read_answer(State& state, const syntax::Statement& statement) {
  const std::string_view target = statement.target_name();
  if (state.answers_at_end >= kMaxAnswersAtEnd) fail(ErrorCode::kInputEnded);
  state.host.write(kPrompt);
  AnswerEcho echo(state);
  bool answered = false;
  std::int32_t number = 0;
  if (statement.reads_line) {
    answered = read_answer_line(state.host, state.scratch, echo);
    state.variables.set_string(target, state.scratch);
    text::normalise_name(target, state.last_answer_name);
  } else {
    answered = read_answer_number(state.host, number, echo);
    state.variables.set_number(target, number);
  }
  state.answers_at_end = answered ? 0 : state.answers_at_end + 1;
  if (state.trace) {
    trace_answer(state, answered, statement.reads_line, number);
  }
}

}  // namespace

void accept(State& state, syntax::Statement& statement) {
  read_answer(state, statement);
}

void match(State& state, syntax::Statement& statement) {
  const std::string_view text = statement.view(statement.body);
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
  state.variables.set_number(symbols::kMatched, which == 0 ? 0 : 1);
  state.variables.set_number(symbols::kWhich, which);
}

}  // namespace orvane::commands
