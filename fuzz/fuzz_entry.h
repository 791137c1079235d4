// fuzz_entry.h - one run of the whole interpreter on a fuzzer's input.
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
// The program is written to a temporary file and run from there with host
// commands disabled and a budget of line reads, so that endless loops end;
// then once more behind remark lines that put the boundary of the reader's
// first block inside it.
// A fatal error is a normal outcome. What is not: a crash, a sanitizer
// report, an exception other than the fatal error, a request to run a
// command, a fatal error that the interpreter cannot raise for a readable
// file, or a fatal report that is not the last thing printed. Each of these
// aborts the process, which the fuzzer records as a finding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane::fuzz {

// Line reads after which a fuzzed run ends as if its file had ended.
inline constexpr std::uint64_t kLineReadBudget = 10'000;

void run_one(const std::uint8_t* data, std::size_t size);

}  // namespace orvane::fuzz
