// grammar_cases.cpp - the lines where the editors' grammars are not held to
// the roles that the parse gives.
#include "grammar_cases.h"

#include <algorithm>

#include "check/model.h"

namespace orvane::grammar {
namespace {

bool is_loose(const syntax::Expression& expression) {
  return !expression.stray.empty() || !expression.ignored.empty();
}

bool has_loose_words(const check::Statement& statement) {
  const syntax::Statement& parsed = statement.parsed;
  if (parsed.condition == syntax::Condition::kRelational &&
      (is_loose(parsed.left) || is_loose(parsed.right))) {
    return true;
  }
  return parsed.operands_for == 'C' && !parsed.builds_string &&
         is_loose(parsed.expression);
}

bool is_wide_and_long(const check::Piece& piece) {
  if (piece.line_length <= static_cast<std::int64_t>(syntax::kMaxStatement)) {
    return false;
  }
  return std::any_of(piece.text.begin(), piece.text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::vector<std::string_view> cases_left_out(const check::Lesson& lesson,
                                             const check::LessonRoles& roles) {
  std::vector<std::string_view> cases(roles.size());
  const auto mark = [&](const check::Piece& piece, std::string_view name) {
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    if (index < cases.size() && cases[index].empty()) cases[index] = name;
  };
  for (std::size_t index = 0; index < roles.size(); ++index) {
    if (std::find(roles[index].begin(), roles[index].end(),
                  check::Role::kUndecided) != roles[index].end()) {
      cases[index] = "undecided";
    }
  }
  for (const check::Piece& piece : lesson.pieces()) {
    if (is_wide_and_long(piece)) mark(piece, "wide-long-line");
  }
  const check::Model model = check::build_model(lesson);
  bool set_past_cut = false;  // the last command came from past a cut
  bool set_nested = false;    // ... from X's statement within X's statement
  for (const check::Statement& statement : model.statements) {
    const check::Piece& piece = *statement.piece;
    if (statement.kind == syntax::Kind::kCommand) {
      set_past_cut = !piece.starts_line;
      set_nested = statement.depth > 1;
    }
    if (!piece.starts_line) continue;
    if (statement.depth > 1) mark(piece, "nested-execute");
    if (statement.kind == syntax::Kind::kContinuation && statement.depth == 0) {
      if (set_past_cut) mark(piece, "cut-continues");
      if (set_nested) mark(piece, "nested-execute");
    }
    if (has_loose_words(statement)) mark(piece, "loose-words");
  }
  return cases;
}

}  // namespace orvane::grammar
