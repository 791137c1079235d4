// lesson_colours.cpp - what the page's editor colours in a lesson.
#include "web/lesson_colours.h"

#include <string_view>

#include "syntax/expression_words.h"

namespace orvane::web {
namespace {

using check::Role;

// The bytes of each line, to tell an expression's operators from its
// words: the roles say which bytes belong to an expression, not what each
// is. Only the first piece of a line is needed, since past it every byte
// has one colour.
std::vector<std::string_view> first_pieces(const check::Lesson& lesson) {
  std::vector<std::string_view> lines;
  for (const check::Piece& piece : lesson.pieces()) {
    if (!piece.starts_line) continue;
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    if (lines.size() <= index) lines.resize(index + 1);
    lines[index] = piece.text;
  }
  return lines;
}

// The byte at `at` of a line whose first piece is `piece` (which starts
// the line); a NUL byte past the piece's end.
char byte_at(std::string_view piece, std::size_t at) {
  return at < piece.size() ? piece[at] : '\0';
}

}  // namespace

std::optional<Colour> colour_of(Role role, char byte) {
  switch (role) {
    case Role::kCommand: return Colour::kCommand;
    case Role::kContinuation: return Colour::kContinuation;
    case Role::kConditioner: return Colour::kConditioner;
    case Role::kLabel: return Colour::kLabel;
    case Role::kReference: return Colour::kVariable;
    case Role::kExpression:
      if (byte == '=') return std::nullopt;  // C's "=": punctuation here
      return syntax::is_arithmetic_operator(byte) || syntax::is_relational(byte)
                 ? Colour::kOperator
                 : Colour::kNumber;
    case Role::kRemark: return Colour::kRemark;
    case Role::kUnknown:
    case Role::kOverlong:
      return Colour::kUnknown;
    case Role::kNone:
    case Role::kText:
    case Role::kUndecided:
      return std::nullopt;
  }
  return std::nullopt;
}

std::vector<ColouredSpan> colour_lesson(const check::Lesson& lesson) {
  const check::LessonRoles roles = check::lesson_roles(lesson);
  const std::vector<std::string_view> pieces = first_pieces(lesson);
  std::vector<ColouredSpan> spans;
  for (std::size_t index = 0; index < roles.size(); ++index) {
    const std::vector<Role>& line = roles[index];
    const std::string_view piece = index < pieces.size() ? pieces[index] : "";
    std::optional<Colour> open;  // the colour of the span being made
    for (std::size_t at = 0; at < line.size(); ++at) {
      const std::optional<Colour> colour =
          colour_of(line[at], byte_at(piece, at));
      if (colour && open == colour) {
        ++spans.back().length;
      } else if (colour) {
        spans.push_back({{static_cast<std::int64_t>(index) + 1,
                          static_cast<std::int64_t>(at) + 1},
                         1, *colour});
      }
      open = colour;
    }
  }
  return spans;
}

}  // namespace orvane::web
