// kinds.h - the names of the checker's findings.
//
// Each kind has a short stable name, printed in brackets after the message
// and explained with an example and its fix in orvane(1), DIAGNOSTICS.
// Editors and scripts may match on them: a name never changes meaning.
#pragma once

#include <string_view>

namespace orvane::check::kind {

// Lines and statements.
inline constexpr std::string_view kUnknownCommand = "unknown-command";
inline constexpr std::string_view kOrphanContinuation = "orphan-continuation";
inline constexpr std::string_view kLongLine = "long-line";
inline constexpr std::string_view kMissingColon = "missing-colon";
inline constexpr std::string_view kShellCommand = "shell-command";

// Labels and flow.
inline constexpr std::string_view kUnknownLabel = "unknown-label";
inline constexpr std::string_view kDuplicateLabel = "duplicate-label";
inline constexpr std::string_view kUnreachable = "unreachable";

// Variables.
inline constexpr std::string_view kUnsetVariable = "unset-variable";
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
inline constexpr std::string_view kExpectedOperator = "expected-operator";
inline constexpr std::string_view kIgnoredWord = "ignored-word";
inline constexpr std::string_view kMissingRelational = "missing-relational";
inline constexpr std::string_view kSplitOperator = "split-operator";
inline constexpr std::string_view kIgnoredComparison = "ignored-comparison";

}  // namespace orvane::check::kind
