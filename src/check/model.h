// model.h - the statements a lesson runs, as the checker sees them.
//
// Every piece of the lesson is parsed as the run parses it
// (syntax/statement.h). A continuation is given the command it continues when the run
// falls through to it: the last command written before it, or the statement
// that the last X before it runs; settle_continuations
// (continued_commands.h) then follows every path to it. A statement that X runs from its own text
// ("X:T:Hello") is modelled too, one level deeper. A statement that X takes
// from a variable is modelled when the lesson only ever stores literal
// statements there (held_statements.h), one statement for each it may
// hold; otherwise it is not known until the run, and everything after it
// may continue anything.
//
// An X is followed in the list by the statements it may run, each with the
// statements that they run in turn.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "check/held_statements.h"
#include "check/lesson.h"
#include "syntax/statement.h"

namespace orvane::check {

inline constexpr char kUnknownLetter = '?';
inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Command letters, for the commands that the paths reaching a
// continuation leave as the last one dispatched; also "none yet" and "not
// known until the run" (after an X of a variable set from an answer).
class CommandSet {
 public:
  void add(char letter) { bits_ |= bit(letter); }
  void merge(CommandSet other) { bits_ |= other.bits_; }
  bool has(char letter) const { return (bits_ & bit(letter)) != 0; }
  bool empty() const { return bits_ == 0; }
  // The one command letter in the set, or 0 when it holds anything else.
  char single() const {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (bits_ == bit(letter)) return letter;
    }
    return 0;
  }
  // Whether every member is one of `letters` (true for the empty set).
  bool only(std::string_view letters) const {
    std::uint32_t allowed = 0;
    for (const char letter : letters) allowed |= bit(letter);
    return (bits_ & ~allowed) == 0;
  }
  bool operator==(const CommandSet&) const = default;

 private:
  static constexpr int kNoneBit = 26;
  static constexpr int kUnknownBit = 27;
  static constexpr std::uint32_t bit(char letter);

  std::uint32_t bits_ = 0;
};

struct Statement {
  const Piece* piece = nullptr;
  std::string_view source;  // the statement's text, as the run reads it
  // As the run parses it, its operands read in the form of `letter` when
  // that is a command. Parsed again at each call, which is cheap, rather
  // than kept: a lesson of many statements would keep far more than its
  // own size.
  syntax::ParsedStatement parsed() const;
  syntax::Kind kind = syntax::Kind::kCommand;  // command, continuation or unknown
  std::string_view written;  // leading blanks removed; a view into piece->text
  // The command it runs as (upper case): its own letter, or for a
  // continuation the command it continues; 0 when no command comes before
  // it, kUnknownLetter after an X that runs a statement from a variable.
  char letter = 0;
  int depth = 0;  // levels of X it runs under; 0 for a line of the file
  std::size_t parent = kNone;  // the X that runs it; kNone at depth 0
  // X: the first statement of each that it may run, in the list; false in
  // `runs_known` when the statement comes from a variable that the
  // lesson sets otherwise than with literal statements.
  std::vector<std::size_t> runs;
  bool runs_known = true;
  bool held = false;  // a statement that a variable holds for X
  // Runs only when the conditioner of an X that runs it holds.
  bool guarded_by_x = false;
  std::string_view conditioner;  // parsed.conditioner
  std::string_view text;         // parsed.text
  // For a continuation: the labels between it and the command before it,
  // where a J or U may arrive with its own letter as the last command.
  std::vector<std::string> entry_labels;
  // For a continuation of the file: the commands that the paths reaching
  // it dispatched last (settle_continuations); empty until then, or when
  // no path reaches it.
  CommandSet continues;
};

struct LabelDefinition {
  std::string name;  // normalised
  const Piece* piece = nullptr;
  std::size_t next = 0;  // the index of the first statement after it
};

struct Model {
  std::vector<Statement> statements;
  std::vector<LabelDefinition> labels;      // first definitions, in file order
  std::vector<LabelDefinition> duplicates;  // later definitions of a name
  // The index of the first X whose statement is not known, or kNone.
  std::size_t computed_execute = kNone;
  // The texts of the held statements, which they are views into.
  std::deque<Piece> held_pieces;
};

// The model of `lesson`, which must outlive it. With `held`, X of a
// variable runs the statements it says the variable may hold.
Model build_model(const Lesson& lesson, const HeldStatements* held = nullptr);

constexpr std::uint32_t CommandSet::bit(char letter) {
  if (letter >= 'A' && letter <= 'Z') return std::uint32_t{1} << (letter - 'A');
  return std::uint32_t{1} << (letter == 0 ? kNoneBit : kUnknownBit);
}

// The place of `view`, a part of the statement's piece text.
inline Place place_of(const Statement& statement, std::string_view view) {
  Place place = Lesson::place_in(*statement.piece, view.data());
  place.length = static_cast<std::int64_t>(view.size());
  return place;
}

}  // namespace orvane::check
