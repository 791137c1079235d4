// model.cpp - the statements a lesson runs, as the checker sees them.
#include "check/model.h"

#include <unordered_set>

#include "syntax/command_table.h"
#include "text/letter_case.h"

namespace orvane::check {
namespace {

// X's own text is modelled as deep as the run lets X nest: every statement
// written inside another that far, and an X without a colon, which runs its
// own whole statement again until the run stops with error 11, one level
// deep (syntax::executes_itself): every level below is the same statement,
// and a line of such pieces modelled to the limit took 256 statements a
// piece.
constexpr int kMaxExecuteDepth = syntax::kMaxExecuteDepth;

class Builder {
 public:
  Builder(Model& model, const HeldStatements* held) : model_(model), held_(held) {}

  void add(const Piece& piece) {
    syntax::ParsedStatement read;
    syntax::parse_head(piece.text, read);
    if (read.kind == syntax::Kind::kBlank) return;
    if (read.kind == syntax::Kind::kLabel) {
      label(piece, read);
      return;
    }
    statement(piece, read, 0, kNone, false);
  }

 private:
  // A label may be jumped to: a continuation right after it may continue
  // the J or U that arrives.
  void label(const Piece& piece, const syntax::Statement& read) {
    std::string name;
    text::normalise_name(read.view(read.text), name);
    entry_labels_.push_back(name);
    const std::size_t next = model_.statements.size();
    if (defined_.insert(name).second) {
      model_.labels.push_back({std::move(name), &piece, next});
    } else {
      model_.duplicates.push_back({std::move(name), &piece, next});
    }
  }

  // Returns the statement's index.
  std::size_t statement(const Piece& piece, const syntax::Statement& read,
                        int depth, std::size_t parent, bool held) {
    Statement added;
    added.piece = &piece;
    added.source = read.source;
    added.kind = read.kind;
    added.written = read.view(read.written);
    added.depth = depth;
    added.parent = parent;
    added.held = held;
    if (parent != kNone) {
      const Statement& x = model_.statements[parent];
      added.guarded_by_x = x.guarded_by_x || !x.conditioner.empty();
    }
    if (read.kind == syntax::Kind::kUnknown) {
      model_.statements.push_back(std::move(added));
      return model_.statements.size() - 1;
    }
    if (read.kind == syntax::Kind::kContinuation) {
      added.letter = last_;
      if (depth == 0) added.entry_labels = std::move(entry_labels_);
    } else {
      added.letter = read.letter;
      last_ = read.letter;
    }
    if (depth == 0) entry_labels_.clear();
    added.conditioner = read.view(read.conditioner);
    added.text = read.view(read.text);
    model_.statements.push_back(std::move(added));
    const std::size_t index = model_.statements.size() - 1;
    if (model_.statements[index].letter == 'X') execute(index, depth);
    return index;
  }

  // The statement that an X runs: from its own text, modelled one level
  // deeper; from a variable, each statement the variable may hold, or
  // unknown, and so is the last command after it.
  void execute(std::size_t index, int depth) {
    if (depth >= kMaxExecuteDepth) return;
    const Statement& x = model_.statements[index];
    const syntax::ParsedStatement parsed = x.parsed();
    if (!parsed.names_variable) {
      if (syntax::executes_itself(parsed)) return;
      run(index, *x.piece, parsed.view(parsed.body), depth, x.held);
      return;
    }
    const std::vector<HeldText>* texts = nullptr;
    if (held_ != nullptr) {
      std::string name;
      text::normalise_name(parsed.view(parsed.body), name);
      texts = held_->texts_of(name);
    }
    if (texts == nullptr) {
      model_.statements[index].runs_known = false;
      if (model_.computed_execute == kNone) model_.computed_execute = index;
      last_ = kUnknownLetter;
      return;
    }
    // Each statement it may hold starts from the same last command; a
    // continuation after the X continues what they all leave, or anything.
    const char before = last_;
    char common = 0;
    for (const HeldText& text : *texts) {
      Piece& piece = model_.held_pieces.emplace_back();
      piece.text = text.text;
      piece.place = text.place;
      piece.line_length = text.piece->line_length;
      last_ = before;
      run(index, piece, piece.text, depth, true);
      common = common == 0 || common == last_ ? last_ : kUnknownLetter;
    }
    last_ = common == 0 ? before : common;
  }

  // Models `text` as a statement that the X at `index` runs; false when it
  // is blank or a label, which runs nothing.
  bool run(std::size_t index, const Piece& piece, std::string_view text,
           int depth, bool held) {
    syntax::ParsedStatement inner;
    syntax::parse_head(text, inner);
    if (inner.kind == syntax::Kind::kBlank || inner.kind == syntax::Kind::kLabel) {
      return false;
    }
    const std::size_t first = model_.statements.size();
    model_.statements[index].runs.push_back(first);
    statement(piece, inner, depth + 1, index, held);
    return true;
  }

  Model& model_;
  const HeldStatements* held_;
  std::unordered_set<std::string> defined_;
  std::vector<std::string> entry_labels_;
  char last_ = 0;
};

}  // namespace

syntax::ParsedStatement Statement::parsed() const {
  syntax::ParsedStatement read;
  syntax::parse_head(source, read);
  if (read.kind == syntax::Kind::kCommand &&
      syntax::command_info(read.letter).gate != syntax::Gate::kNone) {
    syntax::parse_conditioner(read);
  }
  if (syntax::command_info(letter).letter != 0 && letter != kUnknownLetter) {
    syntax::parse_operands(read, letter);
  }
  return read;
}

Model build_model(const Lesson& lesson, const HeldStatements* held) {
  Model model;
  // A statement for every piece, and a few for what X runs: reserved at
  // once, as a vector that grows by doubling holds both its old and its new
  // array at its largest.
  model.statements.reserve(lesson.pieces().size() + lesson.pieces().size() / 8);
  Builder builder(model, held);
  for (const Piece& piece : lesson.pieces()) builder.add(piece);
  return model;
}

}  // namespace orvane::check
