// check_options.h - what the command line asks of the checker: which
// kinds to report, how warnings count, and the form of its output.
#pragma once

#include <string>
#include <vector>

namespace orvane::cli {

enum class WarningsAs { kWarnings, kErrors, kHidden };
enum class FindingFormat { kText, kJson };
// Columns count characters (code points of UTF-8; a tab is one), as most
// editors count them, or bytes, as Vim's quickfix list does.
enum class ColumnUnit { kCharacters, kBytes };

struct CheckOptions {
  std::vector<std::string> disabled;  // kinds not reported
  std::vector<std::string> enabled;   // kinds that are off until asked for
  WarningsAs warnings = WarningsAs::kWarnings;
  FindingFormat format = FindingFormat::kText;
  ColumnUnit columns = ColumnUnit::kCharacters;
  bool show_source = false;  // each finding's line, a caret under its place
  bool fix = false;          // apply the replacements, write the lesson back
  // Whether "R: check: ignore" remarks silence findings; tools that hold
  // the checker to what runs show keep every finding.
  bool obey_remarks = true;
};

}  // namespace orvane::cli
