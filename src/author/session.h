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
// line, a first line that is not empty can only be the seed line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::author {

struct Session {
  std::optional<std::uint32_t> seed;
  std::string transcript;  // the output with the answers, from the run's start
  // Lines of the file before the transcript (the seed line): added to a
  // place in the transcript to give the file's own line.
  std::int64_t header_lines = 0;
};

// The session held in `text`, the whole file.
Session read_session(std::string_view text);

// The file's text of a session.
std::string write_session(const Session& session);

// The line of the file, from 1, of byte `offset` of the transcript.
std::int64_t session_line_of(const Session& session, std::size_t offset);

// The whole file at `path`; nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

}  // namespace orvane::author
