// hover.h - what the thing under the cursor is, in the dialect's terms: a
// statement's command and conditioner ("TY:" types the text when the last
// M matched), a label (what jumps there), a label named by J or U (where
// it is), a variable (what sets it).
#pragma once

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"

namespace orvane::lsp {

// A Hover in Markdown, or null where there is nothing to tell.
Json hover(const Document& document, Analysis& analysis, const Json& params);

}  // namespace orvane::lsp
