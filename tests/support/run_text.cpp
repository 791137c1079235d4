// run_text.cpp - runs a whole program held in a string, in memory.
#include "support/run_text.h"

#include <utility>

#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "run/state.h"
#include "support/memory_host.h"
#include "support/temporary_file.h"

namespace orvane::testing {

RunResult run_text(std::string_view program, std::string input,
                   bool input_is_file, RunOptions options, bool console) {
  const TemporaryFile file(program);
  MemoryHost host(std::move(input), input_is_file);
  host.console = console;
  State state(host, options);
  RunResult result;
  try {
    run_program(state, file.path());
  } catch (const FatalError& error) {
    result.status = error.number();
  }
  result.output = std::move(host.output);
  result.commands = std::move(host.commands);
  // The trace names the file by its whole path; it is called lesson.p here.
  const std::string_view name(file.path());
  for (std::size_t at = host.trace.find(name); at != std::string::npos;
       at = host.trace.find(name, at)) {
    host.trace.replace(at, name.size(), "lesson.p");
  }
  result.trace = std::move(host.trace);
  return result;
}

}  // namespace orvane::testing
