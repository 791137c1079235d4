// recording_host.cpp - a run at the console, written down as a session.
#include "author/recording_host.h"

namespace orvane::author {

void RecordingHost::write(std::string_view text) {
  transcript_.append(text);
  console_.write(text);
}

void RecordingHost::note_delivered(int byte) {
  if (byte == kEndOfInput) {
    note_end_of_input();
    return;
  }
  if (line_begun_) return;
  line_begun_ = true;
  line_at_ = transcript_.size();
}

// The first end of input an A meets is the one to mark: the A reads none
// after it, and the next A drops pending input before it reads.
void RecordingHost::note_end_of_input() {
  if (end_noted_) return;
  end_noted_ = true;
  input_ends_.push_back(line_begun_ ? keep_line() : transcript_.size());
}

std::size_t RecordingHost::keep_line() {
  if (!typed_.ends_with('\n')) typed_ += '\n';  // the input ended inside it
  transcript_.insert(line_at_, typed_);
  const std::size_t end = line_at_ + typed_.size();
  typed_.clear();
  line_begun_ = false;
  return end;
}

int RecordingHost::peek_input() {
  const int byte = console_.peek_input();
  note_delivered(byte);
  return byte;
}

int RecordingHost::read_input() {
  const int byte = console_.read_input();
  note_delivered(byte);
  if (byte == kEndOfInput) return byte;
  typed_.push_back(static_cast<char>(byte));
  if (byte == '\n') keep_line();
  return byte;
}

// The rest of a line that has begun reaching the run is delivered already:
// reading it never waits for the learner.
void RecordingHost::read_rest_of_line() {
  if (!line_begun_) return;
  while (line_begun_ && console_.peek_input() != kEndOfInput) read_input();
  if (line_begun_) keep_line();
}

void RecordingHost::discard_pending_input() {
  read_rest_of_line();
  console_.discard_pending_input();
  end_noted_ = false;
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
  if (input_ends_.empty()) return session;
  session.end_of_input = end_of_input_marker(transcript_);
  const std::string line = session.end_of_input + '\n';
  for (auto end = input_ends_.rbegin(); end != input_ends_.rend(); ++end) {
    session.transcript.insert(*end, line);
  }
  return session;
}

}  // namespace orvane::author
