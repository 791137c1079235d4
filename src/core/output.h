// output.h - numbers on standard output.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/host.h"

namespace orvane {

// Writes `value` in signed decimal: a minus sign when negative, no padding.
inline void write_number(Host& host, std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  host.write(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

}  // namespace orvane
