// checker.cpp - finds the traps in a lesson without running it.
#include "check/checker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "check/continued_commands.h"
#include "check/findings_output.h"
#include "check/fix.h"
#include "check/held_statements.h"
#include "check/kinds.h"
#include "check/lesson.h"
#include "check/model.h"
#include "check/report.h"
#include "check/rules.h"
#include "check/silencing.h"

namespace orvane::check {
namespace {

// Checks lessons for traps, narrows the findings to those asked for and can write fixes back. For
// each name check_lessons finds the file, applies fixes first if told to, and then checks the file
// afresh, so what it prints describes the lesson as it now stands. check_file is the chain behind
// both steps: it reads the lesson, builds a model, draws facts from it, lets the rules fill one
// report and passes the sorted findings through select.
bool kind_is_on(std::string_view name, const CheckOptions& options) {
  const auto named = [&](const std::vector<std::string>& kinds) {
    return std::find(kinds.begin(), kinds.end(), name) != kinds.end();
  };
  // Tested first, so a kind that is both disabled and enabled stays off. Below, a name that
  // find_kind does not know is on only when it was enabled by name.
  if (named(options.disabled)) return false;
  const KindInfo* info = find_kind(name);
  return (info != nullptr && info->on_by_default) || named(options.enabled);
}

void select(const Lesson& lesson, const CheckOptions& options,
            std::vector<Finding>& findings) {
  // Hiding warnings drops whatever is not an error, even of a kind enabled by name.
  std::erase_if(findings, [&](const Finding& finding) {
    if (options.warnings == cli::WarningsAs::kHidden &&
        finding.severity != Severity::kError) {
      return true;
    }
    return !kind_is_on(finding.kind, options);
  });
  if (options.obey_remarks) drop_silenced(lesson, findings);
}

std::optional<std::string> read_bytes(const std::string& path) {
  // Binary, so that the line ends reach apply_fixes and write_back as they stand in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

// Writes `bytes` beside `path` and puts them in its place, so that the
// lesson is never left half written.
bool write_back(const std::string& path, const std::string& bytes) {
  // In the lesson's own folder, since a rename cannot move a file to another file system.
  const std::string temporary = path + ".orvane-fix";
  {
    // The inner block closes the stream, which writes out its buffer, before the file is renamed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code error;
  // After the rename the lesson is the new file, so the old one's permissions are copied to it
  // beforehand.
  const auto permissions = std::filesystem::status(path, error).permissions();
  if (!error) std::filesystem::permissions(temporary, permissions, error);
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

// Applies the fixes of the lesson at `path`; false when it cannot be
// written back.
bool fix_lesson(const std::string& path, const CheckOptions& options) {
  // These findings have been through select, so a disabled, hidden or silenced one is not fixed
  // either.
  const std::optional<std::vector<Finding>> findings = check_file(path, options);
  std::optional<std::string> bytes = read_bytes(path);
  if (!findings || !bytes) return false;
  // Nothing to fix is a success, and the file is left untouched.
  if (apply_fixes(*bytes, *findings) == 0) return true;
  return write_back(path, *bytes);
}

}  // namespace

std::optional<std::vector<Finding>> check_file(const std::string& path,
                                               const CheckOptions& options) {
  const std::optional<Lesson> lesson = Lesson::read(path);
  if (!lesson) return std::nullopt;
  const HeldStatements held = gather_held_statements(*lesson);
  Model model = build_model(*lesson, &held);
  // Comes before gather_facts and the rules, which all read the model.
  settle_continuations(model);
  const Facts facts = gather_facts(model);
  Report report;
  check_lines(*lesson, model, report);
  check_labels(model, report);
  check_names(model, facts, report);
  check_expressions(model, facts, report);
  check_flow(model, facts, report);
  // Reports into the same list before select runs, so the findings about remarks can be switched
  // off by kind like the others.
  check_silencing_remarks(*lesson, report);
  std::vector<Finding> findings = report.take_sorted();
  select(*lesson, options, findings);
  return findings;
}

int check_lessons(std::span<const std::string> names, const CheckOptions& options,
                  std::ostream& out, std::ostream& err) {
  int status = 0;
  FindingCounts counts;
  for (const std::string& name : names) {
    std::string path = name;
    // A name that cannot be read as given is tried with the ending: "intro" becomes "intro.p".
    if (!Lesson::read(path)) path += ".p";
    // An unreadable lesson skips the fixing and falls through to the "cannot open" message below,
    // which shows the name as it was given.
    if (options.fix && Lesson::read(path) && !fix_lesson(path, options)) {
      err << "orvane: cannot write " << path << '\n';
      status = 2;
      continue;
    }
    const std::optional<std::vector<Finding>> findings = check_file(path, options);
    const std::optional<std::string> source = read_bytes(path);
    if (!findings || !source) {
      err << "orvane: cannot open " << name << '\n';
      status = 2;
      continue;
    }
    print_findings(path, *source, *findings, options, out, counts);
    // Findings raise the status from 0 to 1 but never replace a 2, so one failed lesson decides
    // the result whatever follows it.
    if (!findings->empty() && status == 0) status = 1;
  }
  // The count goes to `err`, apart from the findings in `out`.
  if (counts.total() != 0) err << count_line(counts) << '\n';
  return status;
}

std::string format_finding(std::string_view file, const Finding& finding) {
  std::string line(file);
  line += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column);
  line += ": ";
  line += severity_name(finding.severity);
  line += ": ";
  line += finding.message;
  line += " [";
  line += finding.kind;
  line += ']';
  return line;
}

}  // namespace orvane::check
