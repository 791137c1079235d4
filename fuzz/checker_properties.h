// checker_properties.h - what the fuzzer holds the checker to, beyond what
// a run shows: its fixes, its JSON, and its errors against the statements
// a run went on from.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace orvane::fuzz {

[[noreturn]] void violated(std::string_view what);

// The whole file at `path`, byte for byte.
std::string read_bytes(const std::string& path);

// The fixes of `findings`, applied to a copy of the lesson at `path`: each
// that still finds its bytes, and overlaps no fix before it, is applied;
// every byte outside the replaced ranges is kept, in order, and no line end
// is added or removed; and no fix leaves its own finding (same kind, place
// and replacement) in the fixed lesson. Whether the fixed lesson runs as
// the original is checked with the runs (fuzz_entry.cpp, check_fixed_run).
void check_fixes(const std::string& path, const std::vector<check::Finding>& findings);

// The JSON form of `findings`: one object a line, valid UTF-8, no control
// characters, quotes and braces balanced.
void check_json(const std::string& path, const std::vector<check::Finding>& findings);

// An error says the run stops at its statement whenever it gets there: no
// run reaches a line with an error at depth 0 and goes on from it.
// `reached` holds the lines a run traced at depth 0; `stopped_at` the
// line it stopped at, or 0. The trace tells lines, not pieces, so a line
// longer than a piece of the lesson at `path` is left out.
void check_errors_against_run(const std::string& path,
                              const std::vector<check::Finding>& findings,
                              const std::set<std::int64_t>& reached,
                              std::int64_t stopped_at);

}  // namespace orvane::fuzz
