// compute.cpp - G, random numbers, and C with a string target.
#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "commands/compute.h"
#include "expr/value.h"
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

void compute_string(State& state, syntax::Statement& statement) {
  build_string(state, statement.view(statement.value), state.scratch);
  state.variables.set_string(statement.view(statement.target), state.scratch);
}

// G:name base span gives base + (draw mod (span + 1)), the draw being 0 to
// 32767, so the span is the width of the range less one. A span of -1 gives
// the base. The generator is seeded at the run's first G: with the run's
// own seed when it has one (the same draws every run), else with the
// host's.
void draw_random(State& state, syntax::Statement& statement) {
  const std::int32_t base =
      expr::value_of_word(state.variables, statement.view(statement.base));
  const std::int32_t span =
      expr::value_of_word(state.variables, statement.view(statement.range));
  if (!state.random.is_seeded()) {
    state.random.seed(state.options.seed ? *state.options.seed
                                         : state.host.random_seed());
  }
  const std::int64_t modulus = static_cast<std::int64_t>(span) + 1;
  const std::int32_t draw = state.random.draw();
  const std::int64_t offset = modulus == 0 ? 0 : draw % modulus;
  const auto value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(offset));
  state.variables.set_number(statement.view(statement.target), value);
}

}  // namespace orvane::commands
