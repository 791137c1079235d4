// dispatch.cpp - the table from command letters to command functions.
#include "core/dispatch.h"

#include <array>

#include "commands/commands.h"

namespace orvane {
namespace {

// Spreads the letter and function pairs over a 256-slot array at compile time, so that finding a
// command at run time is one index by byte value.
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
  // The empty braces null every slot, so a letter without an entry, lower-case ones included,
  // yields nullptr.
  std::array<Command, 256> table{};
  for (const Entry& entry : kCommands) {
    table[static_cast<unsigned char>(entry.letter)] = entry.command;
  }
  return table;
}

constexpr std::array<Command, 256> kTable = make_table();

}  // namespace

Command command_for(char letter) {
  // Plain char may be signed: without the cast, a byte such as 0xE9 could become a negative index.
  return kTable[static_cast<unsigned char>(letter)];
}

}  // namespace orvane
