// interpreter.h - running a program: start-up, pre-scan, line loop and
// dispatch.
//
// run_program() is the whole run of one program file. It returns normally
// when the program ends (its end of file, or E with no open call) and
// throws FatalError when a fatal error stops it; the report has then been
// printed, and the caller only turns the error's number into the exit
// status.
#pragma once

#include <string_view>

#include "core/errors.h"
#include "run/state.h"

namespace orvane {

void run_program(State& state, std::string_view path);

// Parses and runs one statement (dispatch.h): what X does, through
// State::run_statement_text, with the statement it executes.
void dispatch(State& state, std::string_view statement);

// Prints a non-fatal report with the current line count; the run goes on.
void report_error(State& state, ErrorCode code, std::string_view info);

}  // namespace orvane
