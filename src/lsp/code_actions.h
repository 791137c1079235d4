// code_actions.h - the checker's replacements as quick fixes.
#pragma once

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"

namespace orvane::lsp {

// A quick fix for each finding on the lines of params.range that carries a
// replacement, with the finding's diagnostic; empty elsewhere.
Json code_actions(const Document& document, Analysis& analysis, const Json& params);

}  // namespace orvane::lsp
