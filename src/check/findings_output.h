// findings_output.h - the findings of one lesson as the checker prints them:
// lines that compilers' users know ("FILE:LINE:COLUMN: error: ..."), with
// the source line and a caret under the place when asked, or JSON, one
// object per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "cli/check_options.h"
#include "text/utf16.h"

namespace orvane::check {

struct FindingCounts {
  std::size_t errors = 0;
  std::size_t warnings = 0;
  std::size_t notes = 0;

  std::size_t total() const { return errors + warnings + notes; }
};

// The column of byte column `column` of `line` in `unit`: characters count
// each UTF-8 sequence (and each byte that begins none) once; UTF-16 units
// count a sequence of four bytes twice. Bytes past the end of the line
// (a place just after it) count one each.
std::int64_t column_in(std::string_view line, std::int64_t column, cli::ColumnUnit unit);

// column_in() for places one after another, counted on from the place
// asked for last when it is on the same line (the same view) and not
// before it, else anew: findings come in the order of their places, and a
// long line may hold thousands of them.
class ColumnCounter {
 public:
  explicit ColumnCounter(cli::ColumnUnit unit) : unit_(unit) {}
  std::int64_t operator()(std::string_view line, std::int64_t column);

 private:
  cli::ColumnUnit unit_;
  text::Utf16Counter utf16_;
  // Characters, counted on as utf16_ counts units.
  const char* line_ = nullptr;  // the line counted in, with its size
  std::size_t size_ = 0;
  std::size_t asked_ = 0;    // the byte offset asked for last
  std::size_t at_ = 0;       // where the count stopped
  std::size_t counted_ = 0;  // the characters before `at_`
};

// Prints the findings of the lesson `file`, whose bytes are `source`, and
// adds them to `counts`.
void print_findings(std::string_view file, std::string_view source,
                    const std::vector<Finding>& findings,
                    const cli::CheckOptions& options, std::ostream& out,
                    FindingCounts& counts);

// "2 errors, 1 warning", or empty when there are none.
std::string count_line(const FindingCounts& counts);

}  // namespace orvane::check
