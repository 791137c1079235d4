// lesson_roles.h - the role of every byte of a lesson, from its parse.
//
// Each byte of each physical line gets one role, decided by the statement
// the run reads there (check/model.h): a continuation is read in the form
// of the command it continues when the run falls through to it, and the
// statement that X holds in its own text is read as X runs it, so the
// bytes of "X:C:#A=1" after the first colon take C's roles, and so does a
// continuation after that line. A statement without a colon is all text:
// its letter is the first byte of the text, read in the form of its
// command ("T Hello" types "T Hello").
//
// Decided on purpose:
// - A line longer than a piece (128 bytes) is read by the run as several
//   pieces, and every piece after the first runs as a statement of its
//   own. Those bytes are `kOverlong`, whatever they hold: what a piece
//   there means is almost never what the line's author meant. (They still
//   count for what a later continuation continues, as the run counts them.)
// - After an X that takes its statement from a variable, a continuation's
//   text is `kUndecided` until the next command: only the run knows what
//   it continues.
// - Blanks are `kNone` where they separate (around a conditioner, between
//   the words of M, of a string C builds and of an expression), and `kText`
//   inside text that is typed or named (T's text, a label's name).
// - The "*" of a label line is `kLabel`; the "*" before the label in J's
//   and U's text is `kNone`, since it may as well be left out.
// - A remark's statement is `kRemark` whole, letter, colon and all, and so
//   is a continuation of a remark.
// - `kUnknown` marks what the run cannot run as written: a line of no
//   command, a conditioner without a relational operator, the word that
//   stops an expression (error 7), and a continuation with no command
//   before it, which runs nothing.
// - The "#!" line that lets a lesson run as a script, and the bytes after a
//   NUL byte, are no part of any statement: `kNone`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/lesson.h"

namespace orvane::check {

enum class Role : std::uint8_t {
  kNone,          // white space and punctuation with no meaning
  kCommand,       // the command letter and the colon after its conditioner
  kContinuation,  // the colon that begins a continuation
  kConditioner,   // Y or N, or a relational operator
  kLabel,         // a label line; the label J or U names
  kReference,     // a variable: in typed text, a target, an expression
  kExpression,    // the other words and the operators of an expression,
                  // and C's "="
  kText,          // typed text, M's words, X's and S's text, D's letters,
                  // the words of a string C builds
  kRemark,        // R's statement
  kUnknown,       // what the run cannot run as written (above)
  kUndecided,     // a continuation's text after an X of a variable
  kOverlong,      // past the 128th byte of a line
};

// One letter per role, for tables and tools: . c k q l v e t r u d o, in
// the order of Role.
char role_letter(Role role);

// The roles of the bytes of each physical line: element [i] is line i + 1,
// with one role per byte of the line (its line end not counted).
using LessonRoles = std::vector<std::vector<Role>>;

LessonRoles lesson_roles(const Lesson& lesson);

// The roles of one line as letters.
std::string role_letters(const std::vector<Role>& line);

}  // namespace orvane::check
