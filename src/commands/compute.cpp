// compute.cpp - C and G: assignments and random numbers.
#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "commands/operands.h"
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

}  // namespace

void compute(State& state, std::string_view text) {
  const Assignment assignment = read_assignment(text);
  if (assignment.builds_string) {
    build_string(state, assignment.value, state.scratch);
    state.variables.set_string(assignment.target, state.scratch);
  } else {
    state.variables.set_number(assignment.target,
                               expr::evaluate(state.variables, assignment.value));
  }
}

// G:name base span gives base + (draw mod (span + 1)), the draw being 0 to
// 32767, so the span is the width of the range less one. A span of -1 gives
// the base. The generator is seeded at the run's first G: with the run's
// own seed when it has one (the same draws every run), else with the
// host's.
void draw_random(State& state, std::string_view text) {
  const Draw operands = read_draw(text);
  const std::int32_t base = expr::value_of_word(state.variables, operands.base);
  const std::int32_t span = expr::value_of_word(state.variables, operands.span);
  if (!state.random.is_seeded()) {
    state.random.seed(state.options.seed ? *state.options.seed
                                         : state.host.random_seed());
  }
  const std::int64_t modulus = static_cast<std::int64_t>(span) + 1;
  const std::int32_t draw = state.random.draw();
  const std::int64_t offset = modulus == 0 ? 0 : draw % modulus;
  const auto value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(offset));
  state.variables.set_number(operands.target, value);
}

}  // namespace orvane::commands
