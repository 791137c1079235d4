// coverage.h - what the runs of a lesson reached, counted by the file's
// lines (--coverage).
//
// One Coverage can take the counts of many runs of the same lesson, one
// after another (every session of a test). A line's counts are kept at its
// number from 1; the table grows to the last line a run reached. A
// statement that X runs is counted at the X's line, in `through_x`, and an
// M run by X adds its outcome to the X's line too; the conditioner of a
// statement run by X is not counted, as its text is only known at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

struct LineCoverage {
  std::uint64_t reads = 0;    // line loop reads that began at the line's start
  std::uint64_t reached = 0;  // statements of the line that came to their gate
  std::uint64_t taken = 0;    // ... whose conditioner held
  std::uint64_t skipped = 0;  // ... whose conditioner did not
  std::uint64_t missed = 0;   // M that matched no word
  std::vector<std::uint64_t> matched;  // [k - 1]: M that matched word k
  std::uint64_t through_x = 0;         // statements X ran from the line
};

class Coverage {
 public:
  // The counts of `line` (from 1), made when first asked for.
  LineCoverage& at(std::int64_t line) {
    const auto index = static_cast<std::size_t>(line < 0 ? 0 : line);
    if (index >= lines_.size()) lines_.resize(index + 1);
    return lines_[index];
  }

  // The counts of `line`, or nullptr when no run came near it.
  const LineCoverage* find(std::int64_t line) const {
    const auto index = static_cast<std::size_t>(line < 0 ? 0 : line);
    return index < lines_.size() ? &lines_[index] : nullptr;
  }

  // Runs whose counts it holds.
  std::uint64_t runs = 0;

 private:
  std::vector<LineCoverage> lines_;  // [line]; [0] is unused
};

}  // namespace orvane
