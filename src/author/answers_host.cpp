// answers_host.cpp - answers from a file, a line at a time.
#include "author/answers_host.h"

namespace orvane::author {

int AnswersHost::peek_input() {
  if (next_ == line_end_) {
    if (line_end_ == answers_.size()) return kEndOfInput;
    const std::size_t end = answers_.find('\n', line_end_);
    line_end_ = end == std::string::npos ? answers_.size() : end + 1;
  }
  return static_cast<unsigned char>(answers_[next_]);
}

int AnswersHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++next_;
  return byte;
}

}  // namespace orvane::author
