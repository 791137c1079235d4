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
//   not-utf-8       a line whose bytes are not UTF-8: an editor shows other
//                   characters than the bytes the run reads
//   nul-byte        a line with a NUL byte, which ends the run's piece
//   other-white-space  a line with a vertical tab, a form feed or a
//                   carriage return, which trims like a blank at the end
//                   of a name but is no blank elsewhere
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/lesson.h"
#include "check/lesson_roles.h"

namespace orvane::grammar {

// For each physical line, the case it falls under, or an empty view.
// `lines` are the lesson's lines as the run sees them (after a byte-order
// mark, without their line ends), NUL bytes and all.
std::vector<std::string_view> cases_left_out(
    const check::Lesson& lesson, const check::LessonRoles& roles,
    const std::vector<std::string>& lines);

// The lines of the file at `path` in that form; nothing when it cannot be
// read.
std::optional<std::vector<std::string>> read_lines(const std::string& path);

}  // namespace orvane::grammar
