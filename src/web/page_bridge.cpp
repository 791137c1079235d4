// page_bridge.cpp - the page's functions, written in JavaScript, behind the
// C++ declarations of page_bridge.h.
//
// Module.orvanePage is installed by the worker script before the module
// starts; see web/src/lesson_worker.js for what each function does on the
// page's side.
#include "web/page_bridge.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, orvane_page_write, (const char* bytes, std::size_t length), {
  return Module.orvanePage.write(HEAPU8.slice(bytes, bytes + length)) ? 1 : 0;
});

// slice() copies the bytes out of the module's memory, so the page may keep them after the C++
// caller reuses or frees its buffer.
EM_JS(void, orvane_page_write_trace, (const char* bytes, std::size_t length), {
  Module.orvanePage.writeTrace(HEAPU8.slice(bytes, bytes + length));
});

// The C++ stack is suspended until the promise settles, then goes on as after a plain call.
// BrowserHost::flush() has already emptied its buffer by then.
EM_ASYNC_JS(void, orvane_page_wait_for_transcript, (), {
  await Module.orvanePage.waitForTranscript();
});

// The awaited value becomes the int result: BrowserHost::fetch_line() takes a negative one as the
// end of input and sizes its buffer by the others.
EM_ASYNC_JS(int, orvane_page_wait_for_line, (), {
  return await Module.orvanePage.waitForLine();
});

// Copies the whole array and adds no NUL. The destination must have room for the length that
// wait_for_line() just returned, so the two calls go in pairs, in that order.
EM_JS(void, orvane_page_take_line, (char* destination), {
  HEAPU8.set(Module.orvanePage.takeLine(), destination);
});

// The line travels as a double, a plain JavaScript number that is exact for integers up to 2^53.
// The message needs no terminating NUL, since its length is passed.
EM_JS(void, orvane_page_report_fatal_error,
      (double line, const char* message, std::size_t length), {
  Module.orvanePage.fatalError(line, UTF8ToString(message, length));
});

EM_JS(std::uint32_t, orvane_page_random_seed, (), {
  return crypto.getRandomValues(new Uint32Array(1))[0];
});

// `severity` is an index into the array below, so the enumerators behind it must keep the order 0
// info, 1 warning, 2 error. Strings come as pointer and length, and UTF8ToString() makes
// JavaScript strings of them before the call returns.
EM_JS(void, orvane_page_report_finding,
      (double line, double column, double end_column, int severity,
       const char* kind, std::size_t kind_length, const char* message,
       std::size_t message_length, int has_fix, double fix_column,
       double fix_end_column, const char* fix_text, std::size_t fix_length), {
  Module.orvanePage.finding({
    line, column, endColumn: end_column,
    severity: ["info", "warning", "error"][severity],
    kind: UTF8ToString(kind, kind_length),
    message: UTF8ToString(message, message_length),
    fix: has_fix ? { column: fix_column, endColumn: fix_end_column,
                     text: UTF8ToString(fix_text, fix_length) } : null,
  });
});
EM_JS(void, orvane_page_report_colour,
      (double line, double column, double length, int colour), {
  Module.orvanePage.colour(line, column, length, colour);
});
// clang-format on

namespace orvane::web::page {

bool write(const char* bytes, std::size_t length) {
  return orvane_page_write(bytes, length) != 0;
}

void wait_for_transcript() { orvane_page_wait_for_transcript(); }

void write_trace(const char* bytes, std::size_t length) {
  orvane_page_write_trace(bytes, length);
}

int wait_for_line() { return orvane_page_wait_for_line(); }

void take_line(char* destination) { orvane_page_take_line(destination); }

void report_fatal_error(double line, const char* message, std::size_t length) {
  orvane_page_report_fatal_error(line, message, length);
}

std::uint32_t random_seed() { return orvane_page_random_seed(); }

void report_finding(const check::Finding& finding) {
  // A view into the finding's own text, not a copy; it is needed only during the call below.
  const std::string_view fix_text = finding.fix ? std::string_view(finding.fix->text) : "";
  // The has_fix flag, not an empty text, tells the page that there is no fix: a fix that only
  // deletes has empty text as well. Without one the two fix columns are 0.0 and are not read.
  orvane_page_report_finding(
      static_cast<double>(finding.line), static_cast<double>(finding.column),
      static_cast<double>(finding.end_column), static_cast<int>(finding.severity),
      finding.kind.data(), finding.kind.size(), finding.message.data(),
      finding.message.size(), finding.fix ? 1 : 0,
      finding.fix ? static_cast<double>(finding.fix->column) : 0.0,
      finding.fix ? static_cast<double>(finding.fix->end_column) : 0.0,
      fix_text.data(), fix_text.size());
}

void report_colour(double line, double column, double length, int colour) {
  orvane_page_report_colour(line, column, length, colour);
}

}  // namespace orvane::web::page
