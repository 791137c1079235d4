// span.h - a part of a statement, as byte offsets into its text.
//
// A statement is at most kMaxStatement bytes (a piece of the program file,
// or the text an X runs, which is shorter still), so an offset and a
// length each fit in a byte, and a parsed statement can be kept apart from
// the text it was read from and pointed at a copy of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/program_file.h"

namespace orvane::syntax {

inline constexpr std::size_t kMaxStatement = ProgramFile::kMaxPiece;
static_assert(kMaxStatement <= 255, "spans keep offsets in one byte");

struct Span {
  std::uint8_t offset = 0;
  std::uint8_t length = 0;

  constexpr bool empty() const { return length == 0; }
  constexpr std::size_t end() const { return std::size_t{offset} + length; }
};

// The span from `begin` to `end`, offsets into a statement.
constexpr Span span_of(std::size_t begin, std::size_t end) {
  return {static_cast<std::uint8_t>(begin),
          static_cast<std::uint8_t>(end - begin)};
}

// The span of `part`, a view into `source`.
inline Span span_in(std::string_view source, std::string_view part) {
  const auto begin = static_cast<std::size_t>(part.data() - source.data());
  return span_of(begin, begin + part.size());
}

// The part of `source` that `span` marks; the parse makes spans only
// within the text it reads.
constexpr std::string_view view_of(std::string_view source, Span span) {
  return {source.data() + span.offset, span.length};
}

}  // namespace orvane::syntax
