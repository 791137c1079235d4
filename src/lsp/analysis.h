// analysis.h - what the checker finds in one version of a document, and the
// index of its names, each made when first asked for and kept until the
// text changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/finding.h"
#include "check/lesson.h"
#include "check/model.h"
#include "lsp/lesson_index.h"
#include "lsp/scratch_file.h"

namespace orvane::lsp {

class Analysis {
 public:
  // Copies the text: the index keeps views into it.
  Analysis(const ScratchFile& scratch, std::string bytes)
      : scratch_(scratch), bytes_(std::move(bytes)) {}

  // The checker's findings, with its default options; empty when the
  // lesson cannot be written or read.
  const std::vector<check::Finding>& findings();
  // The index, or nullptr when the lesson cannot be written or read.
  const LessonIndex* index();
  const std::string& bytes() const { return bytes_; }

 private:
  const ScratchFile& scratch_;
  std::string bytes_;
  std::optional<std::vector<check::Finding>> findings_;
  bool indexed_ = false;
  std::optional<check::Lesson> lesson_;
  std::unique_ptr<check::Model> model_;
  std::unique_ptr<LessonIndex> index_;
};

}  // namespace orvane::lsp
