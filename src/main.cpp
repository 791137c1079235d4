// main.cpp - the orvane command: arguments, one run or one check, the exit
// status.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "cli/command_line.h"
#include "interpreter/interpreter.h"
#include "core/system_host.h"

namespace {

// Runs one lesson and turns its outcome into the exit status: 0 when run_program returns, else the
// number of the FatalError, whose report run_program has already written through the host.
int run_lesson(const std::string& lesson, const orvane::RunOptions& options) {
  orvane::SystemHost host;
  // The state keeps a reference to the host, so the host is declared first and destroyed last.
  orvane::State state(host, options);
  try {
    // Running out of memory during the run also arrives as a FatalError, so one handler serves
    // both.
    orvane::run_program(state, lesson);
  } catch (const orvane::FatalError& error) {
    host.flush();
    return error.number();
  }
  host.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view invoked_as =
      argc > 0 && argv[0] != nullptr ? argv[0] : "orvane";
  // With argc 0 both ends are argv, giving an empty list; skipping a program name there would
  // start the range past its end.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0),
                                                argv + argc);
  const orvane::cli::CommandLine command =
      orvane::cli::read_command_line(arguments);
  switch (command.action) {
    case orvane::cli::Action::kBanner: {
      orvane::SystemHost host;
      orvane::print_usage(host, invoked_as);
      host.write("Try '");
      host.write(invoked_as);
      host.write(" --help' for the options.\n");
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
      return orvane::check::check_lessons(command.lessons, std::cout,
                                          std::cerr);
    case orvane::cli::Action::kRun:
      // front() needs a non-empty list, so kRun must come with at least one lesson; only the first
      // is run.
      return run_lesson(command.lessons.front(), command.options);
  }
  return orvane::cli::kUsageErrorStatus;  // not reached: every action returns
}
