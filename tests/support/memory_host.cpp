// memory_host.cpp - the outside world of a run held in memory, for tests.
#include "support/memory_host.h"

#include <utility>

namespace orvane::testing {

// Carries a run's traffic in memory: text written piles up in public strings, while peeking,
// reading and discarding pass to one MemoryInput and so share a single position. The input kind
// picked here decides whether a later discard can drop anything.
MemoryHost::MemoryHost(std::string input, bool input_is_file)
    : input_(std::move(input), input_is_file ? MemoryInput::Kind::kRegularFile
                                             : MemoryInput::Kind::kPipe) {}

void MemoryHost::write(std::string_view text) { output.append(text); }

void MemoryHost::write_trace(std::string_view text) { trace.append(text); }

int MemoryHost::peek_input() { return input_.peek(); }

int MemoryHost::read_input() { return input_.read(); }

void MemoryHost::discard_pending_input() { input_.discard_pending(); }

bool MemoryHost::input_is_console() const { return console; }

void MemoryHost::run_command(const std::string& command_line) {
  commands.push_back(command_line);
}

std::uint32_t MemoryHost::random_seed() { return seed; }

}  // namespace orvane::testing
