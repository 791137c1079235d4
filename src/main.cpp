// main.cpp - the orvane command: arguments, one run, one check or one test,
// the exit status.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "author/answers_host.h"
#include "author/coverage_report.h"
#include "author/lesson_test.h"
#include "author/recording_host.h"
#include "author/session.h"
#include "check/checker.h"
#include "check/kinds.h"
#include "cli/banner.h"
#include "cli/command_line.h"
#include "console/system_host.h"
#include "interpreter/interpreter.h"

namespace {

using orvane::cli::LessonTesting;

// sysexits.h: an input file that cannot be read, an output file that
// cannot be made.
constexpr int kCannotReadInput = 66;
constexpr int kCannotCreateOutput = 73;

std::optional<orvane::author::CoverageForm> coverage_form(
    LessonTesting::Coverage coverage) {
  switch (coverage) {
    case LessonTesting::Coverage::kNone: return std::nullopt;
    case LessonTesting::Coverage::kSummary: return orvane::author::CoverageForm::kSummary;
    case LessonTesting::Coverage::kAnnotated: return orvane::author::CoverageForm::kAnnotated;
    case LessonTesting::Coverage::kJson: return orvane::author::CoverageForm::kJson;
  }
  return std::nullopt;
}

// Runs `lesson` on `host`; the exit status.
int run_on(orvane::Host& host, orvane::State& state, const std::string& lesson) {
  try {
    orvane::run_program(state, lesson);
  } catch (const orvane::FatalError& error) {
    host.flush();
    return error.number();
  }
  host.flush();
  return 0;
}

// --check, after the kinds it names are known to the checker. Findings come
// with their source line and a caret when a person reads them at a terminal.
int check_lessons(const orvane::cli::CommandLine& command,
                  std::string_view invoked_as) {
  orvane::cli::CheckOptions options = command.check_options;
  for (const auto* list : {&options.disabled, &options.enabled}) {
    for (const std::string& kind : *list) {
      if (orvane::check::find_kind(kind) != nullptr) continue;
      orvane::cli::print_usage_error(
          std::cerr, invoked_as,
          "unknown kind '" + kind + "': orvane(1), DIAGNOSTICS, lists them");
      return orvane::cli::kUsageErrorStatus;
    }
  }
  options.show_source = options.format == orvane::cli::FindingFormat::kText &&
                        isatty(STDOUT_FILENO) == 1;
  return orvane::check::check_lessons(command.lessons, options, std::cout,
                                      std::cerr);
}

// The fatal error that stopped a watched run, for the JSON of --coverage.
std::optional<orvane::author::RunStop> run_stop(const orvane::State& state) {
  if (!state.watch || !state.watch->fatal_error()) return std::nullopt;
  const orvane::FatalError& error = *state.watch->fatal_error();
  return orvane::author::RunStop{
      state.watch->line(), error.number(),
      orvane::error_message(error.code(), error.info()), error.line()};
}

// A plain run, with answers from a file (--answers), written down as a
// session (--record) or counted (--coverage) when the options ask.
int run_lesson(const std::string& lesson, orvane::RunOptions options,
               const LessonTesting& testing, std::string_view invoked_as) {
  orvane::SystemHost console;
  orvane::Host* host = &console;
  std::optional<orvane::author::AnswersHost> answers;
  if (!testing.answers.empty()) {
    std::optional<std::string> text = orvane::author::read_whole_file(testing.answers);
    if (!text) {
      std::cerr << invoked_as << ": cannot read the answers in '"
                << testing.answers << "'\n";
      return kCannotReadInput;
    }
    host = &answers.emplace(*host, std::move(*text));
  }
  std::optional<std::ofstream> session_file;
  std::optional<orvane::author::RecordingHost> recording;
  if (!testing.record.empty()) {
    session_file.emplace(testing.record, std::ios::binary | std::ios::trunc);
    if (!*session_file) {
      std::cerr << invoked_as << ": cannot write the session '"
                << testing.record << "'\n";
      return kCannotCreateOutput;
    }
    host = &recording.emplace(*host);
  }
  const std::optional<orvane::author::CoverageForm> form =
      coverage_form(testing.coverage);
  orvane::Coverage coverage;
  if (form) {
    options.watched = true;
    options.watch_duties.coverage = &coverage;
    // The JSON names a fatal error itself, so that standard error holds
    // nothing but the JSON.
    options.watch_duties.report_fatal_line =
        *form != orvane::author::CoverageForm::kJson;
  }
  orvane::State state(*host, options);
  const int status = run_on(*host, state, lesson);
  if (recording) {
    *session_file << orvane::author::write_session(recording->finish(options.seed));
    session_file->flush();
  }
  if (form && !state.program_name.empty()) {
    coverage.runs = 1;
    console.flush();
    orvane::author::write_coverage(std::cerr, state.program_name, coverage,
                                   *form, run_stop(state));
  }
  return status;
}

// --test: every session replayed against the lesson.
int test_lesson(const std::string& lesson, const orvane::RunOptions& options,
                const LessonTesting& testing) {
  orvane::author::TestOptions test;
  test.sessions = testing.sessions;
  if (testing.max_statements != 0) test.max_statements = testing.max_statements;
  orvane::Coverage coverage;
  const std::optional<orvane::author::CoverageForm> form =
      coverage_form(testing.coverage);
  if (form) test.coverage = &coverage;
  if (options.trace) test.trace = &std::cerr;
  std::string lesson_name;
  const int status = orvane::author::test_lesson(lesson, test, options,
                                                 std::cout, lesson_name);
  if (form) orvane::author::write_coverage(std::cout, lesson_name, coverage, *form);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view invoked_as =
      argc > 0 && argv[0] != nullptr ? argv[0] : "orvane";
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0),
                                                argv + argc);
  const orvane::cli::CommandLine command =
      orvane::cli::read_command_line(arguments);
  switch (command.action) {
    case orvane::cli::Action::kBanner: {
      orvane::SystemHost host;
      orvane::cli::print_banner(host, invoked_as);
      return 0;
    }
    case orvane::cli::Action::kHelp:
      orvane::cli::print_help(std::cout, invoked_as);
      return 0;
    case orvane::cli::Action::kVersion:
      orvane::cli::print_version(std::cout);
      return 0;
    case orvane::cli::Action::kUsageError:
      orvane::cli::print_usage_error(std::cerr, invoked_as, command.error);
      return orvane::cli::kUsageErrorStatus;
    case orvane::cli::Action::kCheck:
      return check_lessons(command, invoked_as);
    case orvane::cli::Action::kTest:
      return test_lesson(command.lessons.front(), command.options,
                         command.testing);
    case orvane::cli::Action::kRun:
      return run_lesson(command.lessons.front(), command.options,
                        command.testing, invoked_as);
  }
  return orvane::cli::kUsageErrorStatus;  // not reached: every action returns
}
