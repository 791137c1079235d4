// remembered_statement.h - a statement of the file as the line loop learned
// it, ready to run again.
//
// What the dispatcher, the splitter and the commands would find out about
// the statement from its text every time it runs, found out once: what kind
// of line it is, its command, its conditioner and expressions in prepared
// form (variables found when first valued, then kept), the target of a
// numeric C, and the position of the label a J or U names. Running it does
// what running the text does, in the same order, with the same errors.
//
// The statement keeps its own copy of the text, and all its views point
// into that copy, so it neither copies nor moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/flow.h"
#include "core/program_file.h"
#include "expr/condition.h"
#include "expr/prepared_expression.h"
#include "interpreter/dispatch.h"
#include "run/state.h"
#include "symbols/labels.h"

namespace orvane {

class RememberedStatement {
 public:
  // Learns `piece`, a statement of the file; labels are all known by now.
  RememberedStatement(std::string_view piece, symbols::Labels& labels);
  RememberedStatement(const RememberedStatement&) = delete;
  RememberedStatement& operator=(const RememberedStatement&) = delete;

  // True when `piece` is the text this statement was learned from.
  bool is_learned_from(std::string_view piece) const { return piece == text_; }

  // Notes where the reading of the statement's piece has left `program`:
  // while the program's buffer has not been read again since, reading the
  // piece again would end at the same place, so the line loop may go there
  // without reading it (when the read did not meet the end of the file).
  void note_read(const ProgramFile& program) {
    end_position_ = program.position();
    read_to_end_ = program.at_end();
    generation_ = program.generation();
  }
  bool can_skip_reading(std::uint64_t generation) const {
    return generation == generation_ && !read_to_end_;
  }
  std::int64_t end_position() const { return end_position_; }

  std::string_view text() const { return text_; }

  // Inline, as the line loop runs every remembered statement here; what
  // is not a numeric C, a J or a U goes to its command's function.
  void run(State& state) {
    if (action_ == Action::kNothing) return;
    if (action_ == Action::kDispatch) [[unlikely]] {
      state.run_statement(state, text_);
      return;
    }
    state.last = command_.letter;  // as the dispatcher sets it: before the gate
    if (command_.gate != Gate::kTest) [[unlikely]] {
      run_ungated(state);
      return;
    }
    if (condition_ && !condition_->test(state.variables)) return;
    switch (action_) {
      case Action::kComputeNumber:
        compute_number(state);
        return;
      case Action::kJump:
        state.program->seek(label_position_);
        return;
      case Action::kCall:
        commands::push_return_position(state);
        state.program->seek(label_position_);
        return;
      default:
        command_.run(state, command_text_);
        return;
    }
  }

 private:
  // What running the statement comes down to once its gate has passed.
  enum class Action : unsigned char {
    kNothing,        // a blank line or a label line
    kDispatch,       // a continuation or an unknown command: as from its text
    kCommand,        // the command's function with the text
    kComputeNumber,  // C with a numeric target
    kJump,           // J to a label that exists
    kCall,           // U to a label that exists
  };

  void learn_command(const Classified& read, symbols::Labels& labels);
  void run_ungated(State& state);
  void compute_number(State& state) {
    const std::int32_t value = value_.evaluate(state.variables);
    if (target_record_ == SIZE_MAX) [[unlikely]] {
      target_record_ = state.variables.record_for_setting(target_);
    }
    state.variables.set_number_at(target_record_, value);
  }

  const std::string text_;
  Action action_ = Action::kNothing;
  CommandEntry command_;
  std::string_view command_text_;
  std::optional<expr::PreparedCondition> condition_;
  // kComputeNumber: the value and the variable it goes to.
  expr::PreparedExpression value_;
  std::string_view target_;
  std::size_t target_record_ = SIZE_MAX;  // found at the first setting
  // kJump, kCall: where the label's line begins.
  std::int64_t label_position_ = 0;
  // Where the last reading of the piece ended (note_read).
  std::int64_t end_position_ = 0;
  std::uint64_t generation_ = 0;
  bool read_to_end_ = true;
};

}  // namespace orvane
