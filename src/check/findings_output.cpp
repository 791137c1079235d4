// findings_output.cpp - the findings of one lesson as the checker prints them.
#include "check/findings_output.h"

#include <algorithm>
#include <string>

#include "check/checker.h"
#include "check/file_lines.h"
#include "check/report.h"
#include "text/utf16.h"

namespace orvane::check {
namespace {

// Prints the findings of one lesson, as one JSON object per line or as text with an optional
// source excerpt, and tallies them by severity. print_findings drives it: for each finding it
// settles the severity to show, counts it, then converts byte columns to the unit asked for. One
// ColumnCounter serves the whole loop and remembers where it stopped, so findings that move
// forward along a line need not count it from the start each time. count_line turns the tally into
// the closing text.
bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string json_string(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\u00";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xf]);
        } else {
          out.push_back(c);
        }
    }
  }
  return out + "\"";
}

// A lesson's bytes may not be UTF-8: JSON carries them as they are only
// when they are; otherwise each byte beyond ASCII becomes U+FFFD.
std::string as_utf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 && byte < 0xF5 ? 4
                         : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    // The length is tested first, so a sequence cut off by the end of the text is not read past
    // it.
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) valid = continues_character(text[i + k]);
    if (!valid) {
      // Only one byte is given up, and the next is tried as a start of its own: 0xC3 followed by
      // `A` yields U+FFFD and then `A`.
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

Severity shown_severity(Severity severity, const cli::CheckOptions& options) {
  // Notes are never raised, only warnings. The finding itself keeps its severity.
  if (severity == Severity::kWarning && options.warnings == cli::WarningsAs::kErrors) {
    return Severity::kError;
  }
  return severity;
}

void print_json(std::string_view file, const FileLines& lines, const Finding& finding,
                Severity severity, ColumnCounter& columns, std::ostream& out) {
  // Columns are counted on the line's raw bytes, not on the as_utf8 text, whose replacement
  // characters are longer than the bytes they stand for and would shift the count.
  const std::string_view line = lines.text(finding.line);
  const auto column = [&](std::int64_t byte_column) {
    return std::to_string(columns(line, byte_column));
  };
  out << "{\"file\":" << json_string(as_utf8(file))
      << ",\"line\":" << finding.line << ",\"column\":" << column(finding.column)
      << ",\"end_column\":" << column(finding.end_column)
      << ",\"severity\":\"" << severity_name(severity) << "\",\"kind\":\""
      << finding.kind << "\",\"message\":" << json_string(as_utf8(finding.message));
  // A replacement may begin before the end column just converted; the counter then goes back to
  // the start of the line by itself.
  if (finding.fix) {
    out << ",\"fix\":{\"column\":" << column(finding.fix->column)
        << ",\"end_column\":" << column(finding.fix->end_column)
        << ",\"text\":" << json_string(as_utf8(finding.fix->text)) << '}';
  }
  out << "}\n";
}

// The line as it stands, control characters but tabs escaped, and under it
// a caret at the place and a tilde under each further character it covers;
// tabs stay tabs in the caret's line, so that the two line up.
void print_source(std::string_view line, const Finding& finding, std::ostream& out) {
  const auto unshowable = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
  };
  // A line with a control character other than a tab gets no excerpt at all, neither text nor
  // caret.
  if (std::any_of(line.begin(), line.end(), unshowable)) return;
  std::string caret;
  // Works on byte columns, so it needs the finding as made, not the copy with converted columns.
  // They count from 1; a column of 0 would wrap around here.
  const auto begin = static_cast<std::size_t>(finding.column - 1);
  const auto end = static_cast<std::size_t>(finding.end_column - 1);
  for (std::size_t i = 0; i < line.size() && i < end; ++i) {
    // Skipping continuation bytes gives one mark per character. In plain ASCII, column 3 with end
    // column 6 gives two blanks and `^~~`.
    if (continues_character(line[i])) continue;
    if (i < begin) {
      caret.push_back(line[i] == '\t' ? '\t' : ' ');
    } else {
      caret.push_back(i == begin ? '^' : '~');
    }
  }
  // A place past the text, such as column 1 of an empty line, still gets its caret, after one
  // blank for each byte beyond the end.
  if (begin >= line.size()) caret.append(begin - line.size(), ' ').push_back('^');
  out << "  " << line << "\n  " << caret << '\n';
}

}  // namespace

std::string_view severity_name(Severity severity) {
  switch (severity) {
    case Severity::kNote: return "note";
    case Severity::kWarning: return "warning";
    case Severity::kError: return "error";
  }
  return "error";
}

std::int64_t ColumnCounter::operator()(std::string_view line, std::int64_t column) {
  if (unit_ == cli::ColumnUnit::kBytes || column < 1) return column;
  const auto bytes = static_cast<std::size_t>(column - 1);
  if (unit_ == cli::ColumnUnit::kUtf16) {
    // Each byte past the end of the line counts as one column, here and in the character count
    // below.
    const std::size_t past_end = bytes > line.size() ? bytes - line.size() : 0;
    return static_cast<std::int64_t>(1 + utf16_.units(line, bytes) + past_end);
  }
  // A line is recognised by address and size alone, so its bytes must stay in place and unchanged
  // while the counter is in use. Going backwards also starts over, since the count only runs
  // forward.
  if (line.data() != line_ || line.size() != size_ || bytes < asked_) {
    line_ = line.data();
    size_ = line.size();
    at_ = 0;
    counted_ = 0;
  }
  asked_ = bytes;
  for (; at_ < bytes; ++at_) {
    // In a line starting with a two-byte character, byte column 3 means two bytes before it, of
    // which one starts a character, so the result is 2.
    if (at_ >= line.size() || !continues_character(line[at_])) ++counted_;
  }
  return static_cast<std::int64_t>(1 + counted_);
}

std::int64_t column_in(std::string_view line, std::int64_t column, cli::ColumnUnit unit) {
  // A fresh counter each time, so this suits single questions, not many on one line.
  return ColumnCounter(unit)(line, column);
}

void print_findings(std::string_view file, std::string_view source,
                    const std::vector<Finding>& findings,
                    const cli::CheckOptions& options, std::ostream& out,
                    FindingCounts& counts) {
  const FileLines lines(source);
  ColumnCounter columns(options.columns);
  for (const Finding& finding : findings) {
    const Severity severity = shown_severity(finding.severity, options);
    // Counted as shown, so a warning raised to an error adds to the errors. The counts are added
    // to, not reset, so one tally can span several lessons.
    if (severity == Severity::kError) ++counts.errors;
    if (severity == Severity::kWarning) ++counts.warnings;
    if (severity == Severity::kNote) ++counts.notes;
    if (options.format == cli::FindingFormat::kJson) {
      print_json(file, lines, finding, severity, columns, out);
      continue;
    }
    const std::string_view line = lines.text(finding.line);
    // A copy, because print_source below still needs the byte columns of the original.
    Finding shown = finding;
    shown.severity = severity;
    shown.column = columns(line, finding.column);
    out << format_finding(file, shown) << '\n';
    if (options.show_source) print_source(line, finding, out);
  }
}

// Kinds with a count of zero are left out: 2 errors and 1 note give "2 errors, 1 note", and no
// findings give an empty string.
std::string count_line(const FindingCounts& counts) {
  std::string line;
  const auto add = [&](std::size_t count, std::string_view what) {
    if (count == 0) return;
    if (!line.empty()) line += ", ";
    line += std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
  };
  add(counts.errors, "error");
  add(counts.warnings, "warning");
  add(counts.notes, "note");
  return line;
}

}  // namespace orvane::check
