// completion.cpp - what may be typed at the cursor.
#include "lsp/completion.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "text/utf16.h"
#include "symbols/reserved_names.h"
#include "syntax/command_table.h"
#include "syntax/statement.h"
#include "text/letter_case.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::lsp {
namespace {

// The protocol's CompletionItemKind.
constexpr int kItemVariable = 6;
constexpr int kItemKeyword = 14;
constexpr int kItemReference = 18;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What the cursor stands in.
struct Context {
  std::string_view before;  // the line up to the cursor, after a byte-order mark
  std::size_t line = 0;
};

// Bytes that end a variable's name in an expression or a text.
bool ends_word(char c) {
  return std::string_view(" \t:=+-*/()<>,").find(c) != std::string_view::npos;
}

// The range from byte `from` of the context's line to the cursor.
Range replaced(const Document& document, const Context& context, std::size_t from) {
  const auto line_number = static_cast<std::int64_t>(context.line) + 1;
  return {document.position_of(line_number, static_cast<std::int64_t>(from) + 1),
          document.position_of(line_number, static_cast<std::int64_t>(context.before.size()) + 1)};
}

Json item(std::string label, int kind, std::string detail, const Range& range,
          std::string new_text) {
  return {{"label", std::move(label)},
          {"kind", kind},
          {"detail", std::move(detail)},
          {"textEdit", {{"range", to_json(range)}, {"newText", std::move(new_text)}}}};
}

// What sets each name first, as the detail of its item.
std::unordered_map<std::string, std::string> first_setters(const LessonIndex& index) {
  std::unordered_map<std::string, std::string> first;
  for (const Setter& setter : index.setters()) {
    first.try_emplace(setter.name, std::string("set by ") + setter.letter + " on line " +
                                       std::to_string(setter.line));
  }
  first.insert_or_assign(std::string(symbols::kMatched), "set by every M");
  first.insert_or_assign(std::string(symbols::kWhich), "set by every M");
  return first;
}

void add_variables(const Document& document, const Context& context, std::size_t sigil,
                   const LessonIndex& index, Json& items) {
  const char kind = context.before[sigil];
  std::vector<std::string> names = index.variables();
  for (std::string_view reserved : {symbols::kMatched, symbols::kWhich}) {
    if (std::find(names.begin(), names.end(), reserved) == names.end()) {
      names.emplace_back(reserved);
    }
  }
  const Range range = replaced(document, context, sigil);
  const auto setters = first_setters(index);
  for (const std::string& name : names) {
    if (name.front() != kind) continue;
    items.push_back(item(name, kItemVariable, setters.at(name), range, name));
  }
}

// Labels after "J:" and "U:": `from` is where the name (or its "*") begins.
void add_labels(const Document& document, const Context& context, std::size_t from,
                const LessonIndex& index, Json& items) {
  const Range range = replaced(document, context, from);
  for (const std::string& name : index.labels()) {
    const Occurrence* label = index.definition(name);
    items.push_back(item(name, kItemReference,
                         "label on line " + std::to_string(label->line), range, "*" + name));
  }
}

// After the "*" of a label line: the names that J and U give and no label
// defines yet.
void add_wanted_labels(const Document& document, const Context& context, std::size_t from,
                       const LessonIndex& index, Json& items) {
  const Range range = replaced(document, context, from);
  std::unordered_set<std::string> offered;
  for (const Occurrence& o : index.occurrences()) {
    if (o.kind != NameKind::kLabel || o.defines || index.definition(o.name) != nullptr ||
        !offered.insert(o.name).second) {
      continue;
    }
    items.push_back(item(o.name, kItemReference,
                         std::string("named by the ") + o.letter + " on line " + std::to_string(o.line) +
                             ", not defined yet",
                         range, o.name));
  }
}

void add_commands(const Document& document, const Context& context, std::size_t from,
                  Json& items) {
  const Range range = replaced(document, context, from);
  for (const syntax::CommandInfo& command : syntax::kCommands) {
    const std::string letter(1, command.letter);
    items.push_back(item(letter, kItemKeyword, std::string(command.meaning), range, letter + ":"));
  }
}

// The label part of a J or U whose text the cursor is in: where it begins;
// npos when the cursor is elsewhere.
std::size_t label_text_start(std::string_view before) {
  syntax::ParsedStatement read;
  syntax::parse_head(before, read);
  if (read.kind != syntax::Kind::kCommand || !read.has_colon ||
      (read.letter != 'J' && read.letter != 'U')) {
    return std::string_view::npos;
  }
  const std::size_t text = read.text.offset;
  const std::size_t first = text::find_non_blank(before.substr(text));
  return first == std::string_view::npos ? before.size() : text + first;
}


// Where the word at the end of `before` begins, with its sigil when it
// has one.
std::size_t word_start(std::string_view before) {
  std::size_t start = before.size();
  while (start > 0 && !ends_word(before[start - 1])) --start;
  return start;
}

}  // namespace

Json completion(const Document& document, Analysis& analysis, const Json& params) {
  Json list = {{"isIncomplete", false}, {"items", Json::array()}};
  const Position position = position_in(params.at("position"));
  if (position.line >= document.line_count()) return list;
  const LessonIndex* index = analysis.index();
  if (index == nullptr) return list;
  Context context;
  context.line = position.line;
  const std::string_view line = document.line(position.line);
  context.before = line.substr(0, text::byte_offset(line, position.character));
  if (position.line == 0 && context.before.starts_with(kByteOrderMark)) {
    context.before.remove_prefix(kByteOrderMark.size());
  }
  Json& items = list["items"];
  const std::string_view before = context.before;
  const std::size_t first = text::find_non_blank(before);
  if (first == std::string_view::npos ||
      (first + 1 == before.size() && syntax::command_info(text::to_upper(before[first])).letter != 0)) {
    add_commands(document, context, first == std::string_view::npos ? before.size() : first, items);
    return list;
  }
  if (before[first] == '*') {
    add_wanted_labels(document, context, first + 1, *index, items);
    return list;
  }
  const std::size_t word = word_start(before);
  if (word < before.size() && text::is_sigil(before[word])) {
    add_variables(document, context, word, *index, items);
    return list;
  }
  const std::size_t label = label_text_start(before);
  if (label != std::string_view::npos) add_labels(document, context, label, *index, items);
  return list;
}

}  // namespace orvane::lsp
