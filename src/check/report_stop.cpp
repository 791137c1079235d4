// report_stop.cpp - mistakes that stop the run, as errors or, where the
// statement may not run when the run reaches its line, as warnings.
#include <string>

#include "check/rules.h"

namespace orvane::check {

void report_stop(Report& report, const Statement& statement, StopsIn where,
                 Place place, std::string_view kind, std::string message,
                 std::optional<Replacement> fix) {
  const bool conditioned = statement.letter != 'R' && !statement.conditioner.empty();
  const bool after_match = statement.letter == 'Y' || statement.letter == 'N';
  // A statement that a variable holds is written where the variable is
  // set, and runs only where an X runs it.
  const bool may_skip = statement.held || statement.guarded_by_x ||
                        (where != StopsIn::kConditioner && conditioned) ||
                        (where == StopsIn::kText && after_match);
  if (!may_skip) {
    report.error(place, kind, std::move(message), std::move(fix));
    return;
  }
  constexpr std::string_view kStops = "(the run stops with";
  const std::size_t at = message.find(kStops);
  if (at != std::string::npos) message.insert(at + 1, "if this statement runs, ");
  report.warning(place, kind, std::move(message), std::move(fix));
}

}  // namespace orvane::check
