// dispatch.h - the table from command letters to command functions.
//
// Every statement of a command passes the condition gate (statement.h)
// before its command runs, with two exceptions kept in the table: A drops
// input left over from an earlier answer first, even when its conditioner
// then skips it, and R is a remark that does not even test its
// conditioner.
#pragma once

#include <array>
#include <string_view>

#include "commands/commands.h"
#include "run/statement.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane {

// A command function takes the run's state and the statement's text.
using Command = void (*)(State&, std::string_view text);

enum class Gate : unsigned char {
  kTest,               // the conditioner decides whether the command runs
  kDropInputThenTest,  // A: pending input is dropped before the test
  kNone,               // R: nothing is tested
};

struct CommandEntry {
  char letter = 0;
  Command run = nullptr;
  Gate gate = Gate::kTest;
};

namespace detail {

constexpr CommandEntry kCommands[] = {
    {'A', commands::accept, Gate::kDropInputThenTest},
    {'C', commands::compute, Gate::kTest},
    {'D', commands::dump, Gate::kTest},
    {'E', commands::end_or_return, Gate::kTest},
    {'G', commands::draw_random, Gate::kTest},
    {'J', commands::jump, Gate::kTest},
    {'M', commands::match, Gate::kTest},
    {'N', commands::no, Gate::kTest},
    {'R', commands::remark, Gate::kNone},
    {'S', commands::shell, Gate::kTest},
    {'T', commands::type, Gate::kTest},
    {'U', commands::use, Gate::kTest},
    {'X', commands::execute, Gate::kTest},
    {'Y', commands::yes, Gate::kTest},
};

constexpr std::array<CommandEntry, 256> make_table() {
  std::array<CommandEntry, 256> table{};
  for (const CommandEntry& entry : kCommands) {
    table[static_cast<unsigned char>(entry.letter)] = entry;
  }
  return table;
}

inline constexpr std::array<CommandEntry, 256> kTable = make_table();

}  // namespace detail

// The command of an upper-case letter; its `run` is nullptr when the
// letter names none.
inline const CommandEntry& command_for(char letter) {
  return detail::kTable[static_cast<unsigned char>(letter)];
}

// What a command's gate does before its conditioner is tested: false for a
// remark, which tests nothing and does nothing; A drops pending input here.
// The dispatcher and the remembered statements both begin with it.
inline bool open_gate(State& state, Gate gate) {
  if (gate == Gate::kNone) return false;
  if (gate == Gate::kDropInputThenTest) state.host.discard_pending_input();
  return true;
}

// Runs `statement` (leading blanks removed, its command letter or the
// colon of a continuation first) as `command`: its gate, then its work.
inline void run_command(State& state, const CommandEntry& command,
                        std::string_view statement) {
  if (!open_gate(state, command.gate)) return;
  std::string_view text;
  if (!pass_gate(state, statement, text)) return;
  command.run(state, text);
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
  const std::size_t first = text::find_non_blank(statement);
  if (first == std::string_view::npos) return {};
  statement.remove_prefix(first);
  const char letter = text::to_upper(statement.front());
  if (letter == '*') return {StatementKind::kLabel, 0, statement};
  if (letter == ':') return {StatementKind::kContinuation, 0, statement};
  if (command_for(letter).run == nullptr) {
    return {StatementKind::kUnknown, 0, statement};
  }
  return {StatementKind::kCommand, letter, statement};
}

}  // namespace orvane
