// arithmetic.h - the eight operators on the dialect's 32-bit values.
//
// + - * wrap around; / and % truncate toward zero, the remainder taking the
// sign of the dividend; & | ^ work on the bits. Dividing by zero is fatal
// error 10.
#pragma once

#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/hot_path.h"

namespace orvane::expr {

namespace detail {

constexpr std::int32_t wrap(std::uint32_t bits) {
  return static_cast<std::int32_t>(bits);
}

// The one quotient that does not fit, -2147483648 / -1, wraps to
// -2147483648, and its remainder is 0.
inline std::int32_t divide(std::int32_t left, std::int32_t right,
                           bool remainder) {
  if (right == 0) fail(ErrorCode::kDivisionByZero);
  if (right == -1 && left == std::numeric_limits<std::int32_t>::min()) {
    return remainder ? 0 : left;
  }
  return remainder ? left % right : left / right;
}

}  // namespace detail

// `op` is one of the eight operators.
ORVANE_HOT std::int32_t apply(std::int32_t left, char op, std::int32_t right) {
  const auto l = static_cast<std::uint32_t>(left);
  const auto r = static_cast<std::uint32_t>(right);
  switch (op) {
    case '+': return detail::wrap(l + r);
    case '-': return detail::wrap(l - r);
    case '*': return detail::wrap(l * r);
    case '/': return detail::divide(left, right, false);
    case '%': return detail::divide(left, right, true);
    case '&': return detail::wrap(l & r);
    case '|': return detail::wrap(l | r);
    default: return detail::wrap(l ^ r);  // '^', the last of the eight
  }
}

}  // namespace orvane::expr
