// operands.h - how C, A and G read their text.
//
// The commands and the lesson checker both read statements through these,
// so that they agree on what a statement sets and reads.
#pragma once

#include <string_view>

#include "text/parse.h"

namespace orvane::commands {

// C: the last "=" splits the target from the value, both trimmed; a text
// without one gives an empty target and an empty value (the numeric
// variable with the empty name becomes 0). A target beginning with "$"
// takes a string built from the value's words; any other target a number.
struct Assignment {
  std::string_view target;
  std::string_view value;
  bool builds_string = false;
};

inline Assignment read_assignment(std::string_view text) {
  Assignment assignment;
  const std::size_t equals = text.rfind('=');
  if (equals != std::string_view::npos) {
    // Views made directly: `equals` lies in the text, and substr's range
    // check kept the optimiser from inlining it into C.
    assignment.target = text::trim(std::string_view(text.data(), equals));
    assignment.value = text::trim(
        std::string_view(text.data() + equals + 1, text.size() - equals - 1));
  }
  assignment.builds_string =
      !assignment.target.empty() && assignment.target.front() == '$';
  return assignment;
}

// A: a blank text reads a line into "$ANSWER"; otherwise the whole trimmed
// text names the variable, which takes a line when it begins with "$" and a
// number otherwise. Other white space than blanks (a vertical tab, say)
// trims away to the empty name, which is not a string variable.
struct AnswerTarget {
  std::string_view name;
  bool reads_line = false;
};

inline constexpr std::string_view kAnswer = "$ANSWER";

inline AnswerTarget read_answer_target(std::string_view text) {
  if (text::is_all_blanks(text)) return {kAnswer, true};
  const std::string_view name = text::trim(text);
  return {name, !name.empty() && name.front() == '$'};
}

// G: word 1 names the target, words 2 and 3 are the base and the span; a
// missing word is empty and reads as 0.
struct Draw {
  std::string_view target;
  std::string_view base;
  std::string_view span;
};

inline Draw read_draw(std::string_view text) {
  const std::string_view words = text::trim(text);
  std::size_t from = 0;
  Draw draw;
  draw.target = text::next_word(words, from);
  draw.base = text::next_word(words, from);
  draw.span = text::next_word(words, from);
  return draw;
}

}  // namespace orvane::commands
