// held_statements.h - the statements that string variables hold for X.
//
// "C:$M=M:paris" then "X:$M" runs an M: when every statement of a lesson
// that sets $M builds it from literal words, the checker knows each text
// $M can hold, and follows X:$M into them. A variable set from an answer,
// from another variable or by G holds what only the run knows, and so
// does one set to many texts (a record of progress, say).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "check/lesson.h"

namespace orvane::check {

struct HeldText {
  std::string text;  // as the string build makes it: words, a blank after each
  Place place;       // of the C's first word
  const Piece* piece = nullptr;  // the C's own piece
};

struct HeldStatements {
  // By normalised name: the texts that the lesson's literal string builds
  // store in it, without repeats, in file order.
  std::unordered_map<std::string, std::vector<HeldText>> literal;
  // Names that some statement sets otherwise.
  std::unordered_map<std::string, bool> not_literal;
  // An X whose text no scan can know (its variable is set otherwise, or
  // a continuation follows it and continues a statement that may set a
  // variable or run another), which may set anything.
  bool unknown_execute = false;

  // What X of `name` may run; nullptr when that is not known.
  const std::vector<HeldText>* texts_of(const std::string& name) const;
};

HeldStatements gather_held_statements(const Lesson& lesson);

}  // namespace orvane::check
