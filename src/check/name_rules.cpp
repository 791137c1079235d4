// name_rules.cpp - variables read that nothing sets, and references whose
// names hold what their authors did not mean.
#include <algorithm>
#include <string>

#include "check/rules.h"
#include "symbols/reserved_names.h"
#include "text/letter_case.h"
#include "text/number.h"
#include "text/reference.h"

namespace orvane::check {
namespace {


// Works in two passes over the statements of a model. The first collects, in normalised form, the
// names that A, C, G and M set. The second picks the references out of each statement in the form
// of its command and hands them to one check, which leaves a name alone when the first pass found
// it. The first pass has to cover the whole model before the second starts, since a variable may
// be set further down the lesson than it is read. Findings go to the shared report with places
// computed from views into the statement's own text.
void add_set(Facts& facts, std::string_view name) {
  std::string normalised;
  text::normalise_name(name, normalised);
  facts.set_names.insert(std::move(normalised));
}

void gather(const Statement& statement, Facts& facts) {
  // `parsed()` returns by value; binding the result to a reference keeps it alive to the end of
  // the function. The switch goes by the letter the statement runs as, so a continuation of a C
  // counts as a C.
  const syntax::Statement& parsed = statement.parsed();
  switch (statement.letter) {
    case 'A':
      add_set(facts, parsed.target_name());
      break;
    case 'C':
    case 'G':
      add_set(facts, parsed.view(parsed.target));
      break;
    case 'M':
      // M sets these two without naming them in its text, so one M anywhere in the lesson makes
      // both count as set.
      add_set(facts, symbols::kMatched);
      add_set(facts, symbols::kWhich);
      break;
    default:
      break;
  }
}

// Names are read as their authors mean them when they hold letters, digits,
// "_" and bytes beyond ASCII (the letters of other alphabets).
constexpr bool is_name_character(char c) {
  // Plain `char` may be signed, and a byte such as 0xC3 would then be negative and fail the test
  // against 0x80.
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_' || byte >= 0x80;
}

std::string_view word_for(char sigil) {
  return sigil == '$' ? "dollars" : "number";
}

}  // namespace

Facts gather_facts(const Model& model) {
  Facts facts;
  for (const Statement& statement : model.statements) gather(statement, facts);
  return facts;
}

// "#SECRET." takes the "." into its name; a lone "$" is a name of its own.
void check_reference_form(const Statement& statement, std::string_view reference,
                          const Facts& facts, Report& report) {
  // `reference` must hold at least its sigil and must be a view into the statement's piece, as its
  // place is found from its address.
  std::string name;
  text::normalise_name(reference, name);
  if (facts.sets(name)) return;  // written so on purpose
  const Place place = place_of(statement, reference);
  if (reference.size() == 1) {
    report.warning(place, kind::kLoneSigil,
                   "a lone " + quoted(reference) + " reads the variable named " +
                       quoted(reference) + "; write the word instead (" +
                       quoted(word_for(reference.front())) + ")");
    return;
  }
  // Starts past the sigil. In `#SECRET.` the scan stops at index 7, so the rest is `.` and the
  // suggested text is `#SECRET .`.
  std::size_t end = 1;
  while (end < reference.size() && is_name_character(reference[end])) ++end;
  // An ordinary name ends here without a finding, even when nothing sets it: this check is about
  // the form of the name.
  if (end == reference.size()) return;
  const std::string_view rest = reference.substr(end);
  // With no name character after the sigil, as in `#.5`, there is no name to split off, so the
  // finding carries no replacement.
  if (end == 1) {
    report.warning(place, kind::kReferencePunctuation,
                   "the reference " + quoted(reference) + " begins with " +
                       quoted(rest.substr(0, 1)) +
                       ", which is part of its name; a reference is a sigil "
                       "and a name up to the next blank");
    return;
  }
  std::string fixed(reference.substr(0, end));
  fixed.push_back(' ');
  fixed.append(rest);
  report.warning(place, kind::kReferencePunctuation,
                 "the reference " + quoted(reference) + " takes " + quoted(rest) +
                     " into its name, as a name runs to the next blank; "
                     "write " + quoted(fixed),
                 replace(place, reference, fixed));
}

namespace {

// Every reference of a T, Y or N text, as the run finds them.
void check_references(const Statement& statement, const Facts& facts,
                      Report& report) {
  const std::string_view text = text::trim_leading_blanks(statement.text);
  // The loop advances by one byte over plain text and by a whole reference otherwise. In `Hi $B.
  // Bye` the sigil is at 3 and the reference ends at 6, so `$B.` is checked once and the scan
  // resumes at the blank.
  for (std::size_t i = 0; i < text.size();) {
    if (!text::is_sigil(text[i])) {
      ++i;
      continue;
    }
    const std::size_t end = text::reference_end(text, i);
    const std::string_view reference = text.substr(i, end - i);
    check_reference_form(statement, reference, facts, report);
    i = end;
  }
}

void check_string_build(const Statement& statement, std::string_view value,
                        const Facts& facts, Report& report) {
  // `next_word` moves `from` along, and an empty word ends the loop. Words that begin with `#` are
  // passed over here: in `HI $A. #B` the one reference checked is `$A.`.
  std::size_t from = 0;
  for (std::string_view word = text::next_word(value, from); !word.empty();
       word = text::next_word(value, from)) {
    if (word.front() != '$') continue;
    check_reference_form(statement, word, facts, report);
  }
}

// G's base and span: a "#" word is a variable; any other reads as a number,
// sign allowed.
void check_bound(const Statement& statement, std::string_view word,
                 const Facts& facts, Report& report) {
  // An operand left out arrives as an empty word, and `front()` below needs at least one byte.
  if (word.empty()) return;
  if (word.front() == '#') {
    check_reference_form(statement, word, facts, report);
    return;
  }
  std::size_t digits = (word.front() == '+' || word.front() == '-') ? 1 : 0;
  // Remembers where the digits must begin, so that a sign alone is not taken for a number: `-5`
  // ends at 2, past 1, and passes, while `-` ends at 1 and is reported. `12A` stops at 2 of 3
  // bytes and is reported too.
  const std::size_t first_digit = digits;
  while (digits < word.size() && text::is_digit(word[digits])) ++digits;
  if (digits == word.size() && digits > first_digit) return;
  report.warning(place_of(statement, word), kind::kNotANumber,
                 quoted(word) + " is not a number, and only a word that begins "
                 "with `#` names a variable: it reads as " +
                     std::to_string(text::read_decimal(word)));
}

void check_yes_no(const Statement& statement, Report& report) {
  const syntax::Statement& parsed = statement.parsed();
  if (parsed.condition != syntax::Condition::kYes &&
      parsed.condition != syntax::Condition::kNo) {
    return;
  }
  // The parsed offsets count from the start of the statement, but this view starts at the
  // conditioner, hence the subtraction below. With a conditioner at offset 1 and its letter ending
  // at 2, the rest begins at index 1 of the view.
  const std::string_view conditioner = statement.conditioner;
  const std::string_view letter = parsed.view(parsed.relation);
  const std::string_view rest = text::trim(
      conditioner.substr(parsed.relation.end() - parsed.conditioner.offset));
  // Also the way out for a plain Y or N, whose rest is empty.
  if (rest.find_first_of("=<>#") == std::string_view::npos) return;
  report.warning(place_of(statement, rest), kind::kIgnoredComparison,
                 "a conditioner that begins with " + quoted(letter) +
                     " tests only the last M: " + quoted(rest) +
                     " is ignored; a statement takes one conditioner");
}

void check_statement(const Statement& statement, const Facts& facts,
                     Report& report) {
  // R is left out because its statement is a remark, whatever stands before the colon.
  if (statement.letter != 'R' && !statement.conditioner.empty()) {
    check_yes_no(statement, report);
  }
  switch (statement.letter) {
    case 'Y':
    case 'N':
    case 'T':
    // A continuation after an X that runs a statement from a variable may
    // continue any command, and its references are read as a T reads them.
    case kUnknownLetter:
      check_references(statement, facts, report);
      break;
    case 'C':
      if (statement.parsed().builds_string) {
        // The view outlives the temporary it is asked of, since it points into the statement's
        // text. `place_of` relies on that too.
        check_string_build(statement, statement.parsed().view(statement.parsed().value),
                           facts, report);
      }
      break;
    case 'G':
      check_bound(statement, statement.parsed().view(statement.parsed().base), facts,
                  report);
      check_bound(statement, statement.parsed().view(statement.parsed().range), facts,
                  report);
      break;
    default:
      break;
  }
}

}  // namespace

void check_names(const Model& model, const Facts& facts, Report& report) {
  // The list also holds the statements that X runs, so their references are checked like those of
  // the file's own lines.
  for (const Statement& statement : model.statements) {
    check_statement(statement, facts, report);
  }
}

}  // namespace orvane::check
