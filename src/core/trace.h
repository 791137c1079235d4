// trace.h - the report of --trace: every statement as it runs and every
// answer as it is read, each with the line of the file it belongs to, on
// standard error.
//
//   lesson.p:12: T:What is your name?
//   lesson.p:13: A:$NAME
//   lesson.p:13: > Ada
//   lesson.p:13: -> $NAME = "Ada"
//   lesson.p:14: X:$CMD
//   lesson.p:14: + T:Hello
//   lesson.p:15: TY:Well done
//   lesson.p:15: -> skipped
//
// A statement that X runs is shown under the X's line, one "+" for each
// level of X. What a statement did, when it shows nowhere else (the value C
// stored, the number G drew, whether M matched, what A stored, or that its
// conditioner skipped it), follows it after "->". The run counts line
// reads, which jumps make useless for finding a line in an editor; the
// trace finds the file's own line from the offset the line loop reads at
// (core/line_map.h). Only a traced run builds the map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/line_map.h"

namespace orvane {

class Trace {
 public:
  // The trace of a run of the file at `path`, which the trace calls `name`.
  static Trace of_file(std::string name, const std::string& path);

  // The line loop is about to read the piece at `offset`.
  void reading_at(std::int64_t offset);

  // `statement` runs now: a line of the file at depth 0, or a statement
  // that X runs, `depth` levels deep.
  void statement(Host& host, std::string_view statement, int depth);

  // An A has read `answer`; nothing when the input had already ended.
  void answer(Host& host, std::optional<std::string_view> answer);

  // What the statement traced last did, shown after "->" at its depth.
  void effect(Host& host, std::string_view what);

  // The file line of the last statement traced, and its X depth.
  std::int64_t line() const { return line_; }
  int depth() const { return depth_; }

 private:
  void begin_line(std::string& text) const;

  std::string name_;
  LineMap lines_;
  std::int64_t line_ = 1;
  int depth_ = 0;
};

}  // namespace orvane
