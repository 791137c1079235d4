// page_bridge.h - the functions that the page's worker script supplies to
// the WebAssembly module, declared for C++.
//
// Each is defined in JavaScript in page_bridge.cpp and calls the object the
// worker script installs as Module.orvanePage. The two that wait return to
// the page's event loop meanwhile (Asyncify), so the worker can receive the
// learner's line or the transcript's progress.
#pragma once

#include <cstddef>
#include <cstdint>

#include "check/finding.h"

namespace orvane::web::page {

// Sends output bytes to the transcript; true when the transcript is behind and
// the run should wait_for_transcript() before writing more.
bool write(const char* bytes, std::size_t length);
void wait_for_transcript();

// Sends a piece of the run's trace, which the transcript shows apart from
// the lesson's own output.
void write_trace(const char* bytes, std::size_t length);

// Waits for the learner's next line, line end included; its length in
// bytes, or -1 when the input has ended. take_line() then copies it out.
int wait_for_line();
void take_line(char* destination);

// The fatal error that stopped a run: the line count of its report (from
// 1, or 0 before the first line) and its message, without the
// "orvane(LINE): Fatal Error - " that the report puts before it.
void report_fatal_error(double line, const char* message, std::size_t length);

// A number from the browser's random source (crypto.getRandomValues).
std::uint32_t random_seed();

// One finding of the checker, handed to the page: its place, severity,
// kind, message and the fix it suggests, if any (columns in bytes).
void report_finding(const check::Finding& finding);

// One coloured span of the lesson, handed to the page.
void report_colour(double line, double column, double length, int colour);

}  // namespace orvane::web::page
