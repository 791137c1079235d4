// continued_commands.h - the command each continuation continues, from the
// paths that reach it.
//
// The run gives a continuation the command dispatched last, and that
// depends on how the run got there: falling through, it is the command
// written before; through a label, the J or U that jumped there; after a
// U's return, the E. The model first gives every continuation the command
// it falls through from; this pass follows the flow graph and records, for
// each continuation of the file, every command that a path to it leaves
// last. Where all paths agree on one command, the continuation is taken as
// that command.
//
// The graph followed is the one the first reading gives; a continuation
// that turns out to continue a J is not followed to its label again.
#pragma once

#include "check/model.h"

namespace orvane::check {

void settle_continuations(Model& model);

}  // namespace orvane::check
