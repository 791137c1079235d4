// strext.cpp - letter case and name normalisation.
#include "text/strext.h"

#include "text/parse.h"

namespace orvane::text {

std::string& strupr(std::string& s) {
  for (char& c : s) c = to_upper(c);
  return s;
}

// Tests the form in place, without building a normalised copy.
bool is_normalised_name(std::string_view s) {
  if (s.empty()) return true;
  // front() and back() need a character, hence the empty test first. Only a blank counts at the
  // front, but any white space at the back.
  if (is_blank(s.front()) || is_white_space(s.back())) return false;
  bool has_lower = false;
  for (const char c : s) has_lower |= (c >= 'a' && c <= 'z');
  return !has_lower;
}

void normalise_name(std::string_view name, std::string& out) {
  const std::string_view trimmed = trim_view(name);
  // `out` has its own copy before strupr changes it in place.
  out.assign(trimmed);
  strupr(out);
}

bool equals_insensitive(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_upper(a[i]) != to_upper(b[i])) return false;
  }
  return true;
}

}  // namespace orvane::text
