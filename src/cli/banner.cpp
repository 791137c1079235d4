// banner.cpp - the banner and usage of the orvane command run without
// arguments.
#include "cli/banner.h"

#include "core/version.h"

namespace orvane::cli {

void print_banner(Host& host, std::string_view invoked_as) {
  host.write("\nOrvane: Merrow's PILOT Interpreter Version ");
  host.write(kVersion);
  host.write(" \n");
  host.write("Runs a PILOT lesson file line by line, straight from the file.\n");
  host.write("\n");
  host.write("Usage: ");
  host.write(invoked_as);
  host.write(" filename[.p]\n\n");
  host.write("Try '");
  host.write(invoked_as);
  host.write(" --help' for the options.\n");
}

}  // namespace orvane::cli
