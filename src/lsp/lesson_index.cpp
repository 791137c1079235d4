// lesson_index.cpp - the names of a lesson and where each is written.
#include "lsp/lesson_index.h"

#include <algorithm>
#include <unordered_set>

#include "check/statement_effects.h"
#include "syntax/statement.h"
#include "text/letter_case.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::lsp {
namespace {

// Gathers a lesson's names once, in the constructor, and answers lookups from the result. Label
// lines come from the lesson's pieces and the other names from the model's statements; both land
// in occurrences_, which is sorted before index_names records positions in it. The by-name maps
// hold those positions, so the vector must not grow or be reordered afterwards. Lookups by place
// search for the line and then scan it, lookups by name go through the maps, and both return
// pointers into the index's own vectors.
bool names_label(char letter) { return letter == 'J' || letter == 'U'; }
bool sets_target(char letter) { return letter == 'A' || letter == 'C' || letter == 'G'; }

std::string normalised(std::string_view name) {
  std::string out;
  text::normalise_name(name, out);
  return out;
}

// The column (from 1) where `view` stands on `line` from `from` on, letter
// case aside; 0 when it does not.
std::int64_t find_on_line(std::string_view line, std::string_view view, std::int64_t from) {
  // An empty view would match at the first place tried, so it counts as not found.
  if (view.empty()) return 0;
  // `from` becomes an offset, with anything below 1 taken as the line's start. Looking for "#a" in
  // "T:#A" from column 1, offsets 0 and 1 fail and offset 2 gives column 3. A view longer than the
  // line never enters the loop.
  for (auto at = static_cast<std::size_t>(std::max<std::int64_t>(from - 1, 0));
       at + view.size() <= line.size(); ++at) {
    if (text::equals_insensitive(line.substr(at, view.size()), view)) {
      return static_cast<std::int64_t>(at) + 1;
    }
  }
  return 0;
}

bool by_place(const Occurrence& a, const Occurrence& b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

}  // namespace

LessonIndex::LessonIndex(const check::Lesson& lesson, const check::Model& model,
                         std::string_view bytes)
    : lines_(bytes) {
  add_label_lines(lesson);
  for (const check::Statement& statement : model.statements) {
    add_statement(statement);
  }
  // Until here the label lines stand before all names from statements. The lookups by place need
  // line order, and index_names stores positions that a later sort would make stale, so the sort
  // comes between. Being stable, it keeps occurrences that start at one place in the order they
  // were added.
  std::stable_sort(occurrences_.begin(), occurrences_.end(), by_place);
  index_names();
  std::unordered_set<std::string> seen;
  for (const Setter& setter : setters_) {
    // Taken from setters_, not occurrences_, so a variable that a statement sets without naming it
    // is listed too; `seen` lets each name in once.
    if (!setter.name.empty() && text::is_sigil(setter.name.front()) &&
        seen.insert(setter.name).second) {
      variables_.push_back(setter.name);
    }
  }
  std::sort(variables_.begin(), variables_.end());
}

void LessonIndex::add_label_lines(const check::Lesson& lesson) {
  std::unordered_set<std::string> defined;
  for (const check::Piece& piece : lesson.pieces()) {
    syntax::ParsedStatement read;
    syntax::parse_head(piece.text, read);
    if (read.kind != syntax::Kind::kLabel) continue;
    const std::string_view name = text::trim(read.view(read.text));
    if (name.empty()) continue;
    Occurrence& label = occurrences_.emplace_back();
    label.kind = NameKind::kLabel;
    label.name = normalised(name);
    // The place is worked out from a pointer into the piece, so this needs the trimmed view and
    // not the normalised copy, which lives in other memory.
    const check::Place place = check::Lesson::place_in(piece, name.data());
    label.line = place.line;
    label.column = place.column;
    // One past the last byte as written: a name of 5 bytes at column 2 ends at 7.
    label.end_column = place.column + static_cast<std::int64_t>(name.size());
    label.defines = true;
    label.letter = '*';
    // insert reports false for a name already there, so the first line to define it stays the
    // definition and labels_ holds each name once.
    label.duplicate = !defined.insert(label.name).second;
    if (!label.duplicate) labels_.push_back(label.name);
  }
}

void LessonIndex::add_statement(const check::Statement& statement) {
  // Only a statement of depth 0 gets a site for hover; the names in deeper ones are still added
  // below.
  if (statement.depth == 0) {
    StatementSite& site = statements_.emplace_back();
    const check::Place place = check::place_of(statement, statement.written);
    site.line = place.line;
    site.column = place.column;
    // For "TY:hi" at column 1 the colon is at offset 2, so the end column is 4; without a colon
    // the end is that of the whole statement.
    const std::size_t colon = statement.written.find(':');
    site.end_column = place.column + static_cast<std::int64_t>(
                                         colon == std::string_view::npos
                                             ? statement.written.size()
                                             : colon + 1);
    site.letter = statement.letter;
    site.continuation = statement.kind == syntax::Kind::kContinuation;
    site.written = statement.written;
  }
  if (names_label(statement.letter)) {
    const std::string_view name = syntax::label_named_by(statement.text);
    if (!name.empty()) add(NameKind::kLabel, normalised(name), statement, name, false);
  }
  check::Effects effects;
  check::effects_of(statement, effects);
  for (const check::Read& read : effects.reads) {
    if (read.purpose != check::ReadFor::kValue || read.written.empty() ||
        !text::is_sigil(read.written.front())) {
      continue;
    }
    add(NameKind::kVariable, read.name, statement, read.written, false);
  }
  const std::int64_t line = statement.piece->place.line;
  for (const std::string& name : effects.sets) {
    setters_.push_back({name, line, statement.letter});
  }
  // The effects' sets may hold variables that the text does not name, and those have no columns.
  // Only a target written with its sigil becomes a defining occurrence.
  if (sets_target(statement.letter)) {
    const syntax::ParsedStatement parsed = statement.parsed();
    const std::string_view target = text::trim(parsed.view(parsed.target));
    if (!target.empty() && text::is_sigil(target.front())) {
      add(NameKind::kVariable, normalised(target), statement, target, true);
    }
  }
}

// Adds the occurrence of `view`, a part of the statement's text, where the
// lesson's file holds it: a statement that a variable holds for X is text
// that a C built, found on the C's line when its words stand there as built.
void LessonIndex::add(NameKind kind, std::string name, const check::Statement& statement,
                      std::string_view view, bool defines) {
  check::Place place = check::place_of(statement, view);
  // For held text only the line of the place is kept, and the column is searched for from where
  // the piece starts. Words not found there are dropped, since rename overwrites the range of each
  // label occurrence and a guessed column would change other text.
  if (statement.held) {
    place.column = find_on_line(lines_.text(place.line), view, statement.piece->place.column);
    if (place.column == 0) return;
  }
  Occurrence& added = occurrences_.emplace_back();
  added.kind = kind;
  added.name = std::move(name);
  added.line = place.line;
  added.column = place.column;
  added.end_column = place.column + static_cast<std::int64_t>(view.size());
  added.defines = defines;
  added.letter = statement.letter;
}

const Occurrence* LessonIndex::at(std::int64_t line, std::int64_t column) const {
  auto found = std::lower_bound(
      occurrences_.begin(), occurrences_.end(), line,
      [](const Occurrence& o, std::int64_t l) { return o.line < l; });
  for (; found != occurrences_.end() && found->line == line; ++found) {
    // Both ends count: a name with columns 3 to 6 covers a cursor at 6. Should another name begin
    // at 6, the earlier one wins.
    if (column >= found->column && column <= found->end_column) return &*found;
  }
  return nullptr;
}

void LessonIndex::index_names() {
  for (std::size_t i = 0; i < occurrences_.size(); ++i) {
    const Occurrence& o = occurrences_[i];
    (o.kind == NameKind::kLabel ? by_label_ : by_variable_)[o.name].push_back(i);
    // Later definitions stay in by_label_ but not here, so definition() gives the one that jumps
    // go to.
    if (o.kind == NameKind::kLabel && o.defines && !o.duplicate) definitions_.emplace(o.name, i);
  }
}

std::vector<const Occurrence*> LessonIndex::of(NameKind kind, const std::string& name) const {
  std::vector<const Occurrence*> found;
  const auto& names = kind == NameKind::kLabel ? by_label_ : by_variable_;
  const auto listed = names.find(name);
  if (listed == names.end()) return found;
  for (const std::size_t i : listed->second) found.push_back(&occurrences_[i]);
  return found;
}

const Occurrence* LessonIndex::definition(const std::string& label) const {
  const auto found = definitions_.find(label);
  return found == definitions_.end() ? nullptr : &occurrences_[found->second];
}

const Occurrence* LessonIndex::label_defined_on(std::int64_t line) const {
  auto found = std::lower_bound(
      occurrences_.begin(), occurrences_.end(), line,
      [](const Occurrence& o, std::int64_t l) { return o.line < l; });
  for (; found != occurrences_.end() && found->line == line; ++found) {
    if (found->kind == NameKind::kLabel && found->defines) return &*found;
  }
  return nullptr;
}

const StatementSite* LessonIndex::statement_at(std::int64_t line, std::int64_t column) const {
  auto found = std::lower_bound(
      statements_.begin(), statements_.end(), line,
      [](const StatementSite& s, std::int64_t l) { return s.line < l; });
  const StatementSite* covering = nullptr;
  // The last statement starting at or before the column wins: with starts at 1 and 10, column 12
  // gives the second. end_column is not consulted, so a cursor in the text after the colon still
  // finds its statement. statements_ keeps the model's order, and the search by line relies on
  // that order being by line.
  for (; found != statements_.end() && found->line == line; ++found) {
    if (column >= found->column) covering = &*found;
  }
  return covering;
}

}  // namespace orvane::lsp
