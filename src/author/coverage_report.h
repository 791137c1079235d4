// coverage_report.h - what runs of a lesson reached, reported (--coverage).
//
// Three forms of the same counts (run/coverage.h):
//   summary    one line of totals, then a line for each statement never
//              run, each conditioner that went one way only, each word of
//              an M never matched and each label never reached, each in
//              the form "lesson.p:LINE: what";
//   annotated  the lesson itself with each line's count before it, as gcov
//              writes a source file ("#####" for a statement never run,
//              "-" for a line without a statement), and under a line the
//              ways its conditioner went and what its M matched;
//   json       the totals and every line's counts, for other tools.
// Lines hold statements when they hold a command other than the remark R,
// a continuation or an unknown command; the totals read
// "statements 45 of 50, conditions both ways 12 of 16, labels 5 of 6".
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "run/coverage.h"

namespace orvane::author {

enum class CoverageForm { kSummary, kAnnotated, kJson };

// The fatal error that stopped a plain run: the JSON form names it in a
// member "fatal_error", so that the JSON stands alone on its stream.
struct RunStop {
  std::int64_t line = 0;           // the file's line, from 1
  int error = 0;                   // the dialect's error number
  std::string message;             // the dialect's message
  std::int64_t reported_line = 0;  // the line count the dialect reports
};

// Writes the report of `coverage` for the lesson at `path`, which the
// report calls by that name; the JSON form names `stop` when given. False
// when the lesson cannot be read.
bool write_coverage(std::ostream& out, const std::string& path,
                    const Coverage& coverage, CoverageForm form,
                    const std::optional<RunStop>& stop = std::nullopt);

}  // namespace orvane::author
