// label_rules.cpp - jumps to labels that are not defined, and labels
// defined twice.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "check/flow_graph.h"
#include "check/rules.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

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
  for (const Statement& statement : model.statements) {
    if (!jumps(statement.letter)) continue;
    std::string& letters = labels.jumped_to_by[target_of(statement)];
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
  return trimmed.empty() ? statement.written : trimmed;
}

void check_target(const Statement& statement, const Labels& labels,
                  Report& report) {
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  const std::string nearest = nearest_name(name, labels.names);
  const std::string_view written = target_text(statement);
  const Place place = place_of(statement, written);
  std::optional<Replacement> fix;
  if (!nearest.empty() && !statement.held) {
    fix = replace(place, written, (written.starts_with('*') ? "*" : "") + nearest);
  }
  report_stop(report, statement, StopsIn::kText, place, kind::kUnknownLabel,
               "no label " + quoted(name) + " in this lesson (the run stops "
               "with error 9 here)" + suggestion(nearest), std::move(fix));
}

// A J or U that arrives at a label leaves its own letter as the last
// command, so a continuation right after the label continues the jump.
void check_entry(const Statement& statement, const Labels& labels,
                 Report& report) {
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  for (const std::string& entry : statement.entry_labels) {
    const auto found = labels.jumped_to_by.find(entry);
    if (found == labels.jumped_to_by.end()) continue;
    for (const char letter : found->second) {
      if (letter == statement.letter) continue;  // reported as itself
      report_stop(report, statement, StopsIn::kText,
                  place_of(statement, statement.written), kind::kUnknownLabel,
                   std::string("when a ") + letter + " reaches label " +
                       quoted(entry) + ", this continuation continues it and "
                       "goes to label " + quoted(name) +
                       ", which this lesson does not define (error 9)");
      return;
    }
  }
}

// After an X that runs a statement from a variable, a continuation may
// continue any command, a J or U among them.
void check_unknown_command_target(const Statement& statement,
                                  const Model& model, const Labels& labels,
                                  Report& report) {
  const std::string name = target_of(statement);
  if (labels.defined.contains(name)) return;
  const Statement& execute = model.statements[model.computed_execute];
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
    first_lines.emplace(label.name, label.piece->place.line);
  }
  for (const LabelDefinition& duplicate : model.duplicates) {
    const std::int64_t first_line = first_lines[duplicate.name];
    const Piece& piece = *duplicate.piece;
    const std::string_view line = piece.text;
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
    } else if (!statement.entry_labels.empty()) {
      check_entry(statement, labels, report);
    }
  }
  check_duplicates(model, report);
}

}  // namespace orvane::check
