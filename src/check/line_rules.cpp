// line_rules.cpp - unknown commands, continuations without a command, long
// lines, statements without a colon, host commands.
#include <string>

#include "check/rules.h"
#include "core/program_file.h"
#include "syntax/statement.h"

namespace orvane::check {
namespace {

// "a T statement", "an S statement".
std::string statement_of(char letter) {
  const bool vowel_sound = std::string_view("AEFHILMNORSX").find(letter) !=
                           std::string_view::npos;
  std::string text = vowel_sound ? "an " : "a ";
  text.push_back(letter);
  text.append(" statement");
  return text;
}

// A piece that is not the first of its line: the run cut the line before it
// and reads it as a statement of its own.
void check_cut(const Piece& rest, Report& report) {
  syntax::Statement read;
  syntax::parse_head(rest.text, read);
  if (read.kind == syntax::Kind::kBlank) return;
  const std::string_view written = read.view(read.written);
  std::string message = "line is " + std::to_string(rest.line_length) +
                        " characters long; the run reads " +
                        std::to_string(ProgramFile::kMaxPiece) +
                        " at a time and cuts it at column " +
                        std::to_string(rest.place.column) + ", and the rest ";
  switch (read.kind) {
    case syntax::Kind::kCommand:
      message += "runs as " + statement_of(read.letter) + ": " + quoted(written);
      report.warning(rest.place, kind::kLongLine, std::move(message));
      return;
    case syntax::Kind::kContinuation:
      message += "runs as a continuation: " + quoted(written);
      break;
    case syntax::Kind::kLabel:
      message += "defines a label: " + quoted(written);
      break;
    default:
      message += "is an unknown command (error 3): " + quoted(written);
      break;
  }
  report.warning(rest.place, kind::kLongLine, std::move(message));
}

void check_unknown(const Statement& statement, Report& report) {
  if (statement.depth == 0 && !statement.piece->starts_line) return;  // a cut line
  std::string message = quoted(statement.written) +
                        " is not a statement: it begins with no command "
                        "letter, `*` or `:` (the run reports error 3";
  message += statement.depth > 0 ? " at the X)" : " and goes on)";
  report.warning(place_of(statement, statement.written), kind::kUnknownCommand,
               std::move(message));
}

void check_orphan(const Statement& statement, Report& report) {
  if (statement.depth != 0 || statement.letter != 0) return;
  if (!statement.entry_labels.empty()) return;  // a jump may bring a command
  report.warning(place_of(statement, statement.written), kind::kOrphanContinuation,
               "continuation line with no command before it to continue: "
               "the run ignores it");
}

void check_colon(const Statement& statement, Report& report) {
  if (statement.letter == 'E' || statement.letter == 'R') return;
  // The rest of a long line has its own finding, which says what it runs as.
  if (!statement.piece->starts_line) return;
  if (statement.parsed().has_colon) return;
  std::string fixed(statement.written.substr(0, 1));
  fixed.push_back(':');
  fixed.append(text::trim_leading_blanks(statement.written.substr(1)));
  const Place place = place_of(statement, statement.written);
  report.warning(place, kind::kMissingColon,
                 "statement has no colon, so its text is the whole statement " +
                     quoted(statement.written) + "; write " + quoted(fixed),
                 replace(place, statement.written, fixed));
}

// A host command that X runs from a variable is reported where the
// variable is set, and names the X.
void check_shell(const Model& model, const Statement& statement, Report& report) {
  std::string message = "the lesson runs a host command here: ";
  if (statement.held) {
    std::size_t x = statement.parent;
    while (model.statements[x].parent != kNone) x = model.statements[x].parent;
    message = "the X on line " + line_of(model.statements[x]) +
              " runs a host command that this sets: ";
  }
  report.warning(place_of(statement, statement.written), kind::kShellCommand,
                 message + quoted(statement.written));
}

}  // namespace

void check_lines(const Lesson& lesson, const Model& model, Report& report) {
  for (const Piece& piece : lesson.pieces()) {
    if (!piece.starts_line) check_cut(piece, report);
  }
  for (const Statement& statement : model.statements) {
    switch (statement.kind) {
      case syntax::Kind::kUnknown:
        check_unknown(statement, report);
        break;
      case syntax::Kind::kContinuation:
        check_orphan(statement, report);
        break;
      default:
        check_colon(statement, report);
        break;
    }
    if (statement.letter == 'S') check_shell(model, statement, report);
  }
}

}  // namespace orvane::check
