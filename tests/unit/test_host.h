// test_host.h - an in-memory host and a helper that runs whole programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "core/memory_input.h"
#include "run/state.h"

namespace orvane::testing {

// Output goes to a string, input comes from a string, commands are recorded
// and never run, and the random seed is always the same.
class MemoryHost final : public Host {
 public:
  explicit MemoryHost(std::string input = {}, bool input_is_file = true)
      : input_(std::move(input), input_is_file ? MemoryInput::Kind::kRegularFile
                                               : MemoryInput::Kind::kPipe) {}

  void write(std::string_view text) override { output.append(text); }
  void flush() override { ++flushes; }
  void write_trace(std::string_view text) override { trace.append(text); }
  int peek_input() override { return input_.peek(); }
  int read_input() override { return input_.read(); }
  void discard_pending_input() override { input_.discard_pending(); }
  bool input_is_console() const override { return console; }
  void run_command(const std::string& command_line) override {
    commands.push_back(command_line);
  }
  std::uint32_t random_seed() override { return seed; }

  std::string output;
  std::string trace;
  std::vector<std::string> commands;
  std::uint32_t seed = 1000;
  bool console = false;
  int flushes = 0;

 private:
  MemoryInput input_;
};

// A file in /tmp holding the given bytes, removed with the object.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view contents);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The outcome of running a program held in a string.
struct RunResult {
  std::string output;
  int status = 0;
  std::vector<std::string> commands;
  std::string trace;
};

// Writes `program` to a temporary file and runs it to its end. The trace,
// when the options ask for one, calls the file lesson.p. Input that is not
// a file arrives as through a pipe, or as at a console when `console`
// holds.
RunResult run_text(std::string_view program, std::string input = {},
                   bool input_is_file = true, RunOptions options = {},
                   bool console = false);

}  // namespace orvane::testing
