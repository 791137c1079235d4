// report.h - the findings of one lesson, gathered as the rules find them.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding.h"
#include "check/lesson.h"

namespace orvane::check {

class Report {
 public:
  void error(Place place, std::string_view kind, std::string message,
             std::optional<Replacement> fix = std::nullopt) {
    add(place, Severity::kError, kind, std::move(message), std::move(fix));
  }
  void warning(Place place, std::string_view kind, std::string message,
               std::optional<Replacement> fix = std::nullopt) {
    add(place, Severity::kWarning, kind, std::move(message), std::move(fix));
  }
  void note(Place place, std::string_view kind, std::string message) {
    add(place, Severity::kNote, kind, std::move(message), std::nullopt);
  }

  // The findings by place, one for each mistake: findings at one place in
  // the order found, a repeat dropped (a statement that X runs again and
  // again is read once per level), and a read of an unset variable whose
  // name is mistaken merged into the finding about its name.
  std::vector<Finding> take_sorted();

 private:
  void add(Place place, Severity severity, std::string_view kind,
           std::string message, std::optional<Replacement> fix) {
    Finding& finding = findings_.emplace_back();
    finding.line = place.line;
    finding.column = place.column;
    finding.end_column = place.column + std::max<std::int64_t>(place.length, 1);
    finding.severity = severity;
    finding.kind = kind;
    finding.message = std::move(message);
    finding.fix = std::move(fix);
  }

  std::vector<Finding> findings_;
};

// `text` in place of `original`, the bytes that `place` covers.
inline Replacement replace(Place place, std::string_view original, std::string text) {
  return {place.column, place.column + place.length, std::string(original),
          std::move(text)};
}

// `text` in backquotes, cut to a readable length ("`Sometimes th...`"), with
// control characters written as escapes so that a lesson's bytes cannot
// steer the terminal that shows the finding.
std::string quoted(std::string_view text);

}  // namespace orvane::check
