// checker.cpp - finds the traps in a lesson without running it.
#include "check/checker.h"

#include "check/lesson.h"
#include "check/model.h"
#include "check/report.h"
#include "check/rules.h"

namespace orvane::check {

// Reads a lesson into a model, gathers facts about the whole of it, and lets four groups of rules
// add findings to one report, which is handed back sorted. Facts come before the rules because
// names and expressions are judged against the entire lesson. The command line's loop and its
// output format are built on that result.
std::optional<std::vector<Finding>> check_file(const std::string& path) {
  const std::optional<Lesson> lesson = Lesson::read(path);
  if (!lesson) return std::nullopt;
  const Model model = build_model(*lesson);
  const Facts facts = gather_facts(model);
  Report report;
  check_lines(*lesson, model, report);
  check_labels(model, report);
  check_names(model, facts, report);
  check_expressions(model, facts, report);
  return report.take_sorted();
}

int check_lessons(std::span<const std::string> names, std::ostream& out,
                  std::ostream& err) {
  int status = 0;
  for (const std::string& name : names) {
    std::string path = name;
    std::optional<std::vector<Finding>> findings = check_file(path);
    // A lesson that opens with no findings gives an empty vector, not nullopt, so it is not
    // retried with ".p".
    if (!findings) {
      path += ".p";
      findings = check_file(path);
    }
    if (!findings) {
      err << "orvane: cannot open " << name << '\n';
      status = 2;
      continue;
    }
    for (const Finding& finding : *findings) {
      out << format_finding(path, finding) << '\n';
    }
    // Findings raise the status only from 0, so a 2 from an earlier lesson stays.
    if (!findings->empty() && status == 0) status = 1;
  }
  return status;
}

std::string format_finding(std::string_view file, const Finding& finding) {
  std::string line(file);
  line += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column);
  line += finding.severity == Severity::kError ? ": error: " : ": warning: ";
  line += finding.message;
  line += " [";
  line += finding.kind;
  line += ']';
  return line;
}

}  // namespace orvane::check
