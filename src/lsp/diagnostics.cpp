// diagnostics.cpp - the checker's findings as the protocol's diagnostics.
#include "lsp/diagnostics.h"

#include <charconv>
#include <string_view>

#include "check/kinds.h"
#include "text/letter_case.h"

namespace orvane::lsp {
namespace {

// The protocol's DiagnosticSeverity.
int severity_of(check::Severity severity) {
  // The protocol's numbers run from 1 for an error to 3 for information. There is no default
  // label; a value outside the three cases falls through to the final return and counts as
  // information.
  switch (severity) {
    case check::Severity::kError: return 1;
    case check::Severity::kWarning: return 2;
    case check::Severity::kNote: return 3;
  }
  return 3;
}

// The line that a message names as "on line N", or 0.
std::int64_t line_named_in(std::string_view message) {
  constexpr std::string_view kOnLine = "on line ";
  const std::size_t at = message.find(kOnLine);
  if (at == std::string_view::npos) return 0;
  const std::string_view digits = message.substr(at + kOnLine.size());
  std::int64_t line = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), line);
  return line;
}

Json related(const std::string& uri, const Range& range, std::string message) {
  return {{"location", location(uri, range)}, {"message", std::move(message)}};
}

Json whole_line(const Document& document, const std::string& uri, std::int64_t line,
                std::string message) {
  // The document counts lines from 0, the checker from 1. The caller has already checked that the
  // line lies within the document, so the subtraction cannot wrap.
  const auto index = static_cast<std::size_t>(line - 1);
  const std::size_t end = document.line(index).size();
  // End columns are exclusive and count from 1: a line of 5 bytes is covered by columns 1 to 6.
  return related(uri, document.range_of(line, 1, static_cast<std::int64_t>(end) + 1),
                 std::move(message));
}

// The place of the label that a finding's fix names, or the first
// definition of the label it is about.
const Occurrence* label_related(const check::Finding& finding, Analysis& analysis) {
  const LessonIndex* index = analysis.index();
  if (index == nullptr) return nullptr;
  // The finding stands on the repeated definition, so the label is looked up by that line first,
  // and its name then leads to the first definition.
  if (finding.kind == check::kind::kDuplicateLabel) {
    const Occurrence* label = index->label_defined_on(finding.line);
    return label != nullptr ? index->definition(label->name) : nullptr;
  }
  if (finding.kind == check::kind::kUnknownLabel && finding.fix) {
    std::string name;
    std::string_view text = finding.fix->text;
    // The index is asked by bare, normalised name, while a fix may write the label with its "*".
    if (text.starts_with('*')) text.remove_prefix(1);
    text::normalise_name(text, name);
    return index->definition(name);
  }
  return nullptr;
}

Json related_information(const Document& document, const check::Finding& finding,
                         Analysis& analysis, const std::string& uri) {
  Json found = Json::array();
  // A known label is the more exact place, so it wins over any line the finding or its message
  // gives.
  if (const Occurrence* label = label_related(finding, analysis)) {
    found.push_back(related(uri, document.range_of(label->line, label->column, label->end_column),
                            "label `" + label->name + "` is defined here"));
    return found;
  }
  // The finding's own related line comes first; the message text is searched only when that is 0.
  // A line outside the document, or the finding's own line, adds nothing and the result stays an
  // empty array.
  std::int64_t line = finding.related_line;
  if (line == 0) line = line_named_in(finding.message);
  if (line >= 1 && static_cast<std::size_t>(line) <= document.line_count() &&
      line != finding.line) {
    found.push_back(whole_line(document, uri, line, "line " + std::to_string(line)));
  }
  return found;
}

}  // namespace

Json diagnostic(const Document& document, const check::Finding& finding) {
  return {{"range", to_json(document.range_of(finding.line, finding.column, finding.end_column))},
          {"severity", severity_of(finding.severity)},
          {"code", std::string(finding.kind)},
          {"source", "orvane"},
          {"message", finding.message}};
}

Json diagnostics(const Document& document, Analysis& analysis, const std::string& uri) {
  Json out = Json::array();
  for (const check::Finding& finding : analysis.findings()) {
    Json d = diagnostic(document, finding);
    Json related = related_information(document, finding, analysis, uri);
    // The field is set only when there is a place to show, so other diagnostics go out without it.
    if (!related.empty()) d["relatedInformation"] = std::move(related);
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace orvane::lsp
