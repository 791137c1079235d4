// condition.h - the conditioner test that decides whether a statement runs.
//
// A conditioner whose first non-blank character is Y or N (either case) is
// a yes/no conditioner on "#MATCHED": Y holds when it is exactly 1, N when
// it is exactly 0; the rest of the conditioner is not looked at. Any other
// conditioner compares two expressions around its first relational
// character, which with a following "=" or ">" forms a two-character
// operator: = < > <> <= >=, and the pairs == => >> as = >= >. A
// conditioner without a relational character is fatal error 8.
#pragma once

#include <string_view>

#include "symbols/variables.h"

namespace orvane::expr {

// True when `conditioner` (not blank) holds. Sides are evaluated left first.
bool test(symbols::Variables& variables, std::string_view conditioner);

}  // namespace orvane::expr
