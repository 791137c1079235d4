// silencing.cpp - which findings an author's remarks silence.
#include "check/silencing.h"

#include <algorithm>
#include <map>
#include <string>

#include "syntax/statement.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::check {
namespace {

constexpr std::string_view kDirective = "check:";
constexpr std::string_view kIgnore = "ignore";
constexpr std::string_view kEveryKind = "*";

// The kinds a remark's text names after "check: ignore"; none when it is
// not such a remark; kEveryKind alone for a bare "ignore".
std::vector<std::string> ignored_by(std::string_view remark) {
  remark = text::trim(remark);
  if (!remark.starts_with(kDirective)) return {};
  remark = text::trim(remark.substr(kDirective.size()));
  if (!remark.starts_with(kIgnore)) return {};
  remark.remove_prefix(kIgnore.size());
  if (!remark.empty() && remark.front() != ' ' && remark.front() != '\t') return {};
  std::string names(remark);
  std::replace(names.begin(), names.end(), ',', ' ');
  std::vector<std::string> kinds;
  std::size_t from = 0;
  for (std::string_view word = text::next_word(names, from); !word.empty();
       word = text::next_word(names, from)) {
    kinds.emplace_back(word);
  }
  if (kinds.empty()) kinds.emplace_back(kEveryKind);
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
    if (!piece.starts_line) continue;
    syntax::Statement read;
    syntax::parse_head(piece.text, read);
    if (is_remark(read)) {
      std::vector<std::string> kinds = ignored_by(read.view(read.text));
      pending.insert(pending.end(), kinds.begin(), kinds.end());
      continue;
    }
    if (read.kind == syntax::Kind::kBlank) continue;
    if (!pending.empty()) silenced[piece.place.line] = std::move(pending);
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

}  // namespace orvane::check
