// fuzz_host.cpp - the outside world as the fuzzer gives it.
#include "fuzz_host.h"

namespace orvane::fuzz {

// Gives a fuzzed run answers from memory and digests all output, keeping just a tail of it.
FuzzHost::FuzzHost(std::string_view answers, bool input_is_pipe)
    : answers_(std::string(answers), input_is_pipe
                                         ? MemoryInput::Kind::kPipe
                                         : MemoryInput::Kind::kRegularFile) {
  tail_.reserve(2 * kTailSize);
}

void FuzzHost::write(std::string_view text) {
  if (text.empty()) return;
  if (first_byte_ < 0) first_byte_ = static_cast<unsigned char>(text.front());
  output_digest_.add(text);
  if (text.size() >= kTailSize) {
    tail_.assign(text.substr(text.size() - kTailSize));
    return;
  }
  // Trimming waits until the tail would pass twice kTailSize, then leaves exactly kTailSize bytes
  // after the append: 8000 held plus 500 new drops 4404, and 3596 + 500 = 4096.
  if (tail_.size() + text.size() > 2 * kTailSize) {
    tail_.erase(0, tail_.size() + text.size() - kTailSize);
  }
  tail_.append(text);
}

// A trace line is "NAME:LINE: TEXT", with TEXT "+ ..." under an X; the
// first ":LINE: " after the name ends the place.
void FuzzHost::write_trace(std::string_view text) {
  trace_digest_.add(text);
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', colon + 1)) {
    std::size_t end = colon + 1;
    std::int64_t line = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && line < 1'000'000'000) {
      line = line * 10 + (text[end++] - '0');
    }
    if (end == colon + 1 || end + 1 >= text.size() || text[end] != ':' ||
        text[end + 1] != ' ') {
      continue;
    }
    if (end + 2 >= text.size() || text[end + 2] != '+') traced_lines_.insert(line);
    return;
  }
}

void FuzzHost::run_command(const std::string& /*command_line*/) {
  ++commands_requested_;
}

}  // namespace orvane::fuzz
