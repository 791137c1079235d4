// letter_case.h - letter case and name normalisation.
//
// Case folding here touches exactly the ASCII letters; no locale can
// change it, and bytes above 127 are never altered.
#pragma once

#include <string>
#include <string_view>

namespace orvane::text {

constexpr char to_upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Writes the normalised form of `name` into `out`: leading blanks and
// trailing white space removed, letters upper-cased. Labels and variables
// are always compared in this form.
void normalise_name(std::string_view name, std::string& out);

// Case-insensitive equality over ASCII letters.
bool equals_insensitive(std::string_view a, std::string_view b);

}  // namespace orvane::text
