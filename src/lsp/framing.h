// framing.h - the base protocol of the language server: messages framed by
// a header ("Content-Length: N", a blank line) and N bytes of JSON.
//
// The reader takes bytes as they come, in pieces of any size, and hands out
// each message's body whole. What it cannot read as a frame it reports and
// steps over rather than giving up on the stream: a header block without a
// usable Content-Length is dropped up to its blank line, a header that
// never ends is dropped at its limit, and a body longer than kMaxBody is
// skipped byte for byte without being kept.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::lsp {

// The largest body kept: a lesson of 20 MB, with every byte escaped in the
// worst way JSON allows, and room for the rest of the message.
inline constexpr std::size_t kMaxBody = 160u * 1024 * 1024;
// The longest header block read before it counts as malformed.
inline constexpr std::size_t kMaxHeader = 8 * 1024;

struct Frame {
  std::string body;   // the JSON text, when the frame was read
  std::string error;  // why the bytes were dropped, when it was not
  bool ok() const { return error.empty(); }
};

class MessageReader {
 public:
  // Takes the next bytes of the stream.
  void feed(std::string_view bytes);

  // The next frame read whole from what was fed, or nothing until more
  // bytes come.
  [[nodiscard]] std::optional<Frame> next();

  // Whether bytes of an unfinished frame are held.
  bool holds_partial() const { return !buffer_.empty() || skipping_ > 0; }

 private:
  std::optional<Frame> read_header();

  std::string buffer_;
  std::size_t body_length_ = 0;
  bool in_body_ = false;
  std::size_t skipping_ = 0;  // body bytes still to drop
};

// A body with its header, as the server writes it.
std::string framed(std::string_view body);

}  // namespace orvane::lsp
