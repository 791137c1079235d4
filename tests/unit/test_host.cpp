// test_host.cpp - an in-memory host and a helper that runs whole programs.
#include "test_host.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/errors.h"
#include "core/interpreter.h"
#include "core/state.h"

namespace orvane::testing {

RunResult run_text(std::string_view program, std::string input,
                   bool input_is_file, const RunOptions& options,
                   bool console) {
  char path[] = "/tmp/orvane-test-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) std::abort();
  ::close(fd);
  {
    std::ofstream file(path, std::ios::binary);
    file.write(program.data(), static_cast<std::streamsize>(program.size()));
  }
  MemoryHost host(std::move(input), input_is_file);
  host.console = console;
  State state(host, options);
  RunResult result;
  try {
    run_program(state, path);
  } catch (const FatalError& error) {
    result.status = error.number();
  }
  ::unlink(path);
  result.output = std::move(host.output);
  result.commands = std::move(host.commands);
  return result;
}

}  // namespace orvane::testing
