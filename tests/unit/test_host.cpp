// test_host.cpp - an in-memory host and a helper that runs whole programs.
#include "test_host.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "run/state.h"

namespace orvane::testing {

TemporaryFile::TemporaryFile(std::string_view contents)
    : path_("/tmp/orvane-test-XXXXXX") {
  // mkstemp replaces the X's in `path_` itself, so path() names the file created. The descriptor
  // is closed at once and the file reopened as a stream, which flushes and closes when the
  // constructor ends, before a caller can read it.
  const int fd = ::mkstemp(path_.data());
  if (fd < 0) std::abort();
  ::close(fd);
  std::ofstream file(path_, std::ios::binary);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

TemporaryFile::~TemporaryFile() { ::unlink(path_.c_str()); }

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
  // Reached after a fatal error as well, so the output and commands up to the failure are kept;
  // without one the status stays 0.
  result.output = std::move(host.output);
  result.commands = std::move(host.commands);
  // The trace names the temporary file; it is called lesson.p here.
  const std::string_view name(file.path());
  for (std::size_t at = host.trace.find(name); at != std::string::npos;
       at = host.trace.find(name, at)) {
    host.trace.replace(at, name.size(), "lesson.p");
  }
  result.trace = std::move(host.trace);
  return result;
}

}  // namespace orvane::testing
