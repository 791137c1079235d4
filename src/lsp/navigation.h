// navigation.h - from a name to where it is defined and used: go to
// definition, references, highlights, renaming a label, and the labels as
// the lesson's outline.
//
// Each takes the request's params and answers with the protocol's result;
// a position outside the text, or on no name, is answered with null (or
// an empty list), as the protocol allows.
#pragma once

#include <string>

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"

namespace orvane::lsp {

// A label named by J or U (or by a statement that X runs): its definition.
// A variable: the statements that set it by name.
Json definition(const Document& document, Analysis& analysis, const Json& params);
Json references(const Document& document, Analysis& analysis, const Json& params);
Json highlights(const Document& document, Analysis& analysis, const Json& params);

// The label's name under the cursor, which rename may change; null
// elsewhere.
Json prepare_rename(const Document& document, Analysis& analysis, const Json& params);
// Every definition of the label and every statement that names it, given
// the new name; a RequestFailed ProtocolError when the name cannot be a
// label's or is another label's already.
Json rename(const Document& document, Analysis& analysis, const Json& params);

Json document_symbols(const Document& document, Analysis& analysis);

}  // namespace orvane::lsp
