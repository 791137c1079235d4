// commands.h - one function per command letter.
//
// Each takes the run's state and the parsed statement, its operands read
// in the command's form (syntax/statement.h). The dispatcher has already
// passed the statement through its condition gate, so a command only does
// its own work.
#pragma once

#include <string_view>

#include "commands/compute.h"
#include "commands/flow.h"
#include "run/state.h"
#include "syntax/statement.h"

namespace orvane::commands {

// Text output (output.cpp).
void type(State& state, syntax::Statement& statement);          // T
void yes(State& state, syntax::Statement& statement);           // Y
void no(State& state, syntax::Statement& statement);            // N

// Answers (input.cpp).
void accept(State& state, syntax::Statement& statement);        // A
void match(State& state, syntax::Statement& statement);         // M

// Flow control: J and U (flow.h), E (flow.cpp).
void end_or_return(State& state, syntax::Statement& statement); // E

// Computation: C (compute.h), G (compute.cpp).
void draw_random(State& state, syntax::Statement& statement);   // G

// Indirect execution, shell and dump (indirect.cpp).
void execute(State& state, syntax::Statement& statement);       // X
void shell(State& state, syntax::Statement& statement);         // S
void dump(State& state, syntax::Statement& statement);          // D

// A remark does nothing.
void remark(State& state, syntax::Statement& statement);        // R

}  // namespace orvane::commands
