// lesson_colours.cpp - what the page's editor colours in a lesson.
#include "web/lesson_colours.h"

#include <string_view>

#include "commands/operands.h"
#include "interpreter/dispatch.h"
#include "run/statement.h"
#include "expr/condition.h"
#include "expr/arithmetic.h"
#include "expr/tokenizer.h"
#include "symbols/labels.h"
#include "text/number.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::web {
namespace {

// Adds spans for views into one piece's text.
class Painter {
 public:
  Painter(const check::Piece& piece, std::vector<ColouredSpan>& spans)
      : piece_(piece), spans_(spans) {}

  void paint(std::string_view part, Colour colour) {
    if (part.empty()) return;
    spans_.push_back({check::Lesson::place_in(piece_, part.data()),
                      static_cast<std::int64_t>(part.size()), colour});
  }

 private:
  const check::Piece& piece_;
  std::vector<ColouredSpan>& spans_;
};

bool is_number_word(std::string_view word) {
  return !word.empty() && text::is_digit(word.front());
}

// An expression's words as the evaluator meets them.
void paint_expression(Painter& painter, std::string_view expression) {
  expr::Tokenizer words(expression);
  for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
    if (word.front() == '#') {
      painter.paint(word, Colour::kVariable);
    } else if (is_number_word(word)) {
      painter.paint(word, Colour::kNumber);
    } else if (expr::is_arithmetic_operator(word.front())) {
      painter.paint(word, Colour::kOperator);
    }
  }
}

void paint_conditioner(Painter& painter, std::string_view conditioner) {
  using Kind = expr::ConditionerForm::Kind;
  const expr::ConditionerForm form = expr::read_conditioner(conditioner);
  switch (form.kind) {
    case Kind::kYes:
    case Kind::kNo:
      painter.paint(conditioner.substr(form.at, 1), Colour::kConditioner);
      return;
    case Kind::kRelational:
      paint_expression(painter, conditioner.substr(0, form.at));
      painter.paint(conditioner.substr(form.at, form.length), Colour::kConditioner);
      paint_expression(painter, conditioner.substr(form.at + form.length));
      return;
    case Kind::kNoOperator:
      paint_expression(painter, conditioner);
      return;
  }
}

// Text that T, Y and N type: each reference runs to the next blank.
void paint_references(Painter& painter, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!text::is_sigil(text[i])) continue;
    const std::size_t end = text::reference_end(text, i);
    painter.paint(text.substr(i, end - i), Colour::kVariable);
    i = end - 1;
  }
}

// C: the target, then the value as a built string's words or as an
// expression.
void paint_assignment(Painter& painter, std::string_view text) {
  const commands::Assignment assignment = commands::read_assignment(text);
  painter.paint(assignment.target, Colour::kVariable);
  if (!assignment.builds_string) {
    paint_expression(painter, assignment.value);
    return;
  }
  std::size_t from = 0;
  for (std::string_view word = text::next_word(assignment.value, from);
       !word.empty(); word = text::next_word(assignment.value, from)) {
    if (word.front() == '$') painter.paint(word, Colour::kVariable);
  }
}

void paint_draw(Painter& painter, std::string_view text) {
  const commands::Draw draw = commands::read_draw(text);
  painter.paint(draw.target, Colour::kVariable);
  paint_expression(painter, draw.base);
  paint_expression(painter, draw.span);
}

// X and S take a "$" text whole as one variable's name.
void paint_resolved(Painter& painter, std::string_view text) {
  const std::string_view trimmed = text::trim(text);
  if (!trimmed.empty() && trimmed.front() == '$') {
    painter.paint(trimmed, Colour::kVariable);
  }
}

void paint_text(Painter& painter, char letter, std::string_view text) {
  switch (letter) {
    case 'T': case 'Y': case 'N':
      paint_references(painter, text);
      return;
    case 'J': case 'U':
      painter.paint(symbols::label_named_by(text), Colour::kLabel);
      return;
    case 'C':
      paint_assignment(painter, text);
      return;
    case 'G':
      paint_draw(painter, text);
      return;
    case 'A': {
      const std::string_view name = text::trim(text);
      painter.paint(name, Colour::kVariable);
      return;
    }
    case 'X': case 'S':
      paint_resolved(painter, text);
      return;
    case 'R':
      painter.paint(text, Colour::kRemark);
      return;
    default:
      return;  // M's words and D's letters are plain text
  }
}

// A command: the letter, the conditioner, the colon, the text. Without a
// colon the whole statement is the command's text, letter and all, which
// is hardly what its author meant (the checker says so): only the letter
// is coloured then.
void paint_command(Painter& painter, char letter, std::string_view statement) {
  const Colour letter_colour = letter == 'R' ? Colour::kRemark : Colour::kCommand;
  painter.paint(statement.substr(0, 1), letter_colour);
  const SplitStatement parts = split(statement);
  if (parts.text.data() == statement.data()) return;  // no colon
  paint_conditioner(painter, parts.conditioner);
  painter.paint(std::string_view(parts.text.data() - 1, 1), letter_colour);
  paint_text(painter, letter, parts.text);
}

}  // namespace

std::vector<ColouredSpan> colour_lesson(const check::Lesson& lesson) {
  std::vector<ColouredSpan> spans;
  char last = 0;  // the letter a continuation line goes on with
  for (const check::Piece& piece : lesson.pieces()) {
    Painter painter(piece, spans);
    const Classified read = classify(piece.text);
    switch (read.kind) {
      case StatementKind::kBlank:
        break;
      case StatementKind::kLabel:
        painter.paint(text::trim(read.statement), Colour::kLabel);
        break;
      case StatementKind::kUnknown:
        painter.paint(read.statement, Colour::kUnknown);
        break;
      case StatementKind::kContinuation:
        painter.paint(read.statement.substr(0, 1), Colour::kContinuation);
        paint_text(painter, last, read.statement.substr(1));
        break;
      case StatementKind::kCommand:
        last = read.letter;
        paint_command(painter, read.letter, read.statement);
        break;
    }
  }
  return spans;
}

}  // namespace orvane::web
