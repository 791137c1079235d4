// dispatch.h - the table from command letters to command functions.
#pragma once

#include <array>
#include <string_view>

#include "commands/commands.h"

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

}  // namespace orvane
