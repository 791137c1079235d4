// compute.cpp - C and G: assignments and random numbers.
#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "core/statement.h"
#include "expr/evaluator.h"
#include "symbols/variables.h"
#include "text/parse.h"

namespace orvane::commands {
namespace {

// A string built word by word into `built`: a "$" word gives its
// variable's value as it stands, any other word is copied; every word is
// followed by one space.
void build_string(State& state, std::string_view right, std::string& built) {
  built.clear();
  std::size_t from = 0;
  for (std::string_view word = text::next_word(right, from); !word.empty();
       word = text::next_word(right, from)) {
    if (word.front() == '$') {
      built.append(state.variables.get_string(word));
    } else {
      built.append(word);
    }
    built.push_back(' ');
  }
}

std::string_view word_or_empty(std::string_view text, text::Index n) {
  std::string_view word;
  if (!text::parse(text, n, word)) return {};
  return word;
}

}  // namespace

// The last "=" splits the target from the value; a text without one gives
// an empty target and an empty value (the numeric variable with the empty
// name becomes 0). A target beginning with "$" takes a built string; any
// other target a number.
void compute(State& state, std::string_view statement) {
  std::string_view text;
  if (!pass_gate(state, statement, text)) return;
  std::string_view target;
  std::string_view value;
  const std::size_t equals = text.rfind('=');
  if (equals != std::string_view::npos) {
    target = text::trim_view(text.substr(0, equals));
    value = text::trim_view(text.substr(equals + 1));
  }
  if (!target.empty() && target.front() == '$') {
    build_string(state, value, state.scratch);
    state.variables.set_string(target, state.scratch);
  } else {
    state.variables.set_number(target,
                               expr::express(state.variables, value));
  }
}

// G:name base span gives base + (draw mod (span + 1)), the draw being 0 to
// 32767, so the span is the width of the range less one. A span of -1 gives
// the base. The generator is seeded from the clock at the run's first G.
void gen(State& state, std::string_view statement) {
  std::string_view text;
  if (!pass_gate(state, statement, text)) return;
  const std::string_view words = text::trim_view(text);
  const std::int32_t base = expr::getval(state.variables, word_or_empty(words, 2));
  const std::int32_t span = expr::getval(state.variables, word_or_empty(words, 3));
  if (!state.random.is_seeded()) {
    state.random.seed(static_cast<std::uint32_t>(state.host.clock_seconds()));
  }
  const std::int64_t modulus = static_cast<std::int64_t>(span) + 1;
  const std::int32_t draw = state.random.draw();
  const std::int64_t offset = modulus == 0 ? 0 : draw % modulus;
  const auto value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(offset));
  state.variables.set_number(word_or_empty(words, 1), value);
}

}  // namespace orvane::commands
