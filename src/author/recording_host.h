// recording_host.h - a run at the console that is also written down as a
// session (--record).
//
// Everything goes through to the console's own host; the output is kept as
// it is written, and each line the learner types is kept whole, line end
// included, at the place where its first byte reached the run (right
// after the prompt, where the terminal showed it), once the run has read
// to its end. When the run drops the rest of a line (the " apples" after
// the number 42 of "42 apples", or a whole line that held no number), the
// host reads that rest itself first, so the session shows the line as the
// learner typed it; a replay then drops it again, as the console did.
//
// When the run finds the end of input, the host notes the place: where the
// run stands, or right after the line the run was reading, which then had
// no line end of its own. The session marks each place (session.h), once
// for each A that found it, so that a replay gives the end of input there.
//
// Answers are read as a console gives them whatever standard input is: the
// rest of a line is dropped before the next A also when the answers come
// from a regular file, as a replay of the session will drop it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "author/session.h"
#include "core/host.h"

namespace orvane::author {

class RecordingHost final : public Host {
 public:
  explicit RecordingHost(Host& console) : console_(console) {}

  void write(std::string_view text) override;
  void flush() override { console_.flush(); }
  void write_trace(std::string_view text) override {
    console_.write_trace(text);
  }
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override;
  // The learner's typing shows on the screen by itself: --echo adds nothing.
  bool input_is_console() const override { return true; }
  void run_command(const std::string& command_line) override {
    console_.run_command(command_line);
  }
  std::uint32_t random_seed() override;

  // The session so far, with `seed` (the run's --seed) or else the seed
  // the host gave G, if G drew at all. A line the run was still reading is
  // read to its end first.
  Session finish(std::optional<std::uint32_t> seed);

 private:
  void read_rest_of_line();
  void note_delivered(int byte);
  void note_end_of_input();
  // Returns where in transcript_ the kept line ends.
  std::size_t keep_line();

  Host& console_;
  std::string transcript_;
  std::string typed_;  // the line being read, up to where the run stands
  bool line_begun_ = false;    // a byte of the line has reached the run
  std::size_t line_at_ = 0;    // where in transcript_ the line belongs
  std::optional<std::uint32_t> drawn_seed_;
  // Where in transcript_ the run found the end of input, ascending: a line
  // kept later always lies after them, so they never move.
  std::vector<std::size_t> input_ends_;
  bool end_noted_ = false;  // since the run last dropped pending input
};

}  // namespace orvane::author
