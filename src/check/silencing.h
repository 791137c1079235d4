// silencing.h - which findings an author's remarks silence.
//
// "R: check: ignore unset-variable" silences that kind (several may be
// named, separated by blanks or commas) on the next line that is not a
// remark; "R: check: ignore" alone silences every kind there.
#pragma once

#include <vector>

#include "check/finding.h"
#include "check/lesson.h"

namespace orvane::check {

// `findings` without those that a remark of `lesson` silences.
void drop_silenced(const Lesson& lesson, std::vector<Finding>& findings);

}  // namespace orvane::check
