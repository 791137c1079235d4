// session.cpp - session files: reading, writing, places.
#include "author/session.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace orvane::author {
namespace {

constexpr std::string_view kSeedWord = "seed ";

// "seed N" with N from 0 to 4294967295, a line end after it.
std::optional<std::uint32_t> seed_of(std::string_view line) {
  if (!line.starts_with(kSeedWord)) return std::nullopt;
  line.remove_prefix(kSeedWord.size());
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.empty() || line.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

Session read_session(std::string_view text) {
  Session session;
  const std::size_t end = text.find('\n');
  if (end != std::string_view::npos && end > 0) {
    session.seed = seed_of(text.substr(0, end));
    if (session.seed) {
      text.remove_prefix(end + 1);
      session.header_lines = 1;
    }
  }
  session.transcript = std::string(text);
  return session;
}

std::string write_session(const Session& session) {
  std::string text;
  if (session.seed) {
    text = std::string(kSeedWord) + std::to_string(*session.seed) + "\n";
  }
  return text + session.transcript;
}

std::int64_t session_line_of(const Session& session, std::size_t offset) {
  const std::size_t until = std::min(offset, session.transcript.size());
  const auto ends = std::count(session.transcript.begin(),
                               session.transcript.begin() +
                                   static_cast<std::ptrdiff_t>(until),
                               '\n');
  return session.header_lines + ends + 1;
}

std::optional<std::string> read_whole_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace orvane::author
