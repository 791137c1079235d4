// lesson_index.h - the names of a lesson and where each is written: labels
// where they are defined and where J and U name them, variables where a
// statement sets them and where one reads them, and the statements of the
// file's lines.
//
// Built from the checker's model, so that a name means here what it means
// to the run: the statements that X runs from its own text are in it, and
// those that a variable holds for X where the checker can follow them,
// when their words stand in the lesson as the C that stores them wrote
// them. Places are the checker's (lines from 1, byte columns from 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/file_lines.h"
#include "check/lesson.h"
#include "check/model.h"

namespace orvane::lsp {

enum class NameKind : std::uint8_t { kLabel, kVariable };

struct Occurrence {
  NameKind kind = NameKind::kLabel;
  std::string name;  // normalised; a variable with its sigil
  std::int64_t line = 0;
  std::int64_t column = 0;
  std::int64_t end_column = 0;
  bool defines = false;    // a label line, or the variable a statement sets
  bool duplicate = false;  // a label defined again
  char letter = 0;         // the statement's command ('*' for a label line)
};

// Where a statement sets a variable without naming it there (A into
// $ANSWER, M into #MATCHED and #WHICH): what hover tells of a name.
struct Setter {
  std::string name;
  std::int64_t line = 0;
  char letter = 0;
};

// A statement of the file (not one that X runs), for hover.
struct StatementSite {
  std::int64_t line = 0;
  std::int64_t column = 0;      // of its first written byte
  std::int64_t end_column = 0;  // one past its colon, or its end
  char letter = 0;              // the command it runs as; 0: none
  bool continuation = false;
  std::string_view written;     // into the lesson's piece
};

class LessonIndex {
 public:
  // `bytes` are the lesson's file, from which `lesson` and `model` were
  // read; they must outlive the index.
  LessonIndex(const check::Lesson& lesson, const check::Model& model,
              std::string_view bytes);

  // Every occurrence, by place.
  const std::vector<Occurrence>& occurrences() const { return occurrences_; }
  // The occurrence covering the place (its end included, where a cursor
  // stands after a name), or nullptr.
  const Occurrence* at(std::int64_t line, std::int64_t column) const;
  std::vector<const Occurrence*> of(NameKind kind, const std::string& name) const;
  // The first definition of a label, or nullptr.
  const Occurrence* definition(const std::string& label) const;
  // A definition of a label (first or later) on the line, or nullptr.
  const Occurrence* label_defined_on(std::int64_t line) const;

  // The defined labels in file order, and every variable name some
  // statement sets, sorted.
  const std::vector<std::string>& labels() const { return labels_; }
  const std::vector<std::string>& variables() const { return variables_; }
  const std::vector<Setter>& setters() const { return setters_; }
  // The statement that covers the place, or nullptr.
  const StatementSite* statement_at(std::int64_t line, std::int64_t column) const;

 private:
  void add_label_lines(const check::Lesson& lesson);
  void add_statement(const check::Statement& statement);
  void add(NameKind kind, std::string name, const check::Statement& statement,
           std::string_view view, bool defines);

  check::FileLines lines_;
  void index_names();

  std::vector<Occurrence> occurrences_;
  // Occurrences by kind and name, in the order of their places.
  std::unordered_map<std::string, std::vector<std::size_t>> by_label_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_variable_;
  std::unordered_map<std::string, std::size_t> definitions_;
  std::vector<std::string> labels_;
  std::vector<std::string> variables_;
  std::vector<Setter> setters_;
  std::vector<StatementSite> statements_;
};

}  // namespace orvane::lsp
