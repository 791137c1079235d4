// replay_host.cpp - a run that replays a session.
#include "author/replay_host.h"

namespace orvane::author {
namespace {

constexpr std::string_view kPrompt = "> ";

}  // namespace

std::int64_t ReplayHost::statement_line() const {
  return state_ != nullptr && state_->watch ? state_->watch->line() : 0;
}

void ReplayHost::differ(std::size_t at) {
  outcome_ = Outcome::kDiffers;
  found_at_ = at;
  found_at_line_ = statement_line();
}

void ReplayHost::write(std::string_view text) {
  const std::string& expected = session_.transcript;
  for (const char byte : text) {
    if (outcome_ == Outcome::kSame &&
        (matched_ >= expected.size() || expected[matched_] != byte)) {
      differ(matched_);
    }
    if (outcome_ == Outcome::kSame) {
      ++matched_;
    } else if (byte == '\n') {
      throw ReplayStopped{};  // the line that differs is whole
    } else if (found_at_ == expected.size()) {
      beyond_end_.push_back(byte);
    }
    if (byte == '\n') {
      actual_line_.clear();
    } else {
      actual_line_.push_back(byte);
    }
  }
}

void ReplayHost::write_trace(std::string_view text) {
  if (trace_ != nullptr) *trace_ << text << std::flush;
}

bool ReplayHost::take_end_of_input() {
  if (!ends_input_at(session_, matched_)) return false;
  matched_ += session_.end_of_input.size() + 1;  // the marker and its line end
  ends_after_typed_ = true;
  actual_line_.clear();
  return true;
}

bool ReplayHost::take_typed_line() {
  const std::string& expected = session_.transcript;
  typed_.clear();
  typed_next_ = 0;
  if (take_end_of_input()) return true;
  if (matched_ >= expected.size()) return false;
  std::size_t end = expected.find('\n', matched_);
  end = end == std::string::npos ? expected.size() : end + 1;
  typed_.assign(expected, matched_, end - matched_);
  matched_ = end;  // what is typed shows on the screen: it is matched
  actual_line_.clear();
  // The input ended inside the line: its line end was never typed.
  if (take_end_of_input() && typed_.ends_with('\n')) typed_.pop_back();
  return true;
}

int ReplayHost::peek_input() {
  if (outcome_ == Outcome::kDiffers) {
    // Past the session's end, the lesson wrote its prompt and waits.
    if (beyond_end_ == kPrompt) outcome_ = Outcome::kAskedTooMuch;
    throw ReplayStopped{};
  }
  if (typed_next_ == typed_.size() && ends_after_typed_) return kEndOfInput;
  if (typed_next_ == typed_.size() && !take_typed_line()) {
    outcome_ = Outcome::kAskedTooMuch;
    found_at_ = matched_;
    found_at_line_ = statement_line();
    throw ReplayStopped{};
  }
  if (typed_next_ == typed_.size()) return kEndOfInput;  // marked at once
  return static_cast<unsigned char>(typed_[typed_next_]);
}

int ReplayHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++typed_next_;
  return byte;
}

void ReplayHost::discard_pending_input() {
  typed_.clear();
  typed_next_ = 0;
  ends_after_typed_ = false;
}

}  // namespace orvane::author
