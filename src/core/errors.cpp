// errors.cpp - the error catalogue: numbers, messages and the fatal error.
#include "core/errors.h"

namespace orvane {

// Builds an error's text by putting the information into the catalogue message, and throws it as
// an exception that also keeps the code and the bare information.
std::string error_message(ErrorCode code, std::string_view info) {
  const std::string_view text = kMessages[static_cast<std::size_t>(code)];
  const std::size_t slot = text.find("%s");
  // A message without a slot, such as "Division by zero", ignores info.
  if (slot == std::string_view::npos) return std::string(text);
  std::string message;
  message.reserve(text.size() + info.size());
  message.append(text.substr(0, slot));
  message.append(info);
  // Only the catalogue text is searched, so a "%s" inside info stays as written.
  message.append(text.substr(slot + 2));
  return message;
}

FatalError::FatalError(ErrorCode code, std::string_view info)
    : std::runtime_error(error_message(code, info)), code_(code), info_(info) {}

void fail(ErrorCode code, std::string_view info) {
  throw FatalError(code, info);
}

}  // namespace orvane
