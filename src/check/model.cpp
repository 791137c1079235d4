// model.cpp - the statements a lesson runs, as the checker sees them.
#include "check/model.h"

#include <unordered_set>

#include "core/program_file.h"
#include "run/statement.h"
#include "symbols/labels.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

// How deep X's own text is modelled. A statement is one piece at most, and
// each level ("X:") takes two characters of it, so this reaches every
// statement written inside another; only an X without a colon, which runs
// its own whole statement again until the run stops with error 11, goes
// deeper.
constexpr int kMaxExecuteDepth = static_cast<int>(ProgramFile::kMaxPiece / 2);

class Builder {
 public:
  explicit Builder(Model& model) : model_(model) {}

  void add(const Piece& piece) {
    const Classified read = classify(piece.text);
    if (read.kind == StatementKind::kBlank) return;
    if (read.kind == StatementKind::kLabel) {
      label(piece);
      return;
    }
    statement(piece, read, 0, false);
  }

 private:
  // A label may be jumped to: what follows can run again, and a
  // continuation right after it may continue the J or U that arrives.
  void label(const Piece& piece) {
    std::string name;
    text::normalise_name(*symbols::label_defined_by(piece.text), name);
    entry_labels_.push_back(name);
    cut_off_by_ = kNone;
    if (defined_.insert(name).second) {
      model_.labels.push_back({std::move(name), &piece});
    } else {
      model_.duplicates.push_back({std::move(name), &piece});
    }
  }

  // `guarded`: the statement runs only when the conditioner of an X that
  // runs it holds.
  void statement(const Piece& piece, const Classified& read, int depth,
                 bool guarded) {
    Statement added;
    added.piece = &piece;
    added.kind = read.kind;
    added.written = read.statement;
    added.depth = depth;
    added.cut_off_by = cut_off_by_;
    if (read.kind == StatementKind::kUnknown) {
      model_.statements.push_back(std::move(added));
      return;
    }
    if (read.kind == StatementKind::kContinuation) {
      added.letter = last_;
      if (depth == 0) added.entry_labels = std::move(entry_labels_);
    } else {
      added.letter = read.letter;
      last_ = read.letter;
    }
    if (depth == 0) entry_labels_.clear();
    const SplitStatement parts = split(added.written);
    added.conditioner = parts.conditioner;
    added.text = parts.text;
    model_.statements.push_back(std::move(added));
    const std::size_t index = model_.statements.size() - 1;
    if (!guarded) note_flow(index);
    if (model_.statements[index].letter == 'X') execute(index, depth, guarded);
  }

  // The statement that an X runs: from its own text, modelled one level
  // deeper; from a variable, unknown, and so is the last command after it.
  void execute(std::size_t index, int depth, bool guarded) {
    const Statement& x = model_.statements[index];
    const std::string_view executed = text::trim_leading_blanks(x.text);
    if (!executed.empty() && executed.front() == '$') {
      if (model_.computed_execute == kNone) model_.computed_execute = index;
      last_ = kUnknownLetter;
      return;
    }
    if (depth >= kMaxExecuteDepth) return;
    const Classified inner = classify(executed);
    if (inner.kind == StatementKind::kBlank || inner.kind == StatementKind::kLabel) {
      return;
    }
    statement(*x.piece, inner, depth + 1, guarded || !x.conditioner.empty());
  }

  // After an unconditional J or E nothing runs until the next label.
  void note_flow(std::size_t index) {
    const Statement& statement = model_.statements[index];
    if (!statement.conditioner.empty() || cut_off_by_ != kNone) return;
    if (statement.letter == 'J' || statement.letter == 'E') cut_off_by_ = index;
  }

  Model& model_;
  std::unordered_set<std::string> defined_;
  std::vector<std::string> entry_labels_;
  char last_ = 0;
  std::size_t cut_off_by_ = kNone;
};

}  // namespace

Model build_model(const Lesson& lesson) {
  Model model;
  Builder builder(model);
  for (const Piece& piece : lesson.pieces()) builder.add(piece);
  return model;
}

}  // namespace orvane::check
