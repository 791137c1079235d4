// report.cpp - the findings of one lesson, one for each mistake.
#include "check/report.h"

#include "check/kinds.h"

namespace orvane::check {
namespace {

// Puts findings in order of place and reduces those at one place to one for each mistake, then
// hands the list over. Exact repeats are dropped, and an unset read is folded into a finding about
// the form of the same name, whichever came first. The quoting helper makes lesson text fit to
// print inside a message.
bool before(const Finding& a, const Finding& b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

bool same_place(const Finding& a, const Finding& b) {
  // Length is not compared: findings that start at the same column share a place even if they
  // cover different spans.
  return a.line == b.line && a.column == b.column;
}

bool is_unset_read(const Finding& finding) {
  return finding.kind == kind::kUnsetVariable || finding.kind == kind::kSetFromItself;
}

bool is_name_form(const Finding& finding) {
  return finding.kind == kind::kReferencePunctuation || finding.kind == kind::kLoneSigil;
}

// The finding about a reference's name says also that the run stops there.
void merge_read_into(Finding& form, const Finding& read) {
  // A read no more severe than the form adds nothing. After one merge the severities are equal, so
  // a second such read does not append the suffix again.
  if (read.severity <= form.severity) return;
  form.severity = read.severity;
  form.message += " (the run stops with error 6 here)";
}

}  // namespace

std::vector<Finding> Report::take_sorted() {
  // Brings findings at one place together, which the loop below depends on; being stable, it keeps
  // their reported order.
  std::stable_sort(findings_.begin(), findings_.end(), before);
  std::vector<Finding> kept;
  std::size_t place_start = 0;  // in `kept`, the first at this place
  for (Finding& finding : findings_) {
    if (kept.empty() || !same_place(kept.back(), finding)) place_start = kept.size();
    // Computed anew for each finding, as `push_back` may move the vector's storage.
    const auto at_place = kept.begin() + static_cast<std::ptrdiff_t>(place_start);
    const auto same = [&](const Finding& found) {
      return found.kind == finding.kind && found.message == finding.message;
    };
    if (std::any_of(at_place, kept.end(), same)) continue;
    if (is_unset_read(finding)) {
      const auto form = std::find_if(at_place, kept.end(), is_name_form);
      if (form != kept.end()) {
        merge_read_into(*form, finding);
        continue;
      }
    } else if (is_name_form(finding)) {
      const auto read = std::find_if(at_place, kept.end(), is_unset_read);
      if (read != kept.end()) {
        // The read is moved out before the form takes its slot, or its severity would be lost to
        // the merge.
        Finding unset = std::move(*read);
        *read = std::move(finding);
        merge_read_into(*read, unset);
        continue;
      }
    }
    kept.push_back(std::move(finding));
  }
  // What is left has been moved from; clearing it makes a second call return an empty list.
  findings_.clear();
  return kept;
}

std::string quoted(std::string_view text) {
  // Counts bytes of the input, before escaping: 40 control bytes can still print as 160
  // characters.
  constexpr std::size_t kShown = 40;
  constexpr std::string_view kHex = "0123456789abcdef";
  const bool cut = text.size() > kShown;
  if (cut) text = text.substr(0, kShown);
  std::string out = "`";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\t') {
      out.append("\\t");
    } else if (byte < 0x20 || byte == 0x7f) {
      out.append("\\x");
      // The high half of the byte comes first: 0x1b gives `1`, then `b`.
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xf]);
    } else {
      out.push_back(c);
    }
  }
  if (cut) out.append("...");
  out.push_back('`');
  return out;
}

}  // namespace orvane::check
