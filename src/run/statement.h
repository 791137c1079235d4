// statement.h - splitting a statement and its condition gate.
//
// A statement is a command letter, an optional conditioner, a colon and
// the text: "TY:Well done", "J(#N<10):*LOOP". The first colon always
// separates; later colons belong to the text.
#pragma once

#include <string_view>

#include "run/state.h"
#include "expr/condition.h"
#include "text/find_byte.h"
#include "text/parse.h"

namespace orvane {

struct SplitStatement {
  // Between the command letter and the first colon, trailing white space
  // removed; empty when that holds nothing but blanks.
  std::string_view conditioner;
  // After the first colon, untrimmed; the whole statement without a colon.
  std::string_view text;
};

// The index of the first colon, or npos. The colon mostly stands right
// after the command letter, and that case needs no search; otherwise it is
// mostly a few bytes further on. Index 0 is not always a letter: a
// continuation begins with its own colon, and in "::b" that one is first.
inline std::size_t find_colon(std::string_view statement) {
  if (statement.size() > 1 && statement[1] == ':') {
    return statement[0] == ':' ? 0 : 1;
  }
  const char* colon = text::find_byte(statement.data(), statement.size(), ':');
  if (colon == nullptr) return std::string_view::npos;
  return static_cast<std::size_t>(colon - statement.data());
}

inline SplitStatement split(std::string_view statement) {
  const std::size_t at = find_colon(statement);
  if (at == std::string_view::npos) return {{}, statement};
  SplitStatement parts{{}, statement.substr(at + 1)};
  if (at >= 2) {
    const std::string_view between = statement.substr(1, at - 1);
    if (!text::is_all_blanks(between)) {
      parts.conditioner = text::trim_trailing_white_space(between);
    }
  }
  return parts;
}

// The condition gate every command passes first: splits the statement and,
// when its conditioner is not blank, tests it. Returns true, with `text`
// set to the statement's text, when the command is to run; false when it
// is to do nothing. (An out-parameter, as an optional view cost the
// counting loop 10%: bench/README.md.)
[[nodiscard]] inline bool pass_gate(State& state, std::string_view statement,
                                    std::string_view& text) {
  const SplitStatement parts = split(statement);
  if (!parts.conditioner.empty() &&
      !expr::test(state.variables, parts.conditioner)) {
    return false;
  }
  text = parts.text;
  return true;
}

}  // namespace orvane
