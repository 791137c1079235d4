// trace.cpp - the report of --trace.
#include "core/trace.h"

namespace orvane {

Trace Trace::of_file(std::string name, const std::string& path) {
  Trace trace;
  trace.name_ = std::move(name);
  trace.lines_ = LineMap::of_file(path);
  return trace;
}

// Must run before the piece's statements are traced, as begin_line() prints line_ until the next
// call; clearing depth_ drops what an earlier X left.
void Trace::reading_at(std::int64_t offset) {
  line_ = lines_.line_of(offset);
  depth_ = 0;
}

// Replaces what `text` held, so it comes before any append.
void Trace::begin_line(std::string& text) const {
  text = name_;
  text += ':';
  text += std::to_string(line_);
  text += ": ";
}

void Trace::statement(Host& host, std::string_view statement, int depth) {
  // Kept for effect(), which is given no depth.
  depth_ = depth;
  std::string text;
  begin_line(text);
  if (depth > 0) {
    text.append(static_cast<std::size_t>(depth), '+');
    text += ' ';
  }
  text += statement;
  text += '\n';
  host.write_trace(text);
}

void Trace::answer(Host& host, std::optional<std::string_view> answer) {
  std::string text;
  begin_line(text);
  // An empty answer still shows "> ", distinct from the end of input.
  text += answer ? "> " + std::string(*answer) : std::string("> (end of input)");
  text += '\n';
  host.write_trace(text);
}

void Trace::effect(Host& host, std::string_view what) {
  std::string text;
  begin_line(text);
  // At depth 2 the line reads "lesson.p:14: ++ -> skipped"; at depth 0 the arrow follows the
  // prefix directly.
  if (depth_ > 0) {
    text.append(static_cast<std::size_t>(depth_), '+');
    text += ' ';
  }
  text += "-> ";
  text += what;
  text += '\n';
  host.write_trace(text);
}

}  // namespace orvane
