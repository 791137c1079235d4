// lesson_colours.h - what the page's editor colours in a lesson, from the
// role of each byte (check/lesson_roles.h).
//
// The roles come from the parse of each statement as the run reads it, a
// continuation in the form of the command it continues and the statement
// X holds in its own text as X runs it, so the colours cannot disagree
// with the run about what a line means. Each run of bytes of one colour on
// a line is one span; text, blanks, and what only the run can decide have
// no colour. Past the 128th byte of a line, where the run reads a piece of
// its own, everything takes kUnknown's colour.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "check/lesson.h"
#include "check/lesson_roles.h"

namespace orvane::web {

// The order is the page's too (web/src/editor.js names them).
enum class Colour {
  kCommand,      // the command letter, and the colon after it
  kConditioner,  // Y or N, or a conditioner's relational operator
  kLabel,        // a label line, a J or U target
  kVariable,     // a reference, or a name that A, C or G sets
  kNumber,       // a number word in an expression
  kOperator,     // an arithmetic operator in an expression
  kRemark,       // R and its text
  kUnknown,      // what the run cannot run as written; past the 128th byte
  kContinuation, // the colon of a continuation line
};

struct ColouredSpan {
  check::Place place;   // line from 1, column from 1 in bytes
  std::int64_t length;  // in bytes, within the line
  Colour colour;
};

// The colour of a byte of role `role`; nothing for a byte left plain.
// `byte` tells an expression's operators from its words.
std::optional<Colour> colour_of(check::Role role, char byte);

// The spans of `lesson`, in the order of their places; they never overlap
// and never reach past their line.
std::vector<ColouredSpan> colour_lesson(const check::Lesson& lesson);

}  // namespace orvane::web
