// statement_effects.cpp - what one statement reads and sets.
#include "check/statement_effects.h"

#include "check/flow_graph.h"
#include "symbols/reserved_names.h"
#include "text/letter_case.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::check {
namespace {

void read(Effects& effects, std::string_view written, ReadFor purpose,
          bool certain = true) {
  Read& added = effects.reads.emplace_back();
  text::normalise_name(written, added.name);
  added.written = written;
  added.purpose = purpose;
  added.certain = certain;
}

// Takes a name in its stored form and does not normalise it, because upper-casing would change
// kLineAnswered. The view `at` says where to report and need not spell the name.
void read_named(Effects& effects, std::string_view name, std::string_view at,
                ReadFor purpose, bool certain = true) {
  Read& added = effects.reads.emplace_back();
  added.name = name;
  added.written = at;
  added.purpose = purpose;
  added.certain = certain;
}

// Before any A has read a line, M compares the variable of the empty name,
// which "C:=5" sets, or an A whose name is white space other than blanks.
void set(Effects& effects, std::string_view written) {
  text::normalise_name(written, effects.sets.emplace_back());
  // The empty name stays in the list and the marker is added beside it, so a later M finds its
  // answer set.
  if (effects.sets.back().empty()) effects.sets.emplace_back(kLineAnswered);
}

// Reads are added from left to right as the operands stand; constants add nothing.
void read_expression(const syntax::Statement& parsed,
                     const syntax::Expression& expression, Effects& effects,
                     StopsIn where = StopsIn::kText) {
  for (std::size_t i = 0; i < expression.count; ++i) {
    const syntax::Operand& operand = parsed.operands.at[expression.first + i];
    if (!operand.is_variable()) continue;
    read(effects, parsed.view(operand.word), ReadFor::kValue);
    // read() leaves the default kText, so the place is corrected on the entry it has just added.
    effects.reads.back().where = where;
  }
}

// Every reference of a typed text, as the run finds them.
void read_references(std::string_view text, Effects& effects, bool certain) {
  text = text::trim_leading_blanks(text);
  for (std::size_t i = 0; i < text.size();) {
    if (!text::is_sigil(text[i])) {
      ++i;
      continue;
    }
    const std::size_t end = text::reference_end(text, i);
    read(effects, text.substr(i, end - i), ReadFor::kValue, certain);
    // Scanning goes on behind the reference, so a sigil inside its name does not start a second
    // one.
    i = end;
  }
}

void read_conditioner(const Statement& statement, Effects& effects) {
  const syntax::Statement& parsed = statement.parsed();
  switch (parsed.condition) {
    case syntax::Condition::kYes:
    case syntax::Condition::kNo:
      // Y and N as conditioners write no variable name, so the finding is placed at the letter
      // itself.
      read_named(effects, symbols::kMatched, parsed.view(parsed.relation),
                 ReadFor::kMatch);
      effects.reads.back().where = StopsIn::kConditioner;
      break;
    case syntax::Condition::kRelational:
      // Marked kConditioner because the statement's own conditioner cannot skip its own reading:
      // report_stop then leaves that conditioner out when it chooses between error and warning.
      read_expression(parsed, parsed.left, effects, StopsIn::kConditioner);
      read_expression(parsed, parsed.right, effects, StopsIn::kConditioner);
      break;
    default:
      break;
  }
}

// Words that do not begin with `sigil` are passed over: with '$', a word "#N" adds no read.
// next_word moves `from` on, and an empty word ends the loop.
void read_words(std::string_view words, char sigil, Effects& effects) {
  std::size_t from = 0;
  for (std::string_view word = text::next_word(words, from); !word.empty();
       word = text::next_word(words, from)) {
    if (word.front() == sigil) read(effects, word, ReadFor::kValue);
  }
}

void command_effects(const Statement& statement, Effects& effects) {
  const syntax::Statement& parsed = statement.parsed();
  switch (statement.letter) {
    case 'Y':
    case 'N':
      read_named(effects, symbols::kMatched, statement.written, ReadFor::kMatch);
      // The look at M's outcome happens whichever way it went, while the text is used after one
      // outcome only. A plain Y that nothing else may skip thus gets an error for the first and a
      // warning for a mistake in its text.
      effects.reads.back().where = StopsIn::kGate;
      [[fallthrough]];
    case 'T':
      read_references(statement.text, effects, true);
      break;
    case 'A':
      set(effects, parsed.target_name());
      // The marker is what M's read below looks for; an A that reads no line does not add it here.
      if (parsed.reads_line) effects.sets.emplace_back(kLineAnswered);
      break;
    case 'M':
      // M names no variable, so the whole statement serves as the place of the finding.
      read_named(effects, kLineAnswered, statement.written, ReadFor::kAnswer);
      effects.sets.emplace_back(symbols::kMatched);
      effects.sets.emplace_back(symbols::kWhich);
      break;
    case 'C':
      if (parsed.builds_string) {
        read_words(parsed.view(parsed.value), '$', effects);
      } else {
        read_expression(parsed, parsed.expression, effects);
      }
      set(effects, parsed.view(parsed.target));
      break;
    case 'G':
      read_words(parsed.view(parsed.base), '#', effects);
      read_words(parsed.view(parsed.range), '#', effects);
      set(effects, parsed.view(parsed.target));
      break;
    case 'X':
    case 'S':
      if (parsed.names_variable) read(effects, parsed.view(parsed.body), ReadFor::kValue);
      // An X whose statement is not known before the run may set any variable; an S is not counted
      // as setting one.
      effects.sets_anything = statement.letter == 'X' && !statement.runs_known;
      break;
    case kUnknownLetter:  // any command: a Y or N among them
      // Both kinds of read are marked uncertain, since the command may turn out to be one that
      // makes neither.
      read_named(effects, symbols::kMatched, statement.written, ReadFor::kMatch, false);
      read_references(statement.text, effects, false);
      effects.sets_anything = true;
      break;
    default:
      break;
  }
}

}  // namespace

void effects_of(const Statement& statement, Effects& effects) {
  // The caller may pass the same object for one statement after another, so whatever the last one
  // left is emptied first.
  effects.reads.clear();
  effects.sets.clear();
  effects.sets_anything = false;
  effects.sets_surely = !is_conditioned(statement);
  if (statement.kind == syntax::Kind::kUnknown) return;
  // The conditioner comes first because the reads are kept in the order of the run, which tests it
  // before the command.
  if (is_conditioned(statement)) read_conditioner(statement, effects);
  command_effects(statement, effects);
}

}  // namespace orvane::check
