// main.cpp - the orvane command: arguments, one run, the exit status.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "core/interpreter.h"
#include "core/system_host.h"

int main(int argc, char** argv) {
  orvane::SystemHost host;
  if (argc < 2) {
    orvane::print_usage(host, argv[0] != nullptr ? argv[0] : "orvane");
    return 0;
  }
  const std::string_view first = argv[1];
  if (first == "--check") {
    const std::vector<std::string> lessons(argv + 2, argv + argc);
    return orvane::check::check_lessons(lessons, std::cout, std::cerr);
  }
  orvane::RunOptions options;
  options.trace = first == "--trace";
  const char* lesson = options.trace ? argv[2] : argv[1];
  if (lesson == nullptr) {
    orvane::print_usage(host, argv[0] != nullptr ? argv[0] : "orvane");
    return 0;
  }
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
