// dispatch.h - the table from command letters to command functions.
#pragma once

#include <array>
#include <string_view>

#include "commands/commands.h"
#include "text/parse.h"
#include "text/strext.h"

namespace orvane {

// Every command function takes the run's state and the statement, leading
// blanks removed, its first character being the command letter as written
// (or the colon of a continuation line).
using Command = void (*)(State&, std::string_view statement);

namespace detail {

struct Entry {
  char letter;
  Command command;
};

constexpr Entry kCommands[] = {
    {'A', commands::accept},  {'C', commands::compute},
    {'D', commands::debug},   {'E', commands::endit},
    {'G', commands::gen},     {'J', commands::jump},
    {'M', commands::match},   {'N', commands::no},
    {'R', commands::remark},  {'S', commands::shell},
    {'T', commands::type},    {'U', commands::use},
    {'X', commands::execute}, {'Y', commands::yes},
};

constexpr std::array<Command, 256> make_table() {
  std::array<Command, 256> table{};
  for (const Entry& entry : kCommands) {
    table[static_cast<unsigned char>(entry.letter)] = entry.command;
  }
  return table;
}

inline constexpr std::array<Command, 256> kTable = make_table();

}  // namespace detail

// The command for an upper-case letter, or nullptr when it is none.
inline Command command_for(char letter) {
  return detail::kTable[static_cast<unsigned char>(letter)];
}

// What the dispatcher makes of a statement, decided by its first non-blank
// character: nothing for a blank statement, a label line, a continuation,
// a command letter (in either case), or an unknown command.
enum class StatementKind { kBlank, kLabel, kContinuation, kCommand, kUnknown };

struct Classified {
  StatementKind kind = StatementKind::kBlank;
  char letter = 0;             // upper-case, for a command
  std::string_view statement;  // leading blanks removed
};

inline Classified classify(std::string_view statement) {
  const text::Index first = text::ws(statement);
  if (first == text::kNoPosition) return {};
  statement.remove_prefix(static_cast<std::size_t>(first));
  const char letter = text::to_upper(statement.front());
  if (letter == '*') return {StatementKind::kLabel, 0, statement};
  if (letter == ':') return {StatementKind::kContinuation, 0, statement};
  if (command_for(letter) == nullptr) {
    return {StatementKind::kUnknown, 0, statement};
  }
  return {StatementKind::kCommand, letter, statement};
}

}  // namespace orvane
