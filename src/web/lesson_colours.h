// lesson_colours.h - what the page's editor colours in a lesson, read with
// the run's own pieces.
//
// The lesson is read as the checker reads it (check::Lesson: the run's
// reader, its pieces and their places), and each piece as the run reads
// it: the dispatcher's classes, the splitter, the conditioner reader, the
// expression tokenizer, the reference scanner and the operand readers of
// C, A and G. So the colours cannot disagree with the run about what a
// line means. Text that has no colour of its own gets no span.
#pragma once

#include <cstdint>
#include <vector>

#include "check/lesson.h"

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
  kUnknown,      // a line the dispatcher reports as an unknown command
  kContinuation, // the colon of a continuation line
};

struct ColouredSpan {
  check::Place place;   // line from 1, column from 1 in bytes
  std::int64_t length;  // in bytes, within the line
  Colour colour;
};

// The spans of `lesson`, in the order of their places.
std::vector<ColouredSpan> colour_lesson(const check::Lesson& lesson);

}  // namespace orvane::web
