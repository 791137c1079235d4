// answers_host.h - a run whose answers come from a file, read as a learner
// at a console gives them (--answers FILE).
//
// Answers redirected from a regular file are read otherwise than at a
// console: after a number, the rest of its line stays for the next A. Here
// the file is handed over a line at a time, and dropping pending input
// drops the rest of the current line only, as a console does; the output,
// the trace and host commands are the console host's.
#pragma once

#include <cstdint>
#include <string>

#include "core/host.h"

namespace orvane::author {

class AnswersHost final : public Host {
 public:
  AnswersHost(Host& console, std::string answers)
      : console_(console), answers_(std::move(answers)) {}

  void write(std::string_view text) override { console_.write(text); }
  void flush() override { console_.flush(); }
  void write_trace(std::string_view text) override {
    console_.write_trace(text);
  }
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override { next_ = line_end_; }
  // Not typed at a console, so --echo shows them.
  bool input_is_console() const override { return false; }
  void run_command(const std::string& command_line) override {
    console_.run_command(command_line);
  }
  std::uint32_t random_seed() override { return console_.random_seed(); }

 private:
  Host& console_;
  std::string answers_;
  std::size_t next_ = 0;      // the next byte of answers_ to read
  std::size_t line_end_ = 0;  // the end of the line handed over, line end
                              // included; next_ == line_end_: none pending
};

}  // namespace orvane::author
