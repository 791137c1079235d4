// commands.h - one function per command letter.
//
// Each takes the run's state and the statement's text: what follows the
// first colon, or the whole statement when it has none. The dispatcher
// (dispatch.h) has already passed the statement through its condition
// gate, so a command only does its own work.
#pragma once

#include <string_view>

#include "run/state.h"

namespace orvane::commands {

// Text output (output.cpp).
void type(State& state, std::string_view text);           // T
void yes(State& state, std::string_view text);            // Y
void no(State& state, std::string_view text);             // N

// Answers (input.cpp).
void accept(State& state, std::string_view text);         // A
void match(State& state, std::string_view text);          // M

// Flow control (flow.cpp).
void jump(State& state, std::string_view text);           // J
void use(State& state, std::string_view text);            // U
void end_or_return(State& state, std::string_view text);  // E

// Computation (compute.cpp).
void compute(State& state, std::string_view text);        // C
void draw_random(State& state, std::string_view text);    // G

// Indirect execution, shell and dump (indirect.cpp).
void execute(State& state, std::string_view text);        // X
void shell(State& state, std::string_view text);          // S
void dump(State& state, std::string_view text);           // D

// A remark does nothing.
void remark(State& state, std::string_view text);         // R

}  // namespace orvane::commands
