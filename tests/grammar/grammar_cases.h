// grammar_cases.h - the lines where the editors' grammars are not held to
// the roles that the parse gives, and why.
//
// A grammar is a set of regular expressions over one line at a time, with
// a little state carried from line to line. Some of what the run does is
// beyond that, and the grammar test leaves those lines out, each with the
// name of its case:
//   undecided       a continuation after an X that takes its statement
//                   from a variable: only the run knows what it continues
//   cut-continues   a continuation whose command is set by a piece past the
//                   128th byte of an earlier line: a grammar marks those
//                   bytes as past the cut and does not read them
//   loose-words     an expression whose words do not alternate between
//                   operands and operators to its end (a trailing operator,
//                   a word where an operator belongs): the run ignores some
//                   and stops at others, which needs the reader's count
//   wide-long-line  a line longer than 128 bytes with bytes beyond ASCII:
//                   a TextMate expression counts characters, not bytes
//   nested-execute  X's own statement inside X's own statement ("X:X:T:a"),
//                   and a line that continues one: the grammars read one
//                   level of X
#pragma once

#include <string_view>
#include <vector>

#include "check/lesson.h"
#include "check/lesson_roles.h"

namespace orvane::grammar {

// For each physical line, the case it falls under, or an empty view.
std::vector<std::string_view> cases_left_out(const check::Lesson& lesson,
                                             const check::LessonRoles& roles);

}  // namespace orvane::grammar
