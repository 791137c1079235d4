// checker.cpp - finds the traps in a lesson without running it.
#include "check/checker.h"

#include "check/lesson.h"
#include "check/model.h"
#include "check/report.h"
#include "check/rules.h"

namespace orvane::check {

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
