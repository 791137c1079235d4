// run_text.h - runs a whole program held in a string, in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/state.h"

namespace orvane::testing {

// The outcome of running a program held in a string.
struct RunResult {
  std::string output;
  int status = 0;  // the fatal error's number; 0 when the run ended well
  std::vector<std::string> commands;
  std::string trace;
};

// Writes `program` to a temporary file and runs it to its end with a
// MemoryHost. The trace, when the options ask for one, calls the file
// lesson.p. Input that is not a file arrives as through a pipe, or as at a
// console when `console` holds.
RunResult run_text(std::string_view program, std::string input = {},
                   bool input_is_file = true, RunOptions options = {},
                   bool console = false);

}  // namespace orvane::testing
