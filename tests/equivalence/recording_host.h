// recording_host.h - the host of the equivalence runs: answers from memory,
// standard output and the trace kept whole, host commands counted and never
// run, and the same random seed every time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/host.h"
#include "support/memory_input.h"

namespace orvane::equivalence {

class RecordingHost final : public Host {
 public:
  static constexpr std::uint32_t kRandomSeed = 1'234'567;

  RecordingHost(std::string answers, bool answers_through_pipe)
      : answers_(std::move(answers), answers_through_pipe
                                         ? MemoryInput::Kind::kPipe
                                         : MemoryInput::Kind::kRegularFile) {}

  void write(std::string_view text) override { output_.append(text); }
  void flush() override {}
  void write_trace(std::string_view text) override { trace_.append(text); }
  int peek_input() override { return answers_.peek(); }
  int read_input() override { return answers_.read(); }
  void discard_pending_input() override { answers_.discard_pending(); }
  bool input_is_console() const override { return false; }
  void run_command(const std::string& /*command_line*/) override {
    ++commands_requested_;
  }
  std::uint32_t random_seed() override { return kRandomSeed; }

  std::string take_output() { return std::move(output_); }
  std::string take_trace() { return std::move(trace_); }
  int commands_requested() const { return commands_requested_; }

 private:
  MemoryInput answers_;
  std::string output_;
  std::string trace_;
  int commands_requested_ = 0;
};

}  // namespace orvane::equivalence
