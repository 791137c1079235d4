// main.cpp - the orvane command: arguments, one run or one check, the exit
// status.
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "check/kinds.h"
#include "cli/banner.h"
#include "cli/command_line.h"
#include "console/system_host.h"
#include "interpreter/interpreter.h"

namespace {

int run_lesson(const std::string& lesson, const orvane::RunOptions& options) {
  orvane::SystemHost host;
  orvane::State state(host, options);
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
    case orvane::cli::Action::kRun:
      return run_lesson(command.lessons.front(), command.options);
  }
  return orvane::cli::kUsageErrorStatus;  // not reached: every action returns
}
