// random.h - the pseudo-random generator behind G.
//
// The portable generator of the C standard's example, kept in the run's
// state instead of the platform's rand(): draws are 0 to 32767 on every
// platform, and one seed gives the same draws everywhere. It is seeded once
// per run, at the first G: with the seed the run was given, or with one
// from the host that differs from run to run.
#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

class Random {
 public:
  static constexpr std::int32_t kMaxDraw = 32767;

  bool is_seeded() const { return next_.has_value(); }
  void seed(std::uint32_t seed) { next_ = seed; }

  // The next draw, 0 to kMaxDraw. Seeds with 1 when never seeded.
  std::int32_t draw() {
    std::uint32_t next = next_.value_or(1U) * 1103515245U + 12345U;
    next_ = next;
    return static_cast<std::int32_t>((next / 65536U) % 32768U);
  }

 private:
  std::optional<std::uint32_t> next_;
};

}  // namespace orvane
