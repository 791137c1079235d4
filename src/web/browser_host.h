// browser_host.h - the outside world of a lesson run in a web page.
//
// The run happens in a worker of the page; the page's script in that worker
// (web/src/lesson_worker.js) supplies the functions this host calls. Output
// is sent to the page's transcript a line at a time (a prompt goes out when
// the run waits for its answer); when the transcript falls behind, the run
// waits for it to catch up, so a lesson that types without end cannot fill
// the page's memory. Answers come a line at a time, typed in the page's
// answer field as at a console, or from the page's scripted answers as from
// a pipe: discarding pending input drops the unread rest of the current
// line and never a line sent ahead. Typed answers are a console's: Ctrl-D
// ends the input for the answer being read only; scripted answers end for
// good. The trace goes to the transcript too, after the output written
// before it, and the page shows it apart. Host commands are refused; G's
// seed, when the page fixes none, comes from the browser's random numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/host.h"

namespace orvane::web {

class BrowserHost final : public Host {
 public:
  enum class Input { kTyped, kScripted };

  explicit BrowserHost(Input input) : input_kind_(input) {}
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  void write(std::string_view text) override;
  void flush() override;
  void write_trace(std::string_view text) override;
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override;
  // True for typed answers, which the transcript shows after their prompts
  // as a console does; false for scripted answers.
  bool input_is_console() const override;
  // Always fatal error 14: a page has no command processor to hand it to.
  void run_command(const std::string& command_line) override;
  std::uint32_t random_seed() override;

 private:
  static constexpr std::size_t kOutputCapacity = 16 * 1024;

  // Waits for the next line from the page; false at the end of input.
  bool fetch_line();

  std::string output_;

  Input input_kind_;
  bool input_ended_ = false;
  std::string input_;           // the line being read
  std::size_t input_next_ = 0;  // first byte of input_ not yet consumed
};

}  // namespace orvane::web
