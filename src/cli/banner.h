// banner.h - what the orvane command prints when it is given no argument at
// all: its name and version, what it does, and how to call it.
#pragma once

#include <string_view>

#include "core/host.h"

namespace orvane::cli {

// Writes the banner and the usage to the host's standard output, with the
// command's name as it was invoked.
void print_banner(Host& host, std::string_view invoked_as);

}  // namespace orvane::cli
