// check_options.h - what the command line asks of the checker: which
// kinds to report, how warnings count, and the form of its output.
#pragma once

#include <string>
#include <vector>

namespace orvane::cli {

enum class WarningsAs { kWarnings, kErrors, kHidden };
enum class FindingFormat { kText, kJson };
// Columns count UTF-16 code units (a character beyond U+FFFF is two, any
// other one, a tab too), as VS Code, the page and the language server
// protocol count them; or characters (code points of UTF-8); or bytes, as
// Vim's quickfix list does.
enum class ColumnUnit { kUtf16, kCharacters, kBytes };

struct CheckOptions {
  std::vector<std::string> disabled;  // kinds not reported
  std::vector<std::string> enabled;   // kinds that are off until asked for
  WarningsAs warnings = WarningsAs::kWarnings;
  FindingFormat format = FindingFormat::kText;
  ColumnUnit columns = ColumnUnit::kUtf16;
  bool show_source = false;  // each finding's line, a caret under its place
  bool fix = false;          // apply the replacements, write the lesson back
  // Whether "R: check: ignore" remarks silence findings; tools that hold
  // the checker to what runs show keep every finding.
  bool obey_remarks = true;
};

}  // namespace orvane::cli
