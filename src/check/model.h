// model.h - the statements a lesson runs, as the checker sees them.
//
// Every piece of the lesson is parsed as the run parses it
// (syntax/statement.h). A continuation is given the command it continues when the run
// falls through to it: the last command written before it, or the statement
// that the last X before it runs. A statement that X runs from its own text
// ("X:T:Hello") is modelled too, one level deeper; a statement that X takes
// from a variable is not known until the run, and everything after it may
// continue anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/lesson.h"
#include "syntax/statement.h"

namespace orvane::check {

inline constexpr char kUnknownLetter = '?';
inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct Statement {
  const Piece* piece = nullptr;
  // As the run parses it, its operands read in the form of `letter` when
  // that is a command.
  syntax::Statement parsed;
  syntax::Kind kind = syntax::Kind::kCommand;  // command, continuation or unknown
  std::string_view written;  // leading blanks removed; a view into piece->text
  // The command it runs as (upper case): its own letter, or for a
  // continuation the command it continues; 0 when no command comes before
  // it, kUnknownLetter after an X that runs a statement from a variable.
  char letter = 0;
  int depth = 0;  // levels of X it runs under; 0 for a line of the file
  std::string_view conditioner;  // parsed.conditioner
  std::string_view text;         // parsed.text
  // For a statement that no run reaches: the index of the unconditional J
  // or E before it; kNone for one that may run.
  std::size_t cut_off_by = kNone;
  // For a continuation: the labels between it and the command before it,
  // where a J or U may arrive with its own letter as the last command.
  std::vector<std::string> entry_labels;
};

struct LabelDefinition {
  std::string name;  // normalised
  const Piece* piece = nullptr;
};

struct Model {
  std::vector<Statement> statements;
  std::vector<LabelDefinition> labels;      // first definitions, in file order
  std::vector<LabelDefinition> duplicates;  // later definitions of a name
  // The index of the first X whose statement comes from a variable, or
  // kNone.
  std::size_t computed_execute = kNone;
};

// The model of `lesson`, which must outlive it.
Model build_model(const Lesson& lesson);

// Place of the start of `view`, a part of the statement's piece text.
inline Place place_of(const Statement& statement, std::string_view view) {
  return Lesson::place_in(*statement.piece, view.data());
}

}  // namespace orvane::check
