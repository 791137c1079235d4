// framing.cpp - the base protocol of the language server.
#include "lsp/framing.h"

#include <algorithm>
#include <charconv>

#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::lsp {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLengthField = "Content-Length";

// The value of Content-Length in `header` (its lines without the blank line
// that ends it); nothing when it is missing, repeated or not a number.
std::optional<std::size_t> content_length(std::string_view header) {
  std::optional<std::size_t> length;
  while (!header.empty()) {
    // The last line has no line end left in the header, so both the cut here and the step past it
    // below are held to the header's size.
    const std::size_t end = std::min(header.find("\r\n"), header.size());
    const std::string_view line = header.substr(0, end);
    header.remove_prefix(std::min(end + 2, header.size()));
    const std::size_t colon = line.find(':');
    // A line without a colon spoils the whole header, even when a good length stood before it.
    if (colon == std::string_view::npos) return std::nullopt;
    if (!text::equals_insensitive(text::trim(line.substr(0, colon)), kLengthField)) {
      continue;  // Content-Type, or a field of a later version
    }
    if (length) return std::nullopt;
    const std::string_view digits = text::trim(line.substr(colon + 1));
    std::size_t value = 0;
    const auto [stop, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole field: "12x" stops early, and "-5" or a value too large for
    // size_t is an error.
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size()) {
      return std::nullopt;
    }
    length = value;
  }
  return length;
}

}  // namespace

void MessageReader::feed(std::string_view bytes) {
  // The rest of an oversized body is dropped before it reaches the buffer. With 100 bytes still to
  // skip, a piece of 130 leaves 30, which begin the next header.
  if (skipping_ > 0) {
    const std::size_t dropped = std::min(skipping_, bytes.size());
    skipping_ -= dropped;
    bytes.remove_prefix(dropped);
  }
  buffer_.append(bytes);
}

// Returning nothing has two meanings, told apart by in_body_: still false, the header is
// incomplete; true, it was read and the body comes next. A returned frame is always an error.
std::optional<Frame> MessageReader::read_header() {
  const std::size_t end = buffer_.find(kHeaderEnd);
  if (end == std::string::npos) {
    if (buffer_.size() <= kMaxHeader) return std::nullopt;
    // Keep the last bytes: they may begin the end of the header.
    buffer_.erase(0, buffer_.size() - (kHeaderEnd.size() - 1));
    return Frame{{}, "a header longer than " + std::to_string(kMaxHeader) + " bytes"};
  }
  const std::optional<std::size_t> length =
      content_length(std::string_view(buffer_).substr(0, end));
  // The header goes whether or not its length was usable, so the next call starts behind it.
  buffer_.erase(0, end + kHeaderEnd.size());
  if (!length) return Frame{{}, "a header without one Content-Length that is a number"};
  if (*length > kMaxBody) {
    // What has already arrived of the body is dropped here, the rest by feed(). If any is left to
    // skip, the buffer is now empty.
    const std::size_t dropped = std::min(*length, buffer_.size());
    buffer_.erase(0, dropped);
    skipping_ = *length - dropped;
    return Frame{{}, "a message of " + std::to_string(*length) + " bytes, more than " +
                         std::to_string(kMaxBody)};
  }
  body_length_ = *length;
  in_body_ = true;
  return std::nullopt;
}

// Hands out one frame at most, though one piece of the stream may hold several, so the caller must
// ask again until nothing comes back.
std::optional<Frame> MessageReader::next() {
  if (skipping_ > 0) return std::nullopt;
  if (!in_body_) {
    std::optional<Frame> dropped = read_header();
    if (dropped || !in_body_) return dropped;
  }
  // in_body_ and body_length_ outlast the call, so a body arriving in pieces does not need its
  // header again.
  if (buffer_.size() < body_length_) return std::nullopt;
  Frame frame;
  frame.body.assign(buffer_, 0, body_length_);
  buffer_.erase(0, body_length_);
  in_body_ = false;
  return frame;
}

std::string framed(std::string_view body) {
  std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out.append(body);
  return out;
}

}  // namespace orvane::lsp
