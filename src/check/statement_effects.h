// statement_effects.h - what one statement reads and sets, in the order
// the run does it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/model.h"
#include "check/rules.h"

namespace orvane::check {

// The name under which the checker follows "an A has read a line", which
// M needs: no variable of a lesson can have it, as names are upper-cased.
inline constexpr std::string_view kLineAnswered = "\x01line answered";

enum class ReadFor : unsigned char {
  kValue,     // a variable's value
  kMatch,     // #MATCHED, by Y, N or their conditioners
  kAnswer,    // M's answer
};

struct Read {
  std::string name;          // normalised
  std::string_view written;  // in the statement's piece: where to report
  ReadFor purpose = ReadFor::kValue;
  bool certain = true;  // false when the statement may be another command
  StopsIn where = StopsIn::kText;  // what may skip it
};

struct Effects {
  std::vector<Read> reads;         // before anything is set
  std::vector<std::string> sets;   // normalised
  bool sets_surely = true;         // false when a conditioner may skip them
  bool sets_anything = false;      // a statement only the run knows
};

void effects_of(const Statement& statement, Effects& effects);

}  // namespace orvane::check
