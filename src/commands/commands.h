// commands.h - one function per command letter.
//
// Each takes the run's state and the statement as the dispatcher passes it
// (leading blanks removed, command letter or continuation colon first), and
// begins with the condition gate. dispatch.cpp pairs them with their
// letters.
#pragma once

#include <string_view>

#include "core/state.h"

namespace orvane::commands {

// Text output (output.cpp).
void type(State& state, std::string_view statement);     // T
void yes(State& state, std::string_view statement);      // Y
void no(State& state, std::string_view statement);       // N

// Answers (input.cpp).
void accept(State& state, std::string_view statement);   // A
void match(State& state, std::string_view statement);    // M

// Flow control (flow.cpp).
void jump(State& state, std::string_view statement);     // J
void use(State& state, std::string_view statement);      // U
void endit(State& state, std::string_view statement);    // E

// Computation (compute.cpp).
void compute(State& state, std::string_view statement);  // C
void gen(State& state, std::string_view statement);      // G

// Indirect execution, shell and dump (indirect.cpp).
void execute(State& state, std::string_view statement);  // X
void shell(State& state, std::string_view statement);    // S
void debug(State& state, std::string_view statement);    // D

// A remark does nothing at all, not even test its conditioner.
void remark(State& state, std::string_view statement);   // R

}  // namespace orvane::commands
