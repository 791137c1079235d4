// trace.cpp - the report of --trace.
#include "core/trace.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace orvane {
namespace {

// The list begins with 0, so the first line has an entry even when the file is empty or cannot be
// opened. Binary mode keeps the offsets equal to byte positions.
std::vector<std::int64_t> line_starts_of(const std::string& path) {
  std::vector<std::int64_t> starts{0};
  std::ifstream file(path, std::ios::binary);
  std::int64_t offset = 0;
  char block[64 * 1024];
  // The last block is usually short and makes read fail, so gcount decides whether its bytes are
  // still scanned.
  while (file.read(block, sizeof block) || file.gcount() > 0) {
    const std::streamsize length = file.gcount();
    for (std::streamsize i = 0; i < length; ++i) {
      if (block[i] == '\n') starts.push_back(offset + i + 1);
    }
    offset += length;
  }
  return starts;
}

}  // namespace

Trace Trace::of_file(std::string name, const std::string& path) {
  Trace trace;
  trace.name_ = std::move(name);
  trace.line_starts_ = line_starts_of(path);
  return trace;
}

void Trace::reading_at(std::int64_t offset) {
  const auto after =
      std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  line_ = std::distance(line_starts_.begin(), after);
  depth_ = 0;
}

void Trace::begin_line(std::string& text) const {
  text = name_;
  text += ':';
  text += std::to_string(line_);
  text += ": ";
}

void Trace::statement(Host& host, std::string_view statement, int depth) {
  depth_ = depth;
  std::string text;
  begin_line(text);
  // Depth 2 puts "++ " before the statement.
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
  text += answer ? "> " + std::string(*answer) : std::string("> (end of input)");
  text += '\n';
  host.write_trace(text);
}

}  // namespace orvane
