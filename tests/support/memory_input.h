// memory_input.h - standard input held in memory, for hosts that are not
// the real one (the tests' and the fuzzer's).
//
// It behaves as the real standard input does: from a regular file nothing
// delivered is ever dropped; from a pipe, which delivers a line at a time,
// discarding drops the unread rest of the line already started, line end
// included, and never a line after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/host.h"

namespace orvane {

class MemoryInput {
 public:
  enum class Kind { kRegularFile, kPipe };

  MemoryInput(std::string bytes, Kind kind)
      : bytes_(std::move(bytes)), kind_(kind) {}

  int peek() const {
    if (next_ >= bytes_.size()) return Host::kEndOfInput;
    return static_cast<unsigned char>(bytes_[next_]);
  }

  int read() {
    const int byte = peek();
    if (byte != Host::kEndOfInput) ++next_;
    return byte;
  }

  void discard_pending() {
    if (kind_ == Kind::kRegularFile) return;
    if (next_ == 0 || next_ >= bytes_.size() || bytes_[next_ - 1] == '\n') {
      return;  // no line started
    }
    const std::size_t end = bytes_.find('\n', next_);
    next_ = end == std::string::npos ? bytes_.size() : end + 1;
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;  // first byte not yet consumed
  Kind kind_;
};

}  // namespace orvane
