// web_entry.cpp - what the page calls in the WebAssembly module: run a
// lesson, check a lesson, colour a lesson.
//
// The page writes the lesson into the module's in-memory file system and
// passes its path; the run then reads it with the same reader as on a
// console. These functions take the place of main: a run's fatal error
// comes back as its number, the exit status a console would show.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/checker.h"
#include "check/lesson.h"
#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "web/browser_host.h"
#include "web/lesson_colours.h"
#include "web/page_bridge.h"

namespace {

// The page's choices, as bits of orvane_run's `choices`.
constexpr int kHasSeed = 1;
constexpr int kEchoAnswers = 2;
constexpr int kTrace = 4;
constexpr int kScriptedAnswers = 8;

orvane::RunOptions page_run_options(int choices, std::uint32_t seed) {
  orvane::RunOptions options;
  options.refuse_shell = true;  // a page has no command processor
  if ((choices & kHasSeed) != 0) options.seed = seed;
  options.echo_answers = (choices & kEchoAnswers) != 0;
  options.trace = (choices & kTrace) != 0;
  return options;
}

}  // namespace

// Runs the lesson at `path` with the page's choices (1: `seed` seeds G,
// 2: echo answers, 4: trace, 8: the answers are scripted, not typed in the
// answer field); returns 0 after a normal end, or the number of the fatal error
// that stopped it, whose line and message it first hands to the page.
extern "C" EMSCRIPTEN_KEEPALIVE int orvane_run(const char* path, int choices,
                                               std::uint32_t seed) {
  using Input = orvane::web::BrowserHost::Input;
  orvane::web::BrowserHost host((choices & kScriptedAnswers) != 0
                                    ? Input::kScripted
                                    : Input::kTyped);
  orvane::State state(host, page_run_options(choices, seed));
  int status = 0;
  try {
    orvane::run_program(state, path);
  } catch (const orvane::FatalError& error) {
    status = error.number();
    host.flush();
    const std::string message =
        orvane::error_message(error.code(), error.info());
    orvane::web::page::report_fatal_error(static_cast<double>(error.line()),
                                          message.data(), message.size());
  }
  host.flush();
  return status;
}

// Checks the lesson at `path`, handing each finding to the page in the order
// of their places; returns their count, or -1 when the file cannot be opened.
extern "C" EMSCRIPTEN_KEEPALIVE int orvane_check(const char* path) {
  const std::optional<std::vector<orvane::check::Finding>> findings =
      orvane::check::check_file(path);
  if (!findings) return -1;
  for (const orvane::check::Finding& finding : *findings) {
    orvane::web::page::report_finding(finding);
  }
  return static_cast<int>(findings->size());
}

// Colours the lesson at `path` for the editor, handing each span to the
// page in the order of their places; returns their count, or -1 when the
// file cannot be opened.
extern "C" EMSCRIPTEN_KEEPALIVE int orvane_colour(const char* path) {
  const std::optional<orvane::check::Lesson> lesson =
      orvane::check::Lesson::read(path);
  if (!lesson) return -1;
  const std::vector<orvane::web::ColouredSpan> spans =
      orvane::web::colour_lesson(*lesson);
  for (const orvane::web::ColouredSpan& span : spans) {
    orvane::web::page::report_colour(
        static_cast<double>(span.place.line),
        static_cast<double>(span.place.column),
        static_cast<double>(span.length), static_cast<int>(span.colour));
  }
  return static_cast<int>(spans.size());
}
