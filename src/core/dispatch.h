// dispatch.h - the table from command letters to command functions.
#pragma once

#include <string_view>

#include "core/state.h"

namespace orvane {

// Every command function takes the run's state and the statement, leading
// blanks removed, its first character being the command letter as written
// (or the colon of a continuation line).
using Command = void (*)(State&, std::string_view statement);

// The command for an upper-case letter, or nullptr when it is none.
Command command_for(char letter);

}  // namespace orvane
