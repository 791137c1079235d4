// reserved_names.h - the variables that M sets by itself.
#pragma once

#include <string_view>

namespace orvane::symbols {

// 1 when the last M found the answer among its words, else 0; Y, N and
// the Y and N conditioners read it.
inline constexpr std::string_view kMatched = "#MATCHED";
// The number of the word the last M found, from 1; 0 when none.
inline constexpr std::string_view kWhich = "#WHICH";

}  // namespace orvane::symbols
