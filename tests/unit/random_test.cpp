// G's generator: the first draws of a few seeds, so that any change to its
// formula shows here, and not only as other numbers in a learner's lesson.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "core/random.h"

namespace orvane {
namespace {

TEST(Random, FirstDrawsOfEachSeed) {
  // Each draw is bits 16 to 30 of the state after
  // state = state * 1103515245 + 12345 (mod 2^32).
  struct Case {
    std::optional<std::uint32_t> seed;  // nothing: never seeded
    std::array<std::int32_t, 8> draws;
  };
  const Case cases[] = {
      // The sequence of the C standard's example generator.
      {1U, {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419}},
      {std::nullopt, {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419}},
      {12345U, {21468, 9988, 22117, 3498, 16927, 16045, 19741, 12122}},
      // Seed 0 moves to state 12345 first, so it follows seed 12345 a draw
      // late.
      {0U, {0, 21468, 9988, 22117, 3498, 16927, 16045, 19741}},
      {4294967295U, {15929, 4409, 9862, 26718, 8713, 28226, 9080, 32063}},
  };
  for (const Case& c : cases) {
    Random random;
    if (c.seed) random.seed(*c.seed);
    const std::int64_t shown = c.seed ? std::int64_t{*c.seed} : -1;
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      EXPECT_EQ(random.draw(), c.draws[i]) << "seed " << shown << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace orvane
