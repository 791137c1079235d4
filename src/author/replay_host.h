// replay_host.h - a run that replays a session: the lesson's output is
// compared with the session as it is written, and the answers come from
// the session as a learner at a console types them.
//
// The host reads the session in step with the run. Each byte the lesson
// writes must be the session's next byte. When the lesson reads an answer,
// the session's line from where the run stands (right after the prompt)
// to its line end is the line typed; the host hands it over a line at a
// time as a console does, so that dropping pending input drops the rest of
// that line only. Where the session marks the end of input (session.h),
// the run finds it, until it next drops pending input, as at a console
// where Ctrl-D ends one answer. The replay stops (ReplayStopped) at the
// first difference, once the run has written the rest of that line, and
// when the lesson asks for an answer that the session does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "author/session.h"
#include "core/host.h"
#include "run/state.h"

namespace orvane::author {

// Thrown by the host to end a replay; the test runner alone catches it.
struct ReplayStopped {};

class ReplayHost final : public Host {
 public:
  enum class Outcome {
    kSame,            // everything written matched, so far
    kDiffers,         // the output differs from the session
    kAskedTooMuch,    // the lesson asks for an answer the session lacks
  };

  // `trace`, when given, takes the run's trace (--trace).
  ReplayHost(const Session& session, std::ostream* trace)
      : session_(session), trace_(trace) {}

  // The run whose statements the host names in its findings.
  void follow(const State& state) { state_ = &state; }

  void write(std::string_view text) override;
  void flush() override {}
  void write_trace(std::string_view text) override;
  int peek_input() override;
  int read_input() override;
  void discard_pending_input() override;
  bool input_is_console() const override { return true; }
  // A replay runs no host command: a session holds no command's output.
  void run_command(const std::string&) override {}
  std::uint32_t random_seed() override { return 0; }

  Outcome outcome() const { return outcome_; }
  // How far the run has matched the session (a byte offset into its
  // transcript), and where the outcome was decided.
  std::size_t matched() const { return matched_; }
  std::size_t found_at() const { return found_at_; }
  std::int64_t found_at_line() const { return found_at_line_; }
  // The text of the run's line that differs, as far as it was written.
  const std::string& actual_line() const { return actual_line_; }

 private:
  std::int64_t statement_line() const;
  void differ(std::size_t at);
  // Loads the next typed line, or takes the mark of the end of input;
  // false when the session holds neither.
  bool take_typed_line();
  // Takes the mark of the end of input at matched_, if it stands there.
  bool take_end_of_input();

  const Session& session_;
  std::ostream* trace_;
  const State* state_ = nullptr;
  std::size_t matched_ = 0;      // transcript bytes the run has matched
  std::string actual_line_;      // the run's current output line so far
  Outcome outcome_ = Outcome::kSame;
  std::size_t found_at_ = 0;
  std::string beyond_end_;  // written after a difference at the session's end
  std::int64_t found_at_line_ = 0;
  std::string typed_;            // the line being read, its line end kept
  std::size_t typed_next_ = 0;
  // The run finds the end of input once typed_ is read (or at once).
  bool ends_after_typed_ = false;
};

}  // namespace orvane::author
