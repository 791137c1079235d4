// errors.h - the error catalogue: numbers, messages and the fatal error.
//
// Every error the interpreter can report has a number here, and that number
// is also the exit status when the error is fatal. Any module raises a fatal
// error by calling fail(); the exception carries the number and the text for
// the message, the interpreter's line loop prints the report once with the
// current line count, and main turns the number into the exit status.
// Non-fatal errors (0 and 3) are printed by the interpreter where they
// happen and the run goes on.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

enum class ErrorCode : int {
  kDuplicateLabel = 0,
  kNoFileName = 1,
  kCannotOpen = 2,
  kUnknownCommand = 3,
  kOutOfMemory = 4,
  kDuplicateVariable = 5,
  kUnknownVariable = 6,
  kExpectedMathSymbol = 7,
  kMissingRelational = 8,
  kUnknownLabel = 9,
  kDivisionByZero = 10,
  kNestedTooDeeply = 11,
  kCannotRead = 12,
  kInputEnded = 13,
  kShellDisabled = 14,
};

// Message texts, indexed by error number. A "%s" in a text receives the
// information text that goes with the error; it is filled by plain
// substitution, never by a formatting function.
inline constexpr std::array<std::string_view, 15> kMessages = {
    "Duplicate label `%s'",            // 0
    "No file name specified",          // 1
    "Can't open file `%s'",            // 2
    "Unknown command `%s'",            // 3
    "Out of memory!",                  // 4
    "Duplicate variable `%s'",         // 5
    "Unknown variable `%s'",           // 6
    "Expected math symbol, not `%s'",  // 7
    "Missing relational operator",     // 8
    "Unknown label `%s'",              // 9
    "Division by zero",                // 10
    "Statements nested too deeply",    // 11
    "Can't read file `%s'",            // 12
    "Input has ended",                 // 13
    "Shell commands are disabled",     // 14
};

constexpr int error_number(ErrorCode code) { return static_cast<int>(code); }

// The message of `code` with `info` in place of its "%s", if it has one.
std::string error_message(ErrorCode code, std::string_view info);

// A fatal error on its way to main. The report has been printed by the time
// main sees it; main only turns number() into the exit status.
class FatalError : public std::runtime_error {
 public:
  FatalError(ErrorCode code, std::string_view info);

  ErrorCode code() const { return code_; }
  int number() const { return error_number(code_); }
  const std::string& info() const { return info_; }

  // The line count at which the report was printed, once it has been.
  long long line() const { return line_; }
  void set_line(long long line) { line_ = line; }

 private:
  ErrorCode code_;
  std::string info_;
  long long line_ = 0;
};

// Raises a fatal error. Never returns.
[[noreturn]] void fail(ErrorCode code, std::string_view info = {});

}  // namespace orvane
