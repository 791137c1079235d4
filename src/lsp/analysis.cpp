// analysis.cpp - what the checker finds in one version of a document, and
// the index of its names.
#include "lsp/analysis.h"

#include "check/checker.h"
#include "check/continued_commands.h"
#include "check/held_statements.h"

namespace orvane::lsp {

const std::vector<check::Finding>& Analysis::findings() {
  if (findings_) return *findings_;
  findings_.emplace();
  if (scratch_.write(bytes_)) {
    if (auto found = check::check_file(scratch_.path())) findings_ = std::move(*found);
  }
  return *findings_;
}

const LessonIndex* Analysis::index() {
  if (indexed_) return index_.get();
  indexed_ = true;
  if (!scratch_.write(bytes_)) return nullptr;
  lesson_ = check::Lesson::read(scratch_.path());
  if (!lesson_) return nullptr;
  const check::HeldStatements held = check::gather_held_statements(*lesson_);
  model_ = std::make_unique<check::Model>(check::build_model(*lesson_, &held));
  check::settle_continuations(*model_);
  index_ = std::make_unique<LessonIndex>(*lesson_, *model_, bytes_);
  return index_.get();
}

}  // namespace orvane::lsp
