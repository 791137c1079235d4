// fuzz_host.h - the outside world as the fuzzer gives it: answers from
// memory, output counted and mostly dropped, no commands, the same random
// seed every time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/host.h"
#include "support/memory_input.h"

namespace orvane::fuzz {

class FuzzHost final : public Host {
 public:
  // Only the last kTailSize bytes of the output are kept, enough to check
  // the report line a fatal error ends with.
  static constexpr std::size_t kTailSize = 4096;

  // `answers` is standard input. When `input_is_pipe` holds, discarding
  // pending input drops the rest of a started line, as a pipe does;
  // otherwise it drops nothing, as a regular file does.
  FuzzHost(std::string_view answers, bool input_is_pipe);

  void write(std::string_view text) override;
  void flush() override {}
  // Keeps the last line of the trace.
  void write_trace(std::string_view text) override { last_trace_ = text; }
  int peek_input() override { return answers_.peek(); }
  int read_input() override { return answers_.read(); }
  void discard_pending_input() override { answers_.discard_pending(); }
  bool input_is_console() const override { return false; }
  // Never runs anything: a fuzzed program must not reach the shell. The
  // call is counted so that the caller can check that none was made.
  void run_command(const std::string& command_line) override;
  std::uint32_t random_seed() override { return 1'000'000'000; }

  std::size_t bytes_written() const { return bytes_written_; }
  // The first byte written, or -1 while nothing has been.
  int first_byte() const { return first_byte_; }
  const std::string& output_tail() const { return tail_; }
  const std::string& last_trace() const { return last_trace_; }
  int commands_requested() const { return commands_requested_; }

 private:
  MemoryInput answers_;

  std::string tail_;
  std::string last_trace_;
  std::size_t bytes_written_ = 0;
  int first_byte_ = -1;
  int commands_requested_ = 0;
};

}  // namespace orvane::fuzz
