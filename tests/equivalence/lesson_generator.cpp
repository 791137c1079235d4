// lesson_generator.cpp - random lessons, the same ones for the same seed.
//
// A lesson is written in three parts that are joined at the end: the
// prelude (answers read into variables, the variables every block may
// read), the main part (the blocks, closed by E) and the subroutines
// (each a label, a body and E). Blocks append lines to the part they are
// given, so a block may nest inside a loop or a subroutine body.
//
// Answers are read in the order the run reaches its A statements. The
// prelude's come first and are always reached in order; a lesson of the
// mutation kind also feeds its loop one statement per turn, and then no
// other block reads answers, so that each turn gets the statement meant
// for it.
#include "lesson_generator.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace orvane::equivalence {
namespace {

// SplitMix64: small, fast and defined bit for bit, unlike the standard
// library's distributions, so that a seed gives the same lesson with any
// compiler and library.
class Random64 {
 public:
  explicit Random64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // 0 to count - 1; count > 0.
  int below(int count) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
  }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool percent(int chance) { return below(100) < chance; }

  template <typename Container>
  const auto& pick(const Container& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
  }

 private:
  std::uint64_t state_;
};

using Lines = std::vector<std::string>;

// Words that answers hold and M statements list.
constexpr std::array<std::string_view, 10> kMatchWords = {
    "yes", "no", "y", "n", "red", "green", "jupiter", "42", "maybe", "Yes"};

constexpr std::array<std::string_view, 12> kPlainWords = {
    "the", "lesson", "says", "hello", "100%", "a:b", "(x)", "end.",
    "*star", "well", "done,", "x<y"};

constexpr std::array<std::string_view, 9> kRelations = {
    "=", "<", ">", "<>", "<=", ">=", "==", "=>", ">>"};

// Operators whose right side may be anything; / and % get a divisor that
// is not zero unless a fatal error is wanted.
constexpr std::array<char, 6> kSafeOperators = {'+', '-', '*', '&', '|', '^'};

class LessonWriter {
 public:
  explicit LessonWriter(std::uint64_t seed) : random_(seed) {}

  GeneratedLesson write();

 private:
  // ---- spelling --------------------------------------------------------
  std::string spelled(std::string_view upper);
  std::string letter(char upper) { return spelled(std::string_view(&upper, 1)); }
  std::string blanks();
  std::string statement(char command, std::string_view conditioner,
                        std::string_view text);
  std::string label_line(std::string_view label);
  std::string label_reference(std::string_view label);
  std::string fresh(std::string_view stem) { return std::string(stem) + std::to_string(next_id_++); }

  // ---- expressions and texts -------------------------------------------
  std::string number_word();
  std::string operand();
  std::string expression(int operands);
  std::string relation();
  std::string conditioner();
  const std::string& some_variable(const std::vector<std::string>& names);
  std::string text_with_references();
  std::string match_words();
  std::string answer_line();

  // ---- statements ------------------------------------------------------
  std::string simple_statement();
  std::string statement_for_a_variable();
  std::string statement_to_execute();

  // ---- blocks ----------------------------------------------------------
  void add_block(Lines& into, int depth, const std::string& counter);
  void add_loop(Lines& into, int depth);
  void add_call(Lines& into, int depth);
  void add_deep_recursion(Lines& into);
  void add_execute(Lines& into);
  void add_execute_variable(Lines& into);
  void add_answers(Lines& into);
  void add_strings(Lines& into);
  void add_draws(Lines& into);
  void add_dump(Lines& into);
  void add_long_line(Lines& into);
  void add_continuations(Lines& into);
  void add_duplicate_label(Lines& into);
  void add_forward_jump(Lines& into, int depth, const std::string& counter);
  void add_noise(Lines& into);
  void add_fatal(Lines& into, const std::string& counter);
  void add_mutation(Lines& into);

  void write_prelude();
  std::string assemble(const Lines& lines);

  Random64 random_;
  int next_id_ = 1;

  // The lesson's style.
  int lower_case_percent_ = 0;
  int odd_spacing_percent_ = 0;
  int crlf_percent_ = 0;
  bool final_line_end_ = true;

  Lines prelude_;
  Lines main_;
  Lines subroutines_;
  std::vector<std::string> answers_;

  std::vector<std::string> numbers_;   // numeric variables the prelude sets
  std::vector<std::string> strings_;   // string variables the prelude sets
  std::vector<std::string> commands_;  // string variables holding statements
  std::vector<std::string> subroutine_labels_;
  bool matched_from_start_ = true;     // the prelude has run an M
  bool answers_in_order_ = false;      // a mutation lesson: blocks read none
  std::string mutation_id_;
};

// ---------------------------------------------------------------------------
// Spelling
// ---------------------------------------------------------------------------

// Letters in the lesson's mixture of cases; other characters as they are.
std::string LessonWriter::spelled(std::string_view upper) {
  std::string text(upper);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z' && random_.percent(lower_case_percent_)) {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Blanks where the dialect allows them: mostly none.
std::string LessonWriter::blanks() {
  if (!random_.percent(odd_spacing_percent_)) return {};
  constexpr std::array<std::string_view, 4> kBlanks = {" ", "  ", "\t", " \t "};
  return std::string(random_.pick(kBlanks));
}

std::string LessonWriter::statement(char command, std::string_view conditioner,
                                    std::string_view text) {
  std::string line = blanks() + letter(command);
  if (!conditioner.empty()) {
    line += blanks();
    line += conditioner;
  }
  line += blanks();
  line += ':';
  line += text;
  return line;
}

// `name` between `before` and `after`. (Written out, as GCC 12 warns
// wrongly about "literal" + std::string + "literal".)
std::string surrounded(std::string_view before, const std::string& name,
                       std::string_view after) {
  std::string text(before);
  text += name;
  text += after;
  return text;
}

std::string LessonWriter::label_line(std::string_view label) {
  switch (random_.below(8)) {
    case 0: return surrounded("  *", spelled(label), "");
    case 1: return surrounded("* ", spelled(label), " ");
    default: return surrounded("*", spelled(label), "");
  }
}

std::string LessonWriter::label_reference(std::string_view label) {
  switch (random_.below(8)) {
    case 0: return spelled(label);
    case 1: return surrounded(" * ", spelled(label), "  ");
    case 2: return surrounded("*", spelled(label), " ");
    default: return surrounded("*", spelled(label), "");
  }
}

// ---------------------------------------------------------------------------
// Expressions and texts
// ---------------------------------------------------------------------------

std::string LessonWriter::number_word() {
  if (random_.percent(6)) {
    constexpr std::array<std::string_view, 8> kOdd = {
        "2147483647", "4294967296", "99999999999", "007",
        "12abc",      "0",          "2147483648",  "65536"};
    return std::string(random_.pick(kOdd));
  }
  return std::to_string(random_.between(0, 20));
}

std::string LessonWriter::operand() {
  if (!numbers_.empty() && random_.percent(55)) return spelled(some_variable(numbers_));
  return number_word();
}

// Operands joined by operators, in the lesson's spacing, now and then with
// parentheses, which only separate.
std::string LessonWriter::expression(int operands) {
  std::string text = blanks() + operand();
  for (int i = 1; i < operands; ++i) {
    text += blanks();
    if (random_.percent(12)) {
      text += random_.percent(50) ? '/' : '%';
      text += blanks() + std::to_string(random_.between(1, 9));
      continue;
    }
    text += random_.pick(kSafeOperators);
    text += blanks();
    if (random_.percent(5)) {
      text += '(';
      text += operand();
      text += ')';
    } else {
      text += operand();
    }
  }
  return text + blanks();
}

std::string LessonWriter::relation() {
  const std::string body = expression(random_.between(1, 2)) +
                           std::string(random_.pick(kRelations)) +
                           expression(random_.between(1, 2));
  return random_.percent(70) ? "(" + body + ")" : body;
}

// Mostly none; a yes/no conditioner only where #MATCHED has been set.
std::string LessonWriter::conditioner() {
  const int roll = random_.below(100);
  if (roll < 70) return {};
  if (roll < 90 || !matched_from_start_) return relation();
  return random_.percent(50) ? letter('Y') : letter('N');
}

// One of `names`, the first ones (short names) more often than the later.
const std::string& LessonWriter::some_variable(const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  const int index = random_.percent(80) ? random_.below(count < 3 ? count : 3)
                                        : random_.below(count);
  return names[static_cast<std::size_t>(index)];
}

std::string LessonWriter::text_with_references() {
  std::string text = blanks();
  const int words = random_.between(0, 5);
  for (int i = 0; i < words; ++i) {
    if (i > 0) text += random_.percent(85) ? " " : "  ";
    const int roll = random_.below(10);
    if (roll < 2 && !numbers_.empty()) {
      text += spelled(some_variable(numbers_));
    } else if (roll < 4 && !strings_.empty()) {
      text += spelled(some_variable(strings_));
    } else if (roll == 4 && matched_from_start_) {
      text += random_.percent(50) ? "#MATCHED" : "#which";
    } else {
      text += random_.pick(kPlainWords);
    }
  }
  return text;
}

std::string LessonWriter::match_words() {
  std::string words = blanks();
  const int count = random_.between(1, 4);
  for (int i = 0; i < count; ++i) {
    if (i > 0) words += random_.percent(80) ? " " : "   ";
    words += spelled(random_.pick(kMatchWords));
  }
  return words;
}

// An answer line without its line end: words to match, numbers, statements
// for X, blanks and long lines.
std::string LessonWriter::answer_line() {
  switch (random_.below(10)) {
    case 0: return {};
    case 1: return std::to_string(random_.between(-5, 99)) + " apples";
    case 2: return std::string(" ").append(std::to_string(random_.between(0, 30)));
    case 3: return std::string(static_cast<std::size_t>(random_.between(81, 140)), 'w');
    case 4: return statement_for_a_variable();
    default: return std::string(random_.pick(kMatchWords));
  }
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

// One statement that neither jumps, calls, returns nor reads an answer.
std::string LessonWriter::simple_statement() {
  const int roll = random_.below(100);
  if (roll < 30) return statement('T', conditioner(), text_with_references());
  if (roll < 55 && !numbers_.empty()) {
    return statement('C', conditioner(),
                     blanks() + spelled(random_.pick(numbers_)) + blanks() + "=" +
                         expression(random_.between(1, 4)));
  }
  if (roll < 63 && !strings_.empty()) {
    return statement('C', conditioner(),
                     spelled(random_.pick(strings_)) + "=" + text_with_references());
  }
  if (roll < 70) {
    return statement('G', conditioner(),
                     "#R " + operand() + " " + std::to_string(random_.between(-3, 9)));
  }
  if (roll < 76 && matched_from_start_) {
    return statement(random_.percent(50) ? 'Y' : 'N', conditioner(),
                     text_with_references());
  }
  if (roll < 81 && matched_from_start_) return statement('M', {}, match_words());
  if (roll < 85) return statement('R', {}, " remark " + text_with_references());
  if (roll < 88) return statement('D', {}, random_.percent(50) ? "V" : "lv");
  if (roll < 93) return statement('X', conditioner(), simple_statement());
  return statement('T', conditioner(), {});
}

// A statement for a string variable to hold and X to run. It may hold "="
// only when it arrives as an answer; this one is also built by C, whose
// last "=" would split it, so it holds none.
std::string LessonWriter::statement_for_a_variable() {
  switch (random_.below(9)) {
    case 0: return "T:from a variable " + text_with_references();
    case 1: return "G:#R 1 6";
    case 2: return "M:" + match_words();
    case 3: return "X:T:inner";
    case 4: return "D:V";
    case 5: return ":continued";
    case 6: return "*NOT-A-JUMP";
    case 7:
      if (!subroutine_labels_.empty()) return "U:*" + random_.pick(subroutine_labels_);
      return "T(1<2):small";
    default: return "T(#R>3):high";
  }
}

// A statement for X to run from its own text.
std::string LessonWriter::statement_to_execute() {
  switch (random_.below(10)) {
    case 0: return {};
    case 1: return "  " + simple_statement();
    case 2: return "X:" + simple_statement();
    case 3: return "X:X:" + statement('T', {}, "three deep");
    case 4: return "*JUST-A-LABEL";
    case 5: return ":continued by X";
    case 6:
      if (!subroutine_labels_.empty()) {
        return statement('U', {}, label_reference(random_.pick(subroutine_labels_)));
      }
      return simple_statement();
    default: return simple_statement();
  }
}

// ---------------------------------------------------------------------------
// Blocks
// ---------------------------------------------------------------------------

// One block of any kind. `counter` names the enclosing loop's counter, or
// is empty, so that a fatal statement can wait for a later turn.
void LessonWriter::add_block(Lines& into, int depth, const std::string& counter) {
  const int roll = random_.below(100);
  if (roll < 14 && depth < 2) return add_loop(into, depth + 1);
  if (roll < 22 && depth < 3) return add_call(into, depth + 1);
  if (roll < 25 && depth == 0) return add_deep_recursion(into);
  if (roll < 33) return add_execute(into);
  if (roll < 39) return add_execute_variable(into);
  if (roll < 46 && !answers_in_order_) return add_answers(into);
  if (roll < 51) return add_strings(into);
  if (roll < 55) return add_draws(into);
  if (roll < 57) return add_dump(into);
  if (roll < 64) return add_long_line(into);
  if (roll < 70) return add_continuations(into);
  if (roll < 73) return add_duplicate_label(into);
  if (roll < 78 && depth < 4) return add_forward_jump(into, depth, counter);
  if (roll < 83) return add_noise(into);
  if (roll < 85) return add_fatal(into, counter);
  into.push_back(simple_statement());
}

void LessonWriter::add_loop(Lines& into, int depth) {
  const std::string id = std::to_string(next_id_++);
  const std::string counter = "#I" + id;
  const std::string label = "LOOP" + id;
  const int turns = random_.percent(90) ? random_.between(2, 6) : random_.between(20, 40);
  into.push_back(statement('C', {}, spelled(counter) + "=0"));
  into.push_back(label_line(label));
  const int items = random_.between(1, 4);
  for (int i = 0; i < items; ++i) add_block(into, depth, counter);
  constexpr std::array<std::string_view, 4> kSteps = {"+1", " + 1", "+2-1", "+1+0"};
  into.push_back(statement('C', {}, spelled(counter) + "=" + spelled(counter) +
                                        std::string(random_.pick(kSteps))));
  const std::string n = std::to_string(turns);
  const std::string c = spelled(counter);
  const std::array<std::string, 7> kTests = {
      "(" + c + "<" + n + ")", c + "<" + n,     "( " + c + " < " + n + " )",
      "(" + n + ">" + c + ")", "(" + c + "<>" + n + ")",
      "(" + c + "<=" + n + "-1)", "(" + n + "+1=>" + c + "+1)"};
  const std::string& test = random_.pick(kTests);
  switch (random_.below(6)) {
    case 0:  // the jump run by X
      into.push_back(statement('X', test, statement('J', {}, label_reference(label))));
      break;
    case 1: {  // a skip over the jump back when done
      const std::string done = "DONE" + id;
      into.push_back(statement('J', "(" + c + ">=" + n + ")", label_reference(done)));
      into.push_back(statement('J', {}, label_reference(label)));
      into.push_back(label_line(done));
      break;
    }
    default:
      into.push_back(statement('J', test, label_reference(label)));
  }
}

void LessonWriter::add_call(Lines& into, int depth) {
  if (!subroutine_labels_.empty() && random_.percent(30)) {
    into.push_back(statement('U', conditioner(),
                             label_reference(random_.pick(subroutine_labels_))));
    return;
  }
  const std::string label = fresh("SUB");
  Lines body;
  body.push_back(label_line(label));
  const int items = random_.between(1, 3);
  for (int i = 0; i < items; ++i) add_block(body, depth, {});
  body.push_back(statement('E', random_.percent(5) ? conditioner() : "", {}));
  subroutines_.insert(subroutines_.end(), body.begin(), body.end());
  subroutine_labels_.push_back(label);
  into.push_back(statement('U', conditioner(), label_reference(label)));
}

// A subroutine that calls itself, up to twice as deep as the 20 returns
// that are remembered.
void LessonWriter::add_deep_recursion(Lines& into) {
  const std::string id = std::to_string(next_id_++);
  const std::string depth = "#DEPTH" + id;
  const std::string label = "DEEP" + id;
  const std::string limit = std::to_string(random_.between(5, 45));
  into.push_back(statement('C', {}, spelled(depth) + "=0"));
  into.push_back(statement('U', {}, label_reference(label)));
  into.push_back(statement('T', {}, "back at " + spelled(depth)));
  subroutines_.push_back(label_line(label));
  subroutines_.push_back(statement('C', {}, depth + "=" + depth + "+1"));
  if (random_.percent(50)) {
    subroutines_.push_back(statement('U', "(" + depth + "<" + limit + ")",
                                     label_reference(label)));
  } else {
    subroutines_.push_back(statement('X', "(" + depth + "<" + limit + ")",
                                     "U:*" + label));
  }
  subroutines_.push_back(statement('T', {}, "unwinding " + depth));
  subroutines_.push_back(statement('E', {}, {}));
}

void LessonWriter::add_execute(Lines& into) {
  into.push_back(statement('X', conditioner(), statement_to_execute()));
}

void LessonWriter::add_execute_variable(Lines& into) {
  if (!commands_.empty() && random_.percent(40)) {
    into.push_back(statement('X', conditioner(), spelled(random_.pick(commands_))));
    return;
  }
  const std::string variable = fresh("$RUN");
  into.push_back(statement('C', {}, spelled(variable) + "=" + statement_for_a_variable()));
  into.push_back(statement('X', conditioner(), blanks() + spelled(variable)));
}

void LessonWriter::add_answers(Lines& into) {
  constexpr std::array<std::string_view, 6> kTargets = {"",      "$NAME", "#AGE",
                                                        " $name ", "$ANSWER", "#N"};
  const std::string_view target = random_.pick(kTargets);
  into.push_back(statement('A', random_.percent(10) ? relation() : "", std::string(target)));
  if (random_.percent(40)) {
    into.push_back(statement('T', {}, "You said " +
                                          std::string(target.empty() ? "$ANSWER" : target)));
  }
  into.push_back(statement('M', {}, match_words()));
  into.push_back(statement('Y', {}, "matched word #WHICH"));
  into.push_back(statement('N', {}, "no match for $ANSWER"));
  if (random_.percent(50)) into.push_back(statement('T', letter('Y'), "yes again"));
  if (random_.percent(50)) into.push_back(statement('T', letter('N'), "no again"));
}

void LessonWriter::add_strings(Lines& into) {
  const std::string target = strings_.empty() ? fresh("$STR") : random_.pick(strings_);
  into.push_back(statement('C', conditioner(), spelled(target) + blanks() + "=" +
                                                   text_with_references()));
  if (!strings_.empty() && random_.percent(50)) {
    // Built from itself four times over: cut to 80 characters. (A long
    // name would make the line longer than a piece.)
    const std::string& s = strings_[static_cast<std::size_t>(random_.below(3))];
    into.push_back(statement('C', {}, s + "=" + s + " " + s + " " + s + " " + s));
  }
  into.push_back(statement('T', {}, "string " + spelled(target) + " end"));
}

void LessonWriter::add_draws(Lines& into) {
  constexpr std::array<std::string_view, 9> kDraws = {
      "#R 1 5",  "#R 10 -3", "#R 5 -1",     "#R 0 0",     "#r 1 32767",
      "#R 1 40000", "#R",    "#R 2 x",      "$R 1 2"};
  std::string operands(random_.pick(kDraws));
  if (!numbers_.empty() && random_.percent(30)) {
    operands = "#R " + random_.pick(numbers_) + " " + std::to_string(random_.between(0, 9));
  }
  into.push_back(statement('G', conditioner(), operands));
  into.push_back(statement('T', {}, "drew #R"));
}

void LessonWriter::add_dump(Lines& into) {
  constexpr std::array<std::string_view, 6> kDumps = {"LV", "L", "V", "lv", "xyz", ""};
  into.push_back(statement('D', random_.percent(20) ? relation() : "",
                           std::string(random_.pick(kDumps))));
}

// A line longer than a piece: its first 128 characters are a statement,
// and what follows runs as a line of its own.
void LessonWriter::add_long_line(Lines& into) {
  constexpr std::array<char, 3> kHeads = {'T', 'R', 'C'};
  const char head = random_.pick(kHeads);
  std::string line = statement(head, {}, head == 'C' ? "#LONG=1" : "long ");
  while (line.size() < 128) {
    line += head == 'C' ? "+1" : (random_.percent(20) && !numbers_.empty()
                                        ? " " + numbers_.front() + " "
                                        : std::string(" filler"));
  }
  line.resize(128);
  switch (random_.below(8)) {
    case 0: line += ":continued across the piece"; break;
    case 1: line += "*PIECELABEL" + std::to_string(next_id_++); break;
    case 2: line += "   "; break;
    case 3: line += std::string(140, '.'); break;  // a third piece too
    case 4: break;                                  // exactly one piece
    case 5: line += "T"; break;                     // a piece of one letter
    default: line += simple_statement(); break;
  }
  into.push_back(line);
}

void LessonWriter::add_continuations(Lines& into) {
  switch (random_.below(7)) {
    case 0:
      into.push_back(statement('T', {}, "first"));
      into.push_back(":second " + text_with_references());
      into.push_back(": third");
      break;
    case 1:
      if (numbers_.size() < 2) return add_continuations(into);
      into.push_back(statement('C', {}, numbers_[0] + "=1"));
      into.push_back(":" + numbers_[1] + "=" + numbers_[0] + "+1");
      break;
    case 2:
      into.push_back(statement('T', "(1>2)", "skipped"));
      into.push_back(":typed anyway");
      break;
    case 3:
      into.push_back(statement('X', {}, "T:by X"));
      into.push_back(":continues what X ran");
      break;
    case 4:
      if (!matched_from_start_) return add_continuations(into);
      into.push_back(statement('M', {}, "nothing"));
      into.push_back(":" + match_words());
      into.push_back(statement('Y', {}, "matched by the continuation"));
      break;
    case 5:
      into.push_back(":");
      into.push_back("::double");
      break;
    default:
      into.push_back(statement('R', {}, "remark"));
      into.push_back(":continues the remark");
  }
}

// Two definitions of one label: the pre-scan reports the second, and jumps
// go to the first.
void LessonWriter::add_duplicate_label(Lines& into) {
  const std::string label = fresh("TWICE");
  into.push_back(statement('J', {}, label_reference(label)));
  into.push_back(statement('T', {}, "never typed"));
  into.push_back(label_line(label));
  into.push_back(statement('T', {}, "after the first " + label));
  into.push_back(label_line(label));
  into.push_back(statement('T', {}, "after the second " + label));
}

void LessonWriter::add_forward_jump(Lines& into, int depth, const std::string& counter) {
  const std::string label = fresh("SKIP");
  into.push_back(statement('J', random_.percent(70) ? relation() : "", label_reference(label)));
  const int items = random_.between(1, 2);
  for (int i = 0; i < items; ++i) add_block(into, depth + 1, counter);
  into.push_back(label_line(label));
}

void LessonWriter::add_noise(Lines& into) {
  constexpr std::array<std::string_view, 10> kNoise = {
      "",    "   ", "\t", "R:a remark", "r: lower-case remark", "R",
      "Q:an unknown command", "123", "  R  :  spaced remark", "T:caf\xc3\xa9 cr\xe8me"};
  if (random_.percent(5)) {
    into.push_back(std::string("T:before a NUL\0after it", 23));
    return;
  }
  into.push_back(std::string(random_.pick(kNoise)));
}

// A statement that stops the run. Inside a loop it mostly waits for a
// later turn, so that it runs after the statements around it have run.
void LessonWriter::add_fatal(Lines& into, const std::string& counter) {
  const std::string id = std::to_string(next_id_++);
  const std::string wait = counter.empty() || random_.percent(30)
                               ? std::string()
                               : "(" + counter + "=" + std::to_string(random_.between(1, 3)) + ")";
  const std::string unknown_number = "#NOSUCH" + id;
  const std::string unknown_string = "$NOSUCH" + id;
  switch (random_.below(24)) {
    // 6: unknown variables
    case 0: into.push_back(statement('T', wait, "value " + unknown_number)); break;
    case 1: into.push_back(statement('T', wait, "value " + unknown_string + " here")); break;
    case 2: into.push_back(statement('C', wait, "#A=1+" + unknown_number)); break;
    case 3: into.push_back(statement('C', wait, "$S=words " + unknown_string)); break;
    case 4: into.push_back(statement('T', "(" + unknown_number + ">1)", "x")); break;
    case 5: into.push_back(statement('G', wait, "#R " + unknown_number + " 5")); break;
    case 6: into.push_back(statement('G', wait, "#R 1 " + unknown_number)); break;
    case 7: into.push_back(statement('X', wait, unknown_string)); break;
    case 8: into.push_back(statement('X', wait, "T:" + unknown_number)); break;
    case 9: into.push_back(statement('T', wait, "#A.")); break;  // the "." joins the name
    // 7: a word where an operator belongs
    case 10: into.push_back(statement('C', wait, "#A=1 2 3")); break;
    case 11: into.push_back(statement('C', wait, "#B=5<6")); break;
    case 12: into.push_back(statement('T', "(1 2 3=1)", "x")); break;
    // 8: a conditioner without a relational operator
    case 13: into.push_back(statement('T', "(#A)", "x")); break;
    case 14: into.push_back(statement('C', "(5+1)", "#A=1")); break;
    // 9: unknown labels
    case 15: into.push_back(statement('J', wait, "*NOWHERE" + id)); break;
    case 16: into.push_back(statement('U', wait, "*NOWHERE" + id)); break;
    case 17: into.push_back(statement('X', wait, "J:*NOWHERE" + id)); break;
    // 10: division by zero
    case 18: into.push_back(statement('C', wait, "#Q=5/0")); break;
    case 19: into.push_back(statement('T', "(1%0=0)", "x")); break;
    case 20: {  // a divisor that counts down to 0
      const std::string k = "#K" + id;
      const std::string label = "COUNTDOWN" + id;
      into.push_back(statement('C', {}, k + "=3"));
      into.push_back(label_line(label));
      into.push_back(statement('C', {}, "#Q" + id + "=12/" + k));
      into.push_back(statement('T', {}, "quotient #Q" + id));
      into.push_back(statement('C', {}, k + "=" + k + "-1"));
      into.push_back(statement('J', {}, label_reference(label)));
      break;
    }
    // 11: X nested too deeply
    case 21: {
      const std::string self = "$SELF" + id;
      into.push_back(statement('C', {}, self + "=X:" + self));
      into.push_back(statement('X', wait, self));
      break;
    }
    case 22: {
      const std::string ping = "$PING" + id;
      const std::string pong = "$PONG" + id;
      into.push_back(statement('C', {}, ping + "=X:" + pong));
      into.push_back(statement('C', {}, pong + "=T:pong " + ping));
      into.push_back(statement('C', {}, pong + "=X:" + ping));
      into.push_back(statement('X', wait, ping));
      break;
    }
    // 13: asking after the input has ended
    default: {
      const std::string label = "ASK" + id;
      into.push_back(label_line(label));
      into.push_back(statement('A', {}, random_.percent(50) ? "" : "#N"));
      into.push_back(statement('J', {}, label_reference(label)));
    }
  }
}

// A loop over statements that read and set variables which do not exist
// on its first turn: some are made by later statements of the loop, some
// by a statement read before the loop, one by the statement that arrives
// as an answer on each turn. What a continuation line continues changes
// from turn to turn with that statement.
void LessonWriter::add_mutation(Lines& into) {
  const std::string& id = mutation_id_;
  const std::string turn = "#TURN" + id;
  const std::string total = "#ACC" + id;
  const std::string late = "$LATE" + id;
  const std::string sum = "#SUM" + id;
  const std::string made = "#MADE" + id;
  const std::string dynamic = "$DYN" + id;
  const std::string label = "MUTATE" + id;
  const int turns = random_.between(3, 12);
  into.push_back(statement('C', {}, turn + "=0"));
  into.push_back(label_line(label));
  into.push_back(statement('C', {}, turn + "=" + turn + "+1"));
  into.push_back(statement('C', "(" + turn + ">1)", total + "=" + total + "+" + turn));
  into.push_back(statement('T', "(" + turn + ">1)",
                           "turn " + turn + " total " + total + " late " + late));
  into.push_back(statement('C', "(" + turn + ">2)", sum + "=" + sum + "+" + made));
  into.push_back(statement('C', "(" + turn + "=1)", total + "=100"));
  into.push_back(statement('C', "(" + turn + "=1)", late + "=first"));
  into.push_back(statement('C', "(" + turn + ">1)", late + "=" + late + " more"));
  into.push_back(statement('C', "(" + turn + "=2)", sum + "=0"));
  into.push_back(statement('X', "(" + turn + "=2)", "$MAKE" + id));
  into.push_back(statement('A', {}, dynamic));
  into.push_back(statement('X', {}, dynamic));
  into.push_back(":continued on turn " + turn);
  into.push_back(statement('J', "(" + turn + "<" + std::to_string(turns) + ")",
                           label_reference(label)));
  into.push_back(statement('T', {}, "after " + turn + " turns: " + total + " " + sum));

  for (int j = 1; j <= turns; ++j) {
    const std::string n = std::to_string(j);
    switch (random_.below(9)) {
      case 0: answers_.push_back("C:#NEW" + id + "_" + n + "=" + turn + "*" + n); break;
      case 1: answers_.push_back("C:$NEW" + id + "_" + n + "=word " + late); break;
      case 2: answers_.push_back("T:turn " + turn + " total " + total); break;
      case 3: answers_.push_back("C:" + total + "=" + total + "-1"); break;
      case 4: answers_.push_back("M:yes no"); break;
      case 5: answers_.push_back("G:#NEW" + id + "_" + n + " 1 9"); break;
      case 6: answers_.push_back("X:T:nested on turn " + turn); break;
      case 7: answers_.push_back(""); break;
      default: answers_.push_back(":continued by the answer"); break;
    }
  }
}

// ---------------------------------------------------------------------------
// The lesson
// ---------------------------------------------------------------------------

// Answers read into variables first, then the variables the blocks read.
void LessonWriter::write_prelude() {
  if (random_.percent(4)) prelude_.push_back("#!/usr/bin/env orvane");
  if (random_.percent(4)) prelude_.push_back(":a continuation before any command");
  matched_from_start_ = random_.percent(92);
  if (matched_from_start_) {
    prelude_.push_back(statement('A', {}, {}));
    answers_.push_back(std::string(random_.pick(kMatchWords)));
    prelude_.push_back(statement('M', {}, match_words()));
  }
  const int commands = random_.between(0, 3);
  for (int k = 1; k <= commands; ++k) {
    const std::string name = "$CMD" + std::to_string(k);
    prelude_.push_back(statement('A', {}, spelled(name)));
    constexpr std::array<std::string_view, 6> kRead = {
        "C:#A=#A+1", "T:read #A", "C:#FROMANSWER=7", "C:$S=$S tail",
        "T(#A>2):big", "X:T:twice removed"};
    answers_.push_back(std::string(random_.pick(kRead)));
    commands_.push_back(name);
  }
  if (answers_in_order_) {
    prelude_.push_back(statement('A', {}, "$MAKE" + mutation_id_));
    answers_.push_back("C:#MADE" + mutation_id_ + "=#ACC" + mutation_id_ + "*2");
  }
  constexpr std::array<std::string_view, 5> kNumbers = {
      "#A", "#B", "#COUNT", "#X1", "#A_NUMBER_WITH_A_RATHER_LONG_NAME"};
  constexpr std::array<std::string_view, 5> kStrings = {
      "$S", "$NAME", "$T2", "$A", "$A_STRING_WITH_A_RATHER_LONG_NAME"};
  // Each is set from those set before it. One is now and then left unset,
  // and read later all the same: error 6 in the middle of the lesson.
  const bool leave_one_unset = random_.percent(8);
  for (const std::string_view name : kNumbers) {
    if (leave_one_unset && name == "#COUNT") continue;
    prelude_.push_back(statement('C', {}, spelled(name) + "=" + expression(random_.between(1, 3))));
    numbers_.emplace_back(name);
  }
  if (leave_one_unset) numbers_.emplace_back("#COUNT");
  for (const std::string_view name : kStrings) {
    prelude_.push_back(statement('C', {}, spelled(name) + "=" + text_with_references()));
    strings_.emplace_back(name);
  }
  if (random_.percent(50)) prelude_.push_back(statement('C', {}, "$ANSWER=preset"));
  prelude_.push_back(statement('C', {}, "#R=0"));
}

std::string LessonWriter::assemble(const Lines& lines) {
  std::string text;
  if (random_.percent(3)) text += "\xef\xbb\xbf";  // a byte-order mark
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 == lines.size() && !final_line_end_) break;
    text += random_.percent(crlf_percent_) ? "\r\n" : "\n";
  }
  return text;
}

GeneratedLesson LessonWriter::write() {
  const int case_style = random_.below(10);
  lower_case_percent_ = case_style < 6 ? 0 : case_style < 8 ? 100 : 40;
  odd_spacing_percent_ = random_.percent(50) ? 0 : random_.between(5, 40);
  const int line_ends = random_.below(10);
  crlf_percent_ = line_ends < 6 ? 0 : line_ends < 9 ? 100 : 50;
  final_line_end_ = random_.percent(85);
  answers_in_order_ = random_.percent(30);
  if (answers_in_order_) mutation_id_ = std::to_string(next_id_++);

  write_prelude();
  const int blocks = random_.between(3, 9);
  const int mutation_at = answers_in_order_ ? random_.below(blocks + 1) : -1;
  for (int i = 0; i <= blocks; ++i) {
    if (i == mutation_at) add_mutation(main_);
    if (i < blocks) add_block(main_, 0, {});
  }
  if (random_.percent(25)) add_fatal(main_, {});
  if (random_.percent(88)) main_.push_back(statement('E', {}, {}));

  const int extra_answers = random_.between(0, 12);
  for (int i = 0; i < extra_answers; ++i) answers_.push_back(answer_line());

  GeneratedLesson lesson;
  Lines lines = prelude_;
  lines.insert(lines.end(), main_.begin(), main_.end());
  lines.insert(lines.end(), subroutines_.begin(), subroutines_.end());
  lesson.program = assemble(lines);
  const bool answers_crlf = random_.percent(20);
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    lesson.answers += answers_[i];
    if (i + 1 < answers_.size() || random_.percent(80)) {
      lesson.answers += answers_crlf ? "\r\n" : "\n";
    }
  }
  lesson.answers_through_pipe = random_.percent(50);
  lesson.options.max_line_reads = kGeneratedLineReadBudget;
  lesson.options.allow_commands = false;
  lesson.options.echo_answers = random_.percent(30);
  lesson.options.seed = static_cast<std::uint32_t>(random_.next());
  return lesson;
}

}  // namespace

GeneratedLesson generate_lesson(std::uint64_t seed) {
  return LessonWriter(seed).write();
}

}  // namespace orvane::equivalence
