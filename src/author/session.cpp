// session.cpp - session files: reading, writing, places.
#include "author/session.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace orvane::author {
namespace {

// Converts between the bytes of a session file and a Session, and answers questions about places
// in its transcript. read_session takes header lines off the front until a line does not qualify,
// and the rest becomes the transcript byte for byte; write_session puts the headers back before
// it. Other code holds plain byte offsets into the transcript, and header_lines is what ties them
// to the lines of the file.
constexpr std::string_view kSeedWord = "seed ";
constexpr std::string_view kEndOfInputWord = "end-of-input ";
constexpr std::string_view kMarkerUnit = "^D";  // as a terminal echoes Ctrl-D

// "seed N" with N from 0 to 4294967295, a line end after it.
std::optional<std::uint32_t> seed_of(std::string_view line) {
  if (!line.starts_with(kSeedWord)) return std::nullopt;
  line.remove_prefix(kSeedWord.size());
  // The line was cut at its '\n', so a '\r' left here belongs to a CR LF line end.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Ten digits are enough for 4294967295 and cannot overflow the 64-bit value. 4294967296 has ten
  // as well, hence the range check after the loop.
  if (line.empty() || line.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// "end-of-input MARKER", the marker not empty, a line end after it.
std::optional<std::string> marker_of(std::string_view line) {
  if (!line.starts_with(kEndOfInputWord)) return std::nullopt;
  line.remove_prefix(kEndOfInputWord.size());
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.empty()) return std::nullopt;
  return std::string(line);
}

// Takes the header line at the front of `text` into `session`; false when
// the first line is none (or names again what one before it named).
bool take_header_line(std::string_view& text, Session& session) {
  const std::size_t end = text.find('\n');
  // An empty line ends the header, and so does a last line without a line end; either stays in the
  // transcript.
  if (end == std::string_view::npos || end == 0) return false;
  const std::string_view line = text.substr(0, end);
  // A second seed line is not taken and ends the header: it becomes the first line of the
  // transcript.
  if (const std::optional<std::uint32_t> seed = seed_of(line);
      seed && !session.seed) {
    session.seed = seed;
  } else if (std::optional<std::string> marker = marker_of(line);
             marker && session.end_of_input.empty()) {
    session.end_of_input = std::move(*marker);
  } else {
    return false;
  }
  text.remove_prefix(end + 1);
  ++session.header_lines;
  return true;
}

}  // namespace

Session read_session(std::string_view text) {
  Session session;
  while (take_header_line(text, session)) {
  }
  session.transcript = std::string(text);
  return session;
}

std::string write_session(const Session& session) {
  std::string text;
  if (session.seed) {
    text = std::string(kSeedWord) + std::to_string(*session.seed) + "\n";
  }
  if (!session.end_of_input.empty()) {
    text += std::string(kEndOfInputWord) + session.end_of_input + "\n";
  }
  return text + session.transcript;
}

std::string end_of_input_marker(std::string_view transcript) {
  std::string marker(kMarkerUnit);
  // Ends at the latest when the marker is longer than the transcript. If that holds "^D^D" but no
  // longer row, the result is "^D^D^D".
  while (transcript.find(marker) != std::string_view::npos) {
    marker += kMarkerUnit;
  }
  return marker;
}

bool ends_input_at(const Session& session, std::size_t at) {
  const std::string& marker = session.end_of_input;
  const std::string& text = session.transcript;
  // compare throws when `at` lies past the end, so that is ruled out first.
  if (marker.empty() || at > text.size()) return false;
  return text.compare(at, marker.size(), marker) == 0 &&
         at + marker.size() < text.size() && text[at + marker.size()] == '\n';
}

std::int64_t session_line_of(const Session& session, std::size_t offset) {
  const std::size_t until = std::min(offset, session.transcript.size());
  const auto ends = std::count(session.transcript.begin(),
                               session.transcript.begin() +
                                   static_cast<std::ptrdiff_t>(until),
                               '\n');
  // With 2 header lines and 1 line end before the offset, the line is 2 + 1 + 1 = 4.
  return session.header_lines + ends + 1;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // For an empty file this sets the fail bit of `bytes`, not of `file`, so the result is an empty
  // text rather than nothing.
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace orvane::author
