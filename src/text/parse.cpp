// parse.cpp - positions, words and trimming on program text.
#include "text/parse.h"

namespace orvane::text {

// Scans back for the last character that is not a blank. `i` stays one above the index tested, so
// the unsigned counter ends at 0 without wrapping: "ab " gives 1.
Index rws(std::string_view s) {
  for (std::size_t i = s.size(); i > 0; --i) {
    if (!is_blank(s[i - 1])) return static_cast<Index>(i - 1);
  }
  return kNoPosition;
}

// A `start` at or past the end skips the loop and finds nothing.
Index neither(std::string_view s, char c1, char c2, Index start) {
  if (start < 0) return kNoPosition;
  for (auto i = static_cast<std::size_t>(start); i < s.size(); ++i) {
    if (s[i] != c1 && s[i] != c2) return static_cast<Index>(i);
  }
  return kNoPosition;
}

Index find(std::string_view s, std::string_view set, Index start) {
  if (start < 0 || static_cast<std::size_t>(start) >= s.size()) {
    return kNoPosition;
  }
  const auto at = s.find_first_of(set, static_cast<std::size_t>(start));
  return at == std::string_view::npos ? kNoPosition : static_cast<Index>(at);
}

// `n` is one less than the number of characters taken: start 1 and n 2 on "HELLO" give "ELL". Near
// the end, substr returns what is left.
std::string_view scopy(std::string_view src, Index start, Index n) {
  if (n < 0 || start < 0 || static_cast<std::size_t>(start) >= src.size()) {
    return {};
  }
  return src.substr(static_cast<std::size_t>(start),
                    static_cast<std::size_t>(n) + 1);
}

Index numstr(std::string_view s) {
  Index count = 0;
  std::size_t from = 0;
  while (!next_word(s, from).empty()) ++count;
  return count;
}

bool parse(std::string_view s, Index n, std::string_view& word) {
  if (n < 1) return false;
  std::size_t from = 0;
  for (Index k = 1;; ++k) {
    const std::string_view found = next_word(s, from);
    // With fewer than `n` words, `word` keeps its old value.
    if (found.empty()) return false;
    if (k == n) {
      word = found;
      return true;
    }
  }
}

std::string& ltrim(std::string& s) {
  const Index first = ws(s);
  // The test also keeps out a negative index, which as an unsigned count would erase the whole
  // string.
  if (first > 0) s.erase(0, static_cast<std::size_t>(first));
  return s;
}

// Removes newlines and carriage returns as well as blanks.
std::string& rtrim(std::string& s) {
  std::size_t end = s.size();
  while (end > 0 && is_white_space(s[end - 1])) --end;
  s.resize(end);
  return s;
}


}  // namespace orvane::text
