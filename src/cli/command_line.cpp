// command_line.cpp - the orvane command's arguments and their description.
#include "cli/command_line.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/version.h"

namespace orvane::cli {
namespace {

// ---------------------------------------------------------------------------
// The options
// ---------------------------------------------------------------------------

enum class OptionId {
  // Reader::apply has no case for the checker's options: its default branch takes them all and
  // notes that they need --check. A new option for anything else therefore needs a case of its own
  // there.
  kHelp, kVersion, kCheck, kTrace, kEcho, kSeed, kNoShell,
  kTest, kRecord, kAnswers, kCoverage, kMaxStatements,  // testing lessons
  // The checker's
  kDisable, kEnable, kWarnings, kFormat, kColumns, kFix,
};

// value_name decides how an option is read as well as how help shows it: when it is empty,
// "=VALUE" is refused. The rows of the table fill the members by position, so their order matters.
struct Option {
  OptionId id;
  char short_name;  // 0: a long form only
  std::string_view long_name;
  std::string_view value_name;  // empty: the option takes no value
  std::string_view help;
  bool value_optional = false;  // "--NAME" alone, or "--NAME=VALUE"
};

// In the order --help lists them.
constexpr Option kOptions[] = {
    {OptionId::kHelp, 'h', "help", "", "show this help and exit"},
    {OptionId::kVersion, 'V', "version", "", "show the version and exit"},
    {OptionId::kCheck, 'c', "check", "",
     "check the lessons for mistakes, run nothing"},
    {OptionId::kTrace, 't', "trace", "",
     "trace each statement and answer on standard error"},
    {OptionId::kEcho, 'e', "echo", "",
     "show each answer read from a file or pipe after its prompt"},
    {OptionId::kSeed, 0, "seed", "N",
     "draw G's numbers from seed N (0 to 4294967295)"},
    {OptionId::kNoShell, 0, "no-shell", "",
     "refuse S (host commands) with fatal error 14"},
    // Testing lessons.
    {OptionId::kTest, 0, "test", "",
     "replay the sessions given after the lesson"},
    {OptionId::kRecord, 0, "record", "SESSION",
     "write the run down as a session"},
    {OptionId::kAnswers, 0, "answers", "FILE",
     "answer from FILE as at a console"},
    {OptionId::kCoverage, 0, "coverage", "FORM",
     "report what was reached: summary, annotated or json",
     true},
    {OptionId::kMaxStatements, 0, "max-statements", "N",
     "with --test: fail a run past N statements"},
    {OptionId::kDisable, 0, "disable", "KIND",
     "with --check: do not report KIND (a list, by commas)"},
    {OptionId::kEnable, 0, "enable", "KIND",
     "with --check: report KIND, which is off by default"},
    {OptionId::kWarnings, 0, "warnings", "HOW",
     "with --check: report warnings as 'error', or 'none' of them"},
    {OptionId::kFormat, 0, "format", "FORM",
     "with --check: 'text' (the default) or 'json', a finding a line"},
    {OptionId::kColumns, 0, "columns", "UNIT",
     "with --check: 'utf-16' (the default), 'characters' or 'bytes'"},
    {OptionId::kFix, 0, "fix", "",
     "with --check: apply the fixes findings suggest, in place"},
};

// A short option's value would make "-te" ambiguous to read; an option with
// a value has a long form only.
static_assert(std::none_of(std::begin(kOptions), std::end(kOptions),
                           [](const Option& option) {
                             return option.short_name != 0 &&
                                    !option.value_name.empty();
                           }));

// The slots are filled by print_usage, not by a printf call, so a line may be added or dropped
// without counting arguments.
constexpr std::string_view kUsage =
    "Usage: %s [OPTION]... LESSON[.p]\n"
    "       %s --check LESSON[.p]...\n"
    "       %s --test LESSON[.p] SESSION...\n";

constexpr std::string_view kExitStatuses =
    "Exit status: 0 after a normal end, the error's number after a fatal\n"
    "error, 64 after a usage error. With --check: 0 when nothing is found,\n"
    "1 when something is reported, 2 when a lesson cannot be opened.\n"
    "With --test: 0 when every session passes, 1 otherwise.\n";

// The usage text with the command's name in place of each "%s".
void print_usage(std::ostream& out, std::string_view invoked_as) {
  std::string_view text = kUsage;
  for (std::size_t slot = text.find("%s"); slot != std::string_view::npos;
       slot = text.find("%s")) {
    // The name goes straight to the stream and is not searched again, so a command name that holds
    // "%s" itself is printed as it is.
    out << text.substr(0, slot) << invoked_as;
    text.remove_prefix(slot + 2);
  }
  out << text;
}

// ---------------------------------------------------------------------------
// Reading the arguments
// ---------------------------------------------------------------------------

// A whole number from 0 to 4294967295, written in decimal digits only.
std::optional<std::uint32_t> read_seed(std::string_view text) {
  // Without this test the loop would not run and "--seed=" would pass as seed 0.
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Tested after each digit, so the value is at most 4294967295 before the next step and at most
    // 42949672959 after it, which 64 bits hold however long the text is. "4294967296" is refused
    // at its last digit.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// The state of one reading: the arguments, where it stands, and what it has
// found so far.
class Reader {
 public:
  // Keeps a view of the arguments, not a copy, so they must outlive the reader.
  explicit Reader(std::span<const std::string_view> arguments)
      : arguments_(arguments) {}

  // Good for one call, as the result is moved out of the reader. Arguments are taken from left to
  // right, and what depends on their combination waits for choose_action.
  CommandLine read() {
    // No argument at all is not a usage error: the result goes back as it was constructed, and "no
    // lesson given" is kept for a line that has options but no lesson.
    if (arguments_.empty()) return std::move(line_);
    bool options_ended = false;
    // The header has no step because the body moves next_, and read_long_option moves it once more
    // for a value in an argument of its own. The first help, version or usage error ends the
    // reading: "--help --bogus" shows the help, "--bogus --help" reports the error.
    for (next_ = 0; next_ < arguments_.size() && !done(); ) {
      const std::string_view argument = arguments_[next_++];
      // A lone "-" is taken as a lesson's name, and so is an empty argument. After "--" even
      // "--trace" is one.
      if (options_ended || argument == "-" || !argument.starts_with('-')) {
        line_.lessons.emplace_back(argument);
      } else if (argument == "--") {
        options_ended = true;
      } else if (argument.starts_with("--")) {
        read_long_option(argument);
      } else {
        read_short_options(argument.substr(1));
      }
    }
    // Skipped once the outcome is settled, or "--help" without a lesson would end as the error "no
    // lesson given".
    if (!done()) choose_action();
    return std::move(line_);
  }

 private:
  // Covers the outcomes that no later argument may change. --check and --test are not among them:
  // they set flags, and their actions are chosen after the last argument.
  bool done() const {
    return line_.action == Action::kHelp || line_.action == Action::kVersion ||
           line_.action == Action::kUsageError;
  }

  // Setting the action is what stops the reading, through done(). A caller must return or test
  // done() afterwards, since a second call would replace the first message.
  void usage_error(std::string message) {
    line_.action = Action::kUsageError;
    line_.error = std::move(message);
  }

  // "--NAME" or "--NAME=VALUE".
  void read_long_option(std::string_view argument) {
    const std::string_view written = argument.substr(2);
    // The first "=" divides name and value: "--seed=5" gives "seed" and "5", and "--answers=a=b"
    // gives the value "a=b". Without one, substr(0, npos) takes the whole text as the name.
    const std::size_t equals = written.find('=');
    const Option* option = find_long_option(written.substr(0, equals));
    if (option == nullptr) {
      return usage_error("unknown option '" + std::string(argument) + "'");
    }
    const std::string shown = "--" + std::string(option->long_name);
    // Must come before the step that takes the next argument: an optional value counts only behind
    // "=", so in "--coverage json" the word json is read as a lesson.
    if (option->value_optional && equals == std::string_view::npos) {
      return apply(*option, {});
    }
    if (option->value_name.empty()) {
      // Tests for the sign, not for a value, so "--trace=" is refused too.
      if (equals != std::string_view::npos) {
        return usage_error("option '" + shown + "' takes no value");
      }
      return apply(*option, {});
    }
    if (equals != std::string_view::npos) {
      // The value may be empty here, as in "--seed="; apply and its helpers decide whether that
      // will do.
      return apply(*option, written.substr(equals + 1));
    }
    // next_ already stands behind the option, so equality means that the option was the last
    // argument. For --seed the message ends in "needs a value: --seed N".
    if (next_ == arguments_.size()) {
      return usage_error("option '" + shown + "' needs a value: " + shown +
                         " " + std::string(option->value_name));
    }
    // The next argument is the value whatever it looks like: "--answers --trace" names a file
    // "--trace" and does not turn tracing on.
    apply(*option, arguments_[next_++]);
  }

  // Names must match in full; a shortened one such as "--cov" is unknown. The pointer stays valid
  // because the table is static.
  const Option* find_long_option(std::string_view name) const {
    for (const Option& option : kOptions) {
      if (option.long_name == name) return &option;
    }
    return nullptr;
  }

  // "-X" or several in one, "-te".
  void read_short_options(std::string_view letters) {
    for (const char letter : letters) {
      const auto* option =
          std::find_if(std::begin(kOptions), std::end(kOptions),
                       [letter](const Option& o) { return o.short_name == letter; });
      if (option == std::end(kOptions)) {
        return usage_error("unknown option '-" + std::string(1, letter) + "'");
      }
      // The empty value is enough because the static_assert on the table keeps options with a
      // value out of the short forms.
      apply(*option, {});
      // Help or version ends the group as it ends the whole line: in "-hx" the x is not looked at,
      // while "-xh" is an error.
      if (done()) return;
    }
  }

  // Carries out one option; `value` is empty for one that takes none. Settings go straight into
  // the result, so when an option is repeated the later one replaces the earlier, except for the
  // lists of kinds, which grow.
  void apply(const Option& option, std::string_view value) {
    RunOptions& run = line_.options;
    switch (option.id) {
      case OptionId::kHelp:
        line_.action = Action::kHelp;
        return;
      case OptionId::kVersion:
        line_.action = Action::kVersion;
        return;
      case OptionId::kCheck:
        check_ = true;
        return;
      case OptionId::kTrace:
        run.trace = true;
        run.trace_effects = true;
        return;
      case OptionId::kEcho:
        run.echo_answers = true;
        return;
      case OptionId::kSeed:
        run.seed = read_seed(value);
        if (!run.seed) {
          usage_error("invalid seed '" + std::string(value) +
                      "': give a whole number from 0 to 4294967295");
        }
        return;
      case OptionId::kNoShell:
        run.refuse_shell = true;
        return;
      case OptionId::kTest:
      case OptionId::kRecord:
      case OptionId::kAnswers:
      case OptionId::kCoverage:
      case OptionId::kMaxStatements:
        return apply_testing(option.id, value);
      default:
        // Whether --check is given cannot be known yet, as it may follow: "--fix --check a" is
        // fine. The name is kept so that choose_action can refuse it by name.
        check_option_ = "--" + std::string(option.long_name);
        return apply_check_option(option.id, value);
    }
  }

  void apply_check_option(OptionId id, std::string_view value) {
    CheckOptions& check = line_.check_options;
    // Sets `field` to the choice whose word equals `value`, or leaves it alone and reports the
    // words allowed. The message is built from the same list, so a new choice shows up in it:
    // "--format=xml" gives "invalid --format 'xml': give one of 'text', 'json'".
    const auto one_of = [&](std::string_view name, auto& field,
                            std::initializer_list<std::pair<std::string_view,
                                                            std::decay_t<decltype(field)>>> choices) {
      for (const auto& [word, choice] : choices) {
        if (value == word) {
          field = choice;
          return;
        }
      }
      std::string listed;
      for (const auto& choice : choices) {
        listed += (listed.empty() ? "'" : ", '") + std::string(choice.first) + "'";
      }
      usage_error("invalid " + std::string(name) + " '" + std::string(value) +
                  "': give one of " + listed);
    };
    switch (id) {
      case OptionId::kDisable:
      case OptionId::kEnable:
        // Both options append, so "--disable a --disable b" equals "--disable a,b". The names are
        // not compared with the known kinds here.
        add_kinds(value, id == OptionId::kDisable ? check.disabled : check.enabled);
        return;
      case OptionId::kWarnings:
        return one_of("--warnings", check.warnings,
                      {{"error", WarningsAs::kErrors}, {"none", WarningsAs::kHidden}});
      case OptionId::kFormat:
        return one_of("--format", check.format,
                      {{"text", FindingFormat::kText}, {"json", FindingFormat::kJson}});
      case OptionId::kColumns:
        return one_of("--columns", check.columns,
                      {{"utf-16", ColumnUnit::kUtf16},
                       {"characters", ColumnUnit::kCharacters},
                       {"bytes", ColumnUnit::kBytes}});
      case OptionId::kFix:
        check.fix = true;
        return;
      default:
        return;
    }
  }

  // Splits at commas and drops empty items: "a,,b" and "a,b," both give a and b.
  static void add_kinds(std::string_view list, std::vector<std::string>& kinds) {
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      if (comma != 0) kinds.emplace_back(list.substr(0, comma));
      // Must leave before the next line: npos + 1 wraps to 0, the list would not get shorter and
      // the loop would not end.
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }

  // --test, --record, --answers, --coverage[=FORM], --max-statements N.
  void apply_testing(OptionId id, std::string_view value) {
    // Only values are judged here. Whether the options go together is left to testing_fits, which
    // sees them all whatever their order.
    LessonTesting& testing = line_.testing;
    using Coverage = LessonTesting::Coverage;
    switch (id) {
      case OptionId::kTest:
        test_ = true;
        return;
      case OptionId::kRecord:
        testing.record = value;
        // An empty name is how testing_fits recognises that --record was not given, so "--record="
        // has to be refused here. The same holds for --answers.
        if (value.empty()) usage_error("--record needs a session file name");
        return;
      case OptionId::kAnswers:
        testing.answers = value;
        if (value.empty()) usage_error("--answers needs a file name");
        return;
      case OptionId::kCoverage:
        // The bare "--coverage" arrives as an empty value and means the summary, and so does
        // "--coverage=".
        if (value.empty() || value == "summary") {
          testing.coverage = Coverage::kSummary;
        } else if (value == "annotated") {
          testing.coverage = Coverage::kAnnotated;
        } else if (value == "json") {
          testing.coverage = Coverage::kJson;
        } else {
          usage_error("invalid coverage form '" + std::string(value) +
                      "': give summary, annotated or json");
        }
        return;
      case OptionId::kMaxStatements: {
        const std::optional<std::uint32_t> count = read_seed(value);
        // read_seed supplies the digits-only rule and the upper bound. It allows 0, which is
        // refused here because testing_fits takes 0 to mean that no limit was given.
        if (!count || *count == 0) {
          return usage_error("invalid statement count '" + std::string(value) +
                             "': give a whole number from 1 to 4294967295");
        }
        testing.max_statements = *count;
        return;
      }
      default:
        return;
    }
  }

  // What --test, --record and --answers allow beside them; a usage error
  // when the testing options do not go together.
  bool testing_fits() {
    // The first branch that applies gives the one message, so the order of the tests matters.
    // --coverage is the option that may stand beside a plain run as well as beside --test;
    // --record and --answers need a plain run.
    const LessonTesting& testing = line_.testing;
    const bool covered = testing.coverage != LessonTesting::Coverage::kNone;
    if (check_ && (test_ || covered || !testing.record.empty() ||
                   !testing.answers.empty())) {
      usage_error("--check runs nothing: it takes no option that runs");
    } else if (test_ && (!testing.record.empty() || !testing.answers.empty())) {
      usage_error("--test takes its answers from the sessions: no --record "
                  "or --answers beside it");
    } else if (!test_ && testing.max_statements != 0) {
      usage_error("--max-statements bounds the runs of --test only");
    } else if (test_ && line_.lessons.size() < 2) {
      usage_error(line_.lessons.empty()
                      ? "--test needs a lesson and its sessions"
                      : "--test needs at least one session after the lesson");
    } else {
      return true;
    }
    return false;
  }

  // After the last argument: check the lessons, or run the one lesson.
  void choose_action() {
    const std::size_t count = line_.lessons.size();
    // Comes first, so "--fix" without --check is reported as such even when the lesson is missing
    // as well.
    if (!check_ && !check_option_.empty()) {
      return usage_error("option '" + check_option_ + "' goes with --check");
    }
    // The error is already recorded by then, so there is nothing to add.
    if (!testing_fits()) return;
    if (test_) {
      // The sessions were collected as lessons, since the reading could not tell them apart. They
      // are copied before the resize below cuts them off: "--test a b c" leaves lesson a with
      // sessions b and c.
      line_.testing.sessions.assign(line_.lessons.begin() + 1,
                                    line_.lessons.end());
      line_.lessons.resize(1);
      line_.action = Action::kTest;
    } else if (check_) {
      if (count == 0) return usage_error("--check needs at least one lesson");
      line_.action = Action::kCheck;
    } else if (count == 0) {
      usage_error("no lesson given");
    } else if (count > 1) {
      // Names the second lesson, the first one too many, even when more follow.
      usage_error("one lesson is run at a time; '" + line_.lessons[1] +
                  "' is one too many");
    } else {
      line_.action = Action::kRun;
    }
  }

  std::span<const std::string_view> arguments_;
  // Index of the first argument not yet taken; both the loop in read() and read_long_option move
  // it.
  std::size_t next_ = 0;
  // A flag, not an action, so that --check and --test given together can still be noticed.
  bool check_ = false;
  std::string check_option_;  // the last of the checker's options given
  bool test_ = false;
  CommandLine line_;
};

}  // namespace

// Makes a new Reader for each call, because read() leaves the old one's result moved from.
CommandLine read_command_line(std::span<const std::string_view> arguments) {
  return Reader(arguments).read();
}

// ---------------------------------------------------------------------------
// The texts
// ---------------------------------------------------------------------------

namespace {

// "  -t, --trace       what it does": the names, then the text in a column.
void print_help_row(std::ostream& out, std::string names,
                    std::string_view text) {
  constexpr std::size_t kTextColumn = 24;
  // Pads to 24 characters, or to one space more than the names when they are longer, so that
  // nothing is cut. "-t, --trace" has 11 and gets 13 spaces; names of 30 would push their text out
  // to 31.
  names.resize(std::max(kTextColumn, names.size() + 1), ' ');
  out << "  " << names << text << '\n';
}

}  // namespace

void print_help(std::ostream& out, std::string_view invoked_as) {
  print_usage(out, invoked_as);
  out << "Runs a PILOT lesson file line by line, straight from the file.\n"
         "\nOptions:\n";
  for (const Option& option : kOptions) {
    // The braces make a string of four characters such as "-t, ", as wide as the blanks of an
    // option without a short form, so the long names line up.
    std::string names = option.short_name != 0
                            ? std::string{'-', option.short_name, ',', ' '}
                            : std::string(4, ' ');
    names += "--";
    names += option.long_name;
    if (!option.value_name.empty()) {
      // The brackets mark a value that may be left out: "--coverage[=FORM]" against "--seed=N".
      names += option.value_optional ? "[=" : "=";
      names += option.value_name;
      if (option.value_optional) names += ']';
    }
    print_help_row(out, std::move(names), option.help);
  }
  // "--" is handled in Reader::read() and has no row in the table, so its line is written by hand,
  // with the same four blanks in front.
  print_help_row(out, "    --",
                 "end the options: every argument after it is a lesson");
  out << '\n' << kExitStatuses;
}

void print_usage_error(std::ostream& err, std::string_view invoked_as,
                       std::string_view error) {
  // `error` is a message without the command's name or a line end; both are added here.
  err << invoked_as << ": " << error << '\n';
  print_usage(err, invoked_as);
  err << "Try '" << invoked_as << " --help' for more information.\n";
}

void print_version(std::ostream& out) { out << "orvane " << kVersion << '\n'; }

}  // namespace orvane::cli
