// recording_host.cpp - a run at the console, written down as a session.
#include "author/recording_host.h"

namespace orvane::author {

void RecordingHost::write(std::string_view text) {
  transcript_.append(text);
  console_.write(text);
}

int RecordingHost::read_input() {
  const int byte = console_.read_input();
  if (byte == kEndOfInput) return byte;
  typed_.push_back(static_cast<char>(byte));
  if (byte == '\n') {
    transcript_ += typed_;
    typed_.clear();
  }
  return byte;
}

void RecordingHost::read_rest_of_line() {
  if (typed_.empty()) return;  // no line begun: nothing delivered to read
  while (console_.peek_input() != kEndOfInput && read_input() != '\n') {
  }
  if (!typed_.empty()) {  // the input ended inside the line
    transcript_ += typed_;
    transcript_ += '\n';
    typed_.clear();
  }
}

void RecordingHost::discard_pending_input() {
  read_rest_of_line();
  console_.discard_pending_input();
}

std::uint32_t RecordingHost::random_seed() {
  drawn_seed_ = console_.random_seed();
  return *drawn_seed_;
}

Session RecordingHost::finish(std::optional<std::uint32_t> seed) {
  read_rest_of_line();
  Session session;
  session.seed = seed ? seed : drawn_seed_;
  session.transcript = transcript_;
  return session;
}

}  // namespace orvane::author
