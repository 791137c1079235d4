// host.h - the interpreter's one door to the outside world.
//
// Standard output, standard input, host commands and the seed of the random
// numbers are reached only through this interface, so that tests and the
// fuzzer can run programs in memory. console/system_host.h has the
// console's, web/browser_host.h the browser's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

class Host {
 public:
  static constexpr int kEndOfInput = -1;

  virtual ~Host() = default;

  // Standard output. The host may buffer; flush() writes everything out.
  virtual void write(std::string_view text) = 0;
  virtual void flush() = 0;

  // Standard error, for the trace of a run: output written so far comes
  // out first, so that both read in order at a console.
  virtual void write_trace(std::string_view text) = 0;

  // Standard input, one byte at a time: the next byte (0 to 255) without
  // consuming it, or kEndOfInput; and the same, consuming it. Output is
  // flushed before the host waits for input.
  virtual int peek_input() = 0;
  virtual int read_input() = 0;

  // Drops input that has been delivered but not consumed: on a console or a
  // pipe the unread rest of the current line; from a regular file nothing.
  // At a console it also forgets an end of input (Ctrl-D): that ends only
  // the answer being read, and the next read waits for the console again.
  virtual void discard_pending_input() = 0;

  // True when standard input is a console, which shows the answers as they
  // are typed.
  virtual bool input_is_console() const = 0;

  // Runs a command line through the host's command processor and waits for
  // it to end. Output is flushed first; the result is not reported.
  virtual void run_command(const std::string& command_line) = 0;

  // A seed for G's generator that differs from run to run, also between
  // runs started in the same second.
  virtual std::uint32_t random_seed() = 0;
};

}  // namespace orvane
