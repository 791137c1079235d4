// hover.cpp - what the thing under the cursor is, in the dialect's terms.
#include "lsp/hover.h"

#include <string>

#include "symbols/reserved_names.h"
#include "syntax/command_table.h"
#include "syntax/statement.h"
#include "text/letter_case.h"

namespace orvane::lsp {
namespace {

// Wraps the text in backticks, so that the markdown shows names and conditioners literally.
std::string code(std::string_view text) {
  std::string out(1, '`');
  out.append(text);
  out.push_back('`');
  return out;
}

// "lines 3, 7 and 9"
std::string lines_list(const std::vector<std::int64_t>& lines) {
  // Callers pass at least one line; an empty list would give just "lines ". The last number is
  // joined by "and", those between by commas.
  std::string out = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += i + 1 == lines.size() ? " and " : ", ";
    out += std::to_string(lines[i]);
  }
  return out;
}

// What the conditioner of a statement adds to its meaning.
std::string when(const syntax::Statement& read) {
  // Each text continues the command's meaning, so it brings its own comma or semicolon and leaves
  // the full stop to the caller.
  switch (read.condition) {
    case syntax::Condition::kNone: return "";
    case syntax::Condition::kYes: return ", when the last M matched";
    case syntax::Condition::kNo: return ", when the last M did not match";
    case syntax::Condition::kRelational:
      return ", when " + code(read.view(read.conditioner)) + " holds";
    case syntax::Condition::kInvalid:
      return "; its conditioner " + code(read.view(read.conditioner)) +
             " is neither Y, N nor a comparison, and stops the run";
  }
  return "";
}

std::string describe_statement(const StatementSite& site) {
  // A continuation line is described from the letter its site carries and is never parsed for a
  // command of its own. Letter 0 in the table's entry means that there is no such command.
  if (site.continuation) {
    const syntax::CommandInfo& command = syntax::command_info(site.letter);
    if (command.letter == 0) return "A continuation line with no command before it to continue.";
    return std::string("Continues the ") + site.letter + " before it: " +
           std::string(command.meaning) + ".";
  }
  syntax::ParsedStatement read;
  syntax::parse_head(site.written, read);
  const syntax::CommandInfo& command = syntax::command_info(site.letter);
  if (read.kind != syntax::Kind::kCommand || command.letter == 0) {
    return code(site.written.substr(0, 1)) + " names no command: the run ignores the line.";
  }
  // The conditioner is parsed only for commands whose table entry has a gate; the head alone is
  // enough for the others.
  if (command.gate != syntax::Gate::kNone) syntax::parse_conditioner(read);
  std::string meaning(command.meaning);
  // T with Y or N does just what Y or N does, which says it best.
  if (command.letter == 'T' && (read.condition == syntax::Condition::kYes ||
                                read.condition == syntax::Condition::kNo)) {
    meaning = syntax::command_info(read.condition == syntax::Condition::kYes ? 'Y' : 'N').meaning;
  } else {
    meaning += when(read);
  }
  // The site's columns bound the head of the statement, the same stretch that hover() marks as its
  // range. A site from column 3 to 6 shows at most 3 bytes of the statement as written.
  const auto head_length = static_cast<std::size_t>(site.end_column - site.column);
  const std::string written(read.view(read.written).substr(0, head_length));
  return "**" + written + "** " + meaning + ".";
}

std::string describe_label(const Occurrence& label, const LessonIndex& index) {
  std::vector<std::int64_t> jumps;
  std::vector<std::int64_t> calls;
  // Sorts the uses by letter: U counts as a call, any other as a jump. Definitions are passed
  // over, so a label that is only defined ends with both lists empty.
  for (const Occurrence* use : index.of(NameKind::kLabel, label.name)) {
    if (use->defines) continue;
    (use->letter == 'U' ? calls : jumps).push_back(use->line);
  }
  std::string out = "Label " + code(label.name);
  // A repeated definition is never the target of a jump, so the uses gathered above are not listed
  // for it; the reader is sent to the first one instead.
  if (label.duplicate) {
    const Occurrence* first = index.definition(label.name);
    return out + ", defined again: J and U go to the first, on line " +
           std::to_string(first->line) + ".";
  }
  if (jumps.empty() && calls.empty()) return out + ": no J or U names it.";
  out += ":";
  if (!jumps.empty()) out += " J jumps here from " + lines_list(jumps) + ".";
  if (!calls.empty()) out += " U calls it as a subroutine from " + lines_list(calls) + ".";
  return out;
}

std::string describe_jump(const Occurrence& use, const LessonIndex& index) {
  const Occurrence* label = index.definition(use.name);
  const std::string verb = use.letter == 'U' ? "Calls the subroutine at label " : "Jumps to label ";
  // The name may have no definition, so this test must come before the label's line is read.
  if (label == nullptr) {
    return "No label " + code(use.name) + " in this lesson: the run stops with error 9 here.";
  }
  return verb + code(use.name) + ", on line " + std::to_string(label->line) + ".";
}

std::string describe_variable(const Occurrence& variable, const LessonIndex& index) {
  std::string out = "Variable " + code(variable.name);
  // These two names are set by the run at every M, so they are answered before the search for
  // setters, which could otherwise claim that nothing sets them.
  if (variable.name == symbols::kMatched || variable.name == symbols::kWhich) {
    return out + (variable.name == symbols::kMatched
                      ? ": 1 when the last M matched, else 0; set by every M."
                      : ": the number of the word that the last M matched, else 0; set by every M.");
  }
  std::vector<std::string> setters;
  for (const Setter& setter : index.setters()) {
    if (setter.name != variable.name) continue;
    setters.push_back(std::string(1, setter.letter) + " on line " + std::to_string(setter.line));
  }
  if (setters.empty()) {
    return out + ": no statement of the lesson sets it, so reading it stops the run with error 6.";
  }
  out += ": set by ";
  // At most ten setters are spelled out. With exactly 10, "and" stands before the tenth; with 12,
  // the ten are joined by commas and " and 2 more" closes the list.
  for (std::size_t i = 0; i < setters.size() && i < 10; ++i) {
    if (i > 0) out += i + 1 == setters.size() ? " and " : ", ";
    out += setters[i];
  }
  if (setters.size() > 10) out += " and " + std::to_string(setters.size() - 10) + " more";
  return out + ".";
}

Json markdown(const std::string& text, const Range& range) {
  return {{"contents", {{"kind", "markdown"}, {"value", text}}}, {"range", to_json(range)}};
}

}  // namespace

Json hover(const Document& document, Analysis& analysis, const Json& params) {
  // The index counts as the checker does, so the cursor is translated first. There is no place
  // when its line is past the last one, and the answer is then null, as it is without an index.
  const std::optional<CheckerPlace> place = document.place_of(position_in(params.at("position")));
  const LessonIndex* index = analysis.index();
  if (!place || index == nullptr) return nullptr;
  // A name under the cursor is tried before the statement around it, as it is the narrower thing.
  // The order inside matters too: variables are sorted out first, so defines then only separates a
  // label's own line from a J or U that names it.
  if (const Occurrence* here = index->at(place->line, place->column)) {
    const Range range = document.range_of(here->line, here->column, here->end_column);
    if (here->kind == NameKind::kVariable) return markdown(describe_variable(*here, *index), range);
    if (here->defines) return markdown(describe_label(*here, *index), range);
    return markdown(describe_jump(*here, *index), range);
  }
  const StatementSite* site = index->statement_at(place->line, place->column);
  // Only the head of a statement has a hover text. The end column is exclusive: for a head in
  // columns 1 to 3, column 2 answers and column 3 gives null.
  if (site == nullptr || place->column >= site->end_column) return nullptr;
  return markdown(describe_statement(*site),
                  document.range_of(site->line, site->column, site->end_column));
}

}  // namespace orvane::lsp
