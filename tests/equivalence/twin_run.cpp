// twin_run.cpp - one lesson run with the line loop's memory of statements and
// without it, and the two runs compared.
#include "twin_run.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "support/memory_host.h"

namespace orvane::equivalence {
namespace {

// Flattens the line count and the variables into one text, so that describe_text can locate and
// show a difference in them just as it does for the output. The entries follow the index, so two
// runs that hold the same variables in another order count as different.
std::string final_state_of(const State& state) {
  std::string text = "line count " + std::to_string(state.line) + "\n";
  const symbols::Variables& variables = state.variables;
  for (std::size_t index = 0; index < variables.size(); ++index) {
    text += variables.at(index).name + " : `" + variables.at(index).text +
            "' " + std::to_string(variables.number_at(index)) + "\n";
  }
  return text;
}

// ---------------------------------------------------------------------------
// Showing differences
// ---------------------------------------------------------------------------

constexpr std::size_t kLinesBefore = 3;
// Includes the lines ahead of the difference. With the first difference at index 9, describe_text
// starts at index 6 and each excerpt shows at most the lines numbered 7 to 18.
constexpr std::size_t kLinesShown = 12;

// The index of the first line (from 0) in which `a` and `b` differ.
std::size_t first_differing_line(std::string_view a, std::string_view b) {
  // Passing both ends matters: when one text is the beginning of the other, the search stops at
  // the end of the shorter one instead of reading past it.
  const auto [in_a, in_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto at = static_cast<std::size_t>(in_a - a.begin());
  // The line feeds ahead of the mismatch give the index. Where one text has b and the other c
  // after a first line holding just a, the mismatch is at byte 2, one line feed precedes it, and
  // the result is 1. A mismatch on a line feed itself belongs to the line which that line feed
  // would end.
  return static_cast<std::size_t>(std::count(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Lines `first` to `first + count - 1` (from 0) of `text`, each numbered
// from 1; a last line without its line feed is marked.
std::string excerpt(std::string_view text, std::size_t first, std::size_t count) {
  std::string shown;
  std::size_t line = 0;
  std::size_t begin = 0;
  while (begin < text.size() && line < first + count) {
    const std::size_t end = text.find('\n', begin);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (line >= first) {
      shown += "  " + std::to_string(line + 1) + "| " +
               visible(std::string(text.substr(begin, stop - begin)));
      shown += end == std::string_view::npos ? " [no line end]\n" : "\n";
    }
    // Steps over the line feed. Without one, stop is the size of the text, so begin lands beyond
    // it and the loop ends. A text that ends in a line feed gets no empty line after its last.
    begin = stop + 1;
    ++line;
  }
  // Happens when this text has no more than `first` lines, as when one run printed far less than
  // the other; the report then says so instead of leaving a blank.
  if (shown.empty()) shown = "  (nothing from here on)\n";
  return shown;
}

// Meant for texts that differ: both excerpts start at the same line, so they can be read side by
// side. The sizes are given as well because the excerpts may cover just a part of each text.
void describe_text(std::string& report, const char* part, const std::string& first,
                   const std::string& second, const std::string& first_name,
                   const std::string& second_name) {
  const std::size_t line = first_differing_line(first, second);
  // The test keeps the unsigned subtraction from wrapping: a difference at index 2 starts the
  // excerpt at 0.
  const std::size_t from = line > kLinesBefore ? line - kLinesBefore : 0;
  report += std::string(part) + " differs from line " + std::to_string(line + 1) + " on (" +
            std::to_string(first.size()) + " and " + std::to_string(second.size()) +
            " bytes in all):\n";
  report += " " + first_name + ":\n" + excerpt(first, from, kLinesShown);
  report += " " + second_name + ":\n" + excerpt(second, from, kLinesShown);
}

void describe_value(std::string& report, const char* part, const std::string& first,
                    const std::string& second, const std::string& first_name,
                    const std::string& second_name) {
  report += std::string(part) + " differs: " + first_name + " `" + visible(first) +
            "', " + second_name + " `" + visible(second) + "'\n";
}

}  // namespace

// Works byte by byte, so a UTF-8 character of several bytes becomes several escapes. It serves the
// report alone; differing_parts compares the raw bytes.
std::string visible(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xe9 would be negative and its shifted value no valid
    // index into kHex. As an unsigned value it splits into 14 and 9, shown as e9.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || (byte >= 0x20 && byte < 0x7f)) {
      shown.push_back(c);
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\0') {
      shown += "\\0";
    } else {
      shown += "\\x";
      shown.push_back(kHex[byte >> 4]);
      shown.push_back(kHex[byte & 0x0f]);
    }
  }
  return shown;
}

// Builds a fresh host and State for each call, so neither output nor variables carry over from one
// run to the next. An exception that is neither a FatalError nor a std::exception passes on to the
// caller.
Outcome run_once(const LessonRun& lesson, const RunOptions& options) {
  testing::MemoryHost host(lesson.answers, !lesson.answers_through_pipe);
  // Declared outside the try block so that final_state_of can still read what the run left behind
  // after an exception has ended it.
  State state(host, options);
  Outcome outcome;
  try {
    run_program(state, lesson.program_path);
  } catch (const FatalError& error) {
    outcome.status = error.number();
    outcome.fatal_line = error.line();
    outcome.fatal_info = error.info();
  } catch (const std::exception& error) {
    // The status stays 0 here, so this text is what tells such a run from one that ended normally.
    outcome.unexpected_exception = error.what();
  }
  outcome.output = std::move(host.output);
  outcome.trace = std::move(host.trace);
  outcome.commands_requested = static_cast<int>(host.commands.size());
  outcome.final_state = final_state_of(state);
  return outcome;
}

// The names double as keys: describe_differences picks its wording by comparing them, so a name
// changed here must be changed there too.
std::vector<std::string> differing_parts(const Outcome& first,
                                         const Outcome& second) {
  std::vector<std::string> parts;
  if (first.output != second.output) parts.emplace_back("output");
  if (first.trace != second.trace) parts.emplace_back("trace");
  if (first.status != second.status) parts.emplace_back("status");
  if (first.fatal_line != second.fatal_line) parts.emplace_back("fatal line");
  if (first.fatal_info != second.fatal_info) parts.emplace_back("fatal info");
  if (first.commands_requested != second.commands_requested) {
    parts.emplace_back("commands requested");
  }
  if (first.final_state != second.final_state) parts.emplace_back("final state");
  if (first.unexpected_exception != second.unexpected_exception) {
    parts.emplace_back("unexpected exception");
  }
  return parts;
}

std::string describe_differences(const Outcome& first, const Outcome& second,
                                 const std::string& first_name,
                                 const std::string& second_name) {
  std::string report;
  for (const std::string& part : differing_parts(first, second)) {
    if (part == "output") {
      describe_text(report, "standard output", first.output, second.output,
                    first_name, second_name);
    } else if (part == "trace") {
      describe_text(report, "trace", first.trace, second.trace, first_name,
                    second_name);
    } else if (part == "final state") {
      describe_text(report, "final state", first.final_state,
                    second.final_state, first_name, second_name);
    } else if (part == "status") {
      describe_value(report, "exit status", std::to_string(first.status),
                     std::to_string(second.status), first_name, second_name);
    } else if (part == "fatal line") {
      describe_value(report, "fatal error's line count",
                     std::to_string(first.fatal_line),
                     std::to_string(second.fatal_line), first_name, second_name);
    } else if (part == "fatal info") {
      describe_value(report, "fatal error's text", first.fatal_info,
                     second.fatal_info, first_name, second_name);
    } else if (part == "commands requested") {
      describe_value(report, "host commands requested",
                     std::to_string(first.commands_requested),
                     std::to_string(second.commands_requested), first_name,
                     second_name);
    } else {
      // Takes whatever name has no branch above, at present just "unexpected exception". A part
      // newly added to differing_parts needs its own branch, or it would be reported here with the
      // exception texts.
      describe_value(report, "exception", first.unexpected_exception,
                     second.unexpected_exception, first_name, second_name);
    }
  }
  return report;
}

std::string compare_memory_off_and_on(const LessonRun& lesson) {
  std::string report;
  for (const bool traced : {false, true}) {
    // A fresh copy for each turn keeps the lesson's own options unchanged. Between the two runs of
    // a pair, remember_statements is the one option that changes, so a difference can be put down
    // to it.
    RunOptions options = lesson.options;
    options.allow_commands = false;
    options.trace = traced;
    options.trace_effects = traced;
    options.remember_statements = false;
    const Outcome read_each_time = run_once(lesson, options);
    options.remember_statements = true;
    const Outcome remembered = run_once(lesson, options);
    const std::string which = traced ? " (traced)" : " (untraced)";
    report += describe_differences(read_each_time, remembered,
                                   "without the memory" + which,
                                   "with the memory" + which);
    // Checked apart from the comparison, because two runs that end with the same exception agree
    // in every part and would otherwise leave the report empty.
    for (const Outcome* outcome : {&read_each_time, &remembered}) {
      if (!outcome->unexpected_exception.empty()) {
        report += "a run" + which + " ended with an exception: " +
                  outcome->unexpected_exception + "\n";
      }
    }
  }
  return report;
}

}  // namespace orvane::equivalence
