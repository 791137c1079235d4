// test_host.cpp - an in-memory host and a helper that runs whole programs.
#include "test_host.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/errors.h"
#include "core/interpreter.h"
#include "core/state.h"

namespace orvane::testing {

int MemoryHost::peek_input() {
  if (next_ >= input_.size()) return kEndOfInput;
  return static_cast<unsigned char>(input_[next_]);
}

int MemoryHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++next_;
  return byte;
}

void MemoryHost::discard_pending_input() {
  if (input_is_file_) return;
  // A pipe delivers a line at a time, so what is pending is the rest of the
  // line already started.
  if (next_ == 0 || next_ > input_.size() || input_[next_ - 1] == '\n') return;
  const std::size_t end = input_.find('\n', next_);
  next_ = end == std::string::npos ? input_.size() : end + 1;
}

RunResult run_text(std::string_view program, std::string input,
                   bool input_is_file) {
  char path[] = "/tmp/orvane-test-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) std::abort();
  ::close(fd);
  {
    std::ofstream file(path, std::ios::binary);
    file.write(program.data(), static_cast<std::streamsize>(program.size()));
  }
  MemoryHost host(std::move(input), input_is_file);
  State state(host);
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
