// fuzz_entry.h - one run of the whole interpreter on a fuzzer's input.
//
// An input is a program file, optionally followed by the answers typed to
// it, and its last byte chooses some run options (fuzz_input.h).
//
// The program is written to a temporary file and run from there with host
// commands disabled and a budget of line reads, so that endless loops end;
// then once more behind remark lines that put the boundary of the reader's
// first block inside it. Each of the two is run with the line loop's
// memory of statements off and on (RunOptions::remember_statements), and
// coloured as the page colours it, and once more written down as a session
// that is then replayed against it, with its coverage counted.
// A fatal error is a normal outcome. What is not: a crash, a sanitizer
// report, an exception other than the fatal error, a request to run a
// command, a fatal error that the interpreter cannot raise for a readable
// file, a fatal report that is not the last thing printed, or a run with
// the memory whose output, trace or fatal error (number, line count and
// text) differs from the same run without it, a recorded session that does
// not replay as passing (unless the run found the end of its input) or
// whose replay counts otherwise than the run it recorded, or colours whose spans are
// out of order, overlap, reach past their line or disagree with the roles
// of the bytes they cover. Each of these aborts the
// process, which the fuzzer records as a finding.
//
// The language server's fuzzer and its replay give run_one another body,
// a run of the server on the input (lsp_entry.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane::fuzz {

// Line reads after which a fuzzed run ends as if its file had ended.
inline constexpr std::uint64_t kLineReadBudget = 10'000;

void run_one(const std::uint8_t* data, std::size_t size);

}  // namespace orvane::fuzz
