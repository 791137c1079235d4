// lesson_roles.cpp - the role of every byte of a lesson, from its parse.
#include "check/lesson_roles.h"

#include <string_view>

#include "check/model.h"
#include "syntax/command_table.h"
#include "syntax/statement.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::check {
namespace {

constexpr std::string_view kRoleLetters = ".ckqlvetrudo";

// Sets the roles of parts of the pieces, views into their text, in the
// lines they lie on. A later paint of a byte replaces an earlier one, so a
// statement's parts are painted from the general to the particular.
class Painter {
 public:
  explicit Painter(LessonRoles& lines) : lines_(lines) {}

  void paint(const Piece& piece, std::string_view part, Role role) {
    if (part.empty()) return;
    std::vector<Role>& line = line_of(piece);
    const auto begin = static_cast<std::size_t>(
        piece.place.column - 1 + (part.data() - piece.text.data()));
    for (std::size_t at = begin; at < begin + part.size() && at < line.size();
         ++at) {
      line[at] = role;
    }
  }

  // From the piece's first byte to the end of its line, bytes after a NUL
  // byte included.
  void paint_rest_of_line(const Piece& piece, Role role) {
    std::vector<Role>& line = line_of(piece);
    for (auto at = static_cast<std::size_t>(piece.place.column - 1);
         at < line.size(); ++at) {
      line[at] = role;
    }
  }

  std::vector<Role>& line_of(const Piece& piece) {
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    if (lines_.size() <= index) lines_.resize(index + 1);
    std::vector<Role>& line = lines_[index];
    line.resize(static_cast<std::size_t>(piece.line_length), Role::kNone);
    return line;
  }

 private:
  LessonRoles& lines_;
};

// One statement of the model, painted into its piece's line.
class StatementPainter {
 public:
  StatementPainter(Painter& painter, const Statement& statement)
      : painter_(painter), statement_(statement), parsed_(statement.parsed()) {}

  void paint() {
    // A statement that X runs from its own text replaces the text's role.
    if (statement_.depth > 0) part(parsed_.source, Role::kNone);
    switch (statement_.kind) {
      case syntax::Kind::kUnknown:
        part(parsed_.written, Role::kUnknown);
        return;
      case syntax::Kind::kContinuation:
        continuation();
        return;
      case syntax::Kind::kCommand:
        command();
        return;
      default:
        return;  // the model holds no other kind
    }
  }

 private:
  void part(syntax::Span span, Role role) {
    painter_.paint(*statement_.piece, parsed_.view(span), role);
  }
  void part(std::string_view view, Role role) {
    painter_.paint(*statement_.piece, view, role);
  }

  void continuation() {
    const char letter = statement_.letter;
    if (letter == 0) {
      part(parsed_.written, Role::kUnknown);  // nothing to continue: runs nothing
      return;
    }
    if (letter == 'R') {
      part(parsed_.written, Role::kRemark);
      return;
    }
    part(parsed_.view(parsed_.written).substr(0, 1), Role::kContinuation);
    if (letter == kUnknownLetter) {
      part(parsed_.text, Role::kUndecided);
      return;
    }
    operands(letter);
  }

  void command() {
    const char letter = parsed_.letter;
    if (letter == 'R') {
      part(parsed_.written, Role::kRemark);
      return;
    }
    part(parsed_.view(parsed_.written).substr(0, 1), Role::kCommand);
    if (parsed_.has_colon) {
      conditioner();
      part(syntax::span_of(parsed_.text.offset - 1u, parsed_.text.offset),
           Role::kCommand);
    }
    operands(letter);  // without a colon, over the letter too
  }

  void conditioner() {
    switch (parsed_.condition) {
      case syntax::Condition::kNone:
        return;
      case syntax::Condition::kYes:
      case syntax::Condition::kNo:
        part(parsed_.relation, Role::kConditioner);
        return;
      case syntax::Condition::kRelational:
        expression(parsed_.left);
        part(parsed_.relation, Role::kConditioner);
        expression(parsed_.right);
        return;
      case syntax::Condition::kInvalid:
        part(text::trim_leading_blanks(parsed_.view(parsed_.conditioner)),
             Role::kUnknown);
        return;
    }
  }

  // The words the run values, the operators between them, and the word
  // that stops the run; an ignored word keeps no role.
  void expression(const syntax::Expression& expression) {
    for (std::size_t i = expression.first;
         i < std::size_t{expression.first} + expression.count; ++i) {
      const syntax::Operand& operand = parsed_.operands.at[i];
      if (operand.op != 0) {
        part(syntax::span_of(operand.op_at, operand.op_at + 1u),
             Role::kExpression);
      }
      part(operand.word,
           operand.is_variable() ? Role::kReference : Role::kExpression);
    }
    part(expression.stray, Role::kUnknown);
  }

  // A word of a text read word by word: its role by its first byte.
  void words(std::string_view text, Role sigil_role, Role other_role,
             bool any_sigil) {
    std::size_t from = 0;
    for (std::string_view word = text::next_word(text, from); !word.empty();
         word = text::next_word(text, from)) {
      const bool named = any_sigil ? text::is_sigil(word.front())
                                   : word.front() == '$';
      part(word, named ? sigil_role : other_role);
    }
  }

  void typed_text() {
    const std::string_view body = parsed_.view(parsed_.body);
    part(body, Role::kText);
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (!text::is_sigil(body[i])) continue;
      const std::size_t end = text::reference_end(body, i);
      part(body.substr(i, end - i), Role::kReference);
      i = end - 1;
    }
  }

  void assignment() {
    part(parsed_.target, Role::kReference);
    part(parsed_.equals, Role::kExpression);
    if (parsed_.builds_string) {
      words(parsed_.view(parsed_.value), Role::kReference, Role::kText, false);
    } else {
      expression(parsed_.expression);
    }
  }

  // G's base and span are each a "#" variable or a number word.
  void draw() {
    part(parsed_.target, Role::kReference);
    for (const syntax::Span word : {parsed_.base, parsed_.range}) {
      const std::string_view view = parsed_.view(word);
      if (view.empty()) continue;
      part(view, view.front() == '#' ? Role::kReference : Role::kExpression);
    }
  }

  // The "*" before the name is optional here ("J:LOOP" is "J:*LOOP").
  void label() {
    part(text::trim(parsed_.view(parsed_.label)), Role::kLabel);  // as named
  }

  // X's own statement is painted over its text by the statement the model
  // holds for it, which comes after it.
  void named_or_text() {
    part(parsed_.body, parsed_.names_variable ? Role::kReference : Role::kText);
  }

  void operands(char letter) {
    switch (syntax::command_info(letter).form) {
      case syntax::OperandForm::kNone:
        return;
      case syntax::OperandForm::kTypedText:
        typed_text();
        return;
      case syntax::OperandForm::kWords:
        words(parsed_.view(parsed_.body), Role::kText, Role::kText, false);
        return;
      case syntax::OperandForm::kAnswer:
        part(parsed_.target, Role::kReference);
        return;
      case syntax::OperandForm::kAssignment:
        assignment();
        return;
      case syntax::OperandForm::kDraw:
        draw();
        return;
      case syntax::OperandForm::kLabel:
        label();
        return;
      case syntax::OperandForm::kExecuted:
      case syntax::OperandForm::kCommandLine:
        named_or_text();
        return;
      case syntax::OperandForm::kDumpLetters:
        part(parsed_.body, Role::kText);
        return;
    }
  }

  Painter& painter_;
  const Statement& statement_;
  const syntax::ParsedStatement parsed_;
};

// A label line: its "*" and its name, blanks around the name left out.
void paint_label_line(Painter& painter, const Piece& piece) {
  const syntax::LabelLine label = syntax::read_label_line(piece.text);
  if (!label.is_label) return;
  painter.paint(piece, {label.name.data() - 1, 1}, Role::kLabel);
  painter.paint(piece, text::trim(label.name), Role::kLabel);
}

}  // namespace

char role_letter(Role role) {
  return kRoleLetters[static_cast<std::size_t>(role)];
}

std::string role_letters(const std::vector<Role>& line) {
  std::string letters;
  letters.reserve(line.size());
  for (const Role role : line) letters.push_back(role_letter(role));
  return letters;
}

LessonRoles lesson_roles(const Lesson& lesson) {
  LessonRoles lines;
  Painter painter(lines);
  for (const Piece& piece : lesson.pieces()) {
    painter.line_of(piece);
    if (piece.starts_line) paint_label_line(painter, piece);
  }
  const Model model = build_model(lesson);
  for (const Statement& statement : model.statements) {
    if (!statement.piece->starts_line) continue;
    StatementPainter(painter, statement).paint();
  }
  for (const Piece& piece : lesson.pieces()) {
    if (!piece.starts_line) painter.paint_rest_of_line(piece, Role::kOverlong);
  }
  return lines;
}

}  // namespace orvane::check
