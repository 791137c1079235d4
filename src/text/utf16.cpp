// utf16.cpp - columns in UTF-16 code units over lines held in UTF-8.
#include "text/utf16.h"

namespace orvane::text {
namespace {

// The defaults describe a byte that stands alone: character_at() returns {} for a malformed or cut
// sequence, so a walk still moves on by one byte and one unit.
struct Character {
  std::size_t bytes = 1;
  std::size_t units = 1;
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that begins at `at`.
Character character_at(std::string_view line, std::size_t at) {
  const auto lead = static_cast<unsigned char>(line[at]);
  std::size_t length = 1;
  // Leads 0xF5 and above drop into the next branch and keep length 1; stray continuation bytes and
  // 0xC0 or 0xC1 match no branch and keep it too.
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    length = 2;
  }
  // Must come before the loop, which reads up to length - 1 bytes past the lead.
  if (at + length > line.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!is_continuation(static_cast<unsigned char>(line[at + i]))) return {};
  }
  return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::size_t utf16_units(std::string_view line, std::size_t bytes) {
  Utf16Counter counter;
  return counter.units(line, bytes);
}

std::size_t Utf16Counter::units(std::string_view line, std::size_t bytes) {
  if (line.data() != line_ || line.size() != size_ || bytes < asked_) {
    *this = {};
    line_ = line.data();
    size_ = line.size();
  }
  asked_ = bytes;
  // A character that begins before `bytes` counts whole, so end_ may pass it: with a three-byte
  // character first, asking for 1 gives 1 unit and end_ 3, and asking for 2 next adds nothing.
  while (end_ < line.size() && end_ < bytes) {
    const Character c = character_at(line, end_);
    units_ += c.units;
    end_ += c.bytes;
  }
  return units_;
}

std::size_t byte_offset(std::string_view line, std::size_t units) {
  std::size_t at = 0;
  std::size_t counted = 0;
  while (at < line.size() && counted < units) {
    const Character c = character_at(line, at);
    counted += c.units;
    at += c.bytes;
  }
  return at;
}

}  // namespace orvane::text
