// navigation.cpp - from a name to where it is defined and used.
#include "lsp/navigation.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/program_file.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::lsp {
namespace {

// The protocol's DocumentHighlightKind and SymbolKind.
constexpr int kHighlightRead = 2;
constexpr int kHighlightWrite = 3;
constexpr int kSymbolFunction = 12;
constexpr int kSymbolKey = 20;

// Index places count lines and byte columns from 1; the document turns them into the protocol's
// positions.
Range range_of(const Document& document, const Occurrence& occurrence) {
  return document.range_of(occurrence.line, occurrence.column, occurrence.end_column);
}

// The occurrence at the params' position, or nullptr.
const Occurrence* occurrence_at(const Document& document, Analysis& analysis,
                                const Json& params) {
  // A malformed position throws InvalidParams from position_in, while one outside the text merely
  // gives no place.
  const std::optional<CheckerPlace> place = document.place_of(position_in(params.at("position")));
  const LessonIndex* index = analysis.index();
  if (!place || index == nullptr) return nullptr;
  return index->at(place->line, place->column);
}

std::string uri_of(const Json& params) { return document_uri(params); }

}  // namespace

Json definition(const Document& document, Analysis& analysis, const Json& params) {
  const Occurrence* here = occurrence_at(document, analysis, params);
  // Past this test the index is known to exist, which the analysis.index() calls below rely on;
  // the other requests here do the same.
  if (here == nullptr) return nullptr;
  const std::string uri = uri_of(params);
  if (here->kind == NameKind::kLabel) {
    // Works from a use or from a label line alike; a label defined twice leads to its first line,
    // and one never defined gives null.
    const Occurrence* label = analysis.index()->definition(here->name);
    if (label == nullptr) return nullptr;
    return location(uri, range_of(document, *label));
  }
  Json found = Json::array();
  // A variable has no single definition, so each statement that sets it by name is listed. The
  // list is empty when it is only read, or set without being named.
  for (const Occurrence* o : analysis.index()->of(here->kind, here->name)) {
    if (o->defines) found.push_back(location(uri, range_of(document, *o)));
  }
  return found;
}

Json references(const Document& document, Analysis& analysis, const Json& params) {
  Json found = Json::array();
  const Occurrence* here = occurrence_at(document, analysis, params);
  if (here == nullptr) return found;
  // A request without this field gets the declarations as well.
  const bool declarations = params.value("/context/includeDeclaration"_json_pointer, true);
  const std::string uri = uri_of(params);
  for (const Occurrence* o : analysis.index()->of(here->kind, here->name)) {
    // For a label this drops every line that defines it, duplicates included; for a variable it
    // drops the statements that set it and leaves the reads.
    if (o->defines && !declarations) continue;
    found.push_back(location(uri, range_of(document, *o)));
  }
  return found;
}

Json highlights(const Document& document, Analysis& analysis, const Json& params) {
  Json found = Json::array();
  const Occurrence* here = occurrence_at(document, analysis, params);
  if (here == nullptr) return found;
  for (const Occurrence* o : analysis.index()->of(here->kind, here->name)) {
    found.push_back({{"range", to_json(range_of(document, *o))},
                     {"kind", o->defines ? kHighlightWrite : kHighlightRead}});
  }
  return found;
}

Json prepare_rename(const Document& document, Analysis& analysis, const Json& params) {
  const Occurrence* here = occurrence_at(document, analysis, params);
  if (here == nullptr || here->kind != NameKind::kLabel) return nullptr;
  const Range range = range_of(document, *here);
  // The placeholder is cut from the text because here->name is normalised and may not be what the
  // lesson shows.
  const std::size_t start = document.offset_of(range.start);
  const std::size_t end = document.offset_of(range.end);
  return {{"range", to_json(range)},
          {"placeholder", document.text().substr(start, end - start)}};
}

namespace {

// Never returns, so the code after a refused condition may take that condition as false; rename
// dereferences `here` on the strength of this.
void refuse(const std::string& why) {
  throw ProtocolError(error_code::kRequestFailed, why);
}

// Why `name` cannot be the new name of the label `old_name`, if it cannot.
void check_new_name(const std::string& name, const std::string& old_name,
                    const LessonIndex& index) {
  // Blanks at either end make the trimmed name shorter. An empty name equals its own trim and
  // needs the second test.
  if (text::trim(name).size() != name.size() || name.empty()) {
    refuse("a label's name has no blanks around it and is not empty");
  }
  // The length 3 is given because a string built from the bare literal would stop at the NUL and
  // leave it out of the search.
  if (name.front() == '*' || name.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) {
    refuse("a label's name does not begin with * and holds no line end or NUL");
  }
  std::string normalised;
  text::normalise_name(name, normalised);
  // Names are compared normalised, as the index stores them. A new name that normalises to the old
  // one passes, so a label can be respelled without clashing with itself.
  if (normalised != old_name && index.definition(normalised) != nullptr) {
    refuse("label `" + normalised + "` is defined already");
  }
}

}  // namespace

Json rename(const Document& document, Analysis& analysis, const Json& params) {
  const Occurrence* here = occurrence_at(document, analysis, params);
  if (here == nullptr || here->kind != NameKind::kLabel) {
    refuse("there is no label to rename here");
  }
  const auto found = params.find("newName");
  if (found == params.end() || !found->is_string()) {
    throw ProtocolError(error_code::kInvalidParams, "expected newName");
  }
  const std::string name = found->get<std::string>();
  check_new_name(name, here->name, *analysis.index());
  Json edits = Json::array();
  // Covers label lines, duplicates among them, and the statements that name the label. A refusal
  // partway throws, so no partial set of edits is returned.
  for (const Occurrence* o : analysis.index()->of(NameKind::kLabel, here->name)) {
    // The line's length after the edit: 20 bytes with a name of 5 replaced by one of 8 gives 23.
    // Occurrence lines count from 1, document.line from 0.
    const std::size_t line_length = document.line(static_cast<std::size_t>(o->line - 1)).size();
    const std::size_t length = line_length - static_cast<std::size_t>(o->end_column - o->column) +
                               name.size();
    if (length > ProgramFile::kMaxPiece) {
      refuse("line " + std::to_string(o->line) + " would be longer than " +
             std::to_string(ProgramFile::kMaxPiece) + " bytes, and the rest would run apart");
    }
    edits.push_back({{"range", to_json(range_of(document, *o))}, {"newText", name}});
  }
  return {{"changes", {{uri_of(params), std::move(edits)}}}};
}

Json document_symbols(const Document& document, Analysis& analysis) {
  Json symbols = Json::array();
  const LessonIndex* index = analysis.index();
  if (index == nullptr) return symbols;
  std::vector<const Occurrence*> labels;
  // Occurrences are sorted by place, so each label's successor in this list bounds its part of the
  // lesson.
  for (const Occurrence& o : index->occurrences()) {
    if (o.kind == NameKind::kLabel && o.defines) labels.push_back(&o);
  }
  // Whether U calls a name, found once a name: a lesson may define one
  // name many times over.
  std::unordered_map<std::string_view, bool> called_names;
  const auto is_called = [&](const std::string& name) {
    // The keys are views, so `name` must be a string that outlives the map, as the names held in
    // the index do.
    const auto [known, added] = called_names.try_emplace(name, false);
    if (added) {
      for (const Occurrence* use : index->of(NameKind::kLabel, name)) {
        known->second = known->second || use->letter == 'U';
      }
    }
    return known->second;
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Occurrence& label = *labels[i];
    const bool called = is_called(label.name);
    // The label's part of the lesson: up to the line before the next one.
    const std::size_t last_line = i + 1 < labels.size()
                                      ? static_cast<std::size_t>(labels[i + 1]->line - 1)
                                      : document.line_count();
    const std::size_t last = std::max<std::size_t>(last_line, static_cast<std::size_t>(label.line));
    const Position end{last - 1, document.position_of(static_cast<std::int64_t>(last),
                                                      static_cast<std::int64_t>(document.line(last - 1).size()) + 1)
                                     .character};
    Json symbol = {{"name", label.name},
                   {"kind", called ? kSymbolFunction : kSymbolKey},
                   {"range", to_json(Range{{static_cast<std::size_t>(label.line - 1), 0}, end})},
                   {"selectionRange", to_json(range_of(document, label))}};
    // Being defined again takes precedence in the detail, though such a label still has the
    // function kind when some U names it.
    if (label.duplicate) symbol["detail"] = "defined again: jumps go to the first";
    else if (called) symbol["detail"] = "subroutine";
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

}  // namespace orvane::lsp
