// kinds.h - the kinds of the checker's findings, in one registry.
//
// Each kind has a short stable name, printed in brackets after the message
// and explained with an example and its fix in orvane(1), DIAGNOSTICS (a
// test holds the two together). Editors and scripts may match on them, and
// authors name them to silence them: a name never changes meaning.
#pragma once

#include <algorithm>
#include <string_view>

namespace orvane::check {

struct KindInfo {
  std::string_view name;
  std::string_view severities;  // as the manual gives them
  bool on_by_default = true;    // a note is off until asked for
};

namespace kind {

// Lines and statements.
inline constexpr std::string_view kUnknownCommand = "unknown-command";
inline constexpr std::string_view kOrphanContinuation = "orphan-continuation";
inline constexpr std::string_view kLongLine = "long-line";
inline constexpr std::string_view kMissingColon = "missing-colon";
inline constexpr std::string_view kShellCommand = "shell-command";
inline constexpr std::string_view kUnknownKind = "unknown-kind";

// Labels and flow.
inline constexpr std::string_view kUnknownLabel = "unknown-label";
inline constexpr std::string_view kDuplicateLabel = "duplicate-label";
inline constexpr std::string_view kUnreachable = "unreachable";
inline constexpr std::string_view kUnusedLabel = "unused-label";

// Variables, and the order of A, M, Y and N.
inline constexpr std::string_view kUnsetVariable = "unset-variable";
inline constexpr std::string_view kSetFromItself = "set-from-itself";
inline constexpr std::string_view kNoMatch = "no-match";
inline constexpr std::string_view kNoAnswer = "no-answer";
inline constexpr std::string_view kReferencePunctuation = "reference-punctuation";
inline constexpr std::string_view kLoneSigil = "lone-sigil";

// Expressions and conditioners.
inline constexpr std::string_view kUnaryMinus = "unary-minus";
inline constexpr std::string_view kMissingOperand = "missing-operand";
inline constexpr std::string_view kNotANumber = "not-a-number";
inline constexpr std::string_view kNumberOverflow = "number-overflow";
inline constexpr std::string_view kDivisionByZero = "division-by-zero";
inline constexpr std::string_view kDivisionByVariable = "division-by-variable";
inline constexpr std::string_view kExpectedOperator = "expected-operator";
inline constexpr std::string_view kIgnoredWord = "ignored-word";
inline constexpr std::string_view kMissingRelational = "missing-relational";
inline constexpr std::string_view kSplitOperator = "split-operator";
inline constexpr std::string_view kIgnoredComparison = "ignored-comparison";

}  // namespace kind

inline constexpr KindInfo kKinds[] = {
    {kind::kUnknownCommand, "warning"},
    {kind::kOrphanContinuation, "warning"},
    {kind::kLongLine, "warning"},
    {kind::kMissingColon, "error or warning"},
    {kind::kShellCommand, "warning"},
    {kind::kUnknownKind, "warning"},
    {kind::kUnknownLabel, "error or warning"},
    {kind::kDuplicateLabel, "warning"},
    {kind::kUnreachable, "warning"},
    {kind::kUnusedLabel, "note", false},
    {kind::kUnsetVariable, "error or warning"},
    {kind::kSetFromItself, "error or warning"},
    {kind::kNoMatch, "error or warning"},
    {kind::kNoAnswer, "error or warning"},
    {kind::kReferencePunctuation, "error or warning"},
    {kind::kLoneSigil, "error or warning"},
    {kind::kUnaryMinus, "warning"},
    {kind::kMissingOperand, "warning"},
    {kind::kNotANumber, "warning"},
    {kind::kNumberOverflow, "warning"},
    {kind::kDivisionByZero, "error or warning"},
    {kind::kDivisionByVariable, "note", false},
    {kind::kExpectedOperator, "error or warning"},
    {kind::kIgnoredWord, "warning"},
    {kind::kMissingRelational, "error or warning"},
    {kind::kSplitOperator, "warning"},
    {kind::kIgnoredComparison, "warning"},
};

// The registry's entry for `name`, or nullptr when no kind has it.
inline const KindInfo* find_kind(std::string_view name) {
  const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const KindInfo& info) { return info.name == name; });
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace orvane::check
