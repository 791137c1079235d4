// session.h - a session file: a lesson's run as the learner saw it.
//
// The file holds the lesson's output byte for byte, with each answer the
// learner typed right after its prompt and ended by a line end, as a
// console shows them:
//
//   seed 1234                  (optional: G draws as with --seed 1234)
//                              (every run begins with an empty line)
//   What is your name?
//   > Ada
//   Hello, Ada !
//
// The answers are not marked apart from the output: a replay reads the
// session in step with the run, and the line after the prompt that the run
// has just written is the answer typed there. So a lesson that types "> "
// itself is never taken for a question. As every run begins with an empty
// line, the lines before the first empty one can only be header lines.
//
// Where the input ended while the lesson was reading, a marker line stands
// in the place of the line typed, and a header line names the marker:
//
//   end-of-input ^D            (the line "^D" in an answer's place)
//
//   What is your name?
//   > ^D                       (the input ended: the answer is empty)
//   Hello,  !
//
// Right after a typed line, the marker says that the input ended before
// that line's end: its line end was never typed. The recorder picks a
// marker that no line of the run's output or answers holds, so only the
// header makes a line a marker, and a session without one reads as before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::author {

struct Session {
  std::optional<std::uint32_t> seed;
  // The line that stands for the end of input in an answer's place; empty:
  // the session shows no end of input.
  std::string end_of_input;
  std::string transcript;  // the output with the answers, from the run's start
  // Lines of the file before the transcript (the header lines): added to a
  // place in the transcript to give the file's own line.
  std::int64_t header_lines = 0;
};

// The shortest of "^D", "^D^D", ... that `transcript` nowhere holds, so
// that no line of output or answer can be read as the marker.
std::string end_of_input_marker(std::string_view transcript);

// True when `session` marks the end of input at byte `at` of its
// transcript: the marker line stands there, whole, with its line end.
bool ends_input_at(const Session& session, std::size_t at);

// The session held in `text`, the whole file.
Session read_session(std::string_view text);

// The file's text of a session.
std::string write_session(const Session& session);

// The line of the file, from 1, of byte `offset` of the transcript.
std::int64_t session_line_of(const Session& session, std::size_t offset);

// The whole file at `path`; nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

}  // namespace orvane::author
