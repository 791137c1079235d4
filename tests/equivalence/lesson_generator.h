// lesson_generator.h - random lessons, the same ones for the same seed, to
// run with and without the line loop's memory of statements.
//
// A lesson is made of blocks: counting loops closed by conditioned jumps,
// subroutine calls (some recursing deeper than the 20 remembered returns),
// X of statements written after its colon and held in string variables,
// answers matched with M and answered by Y and N, strings built by C,
// draws of G, dumps, lines longer than a piece, continuation lines, labels
// defined twice, blank lines and remarks, and now and then a statement
// that stops the run with a fatal error (6 to 11 and 13), often on a later
// turn of a loop. Letters may be lower case, spacing odd and line ends CR
// LF. A lesson of the mutation kind loops over statements that read and
// set variables which are created later, some by statements that arrive
// as answers, one per turn. No lesson holds S.
//
// Everything random comes from one generator of our own seeded with the
// lesson's seed, so a seed names its lesson on every platform.
#pragma once

#include <cstdint>
#include <string>

#include "run/state.h"

namespace orvane::equivalence {

// Line reads after which a generated lesson's run ends.
inline constexpr std::uint64_t kGeneratedLineReadBudget = 4'000;

struct GeneratedLesson {
  std::string program;  // the file's bytes
  std::string answers;  // standard input
  bool answers_through_pipe = false;
  // Echo, G's seed and the budget; no commands.
  RunOptions options;
};

GeneratedLesson generate_lesson(std::uint64_t seed);

}  // namespace orvane::equivalence
