// fix.h - the replacements that findings carry, applied to a lesson.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding.h"

namespace orvane::check {

// Applies to `bytes` (a whole lesson file) each replacement of `findings`
// whose bytes are still those the checker read there, leaving every other
// byte as it is; of two that overlap, the first is applied. Returns how
// many were applied.
std::size_t apply_fixes(std::string& bytes, const std::vector<Finding>& findings);

}  // namespace orvane::check
