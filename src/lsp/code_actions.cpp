// code_actions.cpp - the checker's replacements as quick fixes.
#include "lsp/code_actions.h"

#include "check/report.h"
#include "lsp/diagnostics.h"

namespace orvane::lsp {

// Works from the findings the analysis keeps, so asking again about the same text runs no second
// check.
Json code_actions(const Document& document, Analysis& analysis, const Json& params) {
  Json actions = Json::array();
  const Range range = range_in(params.at("range"));
  const auto first = static_cast<std::int64_t>(range.start.line) + 1;
  const auto last = static_cast<std::int64_t>(range.end.line) + 1;
  const std::string uri = document_uri(params);
  for (const check::Finding& finding : analysis.findings()) {
    if (!finding.fix || finding.line < first || finding.line > last) continue;
    const check::Replacement& fix = *finding.fix;
    Json edit = {{"range", to_json(document.range_of(finding.line, fix.column, fix.end_column))},
                 {"newText", fix.text}};
    // With no original text the fix only adds something, so the title has no second text to quote.
    const std::string title = fix.original.empty()
                                  ? "Insert " + check::quoted(fix.text)
                                  : "Write " + check::quoted(fix.text) + " for " + check::quoted(fix.original);
    actions.push_back(
        {{"title", title},
         {"kind", "quickfix"},
         {"isPreferred", true},
         {"diagnostics", Json::array({diagnostic(document, finding)})},
         {"edit", {{"changes", {{uri, Json::array({std::move(edit)})}}}}}});
  }
  return actions;
}

}  // namespace orvane::lsp
