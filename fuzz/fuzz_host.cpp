// fuzz_host.cpp - the outside world as the fuzzer gives it.
#include "fuzz_host.h"

namespace orvane::fuzz {

FuzzHost::FuzzHost(std::string_view answers, bool input_is_pipe)
    : answers_(answers), input_is_pipe_(input_is_pipe) {
  tail_.reserve(2 * kTailSize);
}

void FuzzHost::write(std::string_view text) {
  if (text.empty()) return;
  if (first_byte_ < 0) first_byte_ = static_cast<unsigned char>(text.front());
  bytes_written_ += text.size();
  if (text.size() >= kTailSize) {
    tail_.assign(text.substr(text.size() - kTailSize));
    return;
  }
  if (tail_.size() + text.size() > 2 * kTailSize) {
    tail_.erase(0, tail_.size() + text.size() - kTailSize);
  }
  tail_.append(text);
}

int FuzzHost::peek_input() {
  if (next_ >= answers_.size()) return kEndOfInput;
  return static_cast<unsigned char>(answers_[next_]);
}

int FuzzHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++next_;
  return byte;
}

void FuzzHost::discard_pending_input() {
  if (!input_is_pipe_) return;
  // A pipe delivers a line at a time: what is pending is the rest of the
  // line already started, line end included.
  if (next_ == 0 || next_ >= answers_.size() || answers_[next_ - 1] == '\n') {
    return;
  }
  const std::size_t end = answers_.find('\n', next_);
  next_ = end == std::string_view::npos ? answers_.size() : end + 1;
}

void FuzzHost::run_command(const std::string& /*command_line*/) {
  ++commands_requested_;
}

}  // namespace orvane::fuzz
