// silencing.cpp - which findings an author's remarks silence.
#include "check/silencing.h"

#include <algorithm>
#include <map>
#include <string>

#include "check/kinds.h"
#include "check/rules.h"
#include "syntax/statement.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

constexpr std::string_view kDirective = "check:";
constexpr std::string_view kIgnore = "ignore";
constexpr std::string_view kEveryKind = "*";

bool separates(char c) { return c == ' ' || c == '\t' || c == ','; }

// The kinds a remark's text names after "check: ignore", as views into
// it; none when it is not such a remark; kEveryKind alone for a bare
// "ignore".
std::vector<std::string_view> ignored_by(std::string_view remark) {
  remark = text::trim(remark);
  if (!remark.starts_with(kDirective)) return {};
  remark = text::trim(remark.substr(kDirective.size()));
  if (!remark.starts_with(kIgnore)) return {};
  remark.remove_prefix(kIgnore.size());
  // Only the end of the text or a blank may follow the word, so "check: ignored" and "check:
  // ignore,x" give no kinds, though a comma does separate the kinds further on.
  if (!remark.empty() && remark.front() != ' ' && remark.front() != '\t') return {};
  std::vector<std::string_view> kinds;
  while (!remark.empty()) {
    // Separators go one at a time, so "a, b" gives "a" and "b" with no empty kind between them.
    if (separates(remark.front())) {
      remark.remove_prefix(1);
      continue;
    }
    std::size_t length = 0;
    while (length < remark.size() && !separates(remark[length])) ++length;
    kinds.push_back(remark.substr(0, length));
    remark.remove_prefix(length);
  }
  // An empty result has to keep meaning "not such a remark", so a bare "ignore" is given the
  // wildcard instead.
  if (kinds.empty()) kinds.push_back(kEveryKind);
  return kinds;
}

bool is_remark(const syntax::Statement& read) {
  return read.kind == syntax::Kind::kCommand && read.letter == 'R';
}

}  // namespace

void drop_silenced(const Lesson& lesson, std::vector<Finding>& findings) {
  std::map<std::int64_t, std::vector<std::string>> silenced;  // by line
  std::vector<std::string> pending;
  for (const Piece& piece : lesson.pieces()) {
    // The further pieces of a long remark line would otherwise be taken for the next statement and
    // use up the pending kinds.
    if (!piece.starts_line) continue;
    syntax::ParsedStatement read;
    syntax::parse_head(piece.text, read);
    if (is_remark(read)) {
      for (const std::string_view kind : ignored_by(read.view(read.text))) {
        // Remarks in a row add up: two of them above one statement silence the kinds of both.
        pending.emplace_back(kind);
      }
      continue;
    }
    // A blank line leaves the kinds pending, so a remark still reaches a statement below a gap.
    if (read.kind == syntax::Kind::kBlank) continue;
    if (!pending.empty()) silenced[piece.place.line] = std::move(pending);
    // The move above leaves the vector's contents unspecified; clearing it makes the next
    // statement start with no kinds.
    pending.clear();
  }
  if (silenced.empty()) return;
  std::erase_if(findings, [&](const Finding& finding) {
    const auto found = silenced.find(finding.line);
    if (found == silenced.end()) return false;
    const std::vector<std::string>& kinds = found->second;
    return std::find(kinds.begin(), kinds.end(), kEveryKind) != kinds.end() ||
           std::find(kinds.begin(), kinds.end(), finding.kind) != kinds.end();
  });
}

void check_silencing_remarks(const Lesson& lesson, Report& report) {
  std::vector<std::string> known;
  for (const KindInfo& info : kKinds) known.emplace_back(info.name);
  for (const Piece& piece : lesson.pieces()) {
    if (!piece.starts_line) continue;
    syntax::ParsedStatement read;
    syntax::parse_head(piece.text, read);
    if (!is_remark(read)) continue;
    for (const std::string_view kind : ignored_by(read.view(read.text))) {
      if (kind == kEveryKind || find_kind(kind) != nullptr) continue;
      // The place is worked out from a pointer into the piece, so the kind must still be a view of
      // the lesson's text here, not a copy.
      Place place = Lesson::place_in(piece, kind.data());
      place.length = static_cast<std::int64_t>(kind.size());
      const std::string nearest = nearest_name(kind, known);
      std::string message = quoted(kind) + " is not a kind of finding, and "
                            "silences nothing";
      if (nearest.empty()) {
        report.warning(place, kind::kUnknownKind, std::move(message));
        continue;
      }
      // The fix covers the mistaken name alone and leaves the other kinds of the remark as they
      // are.
      report.warning(place, kind::kUnknownKind,
                     message + "; did you mean " + quoted(nearest) + "?",
                     replace(place, kind, nearest));
    }
  }
}

}  // namespace orvane::check
