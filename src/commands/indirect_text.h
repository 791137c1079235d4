// indirect_text.h - the text that X and S act on.
#pragma once

#include <string>
#include <string_view>

#include "symbols/variables.h"

namespace orvane::commands {

// When `text` begins with "$" the whole text names a string variable, and
// its value is the text (fatal error 6 when it was never set); otherwise
// the text is itself. Only the first character is tested.
inline std::string resolve_indirect_text(symbols::Variables& variables,
                                         std::string_view text) {
  if (!text.empty() && text.front() == '$') {
    return std::string(variables.get_string(text));
  }
  return std::string(text);
}

}  // namespace orvane::commands
