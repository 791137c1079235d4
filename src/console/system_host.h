// system_host.h - the real outside world: the process's standard streams,
// the shell, and the clock and process id that seed the random numbers.
//
// Output is written at once when standard output is a console, and kept in
// a buffer otherwise; the buffer is written out before standard input is
// read, before a command runs, when it is full, and when the host is
// flushed or destroyed.
//
// Input from a regular file is read in large blocks and nothing delivered is
// ever dropped. Input from a console or a pipe is taken from the system one
// line at a time (byte by byte up to the line end), so discarding pending
// input drops exactly the unread rest of the current line and never a line
// that was typed or piped ahead.
#pragma once

#include <cstddef>
#include <string>

#include "core/host.h"

namespace orvane {

class SystemHost final : public Host {
 public:
  SystemHost();
  ~SystemHost() override;
  SystemHost(const SystemHost&) = delete;
  SystemHost& operator=(const SystemHost&) = delete;

  void write(std::string_view text) override;
  void flush() override;
  void write_trace(std::string_view text) override;
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override;
  bool input_is_console() const override { return input_is_console_; }
  void run_command(const std::string& command_line) override;
  std::uint32_t random_seed() override;

 private:
  static constexpr std::size_t kOutputCapacity = 64 * 1024;
  static constexpr std::size_t kFileInputBlock = 64 * 1024;

  void write_out(std::string_view bytes);
  // Fetches more input into input_; false at the end of input.
  bool fetch_input();
  bool fetch_line();

  bool output_is_console_ = false;
  bool output_broken_ = false;
  std::string output_;

  bool input_is_file_ = false;
  bool input_is_console_ = false;
  bool input_ended_ = false;
  std::string input_;           // delivered input
  std::size_t input_next_ = 0;  // first byte of input_ not yet consumed
};

}  // namespace orvane
