// nearest_name.cpp - the suggestion in "did you mean ...?".
#include <algorithm>
#include <numeric>

#include "check/rules.h"

namespace orvane::check {
namespace {

// Edits (insertions, deletions, replacements of one byte) that turn `a`
// into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replaced = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row[b.size()];
}

}  // namespace

// Near enough: at most two edits, and fewer than half the name's length,
// so that short names are not matched with anything.
std::string nearest_name(std::string_view name,
                         const std::vector<std::string>& candidates) {
  constexpr std::size_t kMaxEdits = 2;
  std::string best;
  std::size_t best_distance = kMaxEdits + 1;
  for (const std::string& candidate : candidates) {
    if (candidate == name) continue;
    const std::size_t longer = std::max(name.size(), candidate.size());
    if (longer - std::min(name.size(), candidate.size()) > kMaxEdits) continue;
    const std::size_t distance = edit_distance(name, candidate);
    if (distance < best_distance && distance * 2 < longer) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace orvane::check
