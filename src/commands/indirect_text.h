// indirect_text.h - the text that X and S act on.
#pragma once

#include <string>
#include <string_view>

#include "symbols/variables.h"
#include "syntax/statement.h"

namespace orvane::commands {

// When the body of an X or S begins with "$", the whole body names a
// string variable, and its value is the text (fatal error 6 when it was
// never set); otherwise the text is the body itself.
inline std::string resolve_indirect_text(symbols::Variables& variables,
                                         const syntax::Statement& statement) {
  const std::string_view body = statement.view(statement.body);
  if (statement.names_variable) return std::string(variables.get_string(body));
  return std::string(body);
}

}  // namespace orvane::commands
