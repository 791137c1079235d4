// rules.h - the checker's rules, each a pass over the model of a lesson.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "check/kinds.h"
#include "check/model.h"
#include "check/report.h"

namespace orvane::check {

// What the lesson as a whole sets: every name a statement of it can set
// (normalised).
struct Facts {
  std::unordered_set<std::string> set_names;

  bool sets(const std::string& name) const { return set_names.contains(name); }
};

Facts gather_facts(const Model& model);

// Unknown commands, continuations without a command, lines longer than a
// piece, statements without a colon, host commands.
void check_lines(const Lesson& lesson, const Model& model, Report& report);

// Whether the statement is written without a colon where it needs one: the
// line rules report it once, and for a J or U name the label it then
// looks for, so the label rules leave it.
bool is_missing_its_colon(const Statement& statement);

// Jumps to labels that are not defined, labels defined twice.
void check_labels(const Model& model, Report& report);

// References whose names hold what their authors did not mean, and G's
// bounds that are not numbers.
void check_names(const Model& model, const Facts& facts, Report& report);

// Variables read before anything sets them, M before any answer, Y and N
// before any M, statements that no path reaches, labels nothing jumps to.
void check_flow(const Model& model, const Facts& facts, Report& report);

// Expressions and conditioners that the run reads otherwise than they look.
void check_expressions(const Model& model, const Facts& facts, Report& report);

// Shared by the rules: a reference whose name holds punctuation or is a
// lone sigil, unless the lesson sets a variable of just that name.
void check_reference_form(const Statement& statement, std::string_view reference,
                          const Facts& facts, Report& report);

// The defined name nearest to `name`, when one is near enough to suggest;
// empty otherwise.
std::string nearest_name(std::string_view name,
                         const std::vector<std::string>& candidates);

// Where in a statement a mistake stops the run: what may skip it there.
enum class StopsIn {
  kConditioner,  // an X above it
  kGate,         // that, or its own conditioner (Y's and N's look at M)
  kText,         // those, or being a Y or N after the other outcome of M
};

// A mistake that stops the run: an error, whose message says "(the run
// stops with ...)"; where the statement may be skipped, the run stops only
// when it runs: a warning that says so.
void report_stop(Report& report, const Statement& statement, StopsIn where,
                 Place place, std::string_view kind, std::string message,
                 std::optional<Replacement> fix = std::nullopt);

// The line of a piece, for messages that point to another statement.
inline std::string line_of(const Statement& statement) {
  return std::to_string(statement.piece->place.line);
}

}  // namespace orvane::check
