// memory_host.h - the outside world of a run held in memory, for tests.
//
// Output and the trace go to strings, answers come from a string (as from
// a regular file or from a pipe), commands are recorded and never run, and
// the random seed is always the same. A test reads what the run left in
// the public members once it has ended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "support/memory_input.h"

namespace orvane::testing {

class MemoryHost final : public Host {
 public:
  // `input` is standard input: a regular file when `input_is_file` holds,
  // otherwise a pipe (see memory_input.h for the difference).
  explicit MemoryHost(std::string input = {}, bool input_is_file = true);

  void write(std::string_view text) override;
  void flush() override {}
  void write_trace(std::string_view text) override;
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override;
  bool input_is_console() const override;
  void run_command(const std::string& command_line) override;
  std::uint32_t random_seed() override;

  // Appending to `output` allocates nothing while it stays within the
  // capacity it was given: a test may reserve room before a run in which
  // allocation fails.
  std::string output;
  std::string trace;
  std::vector<std::string> commands;  // each command line, in order
  std::uint32_t seed = 1000;
  bool console = false;  // what input_is_console() answers

 private:
  MemoryInput input_;
};

}  // namespace orvane::testing
