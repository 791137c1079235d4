// line_rules.cpp - unknown commands, continuations without a command, long
// lines, statements without a colon, host commands.
#include <algorithm>
#include <string>

#include "check/flow_graph.h"
#include "check/rules.h"
#include "core/program_file.h"
#include "syntax/command_table.h"
#include "syntax/statement.h"

namespace orvane::check {
namespace {

// "a T statement", "an S statement".
std::string statement_of(char letter) {
  // The letters whose spoken names begin with a vowel sound, so "an F" but "a U".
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
  syntax::ParsedStatement read;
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

// Where the colon belongs in a statement written without one: after the
// conditioner when one follows the letter at once (Y or N and a blank, or
// a bracketed condition), else right after the letter.
std::size_t colon_position(std::string_view written) {
  if (written.size() < 2) return written.size();
  const char next = text::to_upper(written[1]);
  if (next == 'Y' || next == 'N') {
    const bool alone = written.size() == 2 || written[2] == ' ' || written[2] == '\t';
    return alone ? 2 : 1;
  }
  if (next == '(') {
    const std::size_t close = written.find(')', 2);
    return close == std::string_view::npos ? 1 : close + 1;
  }
  return 1;
}

std::string with_colon(std::string_view written) {
  const std::size_t at = colon_position(written);
  std::string fixed(written.substr(0, at));
  fixed.push_back(':');
  fixed.append(text::trim_leading_blanks(written.substr(at)));
  return fixed;
}

bool defines_label(const Model& model, const std::string& name) {
  return std::any_of(model.labels.begin(), model.labels.end(),
                     [&](const LabelDefinition& label) { return label.name == name; });
}

// One finding for the mistake: a J or U without a colon looks for a label
// named by its whole statement, and the run stops there when it is
// missing.
void check_colon(const Model& model, const Statement& statement, Report& report) {
  if (!is_missing_its_colon(statement)) return;
  const std::string fixed = with_colon(statement.written);
  const Place place = place_of(statement, statement.written);
  // The fix puts the colon in place of the blanks where it belongs (or
  // inserts it), and leaves the rest of the line to other fixes.
  const std::string_view after = statement.written.substr(colon_position(statement.written));
  const std::string_view blanks =
      after.substr(0, after.size() - text::trim_leading_blanks(after).size());
  const Replacement fix = replace(place_of(statement, blanks), blanks, ":");
  std::string message = "statement has no colon, so its text is the whole statement " +
                        quoted(statement.written);
  const bool jumps = syntax::command_info(statement.letter).form == syntax::OperandForm::kLabel;
  if (jumps && !defines_label(model, jump_target(statement))) {
    report_stop(report, statement, StopsIn::kText, place, kind::kMissingColon,
                message + ", and no label of this lesson is named so (the run "
                "stops with error 9 here); write " + quoted(fixed),
                fix);
    return;
  }
  report.warning(place, kind::kMissingColon, message + "; write " + quoted(fixed), fix);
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

bool is_missing_its_colon(const Statement& statement) {
  if (statement.kind != syntax::Kind::kCommand) return false;
  // E and R do not read their text, so a colon changes nothing for them.
  if (syntax::command_info(statement.letter).form == syntax::OperandForm::kNone) return false;
  // The rest of a long line has its own finding, which says what it runs as.
  if (!statement.piece->starts_line) return false;
  return !statement.parsed().has_colon;
}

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
        check_colon(model, statement, report);
        break;
    }
    if (statement.letter == 'S') check_shell(model, statement, report);
  }
}

}  // namespace orvane::check
