// fuzz_host.h - the outside world as the fuzzer gives it: answers from
// memory, output digested and mostly dropped, no commands, the same random
// seed every time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/host.h"
#include "support/memory_input.h"

namespace orvane::fuzz {

// A 64-bit FNV-1a digest of a stream of bytes, added to piece by piece:
// the same bytes give the same digest however they were cut into pieces.
// It tells two runs' output apart without keeping it.
class RunningDigest {
 public:
  void add(std::string_view bytes) {
    for (const char byte : bytes) {
      value_ ^= static_cast<unsigned char>(byte);
      value_ *= kPrime;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  static constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t value_ = kOffsetBasis;
};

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
  void write_trace(std::string_view text) override;
  int peek_input() override { return answers_.peek(); }
  int read_input() override { return answers_.read(); }
  void discard_pending_input() override { answers_.discard_pending(); }
  bool input_is_console() const override { return false; }
  // Never runs anything: a fuzzed program must not reach the shell. The
  // call is counted so that the caller can check that none was made.
  void run_command(const std::string& command_line) override;
  std::uint32_t random_seed() override { return 1'000'000'000; }

  // The first byte written, or -1 while nothing has been.
  int first_byte() const { return first_byte_; }
  const std::string& output_tail() const { return tail_; }
  // Digests of everything written to standard output and to the trace.
  std::uint64_t output_digest() const { return output_digest_.value(); }
  std::uint64_t trace_digest() const { return trace_digest_.value(); }
  int commands_requested() const { return commands_requested_; }
  // The file lines the trace showed at depth 0 (not run by X).
  const std::set<std::int64_t>& traced_lines() const { return traced_lines_; }

 private:
  MemoryInput answers_;

  std::string tail_;
  RunningDigest output_digest_;
  RunningDigest trace_digest_;
  std::set<std::int64_t> traced_lines_;
  int first_byte_ = -1;
  int commands_requested_ = 0;
};

}  // namespace orvane::fuzz
