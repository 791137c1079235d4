// command_table.h - what each command of the dialect is.
//
// One row per command letter: its gate, the form of its operands, what it
// sets, how the run moves on after it, and whether it may wait on the
// host. The parse reads operands by the form, the dispatcher runs each
// letter's function (interpreter/dispatch.h), the page's line loop hands
// over what may wait (interpreter.cpp), and the checker and the colours
// read the rest from here. A
// new command is a row here, its function with its line in the
// dispatcher, and its documentation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane::syntax {

// What happens before a command's conditioner is tested.
enum class Gate : std::uint8_t {
  kTest,               // the conditioner decides whether the command runs
  kDropInputThenTest,  // A: input left from an earlier answer is dropped,
                       // even when the conditioner then skips it
  kNone,               // R: nothing is tested, nothing runs
};

// How a command's text reads (statement.h gives each form's operands).
enum class OperandForm : std::uint8_t {
  kNone,        // E, R: the text is not read
  kTypedText,   // T, Y, N: text with references
  kAnswer,      // A: the variable that takes the answer
  kWords,       // M: the words an answer is matched against
  kAssignment,  // C: a target, "=", and an expression or string words
  kDraw,        // G: a target, a base and a span
  kLabel,       // J, U: a label
  kExecuted,    // X: a statement, or a string variable holding one
  kCommandLine, // S: a host command, or a string variable holding one
  kDumpLetters, // D: L for the labels, V for the variables
};

// What a command may set.
enum Sets : std::uint8_t {
  kSetsNothing = 0,
  kSetsTarget = 1,        // A, C, G: the variable their text names
  kSetsMatched = 2,       // M: #MATCHED and #WHICH
  kSetsAnything = 4,      // X: whatever its statement sets
};

// Where the run goes after a command.
enum class Flow : std::uint8_t {
  kFallsThrough,  // on to the next line
  kJumps,         // J: to its label
  kCalls,         // U: to its label, back after the E that ends the call
  kReturns,       // E: back after the last U, or the end of the run
  kExecutes,      // X: as its statement does
};

// Whether a command may wait on the host: for an answer, for its output
// to be taken, or as the statement it runs does.
enum class Waits : std::uint8_t {
  kNever,
  kMay,  // A, D, N, S, T, X, Y
};

struct CommandInfo {
  char letter = 0;  // upper case; 0 for a letter that names no command
  Gate gate = Gate::kTest;
  OperandForm form = OperandForm::kNone;
  std::uint8_t sets = kSetsNothing;
  Flow flow = Flow::kFallsThrough;
  Waits waits = Waits::kNever;
  std::string_view meaning;  // one line, in the dialect's terms
};

inline constexpr CommandInfo kCommands[] = {
    {'A', Gate::kDropInputThenTest, OperandForm::kAnswer, kSetsTarget,
     Flow::kFallsThrough, Waits::kMay,
     "accepts an answer into $ANSWER or the variable named"},
    {'C', Gate::kTest, OperandForm::kAssignment, kSetsTarget,
     Flow::kFallsThrough, Waits::kNever,
     "computes a value and sets the variable before the ="},
    {'D', Gate::kTest, OperandForm::kDumpLetters, kSetsNothing,
     Flow::kFallsThrough, Waits::kMay,
     "dumps the labels (L) or the variables (V)"},
    {'E', Gate::kTest, OperandForm::kNone, kSetsNothing,
     Flow::kReturns, Waits::kNever,
     "ends the subroutine, or the lesson when no U is open"},
    {'G', Gate::kTest, OperandForm::kDraw, kSetsTarget,
     Flow::kFallsThrough, Waits::kNever,
     "draws a random number: the base plus 0 to the span"},
    {'J', Gate::kTest, OperandForm::kLabel, kSetsNothing,
     Flow::kJumps, Waits::kNever, "jumps to the label"},
    {'M', Gate::kTest, OperandForm::kWords, kSetsMatched,
     Flow::kFallsThrough, Waits::kNever,
     "matches the last answer against the words"},
    {'N', Gate::kTest, OperandForm::kTypedText, kSetsNothing,
     Flow::kFallsThrough, Waits::kMay,
     "types the text when the last M did not match"},
    {'R', Gate::kNone, OperandForm::kNone, kSetsNothing,
     Flow::kFallsThrough, Waits::kNever, "a remark: does nothing"},
    {'S', Gate::kTest, OperandForm::kCommandLine, kSetsNothing,
     Flow::kFallsThrough, Waits::kMay, "runs a command of the host system"},
    {'T', Gate::kTest, OperandForm::kTypedText, kSetsNothing,
     Flow::kFallsThrough, Waits::kMay, "types the text"},
    {'U', Gate::kTest, OperandForm::kLabel, kSetsNothing,
     Flow::kCalls, Waits::kNever, "calls the subroutine at the label"},
    {'X', Gate::kTest, OperandForm::kExecuted, kSetsAnything,
     Flow::kExecutes, Waits::kMay,
     "runs the statement, or the statement the string variable holds"},
    {'Y', Gate::kTest, OperandForm::kTypedText, kSetsNothing,
     Flow::kFallsThrough, Waits::kMay,
     "types the text when the last M matched"},
};

namespace detail {

constexpr std::array<CommandInfo, 256> make_command_index() {
  std::array<CommandInfo, 256> index{};
  for (const CommandInfo& info : kCommands) {
    index[static_cast<unsigned char>(info.letter)] = info;
  }
  return index;
}

inline constexpr std::array<CommandInfo, 256> kCommandIndex =
    make_command_index();

}  // namespace detail

// The row of an upper-case letter; its `letter` is 0 when the letter
// names no command.
constexpr const CommandInfo& command_info(char letter) {
  return detail::kCommandIndex[static_cast<unsigned char>(letter)];
}

// How deeply X statements may nest: the X beyond is fatal error 11.
inline constexpr int kMaxExecuteDepth = 256;

}  // namespace orvane::syntax
