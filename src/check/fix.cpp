// fix.cpp - the replacements that findings carry, applied to a lesson.
#include "check/fix.h"

#include <algorithm>

#include "check/file_lines.h"

namespace orvane::check {
namespace {

// A replacement that passed the checks, as the half-open byte range [begin, end) of the lesson.
// `replacement` points into the caller's findings, which must stay in place until the edits are
// made.
struct Edit {
  std::size_t begin;
  std::size_t end;
  const Replacement* replacement;
};

}  // namespace

std::size_t apply_fixes(std::string& bytes, const std::vector<Finding>& findings) {
  const FileLines lines(bytes);
  std::vector<Edit> edits;
  for (const Finding& finding : findings) {
    if (!finding.fix || finding.fix->column < 1 || finding.line < 1 ||
        static_cast<std::size_t>(finding.line) > lines.count()) {
      continue;
    }
    const Replacement& fix = *finding.fix;
    const std::size_t begin =
        lines.start(finding.line) + static_cast<std::size_t>(fix.column - 1);
    const std::size_t end = begin + fix.original.size();
    // The bound is tested first because std::string::compare throws when `begin` lies past the
    // end.
    if (end > bytes.size() ||
        bytes.compare(begin, fix.original.size(), fix.original) != 0) {
      continue;
    }
    edits.push_back({begin, end, &fix});
  }
  // The sort is stable, so of two edits that begin at the same byte the earlier finding wins.
  std::stable_sort(edits.begin(), edits.end(),
                   [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::vector<Edit> kept;
  for (const Edit& edit : edits) {
    // After [3,6) is kept, [5,8) is dropped and [6,8) is kept.
    if (kept.empty() || edit.begin >= kept.back().end) kept.push_back(edit);
  }
  // Last to first: a text of another length shifts only the bytes behind it, so the offsets still
  // to be used stay right.
  for (auto edit = kept.rbegin(); edit != kept.rend(); ++edit) {
    bytes.replace(edit->begin, edit->end - edit->begin, edit->replacement->text);
  }
  return kept.size();
}

}  // namespace orvane::check
