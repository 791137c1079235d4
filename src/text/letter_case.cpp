// letter_case.cpp - letter case and name normalisation.
#include "text/letter_case.h"

#include "text/parse.h"

namespace orvane::text {

// Copies the trimmed view first, then folds case in `out` itself; blanks inside the name stay, so
// " a b " becomes "A B".
void normalise_name(std::string_view name, std::string& out) {
  const std::string_view trimmed = trim(name);
  out.assign(trimmed);
  for (char& c : out) c = to_upper(c);
}

bool equals_insensitive(std::string_view a, std::string_view b) {
  // Folding never changes a length, so unequal sizes settle it.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_upper(a[i]) != to_upper(b[i])) return false;
  }
  return true;
}

}  // namespace orvane::text
