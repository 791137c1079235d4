// fuzz_input.h - how a fuzzer's input splits into a program and its answers.
//
// An input is a program file, optionally followed by the answers typed to
// it. The first separator line splits the two:
//
//   PROGRAM "\n%%\n" ANSWERS    standard input is a regular file
//   PROGRAM "\n%|\n" ANSWERS    standard input is a pipe
//
// The line end before the separator stays with the program. Without a
// separator the whole input is the program and standard input is empty.
//
// The bits of the input's last byte choose run options, so that the fuzzer
// reaches them by changing one byte: 0x01 refuses S (--no-shell), 0x04
// echoes the answers (--echo), 0x10 gives G a seed taken from the input's
// size (--seed). A line feed, the usual last byte, sets none of them.
//
// The fuzzer's entry (fuzz_entry.h) and the equivalence tests, which run
// the saved corpus too, both read inputs this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "run/state.h"

namespace orvane::fuzz {

inline constexpr std::string_view kFileSeparator = "\n%%\n";
inline constexpr std::string_view kPipeSeparator = "\n%|\n";

// Views into the whole input, which must outlive them.
struct Input {
  std::string_view program;
  std::string_view answers;
  bool input_is_pipe = false;
};

inline Input split_input(std::string_view whole) {
  const std::size_t as_file = whole.find(kFileSeparator);
  const std::size_t as_pipe = whole.find(kPipeSeparator);
  const std::size_t at = as_file < as_pipe ? as_file : as_pipe;
  if (at == std::string_view::npos) return {whole, {}, false};
  return {whole.substr(0, at + 1), whole.substr(at + kFileSeparator.size()),
          at == as_pipe};
}

inline constexpr unsigned kRefuseShell = 0x01;
inline constexpr unsigned kEchoAnswers = 0x04;
inline constexpr unsigned kFixedSeed = 0x10;

// Sets the options that the last byte of `whole` chooses; leaves the
// others as they are.
inline void select_options(std::string_view whole, RunOptions& options) {
  const unsigned selector =
      whole.empty() ? 0U : static_cast<unsigned char>(whole.back());
  options.refuse_shell = (selector & kRefuseShell) != 0;
  options.echo_answers = (selector & kEchoAnswers) != 0;
  if ((selector & kFixedSeed) != 0) {
    options.seed = static_cast<std::uint32_t>(whole.size());
  }
}

}  // namespace orvane::fuzz
