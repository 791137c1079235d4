// statement.h - splitting a statement and its condition gate.
//
// A statement is a command letter, an optional conditioner, a colon and
// the text: "TY:Well done", "J(#N<10):*LOOP". The first colon always
// separates; later colons belong to the text.
#pragma once

#include <optional>
#include <string_view>

#include "core/state.h"
#include "text/parse.h"

namespace orvane {

struct SplitStatement {
  // Between the command letter and the first colon, trailing white space
  // removed; empty when that holds nothing but blanks.
  std::string_view conditioner;
  // After the first colon, untrimmed; the whole statement without a colon.
  std::string_view text;
};

// Index of the first colon, or text::kNoPosition.
text::Index findcol(std::string_view statement);

SplitStatement split(std::string_view statement);

// The condition gate every command passes first: splits the statement and,
// when its conditioner is not blank, tests it. Returns the statement's text
// when the command is to run, nothing when it is to do nothing.
[[nodiscard]] std::optional<std::string_view> pass_gate(
    State& state, std::string_view statement);

}  // namespace orvane
