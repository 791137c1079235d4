// equivalence_main.cpp - runs lessons with and without the line loop's memory
// of statements and reports every difference (twin_run.h).
//
//   orvane_equivalence run LESSON [--answers FILE] [--pipe] [--seed N]
//                                 [--echo] [--no-shell] [--budget N]
//   orvane_equivalence lessons DIRECTORY...
//       every NAME.p below each directory, with its NAME.in as answers,
//       through a pipe when NAME.pipe is there, and with the --echo,
//       --no-shell and --seed of its NAME.args (tests/golden/README.md)
//   orvane_equivalence corpus DIRECTORY...
//       every file of each directory, read as a fuzzer's input
//       (fuzz/fuzz_input.h)
//   orvane_equivalence generate [--seed N] [--count N] [--save DIRECTORY]
//       COUNT random lessons (lesson_generator.h), from seeds N, N+1, ...;
//       --save also writes each as DIRECTORY/SEED.p and SEED.in (and
//       SEED.pipe when its answers come through a pipe), making DIRECTORY
//   orvane_equivalence focused
//       the lessons of focused_lessons.h
//   orvane_equivalence self-check
//       runs lessons whose two runs differ on purpose, in one option other
//       than the memory, and fails unless each difference is reported
//
// Host commands never run. The status is 0 when every lesson ran the same
// both ways, 1 when any did not (each is named, the first few shown in
// full), and 2 for a usage error or a file that cannot be read or written.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "focused_lessons.h"
#include "fuzz_entry.h"
#include "fuzz_input.h"
#include "lesson_generator.h"
#include "support/temporary_file.h"
#include "twin_run.h"

namespace {

using orvane::RunOptions;
using orvane::equivalence::LessonRun;

constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kUsageOrFileError = 2;

// Lessons past this many that differ are only named.
constexpr int kReportsShownInFull = 5;

// Returns the status as well as printing, so that a caller can end with `return usage();`.
int usage() {
  std::cerr << "usage: orvane_equivalence run LESSON [--answers FILE] [--pipe] "
               "[--seed N] [--echo] [--no-shell] [--budget N]\n"
               "       orvane_equivalence lessons DIRECTORY...\n"
               "       orvane_equivalence corpus DIRECTORY...\n"
               "       orvane_equivalence generate [--seed N] [--count N] "
               "[--save DIRECTORY]\n"
               "       orvane_equivalence focused\n"
               "       orvane_equivalence self-check\n";
  return kUsageOrFileError;
}

// An empty file gives an empty string and a file that cannot be opened gives nullopt, so callers
// can tell the two apart. Binary mode keeps line ends and other control bytes as they are in the
// file.
std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// A failed open leaves the stream in a failed state in which write() does nothing, so the test of
// the stream at the end reports that case too.
bool write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Accepts `text` only when all of it is one number in range: "12" gives 12, while "12x", " 12",
// "+12" and an empty text give nullopt, as does a value too large for Number. With an unsigned
// Number, "-1" is refused too instead of wrapping round.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Counts lessons and reports those that differ.
class Tally {
 public:
  // Runs `lesson` both ways; `details` is printed with a report.
  void compare(const std::string& name, const LessonRun& lesson,
               const std::string& details = {}) {
    // Counted before the runs are compared, so finish() can tell a set of equal lessons from no
    // lessons at all.
    ++lessons_;
    const std::string report = orvane::equivalence::compare_memory_off_and_on(lesson);
    if (report.empty()) return;
    ++different_;
    std::cout << "DIFFERENT: " << name << "\n";
    // different_ already includes this lesson, so the fifth report is still shown in full and the
    // sixth gives only the name.
    if (different_ <= kReportsShownInFull) std::cout << report << details << "\n";
  }

  // Prints the summary and turns the counts into the exit status. Having compared nothing is an
  // error, not a success: an empty directory or a `--count 0` must not look like a set of lessons
  // that all ran the same.
  int finish(std::string_view what) const {
    if (lessons_ == 0) {
      std::cerr << "orvane_equivalence: no lessons found\n";
      return kUsageOrFileError;
    }
    if (different_ == 0) {
      std::cout << lessons_ << " " << what
                << ", each run untraced and traced without and with the memory "
                   "of statements: no difference\n";
      return kSame;
    }
    std::cout << different_ << " of " << lessons_ << " " << what
              << " ran differently with the memory of statements\n";
    return kDifferent;
  }

 private:
  int lessons_ = 0;
  int different_ = 0;
};

// ---------------------------------------------------------------------------
// Lessons from files
// ---------------------------------------------------------------------------

// The options that a golden case's NAME.args gives a run: --echo (also in
// a group of short options), --no-shell and --seed. The others change
// nothing that both runs would not share.
void apply_arguments(std::string_view arguments, RunOptions& options) {
  // Words are split at blanks and line ends only; quotes have no meaning here.
  std::istringstream words{std::string(arguments)};
  std::string word;
  while (words >> word) {
    // The second test takes a group of short options with an e in it, such as "-e" or "-te".
    // Requiring that the second character is not a dash keeps long options out; otherwise the e's
    // in "--seed" would turn echo on.
    if (word == "--echo" ||
        (word.size() > 1 && word[0] == '-' && word[1] != '-' &&
         word.find('e') != std::string::npos)) {
      options.echo_answers = true;
    } else if (word == "--no-shell") {
      options.refuse_shell = true;
    } else if (word == "--seed" && words >> word) {
      // The condition above has already moved `word` on to the value, so the loop does not see
      // that value as an option of its own. A value that is not a number leaves the seed as it
      // was.
      if (const auto seed = parse_number<std::uint32_t>(word)) options.seed = seed;
    } else if (word.starts_with("--seed=")) {
      // 7 is the length of "--seed=", so "--seed=42" leaves "42". The string that substr() makes
      // lives until parse_number has returned, and the result is a number that does not refer to
      // it.
      if (const auto seed = parse_number<std::uint32_t>(word.substr(7))) {
        options.seed = seed;
      }
    }
  }
}

// Directory iteration has no fixed order. Sorting makes the reports come in the same order each
// time, and with them the choice of which differences are shown in full.
std::vector<std::filesystem::path> lessons_below(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> lessons;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file() && entry.path().extension() == ".p") {
      lessons.push_back(entry.path());
    }
  }
  std::sort(lessons.begin(), lessons.end());
  return lessons;
}

int compare_lesson_directories(const std::vector<std::string>& directories) {
  Tally tally;
  for (const std::string& directory : directories) {
    // Each directory is checked when its turn comes, so lessons of earlier ones may already have
    // run; the return then skips the summary.
    if (!std::filesystem::is_directory(directory)) {
      std::cerr << "orvane_equivalence: not a directory: " << directory << "\n";
      return kUsageOrFileError;
    }
    for (const std::filesystem::path& program : lessons_below(directory)) {
      // replace_extension() changes `sibling` in place, so one path serves for all three files:
      // dir/x.p becomes dir/x.in, then dir/x.pipe, then dir/x.args.
      std::filesystem::path sibling = program;
      LessonRun lesson;
      lesson.program_path = program.string();
      // A lesson without a NAME.in runs with no answers; that is not an error.
      lesson.answers = read_file(sibling.replace_extension(".in")).value_or("");
      lesson.answers_through_pipe =
          std::filesystem::exists(sibling.replace_extension(".pipe"));
      if (const auto arguments = read_file(sibling.replace_extension(".args"))) {
        apply_arguments(*arguments, lesson.options);
      }
      tally.compare(program.string(), lesson);
    }
  }
  return tally.finish("lessons");
}

int compare_corpus_directories(const std::vector<std::string>& directories) {
  Tally tally;
  // One temporary file holds each input's program in turn, because a LessonRun names its program
  // by path. compare() finishes with a lesson before the next rewrite().
  const orvane::testing::TemporaryFile scratch("");
  for (const std::string& directory : directories) {
    if (!std::filesystem::is_directory(directory)) {
      std::cerr << "orvane_equivalence: not a directory: " << directory << "\n";
      return kUsageOrFileError;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Sorted for the same reason as in lessons_below(); here the directory's own files are taken,
    // not those in directories below it.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      const std::optional<std::string> whole = read_file(file);
      // An input that cannot be read ends the whole comparison with status 2, so that the summary
      // never counts a set with a gap in it.
      if (!whole) {
        std::cerr << "orvane_equivalence: cannot read " << file.string() << "\n";
        return kUsageOrFileError;
      }
      // A fuzzer's input is one run of bytes that holds the program, the answers and the way the
      // answers arrive; split_input() takes it apart.
      const orvane::fuzz::Input input = orvane::fuzz::split_input(*whole);
      scratch.rewrite(input.program);
      LessonRun lesson;
      lesson.program_path = scratch.path();
      lesson.answers = std::string(input.answers);
      lesson.answers_through_pipe = input.input_is_pipe;
      // An input can be a lesson that loops for ever, so its line reads are limited. The options
      // are then chosen from the whole input, not from the program part alone.
      lesson.options.max_line_reads = orvane::fuzz::kLineReadBudget;
      orvane::fuzz::select_options(*whole, lesson.options);
      tally.compare(file.string(), lesson,
                    "lesson:\n" + orvane::equivalence::visible(std::string(input.program)));
    }
  }
  return tally.finish("fuzzer inputs");
}

// The first argument is the lesson and the options follow it in any order. They are all read
// before the lesson's path is checked, so a bad option is reported first.
int compare_one_lesson(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return usage();
  LessonRun lesson;
  lesson.program_path = arguments[0];
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // An option that needs a value matches only when another argument follows. As the last word,
    // "--seed" falls through to the final branch and is reported as unknown.
    const bool has_value = i + 1 < arguments.size();
    if (option == "--pipe") {
      lesson.answers_through_pipe = true;
    } else if (option == "--echo") {
      lesson.options.echo_answers = true;
    } else if (option == "--no-shell") {
      lesson.options.refuse_shell = true;
    } else if (option == "--answers" && has_value) {
      const auto answers = read_file(arguments[++i]);
      if (!answers) {
        std::cerr << "orvane_equivalence: cannot read " << arguments[i] << "\n";
        return kUsageOrFileError;
      }
      lesson.answers = *answers;
    } else if (option == "--seed" && has_value) {
      // The parsed result goes straight into the optional seed, so an empty seed here can only
      // mean that the value was not a number.
      lesson.options.seed = parse_number<std::uint32_t>(arguments[++i]);
      if (!lesson.options.seed) return usage();
    } else if (option == "--budget" && has_value) {
      // Parsed apart from the option, since max_line_reads is a plain number with no empty state
      // to show a failure. Without --budget it keeps its default.
      const auto budget = parse_number<std::uint64_t>(arguments[++i]);
      if (!budget) return usage();
      lesson.options.max_line_reads = *budget;
    } else {
      std::cerr << "orvane_equivalence: unknown option " << option << "\n";
      return usage();
    }
  }
  // Checked before any run, so that a wrong path gives status 2 and not a comparison of two runs
  // without a lesson.
  if (!std::filesystem::is_regular_file(lesson.program_path)) {
    std::cerr << "orvane_equivalence: cannot read " << lesson.program_path << "\n";
    return kUsageOrFileError;
  }
  Tally tally;
  tally.compare(lesson.program_path, lesson);
  return tally.finish("lesson");
}

// ---------------------------------------------------------------------------
// Lessons made here
// ---------------------------------------------------------------------------

std::string describe_generated(std::uint64_t seed,
                               const orvane::equivalence::GeneratedLesson& generated) {
  using orvane::equivalence::visible;
  // Two seeds appear in this text: `seed` is the one that generate_lesson() makes the lesson from,
  // and the one in the options seeds G while the lesson runs. The command in the text repeats the
  // first, which is enough to make the same lesson again; an unset G seed is printed as 0.
  return "lesson of seed " + std::to_string(seed) +
         " (again alone: orvane_equivalence generate --seed " + std::to_string(seed) +
         " --count 1 --save DIRECTORY), answers through " +
         (generated.answers_through_pipe ? "a pipe" : "a file") +
         (generated.options.echo_answers ? ", echoed" : "") + ", G seeded with " +
         std::to_string(generated.options.seed.value_or(0)) + ":\n" +
         visible(generated.program) + "\n[end of lesson]\nanswers:\n" +
         visible(generated.answers) + "\n[end of answers]\n";
}

// Without options this runs the lessons of seeds 1 to 400.
int compare_generated(const std::vector<std::string>& arguments) {
  std::uint64_t first_seed = 1;
  std::uint64_t count = 400;
  std::optional<std::filesystem::path> save_to;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const bool has_value = i + 1 < arguments.size();
    // Also the mark that this argument was good: it stays empty for an unknown option, a missing
    // value or a value that does not parse, and the test at the end of the loop body catches all
    // of these at once.
    std::optional<std::uint64_t> value;
    if (arguments[i] == "--seed" && has_value) {
      value = parse_number<std::uint64_t>(arguments[++i]);
      // The 0 is never used, since an empty `value` ends the function below.
      first_seed = value.value_or(0);
    } else if (arguments[i] == "--count" && has_value) {
      value = parse_number<std::uint64_t>(arguments[++i]);
      count = value.value_or(0);
    } else if (arguments[i] == "--save" && has_value) {
      save_to = arguments[++i];
      std::error_code error;
      // With an error_code this reports a failure without throwing. A directory that already
      // exists is no error, so lessons can be saved to the same place again.
      std::filesystem::create_directories(*save_to, error);
      // --save has no number to parse; any value marks the option as accepted.
      if (!error) value = 0;
    }
    if (!value) {
      // Once a value has been taken, `i` stands at that value, so "--count ten" is reported as
      // "bad option ten", while a last "--count" without a value is reported by its own name.
      std::cerr << "orvane_equivalence: bad option " << arguments[i] << "\n";
      return kUsageOrFileError;
    }
  }
  Tally tally;
  const orvane::testing::TemporaryFile scratch("");
  // The end is exclusive: --seed 5 --count 3 runs seeds 5, 6 and 7.
  for (std::uint64_t seed = first_seed; seed < first_seed + count; ++seed) {
    const orvane::equivalence::GeneratedLesson generated =
        orvane::equivalence::generate_lesson(seed);
    if (save_to) {
      const std::filesystem::path stem = *save_to / std::to_string(seed);
      // The chain stops at the first file that cannot be written. SEED.pipe is empty because the
      // lessons mode looks only at whether it exists, and it is written just for answers that come
      // through a pipe.
      const bool saved =
          write_file(stem.string() + ".p", generated.program) &&
          write_file(stem.string() + ".in", generated.answers) &&
          (!generated.answers_through_pipe || write_file(stem.string() + ".pipe", ""));
      if (!saved) {
        std::cerr << "orvane_equivalence: cannot write " << stem.string() << ".p\n";
        return kUsageOrFileError;
      }
    }
    // The runs read the scratch file whether or not the lesson was also saved, so --save does not
    // change what is compared.
    scratch.rewrite(generated.program);
    LessonRun lesson;
    lesson.program_path = scratch.path();
    lesson.answers = generated.answers;
    lesson.answers_through_pipe = generated.answers_through_pipe;
    lesson.options = generated.options;
    tally.compare("generated lesson " + std::to_string(seed), lesson,
                  describe_generated(seed, generated));
  }
  return tally.finish("generated lessons");
}

// A focused lesson brings its program, its answers and how they arrive; the options stay at their
// defaults.
int compare_focused() {
  Tally tally;
  const orvane::testing::TemporaryFile scratch("");
  for (const orvane::equivalence::FocusedLesson& focused :
       orvane::equivalence::focused_lessons()) {
    scratch.rewrite(focused.program);
    LessonRun lesson;
    lesson.program_path = scratch.path();
    lesson.answers = focused.answers;
    lesson.answers_through_pipe = focused.answers_through_pipe;
    tally.compare(focused.name, lesson,
                  "lesson:\n" + orvane::equivalence::visible(focused.program));
  }
  return tally.finish("focused lessons");
}

// ---------------------------------------------------------------------------
// The comparison's own check
// ---------------------------------------------------------------------------

// Two runs of one lesson that differ in `changed`'s option, and the part of
// the outcome that must then be reported as different.
struct DeliberateDifference {
  // `name` only labels the messages. `part` must be spelt exactly as differing_parts() names that
  // part of the outcome, because self_check() looks it up by equality.
  std::string_view name;
  std::string_view program;
  std::string_view answers;
  // A plain function pointer is enough, since the lambdas in the table capture nothing, and it
  // lets the table be constexpr.
  void (*changed)(RunOptions&);
  std::string_view part;
};

// Each lesson makes its option show in the part named. For example, the lesson that draws #R
// without typing it shows another seed only in the final state, while the one that types #R shows
// it in the output. The endless loop always runs into its budget, so adding 1 to whatever the
// default is gives one more line read.
constexpr DeliberateDifference kDeliberateDifferences[] = {
    {"echoed answers", "A:\nT:$ANSWER\n", "hello\n",
     [](RunOptions& o) { o.echo_answers = true; }, "output"},
    {"another seed", "G:#R 1 30000\nT:#R\n", "",
     [](RunOptions& o) { o.seed = 99; }, "output"},
    {"another seed, seen only in what is left", "G:#R 1 30000\n", "",
     [](RunOptions& o) { o.seed = 99; }, "final state"},
    {"a longer budget, seen only in the line count", "*LOOP\nJ:*LOOP\n", "",
     [](RunOptions& o) { o.max_line_reads += 1; }, "final state"},
    {"a refused shell", "S:true\nT:after\n", "",
     [](RunOptions& o) { o.refuse_shell = true; }, "status"},
    {"a refused shell, on another line", "T:before\nS:true\n", "",
     [](RunOptions& o) { o.refuse_shell = true; }, "fatal line"},
    {"a traced run", "T:hello\n", "", [](RunOptions& o) { o.trace = true; }, "trace"},
    {"commands run", "S:true\n", "",
     [](RunOptions& o) { o.allow_commands = true; }, "commands requested"},
};

// Tests the comparison itself: one that never saw a difference would pass every lesson in the
// other modes. Each row is checked both ways, that equal runs show no difference and that a
// changed option shows the expected one.
int self_check() {
  const orvane::testing::TemporaryFile scratch("");
  int failures = 0;
  for (const DeliberateDifference& difference : kDeliberateDifferences) {
    scratch.rewrite(difference.program);
    LessonRun lesson;
    lesson.program_path = scratch.path();
    lesson.answers = std::string(difference.answers);
    // `changed` starts as a copy of the lesson's own options, so the two runs differ only in what
    // the row's function sets.
    const RunOptions unchanged = lesson.options;
    RunOptions changed = unchanged;
    difference.changed(changed);
    // The control: the same lesson and the same options, run twice. If these differ, something
    // varies from run to run, and a difference found below would prove nothing about the option.
    const auto same = orvane::equivalence::differing_parts(
        orvane::equivalence::run_once(lesson, unchanged),
        orvane::equivalence::run_once(lesson, unchanged));
    const auto first = orvane::equivalence::run_once(lesson, unchanged);
    const auto second = orvane::equivalence::run_once(lesson, changed);
    const auto parts = orvane::equivalence::differing_parts(first, second);
    const std::string report =
        orvane::equivalence::describe_differences(first, second, "unchanged", "changed");
    if (!same.empty()) {
      std::cout << "FAIL " << difference.name << ": two equal runs differ in " << same[0]
                << "\n";
      ++failures;
    }
    // Other parts may differ as well; the expected one only has to be among them. The readable
    // report is checked too, because Tally::compare() goes by whether its report is empty.
    if (std::find(parts.begin(), parts.end(), difference.part) == parts.end() ||
        report.empty()) {
      std::cout << "FAIL " << difference.name << ": the difference in "
                << difference.part << " was not reported\n";
      // A row can fail both checks, so this counts failed checks and not rows; only whether it is
      // 0 matters below.
      ++failures;
    }
  }
  if (failures != 0) return kDifferent;
  std::cout << std::size(kDeliberateDifferences)
            << " deliberate differences, each reported\n";
  return kSame;
}

int run(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view mode = argv[1];
  // With no words after the mode, both pointers are equal and the vector is empty.
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  // compare_one_lesson() and compare_generated() judge their own arguments, and generate may have
  // none. The directory modes need at least one and the last two modes take none; a wrong number
  // falls through to usage().
  if (mode == "run") return compare_one_lesson(arguments);
  if (mode == "lessons" && !arguments.empty()) {
    return compare_lesson_directories(arguments);
  }
  if (mode == "corpus" && !arguments.empty()) {
    return compare_corpus_directories(arguments);
  }
  if (mode == "generate") return compare_generated(arguments);
  if (mode == "focused" && arguments.empty()) return compare_focused();
  if (mode == "self-check" && arguments.empty()) return self_check();
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::system_error& error) {  // the temporary lesson file
    std::cerr << "orvane_equivalence: " << error.what() << "\n";
    return kUsageOrFileError;
  }
}
