// grammar_cases.cpp - the lines where the editors' grammars are not held to
// the roles that the parse gives.
#include "grammar_cases.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "check/model.h"

namespace orvane::grammar {
namespace {

bool is_loose(const syntax::Expression& expression) {
  return !expression.stray.empty() || !expression.ignored.empty();
}

// Looks at the expressions the statement's form makes relevant: both sides of a relational
// condition, whatever the statement is, and the operand of a C that does not build a string.
bool has_loose_words(const check::Statement& statement) {
  const syntax::Statement& parsed = statement.parsed();
  if (parsed.condition == syntax::Condition::kRelational &&
      (is_loose(parsed.left) || is_loose(parsed.right))) {
    return true;
  }
  return parsed.operands_for == 'C' && !parsed.builds_string &&
         is_loose(parsed.expression);
}

// Whether `bytes` are well-formed UTF-8.
bool is_utf8(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80 ? 1
                               : (lead >> 5) == 0x6 && lead >= 0xc2 ? 2
                               : (lead >> 4) == 0xe ? 3
                               : (lead >> 3) == 0x1e && lead <= 0xf4 ? 4
                                                                      : 0;
    // A length of 0 marks a byte that cannot start a character, such as a lone 0x80. The second
    // test refuses a character cut off by the end of the line and keeps the loop below within
    // bounds.
    if (length == 0 || at + length > bytes.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(bytes[at + i]) >> 6) != 0x2) return false;
    }
    at += length;
  }
  return true;
}

// The case of a line's own bytes, whatever its statements; empty for none.
std::string_view case_of_bytes(std::string_view line) {
  // The first case that applies wins, so a line with both a NUL and a carriage return is
  // "nul-byte". The views returned refer to string literals and stay valid after the line is gone.
  if (line.find('\0') != std::string_view::npos) return "nul-byte";
  if (line.find_first_of("\v\f\r") != std::string_view::npos) {
    return "other-white-space";
  }
  if (!is_utf8(line)) return "not-utf-8";
  const bool wide = std::any_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80;
  });
  // The size is in bytes, not characters. A long line of pure ASCII is not left out by this test.
  if (wide && line.size() > syntax::kMaxStatement) return "wide-long-line";
  return {};
}

}  // namespace

std::vector<std::string_view> cases_left_out(
    const check::Lesson& lesson, const check::LessonRoles& roles,
    const std::vector<std::string>& lines) {
  // One entry per line of roles, empty while the line is still held to the grammar. Cases are set
  // in order of precedence: undecided roles, then the line's bytes, then its statements.
  std::vector<std::string_view> cases(roles.size());
  const auto case_at = [&](const check::Piece& piece) {
    // Lines count from 1. A line number of 0 would wrap to a huge index, which the bounds test
    // turns away.
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    return index < cases.size() ? cases[index] : std::string_view();
  };
  const auto mark = [&](const check::Piece& piece, std::string_view name) {
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    // Keeps the case found first, so the order of the calls to mark decides which name a line
    // gets.
    if (index < cases.size() && cases[index].empty()) cases[index] = name;
  };
  for (std::size_t index = 0; index < roles.size(); ++index) {
    if (std::find(roles[index].begin(), roles[index].end(),
                  check::Role::kUndecided) != roles[index].end()) {
      cases[index] = "undecided";
    }
  }
  for (std::size_t index = 0; index < lines.size() && index < cases.size();
       ++index) {
    if (cases[index].empty()) cases[index] = case_of_bytes(lines[index]);
  }
  const check::Model model = check::build_model(lesson);
  bool set_past_cut = false;  // the last command came from past a cut
  bool set_nested = false;    // ... from X's statement within X's statement
  for (const check::Statement& statement : model.statements) {
    const check::Piece& piece = *statement.piece;
    // A command that a left-out continuation runs through X is as unknown
    // to a grammar as the continuation.
    if (statement.kind == syntax::Kind::kCommand) {
      const std::string_view line_case = case_at(piece);
      // Both flags describe the latest command and last until the next one, since a continuation
      // may follow many statements later. Reading the line's case passes a mark made on a
      // continuation on to the command it runs.
      set_past_cut = !piece.starts_line || line_case == "cut-continues";
      set_nested = statement.depth > 1 || line_case == "nested-execute";
    }
    // Must come after the flags are updated: a command past a cut marks no line itself, yet it
    // decides how a later continuation is treated.
    if (!piece.starts_line) continue;
    if (statement.depth > 1) mark(piece, "nested-execute");
    if (statement.kind == syntax::Kind::kContinuation && statement.depth == 0) {
      // With both flags set, "cut-continues" is kept, as the second mark finds the entry taken.
      if (set_past_cut) mark(piece, "cut-continues");
      if (set_nested) mark(piece, "nested-execute");
    }
    if (has_loose_words(statement)) mark(piece, "loose-words");
  }
  return cases;
}

}  // namespace orvane::grammar

namespace orvane::grammar {

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)),
                   std::istreambuf_iterator<char>());
  // Drops a UTF-8 byte order mark, which would otherwise count as part of the first line and make
  // it wide.
  if (text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    std::size_t stop = end;
    // Removes one carriage return, as part of the line end; others stay in the line and make it
    // "other-white-space". The test against start avoids reading before the text when it opens
    // with a line feed.
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
  }
  // Adds what follows the last line feed, even if empty: a file holding A and a line feed gives
  // two lines, and an empty file gives one. A carriage return at its end is kept.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace orvane::grammar
