// main.cpp - the orvane command: arguments, one run, the exit status.
#include "core/interpreter.h"
#include "core/system_host.h"

int main(int argc, char** argv) {
  orvane::SystemHost host;
  if (argc < 2) {
    orvane::print_usage(host, argv[0] != nullptr ? argv[0] : "orvane");
    return 0;
  }
  orvane::State state(host);
  try {
    orvane::run_program(state, argv[1]);
  } catch (const orvane::FatalError& error) {
    host.flush();
    return error.number();
  }
  host.flush();
  return 0;
}
