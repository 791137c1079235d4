// model.cpp - the statements a lesson runs, as the checker sees them.
#include "check/model.h"

#include <unordered_set>

#include "syntax/command_table.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

// X's own text is modelled as deep as the run lets X nest: every statement
// written inside another, and an X without a colon, which runs its own
// whole statement again until the run stops with error 11, that far.
constexpr int kMaxExecuteDepth = syntax::kMaxExecuteDepth;

class Builder {
 public:
  explicit Builder(Model& model) : model_(model) {}

  void add(const Piece& piece) {
    syntax::Statement read;
    syntax::parse_head(piece.text, read);
    if (read.kind == syntax::Kind::kBlank) return;
    if (read.kind == syntax::Kind::kLabel) {
      label(piece, read);
      return;
    }
    statement(piece, read, 0, false);
  }

 private:
  // A label may be jumped to: what follows can run again, and a
  // continuation right after it may continue the J or U that arrives.
  void label(const Piece& piece, const syntax::Statement& read) {
    std::string name;
    text::normalise_name(read.view(read.text), name);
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
  void statement(const Piece& piece, const syntax::Statement& read,
                 int depth, bool guarded) {
    Statement added;
    added.piece = &piece;
    added.parsed = read;
    added.kind = read.kind;
    added.written = read.view(read.written);
    added.depth = depth;
    added.cut_off_by = cut_off_by_;
    if (read.kind == syntax::Kind::kUnknown) {
      model_.statements.push_back(std::move(added));
      return;
    }
    if (read.kind == syntax::Kind::kContinuation) {
      added.letter = last_;
      if (depth == 0) added.entry_labels = std::move(entry_labels_);
    } else {
      added.letter = read.letter;
      last_ = read.letter;
      if (syntax::command_info(read.letter).gate != syntax::Gate::kNone) {
        syntax::parse_conditioner(added.parsed);
      }
    }
    if (syntax::command_info(added.letter).letter != 0) {
      syntax::parse_operands(added.parsed, added.letter);
    }
    if (depth == 0) entry_labels_.clear();
    added.conditioner = read.view(read.conditioner);
    added.text = read.view(read.text);
    model_.statements.push_back(std::move(added));
    const std::size_t index = model_.statements.size() - 1;
    if (!guarded) note_flow(index);
    if (model_.statements[index].letter == 'X') execute(index, depth, guarded);
  }

  // The statement that an X runs: from its own text, modelled one level
  // deeper; from a variable, unknown, and so is the last command after it.
  void execute(std::size_t index, int depth, bool guarded) {
    const Statement& x = model_.statements[index];
    if (x.parsed.names_variable) {
      if (model_.computed_execute == kNone) model_.computed_execute = index;
      last_ = kUnknownLetter;
      return;
    }
    if (depth >= kMaxExecuteDepth) return;
    syntax::Statement inner;
    syntax::parse_head(x.parsed.view(x.parsed.body), inner);
    if (inner.kind == syntax::Kind::kBlank || inner.kind == syntax::Kind::kLabel) {
      return;
    }
    const bool conditioned = !x.conditioner.empty();
    statement(*x.piece, inner, depth + 1, guarded || conditioned);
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
