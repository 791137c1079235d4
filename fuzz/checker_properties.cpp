// checker_properties.cpp - what the fuzzer holds the checker to.
#include "checker_properties.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "check/checker.h"
#include "check/file_lines.h"
#include "check/findings_output.h"
#include "check/fix.h"
#include "core/program_file.h"

namespace orvane::fuzz {

std::string read_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 && byte < 0xF5 ? 4
                               : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Outside strings, braces balance; inside, every backslash escapes.
bool balanced_json_object(std::string_view line) {
  if (line.empty() || line.front() != '{' || line.back() != '}') return false;
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') in_string = true;
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0 && !in_string;
}

// The bytes [begin, end) of the lesson that a fix replaces with `text`.
struct FixedRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string_view text;
};

// Where the findings' fixes go, as --fix promises to apply them: each at
// its line and column, where the lesson still holds the bytes it read;
// of fixes that overlap, the first by place (and then by order) alone.
std::vector<FixedRange> ranges_to_fix(const std::string& original,
                                      const std::vector<check::Finding>& findings) {
  const check::FileLines lines(original);
  std::vector<FixedRange> ranges;
  for (const check::Finding& finding : findings) {
    if (!finding.fix || finding.line < 1 || finding.fix->column < 1 ||
        static_cast<std::size_t>(finding.line) > lines.count()) {
      continue;
    }
    const check::Replacement& fix = *finding.fix;
    const std::size_t begin =
        lines.start(finding.line) + static_cast<std::size_t>(fix.column - 1);
    if (begin > original.size() ||
        original.compare(begin, fix.original.size(), fix.original) != 0) {
      continue;
    }
    ranges.push_back({begin, begin + fix.original.size(), fix.text});
  }
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const FixedRange& a, const FixedRange& b) { return a.begin < b.begin; });
  std::vector<FixedRange> kept;
  for (const FixedRange& range : ranges) {
    if (kept.empty() || range.begin >= kept.back().end) kept.push_back(range);
  }
  return kept;
}

// The fixed lesson is the original with each range replaced by its text:
// every byte outside the ranges is kept, in order, and no fix adds or
// removes a line end, so every line keeps its number.
void check_bytes_kept(std::string_view original, std::string_view fixed,
                      const std::vector<FixedRange>& ranges) {
  std::size_t from = 0;  // in original
  std::size_t at = 0;    // in fixed
  const auto keep = [&](std::size_t until) {
    const std::string_view kept = original.substr(from, until - from);
    if (fixed.substr(at, kept.size()) != kept) {
      violated("--fix changed a byte outside what a fix replaces, near byte " +
               std::to_string(from + 1));
    }
    at += kept.size();
    from = until;
  };
  for (const FixedRange& range : ranges) {
    keep(range.begin);
    if (fixed.substr(at, range.text.size()) != range.text) {
      violated("--fix did not write a fix's text at byte " + std::to_string(range.begin + 1));
    }
    // Lines end at line feeds alone; a carriage return inside a line is text.
    const std::string_view replaced = original.substr(range.begin, range.end - range.begin);
    if (range.text.find('\n') != std::string_view::npos ||
        replaced.find('\n') != std::string_view::npos) {
      violated("a fix adds or removes a line end at byte " + std::to_string(range.begin + 1));
    }
    at += range.text.size();
    from = range.end;
  }
  keep(original.size());
  if (at != fixed.size()) violated("--fix added bytes at the end of the lesson");
}

}  // namespace

void check_fixes(const std::string& path, const std::vector<check::Finding>& findings) {
  const std::string original = read_bytes(path);
  std::string fixed = original;
  const std::size_t applied = check::apply_fixes(fixed, findings);
  const std::vector<FixedRange> ranges = ranges_to_fix(original, findings);
  if (applied != ranges.size()) {
    violated("--fix applied " + std::to_string(applied) + " fixes where " +
             std::to_string(ranges.size()) + " apply");
  }
  check_bytes_kept(original, fixed, ranges);
  if (applied == 0) return;
  const std::string fixed_path = path + ".fixed";
  {
    std::ofstream out(fixed_path, std::ios::binary | std::ios::trunc);
    out.write(fixed.data(), static_cast<std::streamsize>(fixed.size()));
  }
  const auto after = check::check_file(fixed_path);
  std::remove(fixed_path.c_str());
  if (!after) violated("the checker cannot open a lesson it fixed");
  // A fix that was applied and changes nothing around it leaves its line's
  // findings of that kind gone, unless another fix on the line moved it. A
  // fix that overlaps one before it is not applied, and its finding stays.
  const check::FileLines lines(original);
  const auto applied_here = [&](const check::Finding& finding) {
    if (finding.line < 1 || finding.fix->column < 1 ||
        static_cast<std::size_t>(finding.line) > lines.count()) {
      return false;
    }
    const std::size_t begin =
        lines.start(finding.line) + static_cast<std::size_t>(finding.fix->column - 1);
    return std::any_of(ranges.begin(), ranges.end(), [&](const FixedRange& range) {
      return range.begin == begin && range.end == begin + finding.fix->original.size() &&
             range.text == finding.fix->text;
    });
  };
  for (const check::Finding& finding : findings) {
    if (!finding.fix || finding.fix->original.empty()) continue;
    if (!applied_here(finding)) continue;
    for (const check::Finding& left : *after) {
      if (left.kind == finding.kind && left.line == finding.line &&
          left.column == finding.column && left.fix &&
          left.fix->original == finding.fix->original &&
          left.fix->text == finding.fix->text) {
        violated("a fix left its own finding in place at line " +
                 std::to_string(finding.line) + " [" + std::string(finding.kind) + "]");
      }
    }
  }
}

void check_json(const std::string& path, const std::vector<check::Finding>& findings) {
  cli::CheckOptions options;
  options.format = cli::FindingFormat::kJson;
  std::ostringstream out;
  check::FindingCounts counts;
  check::print_findings(path, read_bytes(path), findings, options, out, counts);
  const std::string json = out.str();
  if (!valid_utf8(json)) violated("the findings' JSON is not UTF-8");
  std::istringstream lines(json);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    if (!balanced_json_object(line)) violated("a line of JSON that is no object: " + line);
  }
  if (count != findings.size()) violated("the JSON does not hold one line a finding");
}

void check_errors_against_run(const std::string& path,
                              const std::vector<check::Finding>& findings,
                              const std::set<std::int64_t>& reached,
                              std::int64_t stopped_at) {
  const std::string bytes = read_bytes(path);
  const check::FileLines lines(bytes);
  for (const check::Finding& finding : findings) {
    if (finding.severity != check::Severity::kError) continue;
    if (finding.line == stopped_at || !reached.contains(finding.line)) continue;
    if (lines.text(finding.line).size() > ProgramFile::kMaxPiece) continue;
    violated("an error at line " + std::to_string(finding.line) +
             ", which a run reached and went on from: " + finding.message);
  }
}

}  // namespace orvane::fuzz
