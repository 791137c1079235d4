// coverage_report.cpp - what runs of a lesson reached, reported.
#include "author/coverage_report.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "author/session.h"
#include "check/lesson.h"
#include "syntax/statement.h"
#include "text/parse.h"

namespace orvane::author {
namespace {

// What a line of the lesson holds, as the run reads it.
struct LineFacts {
  std::string text;  // as written, without its line end
  bool statement = false;
  // This and match are set only for a command that also sets statement, so the reports may test
  // them after leaving out lines without a statement.
  bool conditioned = false;
  bool match = false;
  std::vector<std::string> words;  // M's words
  // Set apart from statement: a label piece does not end the counting of its line, so a line could
  // carry both flags.
  bool label = false;
  // A piece that runs something was read: the later pieces of a long line
  // are counted with it, as the run counts them.
  bool statement_piece_read = false;
};

// The lines of `bytes`, each without its line end ("\n" or "\r\n").
std::vector<LineFacts> lines_of(std::string_view bytes) {
  std::vector<LineFacts> lines;
  // A line end at the very end of the file leaves nothing over, so it adds no empty last line:
  // "A\r\nB\n" gives "A" and "B". Line n of the file is at index n - 1, which is how the reports
  // number the lines.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back().text = line;
    // Without this the loop would never end: npos + 1 wraps to 0, and nothing would be removed
    // from the front.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

void add_piece(LineFacts& line, std::string_view piece) {
  // Adds what one piece shows to the facts of its line. Blank and label pieces return before
  // statement_piece_read is looked at, so a statement piece after them still counts as the first
  // one.
  syntax::ParsedStatement statement;
  syntax::parse(piece, statement);
  switch (statement.kind) {
    case syntax::Kind::kBlank:
      return;
    case syntax::Kind::kLabel:
      line.label = true;
      return;
    case syntax::Kind::kContinuation:
    case syntax::Kind::kUnknown:
    case syntax::Kind::kCommand:
      break;
  }
  if (line.statement_piece_read) return;
  // Set before the remark is told apart, so the first piece that is neither blank nor label
  // decides for the line. When that is an R, later pieces of the same line cannot turn it into a
  // statement.
  line.statement_piece_read = true;
  // A continuation or an unknown command counts as a statement, but adds no conditioner and no
  // words to the line.
  if (statement.kind != syntax::Kind::kCommand) {
    line.statement = true;
    return;
  }
  if (statement.letter == 'R') return;  // a remark runs nothing
  line.statement = true;
  line.conditioned = line.conditioned || !statement.conditioner.empty();
  if (statement.letter != 'M') return;
  line.match = true;
  const std::string_view words = statement.view(statement.body);
  // next_word moves the position on through from, and an empty word ends the list. The words are
  // stored as strings of their own because the facts outlive the lesson whose text they were read
  // from.
  std::size_t from = 0;
  for (std::string_view word = text::next_word(words, from); !word.empty();
       word = text::next_word(words, from)) {
    line.words.emplace_back(word);
  }
}

std::optional<std::vector<LineFacts>> read_facts(const std::string& path) {
  // The file is read twice: the raw bytes give the text of each line for showing, the lesson gives
  // the pieces to be parsed. If either reading fails there are no facts at all.
  const std::optional<std::string> bytes = read_whole_file(path);
  const std::optional<check::Lesson> lesson = check::Lesson::read(path);
  if (!bytes || !lesson) return std::nullopt;
  std::vector<LineFacts> lines = lines_of(*bytes);
  for (const check::Piece& piece : lesson->pieces()) {
    // Places count lines from 1. A line of 0 would become a huge index after the cast, so the one
    // bound check below drops it as well as a line past the end.
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    if (index < lines.size()) add_piece(lines[index], piece.text);
  }
  return lines;
}

// Stands in for a line without counts, so that counts_of can hand out a reference in either case
// and callers need no null check.
const LineCoverage kNothing{};

const LineCoverage& counts_of(const Coverage& coverage, std::int64_t line) {
  const LineCoverage* counts = coverage.find(line);
  return counts != nullptr ? *counts : kNothing;
}

std::uint64_t matched_word(const LineCoverage& counts, std::size_t index) {
  // The counts may be shorter than the word list of the M; a word past their end was matched 0
  // times.
  return index < counts.matched.size() ? counts.matched[index] : 0;
}

// The times the run came to a label: to the line after it, by a jump or by
// reading on; or to the label itself, when nothing follows it.
std::uint64_t arrivals(const Coverage& coverage, std::int64_t line) {
  // The larger of the two, not the sum, because a run that reads on through the label reads both
  // lines. With 2 reads of the label and 3 of the next line, that is 3 arrivals: 2 by reading on
  // and 1 by a jump.
  return std::max(counts_of(coverage, line).reads,
                  counts_of(coverage, line + 1).reads);
}

// The times the conditioner of a statement that came to its gate neither
// held nor failed: a fatal error in it stopped the run.
std::uint64_t stopped_in_conditioner(const LineCoverage& counts) {
  const std::uint64_t decided = counts.taken + counts.skipped;
  // Reached 5, taken 3 and skipped 1 leave 1 stop. The comparison comes first because the counts
  // are unsigned and a negative difference would wrap to a huge number.
  return counts.reached > decided ? counts.reached - decided : 0;
}

// Each pair holds the lines reached and the lines there are. They count lines, not pieces, and
// each conditioned line is also one of the statements.
struct Totals {
  int statements = 0, statements_run = 0;
  int conditions = 0, conditions_both_ways = 0;
  int labels = 0, labels_reached = 0;
};

Totals totals_of(const std::vector<LineFacts>& lines, const Coverage& coverage) {
  Totals totals;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto line = static_cast<std::int64_t>(index + 1);
    const LineFacts& facts = lines[index];
    const LineCoverage& counts = counts_of(coverage, line);
    if (facts.statement) {
      ++totals.statements;
      if (counts.reached > 0) ++totals.statements_run;
    }
    if (facts.conditioned) {
      ++totals.conditions;
      // One outcome is not enough: a conditioner that held 9 times and never skipped adds to
      // conditions but not here.
      if (counts.taken > 0 && counts.skipped > 0) ++totals.conditions_both_ways;
    }
    if (facts.label) {
      ++totals.labels;
      if (arrivals(coverage, line) > 0) ++totals.labels_reached;
    }
  }
  return totals;
}

std::string totals_line(const Totals& totals) {
  // Shared by the summary and the annotated copy, so a change of wording shows in both.
  return "statements " + std::to_string(totals.statements_run) + " of " +
         std::to_string(totals.statements) + ", conditions both ways " +
         std::to_string(totals.conditions_both_ways) + " of " +
         std::to_string(totals.conditions) + ", labels " +
         std::to_string(totals.labels_reached) + " of " +
         std::to_string(totals.labels);
}

// ---------------------------------------------------------------------------
// The summary
// ---------------------------------------------------------------------------

void write_summary(std::ostream& out, const std::string& path,
                   const std::vector<LineFacts>& lines,
                   const Coverage& coverage) {
  out << path << ": " << totals_line(totals_of(lines, coverage)) << " ("
      << coverage.runs << (coverage.runs == 1 ? " run" : " runs") << ")\n";
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto line = static_cast<std::int64_t>(index + 1);
    const LineFacts& facts = lines[index];
    const LineCoverage& counts = counts_of(coverage, line);
    const std::string place = path + ":" + std::to_string(line) + ": ";
    // Tested before lines without a statement are passed over, since a label line usually has
    // none.
    if (facts.label && arrivals(coverage, line) == 0) {
      out << place << "label never reached: " << facts.text << '\n';
    }
    if (!facts.statement) continue;
    if (counts.reached == 0) {
      out << place << "never run: " << facts.text << '\n';
      // A statement that never ran gets this one line only; its conditioner and words would
      // otherwise be reported as well, for the same cause.
      continue;
    }
    // Must come first: with both counts at 0 the next test, which looks at skipped alone, would
    // hold too and give the wrong reason.
    if (facts.conditioned && counts.taken == 0 && counts.skipped == 0) {
      out << place << "conditioner never came to an outcome (it stopped the "
          << "run): " << facts.text << '\n';
    } else if (facts.conditioned && counts.skipped == 0) {
      out << place << "conditioner never skipped it: " << facts.text << '\n';
    } else if (facts.conditioned && counts.taken == 0) {
      out << place << "conditioner never let it run: " << facts.text << '\n';
    }
    if (!facts.match) continue;
    for (std::size_t word = 0; word < facts.words.size(); ++word) {
      if (matched_word(counts, word) == 0) {
        out << place << "M never matched its word " << word + 1 << " ("
            << facts.words[word] << ")\n";
      }
    }
    if (counts.missed == 0) out << place << "M never failed to match\n";
  }
}

// ---------------------------------------------------------------------------
// The annotated copy
// ---------------------------------------------------------------------------

// "%9s:%5s:" as gcov begins its lines.
std::string margin(std::string_view count, std::string_view line) {
  std::string text(count.size() < 9 ? 9 - count.size() : 0, ' ');
  text += count;
  text += ':';
  text.append(line.size() < 5 ? 5 - line.size() : 0, ' ');
  text += line;
  return text + ':';
}

std::string matches_shown(const LineFacts& facts, const LineCoverage& counts) {
  std::string shown = "matched";
  // Covers whichever list is longer. Words YES and NO with counts of just 2 and a missed of 1 give
  // "matched YES 2, NO 0; no match 1"; a count without a word in the lesson is named by its
  // position, as "word 3".
  const std::size_t words = std::max(facts.words.size(), counts.matched.size());
  for (std::size_t word = 0; word < words; ++word) {
    shown += word == 0 ? " " : ", ";
    if (word < facts.words.size()) {
      shown += facts.words[word];
    } else {
      shown += "word ";
      shown += std::to_string(word + 1);
    }
    shown += ' ';
    shown += std::to_string(matched_word(counts, word));
  }
  if (words == 0) shown += " nothing";
  shown += "; no match ";
  shown += std::to_string(counts.missed);
  return shown;
}

void write_annotated(std::ostream& out, const std::string& path,
                     const std::vector<LineFacts>& lines,
                     const Coverage& coverage) {
  out << margin("-", "0") << "Lesson:" << path << '\n';
  out << margin("-", "0") << "Runs:" << coverage.runs << '\n';
  out << margin("-", "0") << "Totals:" << totals_line(totals_of(lines, coverage))
      << '\n';
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto line = static_cast<std::int64_t>(index + 1);
    const LineFacts& facts = lines[index];
    const LineCoverage& counts = counts_of(coverage, line);
    std::string count = "-";
    // The statement's count goes before the label's on a line with both. A line with neither, such
    // as a remark, keeps "-".
    if (facts.statement) {
      count = counts.reached == 0 ? "#####" : std::to_string(counts.reached);
    } else if (facts.label) {
      const std::uint64_t times = arrivals(coverage, line);
      count = times == 0 ? "#####" : std::to_string(times);
    }
    out << margin(count, std::to_string(line)) << facts.text << '\n';
    // An empty margin keeps both colons, so the details line up under the lesson text.
    const std::string detail = margin("", "") + " ";
    if (facts.conditioned && counts.reached > 0) {
      out << detail << "conditioner held " << counts.taken << ", skipped "
          << counts.skipped;
      const std::uint64_t stopped = stopped_in_conditioner(counts);
      if (stopped > 0) out << ", stopped the run " << stopped;
      out << '\n';
    }
    // Match counts are shown even when the line itself is not an M, as long as the run recorded
    // some; an M without them needs to have been reached.
    if ((facts.match && counts.reached > 0) || !counts.matched.empty() ||
        counts.missed > 0) {
      out << detail << matches_shown(facts, counts) << '\n';
    }
    if (counts.through_x > 0) {
      out << detail << "ran " << counts.through_x << " statements through X\n";
    }
  }
}

// ---------------------------------------------------------------------------
// JSON
// ---------------------------------------------------------------------------

// The length of the UTF-8 sequence at the front of `bytes`, or 0 when it is
// not one.
std::size_t utf8_length(std::string_view bytes) {
  // The caller must pass at least one byte. The lead byte sets the length, and each byte after it
  // must have the form 10xxxxxx: C3 A9 gives 2, while C3 at the end of the text gives 0.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  if (lead >= 0xe0 && lead <= 0xef) length = 3;
  if (lead >= 0xf0 && lead <= 0xf4) length = 4;
  if (length == 0 || bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(bytes[i]) & 0xc0) != 0x80) return 0;
  }
  return length;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD.
std::string json_string(std::string_view text) {
  std::string json = "\"";
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (byte == '"' || byte == '\\') {
      json += '\\';
      json += text[0];
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else if (byte < 0x80) {
      json += text[0];
    } else if ((length = utf8_length(text)) > 0) {
      json.append(text.substr(0, length));
    } else {
      // The failed test above left length at 0. One byte has to be dropped, or the loop would stay
      // at the same place forever.
      length = 1;
      json += "\\ufffd";
    }
    text.remove_prefix(length);
  }
  return json + "\"";
}

void write_json_stop(std::ostream& out, const RunStop& stop) {
  // Begins with a comma, so it has to follow a member already written in the same object.
  out << ",\"fatal_error\":{\"line\":" << stop.line << ",\"error\":"
      << stop.error << ",\"message\":" << json_string(stop.message)
      << ",\"reported_line\":" << stop.reported_line << "}";
}

void write_json(std::ostream& out, const std::string& path,
                const std::vector<LineFacts>& lines, const Coverage& coverage,
                const std::optional<RunStop>& stop) {
  const Totals totals = totals_of(lines, coverage);
  out << "{\"lesson\":" << json_string(path) << ",\"runs\":" << coverage.runs
      << ",\"statements\":{\"run\":" << totals.statements_run
      << ",\"total\":" << totals.statements
      << "},\"conditions\":{\"both_ways\":" << totals.conditions_both_ways
      << ",\"total\":" << totals.conditions
      << "},\"labels\":{\"reached\":" << totals.labels_reached
      << ",\"total\":" << totals.labels << "}";
  if (stop) write_json_stop(out, *stop);
  out << ",\"lines\":[";
  // Lines are left out below, so the index cannot tell whether a comma is due; only the first
  // object written goes without one.
  bool first = true;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const auto line = static_cast<std::int64_t>(index + 1);
    const LineFacts& facts = lines[index];
    if (!facts.statement && !facts.label) continue;
    const LineCoverage& counts = counts_of(coverage, line);
    out << (first ? "" : ",") << "\n{\"line\":" << line
        << ",\"text\":" << json_string(facts.text);
    first = false;
    if (facts.label) {
      out << ",\"label\":true,\"arrivals\":" << arrivals(coverage, line) << "}";
      // The object of a label line is closed here, so the statement members below are written only
      // for lines without a label.
      continue;
    }
    // Here runs is the times this statement was reached, while the member of that name at the top
    // is the number of runs of the lesson.
    out << ",\"runs\":" << counts.reached;
    if (facts.conditioned) {
      out << ",\"taken\":" << counts.taken << ",\"skipped\":" << counts.skipped;
      const std::uint64_t stopped = stopped_in_conditioner(counts);
      if (stopped > 0) out << ",\"stopped\":" << stopped;
    }
    // Unlike the annotated copy, an M that was never reached is written too: with two words it
    // gives "matched":[0,0] and "missed":0.
    if (facts.match || !counts.matched.empty() || counts.missed > 0) {
      out << ",\"matched\":[";
      const std::size_t words = std::max(facts.words.size(), counts.matched.size());
      for (std::size_t word = 0; word < words; ++word) {
        out << (word == 0 ? "" : ",") << matched_word(counts, word);
      }
      out << "],\"missed\":" << counts.missed;
    }
    if (counts.through_x > 0) out << ",\"through_x\":" << counts.through_x;
    out << "}";
  }
  out << "\n]}\n";
}

}  // namespace

bool write_coverage(std::ostream& out, const std::string& path,
                    const Coverage& coverage, CoverageForm form,
                    const std::optional<RunStop>& stop) {
  // Read before anything is written, so a false return leaves out untouched. Counts are joined to
  // the text by line number alone, so the file must still hold the lines that were run.
  const std::optional<std::vector<LineFacts>> lines = read_facts(path);
  if (!lines) return false;
  switch (form) {
    case CoverageForm::kSummary:
      write_summary(out, path, *lines, coverage);
      break;
    case CoverageForm::kAnnotated:
      write_annotated(out, path, *lines, coverage);
      break;
    case CoverageForm::kJson:
      write_json(out, path, *lines, coverage, stop);
      break;
  }
  return true;
}

}  // namespace orvane::author
