// diagnostics.h - the checker's findings as the protocol's diagnostics.
#pragma once

#include <string>

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"

namespace orvane::lsp {

// The diagnostics of the document, each with its range, severity (a note
// is information), kind as its code, and the related place where there is
// one: the first definition of a label defined twice, the label that a
// misspelt name was probably meant to be, the line a message names.
Json diagnostics(const Document& document, Analysis& analysis, const std::string& uri);

// One finding as a diagnostic, without its related place.
Json diagnostic(const Document& document, const check::Finding& finding);

}  // namespace orvane::lsp
