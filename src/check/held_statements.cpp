// held_statements.cpp - the statements that string variables hold for X.
#include "check/held_statements.h"

#include <algorithm>

#include "syntax/command_table.h"
#include "syntax/statement.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::check {
namespace {

// The value "C:$M=a  b" stores: each word followed by one blank; empty when
// a word is a reference, whose value only the run knows.
bool build_literal(std::string_view value, std::string& built) {
  built.clear();
  std::size_t from = 0;
  for (std::string_view word = text::next_word(value, from); !word.empty();
       word = text::next_word(value, from)) {
    if (word.front() == '$') return false;
    built.append(word);
    built.push_back(' ');
  }
  return true;
}

// A variable set to more texts than this holds a record of what happened
// (a progress note, say) rather than statements to choose from; it is not
// followed.
constexpr std::size_t kMostTexts = 32;

class Scanner {
 public:
  explicit Scanner(HeldStatements& held) : held_(held) {}

  void piece(const Piece& piece) {
    syntax::ParsedStatement read;
    syntax::parse_head(piece.text, read);
    if (read.kind == syntax::Kind::kLabel) return;
    statement(piece, read, 0);
  }

 private:
  void statement(const Piece& piece, syntax::Statement& read, int depth) {
    if (read.kind == syntax::Kind::kContinuation) {
      if (after_computed_execute_) {
        continued_executes_.push_back(executes_.back());
        return;
      }
    } else if (read.kind == syntax::Kind::kCommand) {
      last_ = read.letter;
      after_computed_execute_ = false;
    } else {
      return;
    }
    if (syntax::command_info(last_).letter == 0) return;
    syntax::parse_operands(read, last_);
    switch (last_) {
      case 'A':
      case 'G':
        if (read.target_name().starts_with('$')) not_literal(read.target_name());
        break;
      case 'C':
        if (read.builds_string) assignment(piece, read);
        break;
      case 'X':
        execute(piece, read, depth);
        break;
      default:
        break;
    }
  }

  void assignment(const Piece& piece, const syntax::Statement& read) {
    std::string built;
    const std::string_view value = read.view(read.value);
    if (!build_literal(value, built)) {
      not_literal(read.view(read.target));
      return;
    }
    std::string name;
    text::normalise_name(read.view(read.target), name);
    if (held_.not_literal.contains(name)) return;
    std::vector<HeldText>& texts = held_.literal[name];
    const auto same = [&](const HeldText& held) { return held.text == built; };
    if (std::any_of(texts.begin(), texts.end(), same)) return;
    if (texts.size() == kMostTexts) {
      held_.literal.erase(name);
      held_.not_literal[name] = true;
      return;
    }
    texts.push_back({std::move(built), Lesson::place_in(piece, value.data()), &piece});
  }

  void execute(const Piece& piece, const syntax::Statement& read, int depth) {
    if (read.names_variable) {
      after_computed_execute_ = true;
      executes_.emplace_back();
      text::normalise_name(read.view(read.body), executes_.back());
      return;
    }
    if (depth >= syntax::kMaxExecuteDepth) return;
    if (syntax::executes_itself(read)) return;  // each level is this one
    syntax::ParsedStatement inner;
    syntax::parse_head(read.view(read.body), inner);
    statement(piece, inner, depth + 1);
  }

  void not_literal(std::string_view written) {
    std::string name;
    text::normalise_name(written, name);
    held_.not_literal[name] = true;
  }

 public:
  // After the scan. A text held for X that sets a string variable sets it
  // otherwise than the scan can follow; an X of a variable that is set
  // otherwise, or whose texts run another X of a variable, may run
  // anything.
  void settle() {
    std::vector<std::string> set_by_held;
    for (const auto& [name, texts] : held_.literal) {
      for (const HeldText& text : texts) {
        syntax::ParsedStatement inner;
        syntax::parse_head(text.text, inner);
        if (inner.kind != syntax::Kind::kCommand) continue;
        if (inner.letter == 'X') held_.unknown_execute = true;
        if (inner.letter != 'A' && inner.letter != 'C' && inner.letter != 'G') continue;
        syntax::parse_operands(inner, inner.letter);
        if (inner.target_name().starts_with('$')) {
          set_by_held.emplace_back();
          text::normalise_name(inner.target_name(), set_by_held.back());
        }
      }
    }
    for (std::string& name : set_by_held) held_.not_literal[std::move(name)] = true;
    for (const std::string& name : executes_) {
      if (held_.not_literal.contains(name)) held_.unknown_execute = true;
    }
    for (const std::string& name : continued_executes_) {
      if (!continues_harmlessly(name)) held_.unknown_execute = true;
    }
  }

 private:
  // A continuation after X of `name` continues the statement that X ran
  // (or X itself, when the variable holds none). It sets no string
  // variable when each statement the variable holds is a command that sets
  // none and runs nothing: the scan can then leave it out.
  bool continues_harmlessly(const std::string& name) const {
    if (held_.not_literal.contains(name)) return false;
    const auto found = held_.literal.find(name);
    if (found == held_.literal.end()) return false;  // it continues the X
    for (const HeldText& text : found->second) {
      syntax::ParsedStatement inner;
      syntax::parse_head(text.text, inner);
      if (inner.kind != syntax::Kind::kCommand) return false;
      const syntax::CommandInfo& info = syntax::command_info(inner.letter);
      if ((info.sets & syntax::kSetsTarget) != 0 || info.flow == syntax::Flow::kExecutes) {
        return false;
      }
    }
    return true;
  }

  HeldStatements& held_;
  std::vector<std::string> executes_;  // the names X runs statements from
  // The names of X whose statement a continuation then continues.
  std::vector<std::string> continued_executes_;
  char last_ = 0;
  bool after_computed_execute_ = false;
};

}  // namespace

const std::vector<HeldText>* HeldStatements::texts_of(const std::string& name) const {
  if (unknown_execute || not_literal.contains(name)) return nullptr;
  static const std::vector<HeldText> kNothing;
  const auto found = literal.find(name);
  return found == literal.end() ? &kNothing : &found->second;
}

HeldStatements gather_held_statements(const Lesson& lesson) {
  HeldStatements held;
  Scanner scanner(held);
  for (const Piece& piece : lesson.pieces()) scanner.piece(piece);
  scanner.settle();
  return held;
}

}  // namespace orvane::check
