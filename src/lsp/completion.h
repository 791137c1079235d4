// completion.h - what may be typed at the cursor: the lesson's labels after
// J: and U: (and after * where a J or U names a label not yet defined),
// variables after $ and #, and the command letters at the start of a line,
// each with its one-line meaning.
#pragma once

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"

namespace orvane::lsp {

// A CompletionList (never incomplete); empty where nothing fits, and for a
// position outside the text.
Json completion(const Document& document, Analysis& analysis, const Json& params);

}  // namespace orvane::lsp
