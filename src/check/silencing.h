// silencing.h - which findings an author's remarks silence.
//
// "R: check: ignore unset-variable" silences that kind (several may be
// named, separated by blanks or commas) on the next line that is not a
// remark; "R: check: ignore" alone silences every kind there.
#pragma once

#include <vector>

#include "check/finding.h"
#include "check/lesson.h"
#include "check/report.h"

namespace orvane::check {

// `findings` without those that a remark of `lesson` silences.
void drop_silenced(const Lesson& lesson, std::vector<Finding>& findings);

// Remarks that name a kind the registry lacks, which silence nothing: a
// warning at the name, with the nearest known kind as the fix.
void check_silencing_remarks(const Lesson& lesson, Report& report);

}  // namespace orvane::check
