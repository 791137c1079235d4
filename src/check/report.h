// report.h - the findings of one lesson, gathered as the rules find them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/checker.h"
#include "check/lesson.h"

namespace orvane::check {

class Report {
 public:
  void error(Place place, std::string_view kind, std::string message) {
    add(place, Severity::kError, kind, std::move(message));
  }
  void warning(Place place, std::string_view kind, std::string message) {
    add(place, Severity::kWarning, kind, std::move(message));
  }

  // The findings by place; findings at one place in the order found. A
  // statement that X runs again and again (an X whose text is itself) is
  // read once per level, and its findings are kept once.
  std::vector<Finding> take_sorted() {
    std::stable_sort(findings_.begin(), findings_.end(), before);
    std::vector<Finding> kept;
    std::size_t place_start = 0;  // in `kept`, the first at this place
    for (Finding& finding : findings_) {
      if (!kept.empty() && before(kept.back(), finding)) {
        place_start = kept.size();
      }
      const auto same = [&](const Finding& found) {
        return found.kind == finding.kind && found.message == finding.message;
      };
      if (std::none_of(kept.begin() + static_cast<std::ptrdiff_t>(place_start),
                       kept.end(), same)) {
        kept.push_back(std::move(finding));
      }
    }
    findings_.clear();
    return kept;
  }

 private:
  static bool before(const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  }

  void add(Place place, Severity severity, std::string_view kind,
           std::string message) {
    findings_.push_back(
        Finding{place.line, place.column, severity, kind, std::move(message)});
  }

  std::vector<Finding> findings_;
};

// `text` in backquotes, cut to a readable length ("`Sometimes th...`"), with
// control characters written as escapes so that a lesson's bytes cannot
// steer the terminal that shows the finding.
inline std::string quoted(std::string_view text) {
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
