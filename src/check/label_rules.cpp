// label_rules.cpp - jumps to labels that are not defined, and labels
// defined twice.
#include <string>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#include "check/flow_graph.h"
#include "check/rules.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

// The sets compare by exact string, so label.name must already be in the normalised form that
// target_of gives; otherwise a defined label would be reported as missing. With J:LOOP and later
// U:LOOP in a lesson, jumped_to_by holds "JU" for that name.
struct Labels {
  std::unordered_set<std::string> defined;
  std::vector<std::string> names;  // in file order, for suggestions
  // For each label some J or U names: the letters that jump there.
  std::unordered_map<std::string, std::string> jumped_to_by;
};

bool jumps(char letter) { return letter == 'J' || letter == 'U'; }

std::string target_of(const Statement& statement) { return jump_target(statement); }

Labels gather_labels(const Model& model) {
  Labels labels;
  for (const LabelDefinition& label : model.labels) {
    labels.defined.insert(label.name);
    labels.names.push_back(label.name);
  }
  // A continuation carries the letter of the command it continues, so one that continues a J or U
  // is counted here as a jump too.
  for (const Statement& statement : model.statements) {
    if (!jumps(statement.letter)) continue;
    std::string& letters = labels.jumped_to_by[target_of(statement)];
    // Each letter is kept once, in order of first use, so the string never grows past two letters
    // however many jumps share the label.
    if (letters.find(statement.letter) == std::string::npos) {
      letters.push_back(statement.letter);
    }
  }
  return labels;
}

std::string suggestion(const std::string& nearest) {
  return nearest.empty() ? std::string() : "; did you mean " + quoted(nearest) + "?";
}

// Where a finding about the statement's label goes: at the label's name.
std::string_view target_text(const Statement& statement) {
  const std::string_view trimmed = text::trim(statement.text);
  // With no label name to point at, the finding falls back to the whole statement.
  return trimmed.empty() ? statement.written : trimmed;
}

std::string missing_label_message(const std::string& name, const std::string& nearest) {
  return "no label " + quoted(name) + " in this lesson (the run stops with "
         "error 9 here)" + suggestion(nearest);
}

// A continuation that some paths reach with a J or U as the last command,
// and others with another.
bool jumps_on_some_paths(const Statement& statement) {
  return statement.kind == syntax::Kind::kContinuation &&
         (statement.continues.has('J') || statement.continues.has('U')) &&
         !statement.continues.only("JU");
}

void check_target(const Statement& statement, const Labels& labels,
                  Report& report) {
  if (is_missing_its_colon(statement)) return;  // that rule names the label
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  const std::string nearest = nearest_name(name, labels.names);
  const std::string_view written = target_text(statement);
  const Place place = place_of(statement, written);
  std::optional<Replacement> fix;
  if (!nearest.empty() && !statement.held) {
    fix = replace(place, written, (written.starts_with('*') ? "*" : "") + nearest);
  }
  if (jumps_on_some_paths(statement)) {
    report.warning(place, kind::kUnknownLabel,
                   std::string("on the paths where this continuation continues a ") +
                       statement.letter + ", it goes to label " + quoted(name) +
                       ", which this lesson does not define (error 9)" +
                       suggestion(nearest),
                   std::move(fix));
    return;
  }
  report_stop(report, statement, StopsIn::kText, place, kind::kUnknownLabel,
              missing_label_message(name, nearest), std::move(fix));
}

// The label through which a J or U other than `letter` arrives at the
// continuation, and that J's or U's letter; an empty name when none does.
std::pair<std::string, char> jump_arriving(const Statement& statement,
                                           const Labels& labels) {
  for (const std::string& entry : statement.entry_labels) {
    const auto found = labels.jumped_to_by.find(entry);
    if (found == labels.jumped_to_by.end()) continue;
    for (const char letter : found->second) {
      if (letter != statement.letter && statement.continues.has(letter)) {
        return {entry, letter};
      }
    }
  }
  return {"", 0};
}

// A J or U that arrives at a label leaves its own letter as the last
// command, so a continuation right after the label continues the jump on
// the paths through it; where other paths reach it with another command,
// the run stops there only on some of them.
void check_entry(const Statement& statement, const Labels& labels,
                 Report& report) {
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  const auto [entry, letter] = jump_arriving(statement, labels);
  const std::string how =
      entry.empty() ? std::string("on the paths where this continuation continues a J or U, it")
                    : std::string("when a ") + letter + " reaches label " + quoted(entry) +
                          ", this continuation continues it and";
  report.warning(place_of(statement, statement.written), kind::kUnknownLabel,
                 how + " goes to label " + quoted(name) +
                     ", which this lesson does not define (error 9)");
}

// After an X that runs a statement from a variable, a continuation may
// continue any command, a J or U among them.
void check_unknown_command_target(const Statement& statement,
                                  const Model& model, const Labels& labels,
                                  Report& report) {
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  // Needs computed_execute to be a valid index: call this only for a statement whose letter is
  // kUnknownLetter.
  const Statement& execute = model.statements[model.computed_execute];
  // A warning, not an error, because the variable's value at run time decides whether there is a
  // jump at all.
  report.warning(place_of(statement, target_text(statement)), kind::kUnknownLabel,
                 "if the statement that the X on line " + line_of(execute) +
                     " takes from a variable is a J or U, this continuation "
                     "goes to label " + quoted(name) +
                     ", which this lesson does not define (error 9)");
}

void check_duplicates(const Model& model, Report& report) {
  if (model.duplicates.empty()) return;
  std::unordered_map<std::string, std::int64_t> first_lines;
  for (const LabelDefinition& label : model.labels) {
    // emplace leaves an existing entry alone, so the earliest line stays if a name comes up again.
    first_lines.emplace(label.name, label.piece->place.line);
  }
  for (const LabelDefinition& duplicate : model.duplicates) {
    const std::int64_t first_line = first_lines[duplicate.name];
    const Piece& piece = *duplicate.piece;
    const std::string_view line = piece.text;
    // The star is searched for in the piece's own text, not a copy, because place_in subtracts
    // pointers into it. A star at offset 2 of a piece that begins in column 1 is reported at
    // column 3.
    const std::size_t star = line.find('*');
    report.warning(Lesson::place_in(piece, line.data() + star), kind::kDuplicateLabel,
                   "label " + quoted(duplicate.name) +
                       " is defined again; jumps go to its first definition, "
                       "on line " + std::to_string(first_line));
  }
}

}  // namespace

void check_labels(const Model& model, Report& report) {
  const Labels labels = gather_labels(model);
  for (const Statement& statement : model.statements) {
    if (jumps(statement.letter)) {
      check_target(statement, labels, report);
    } else if (statement.letter == kUnknownLetter) {
      check_unknown_command_target(statement, model, labels, report);
    } else if (jumps_on_some_paths(statement)) {
      check_entry(statement, labels, report);
    }
  }
  check_duplicates(model, report);
}

}  // namespace orvane::check
