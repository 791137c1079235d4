// The checker's second round: findings that follow the flow of a lesson
// (each kind on small lessons, both severities), the fixes that findings
// carry, remarks and options that choose what is reported, and the forms
// the findings are printed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "check/checker.h"
#include "check/findings_output.h"
#include "check/fix.h"
#include "check/kinds.h"
#include "support/temporary_file.h"

namespace orvane::testing {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a severity
// added later. A value outside the three falls through to "?", which no expected row contains.
std::string severity_letter(check::Severity severity) {
  switch (severity) {
    case check::Severity::kError: return "E";
    case check::Severity::kWarning: return "W";
    case check::Severity::kNote: return "N";
  }
  return "?";
}

// Each finding as "LINE:COLUMN SEVERITY KIND", E, W or N.
std::vector<std::string> findings_of(std::string_view lesson,
                                     const check::CheckOptions& options = {}) {
  // The checker takes a path, so the lesson goes to disk first. The object has to outlive
  // check_file, because its destructor removes the file.
  const TemporaryFile file(lesson);
  const auto findings = check::check_file(file.path(), options);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in a
  // function that returns a vector. When the check fails, value_or below supplies an empty list
  // and the loop has nothing to do.
  EXPECT_TRUE(findings.has_value());
  std::vector<std::string> shown;
  for (const check::Finding& finding : findings.value_or(std::vector<check::Finding>{})) {
    // The strings keep the order in which the checker returned its findings, so a comparison with
    // an expected list tests that order too.
    shown.push_back(std::to_string(finding.line) + ":" + std::to_string(finding.column) +
                    " " + severity_letter(finding.severity) + " " +
                    std::string(finding.kind));
  }
  return shown;
}

// One row of a table. `expected` is the complete list, so a surplus finding fails a row just as a
// lacking one does, and an empty list asserts that the lesson draws no finding at all.
struct FlowCase {
  const char* name;
  std::string lesson;
  std::vector<std::string> expected;
};

// The severity tells how certain a mistake is: E when it happens whenever the place is reached, W
// when only some path or outcome leads to it. In "A:, M:yes, CY:#N=1, T:#N" the C runs only after
// a match, so the read at 4:3 is a warning; with #N set on both branches there is no finding. A
// conditioner itself is evaluated whenever its line is reached, so an unset name inside the
// parentheses is an error, while the same name behind them is a warning.
TEST(CheckerFlow, FollowsEveryPathToEachRead) {
  // Columns are counted from 1. In "C:#SCORE=#SCORE+1" the name being set starts at column 3 and
  // the one being read at column 10, which is where set-from-itself is expected. That statement
  // does not count as setting the name, so the T on the next line is still reported as unset.
  const std::vector<FlowCase> cases = {
      {"a score only ever increased", "C:#SCORE=#SCORE+1\nT:#SCORE\n",
       {"1:10 E set-from-itself", "2:3 E unset-variable"}},
      {"... when the last M matched", "A:\nM:yes\nCY:#SCORE=#SCORE+1\nT:#SCORE\n",
       {"3:11 W set-from-itself", "4:3 E unset-variable"}},
      {"a statement that its conditioner may skip", "T(1=2):#NEVER_SET\n",
       {"1:8 W unset-variable"}},
      {"its conditioner is read whenever it is reached", "T(#NEVER_SET=2):x\n",
       {"1:3 E unset-variable"}},
      {"Y types only after M matched", "A:\nM:yes\nY:#NEVER_SET\n",
       {"3:3 W unset-variable"}},
      {"an X with a conditioner may skip what it runs", "X(1=2):T:#NEVER_SET\n",
       {"1:10 W unset-variable"}},
      {"M after the empty name is set", "C:=5\nM:yes\n", {}},
      {"set first, then increased", "C:#S=0\nC:#S=#S+1\nT:#S\n", {}},
      {"set after it is read, on every path", "T:#TOTAL\nC:#TOTAL=1\n",
       {"1:3 E unset-variable"}},
      {"set on one branch only", "A:\nM:yes\nCY:#N=1\nT:#N\n",
       {"4:3 W unset-variable"}},
      {"set on both branches", "A:\nM:yes\nJY:*A\nC:#N=1\nJ:*B\n*A\nC:#N=2\n*B\nT:#N\n", {}},
      {"set in a loop before the read that follows it",
       "C:#I=0\n*L\nC:#I=#I+1\nJ(#I<3):*L\nT:#I\n", {}},
      {"set by a subroutine before every return",
       "U:*SET\nT:#V\nE:\n*SET\nC:#V=1\nE:\n", {}},
      {"a subroutine that reads what only one caller sets",
       "C:#V=1\nU:*SHOW\nU:*SHOW2\nE:\n*SHOW2\nU:*SHOW\nE:\n*SHOW\nT:#V\nE:\n", {}},
      {"M before any A", "M:yes\nA:\n", {"1:1 E no-answer"}},
      {"M after an A on one path only", "C:#Q=1\nJ(#Q=1):*SKIP\nA:\n*SKIP\nM:yes\n",
       {"5:1 W no-answer"}},
      {"Y before any M on every path", "T:hi\nY:well done\nA:\nM:yes\n",
       {"2:1 E no-match"}},
      {"TY before any M on some path", "A:\nJ(#Q=1):*M\nJ:*T\n*M\nM:yes\n*T\nTY:ok\n",
       {"2:3 E unset-variable", "7:2 W no-match"}},
      {"an M held in a variable that X runs",
       "C:$CHECK=M:paris\nA:\nX:$CHECK\nTY:Right!\n", {}},
      {"a host command held in a variable that X runs",
       "C:$CMD=S:date\nX:$CMD\n", {"1:8 W shell-command"}},
      {"an X of an answer may set anything", "A:$CMD\nX:$CMD\nT:#SET_BY_IT\n",
       {"3:3 W unset-variable"}},
      {"after a J that always jumps", "J:*END\nT:never\n*END\nT:end\n",
       {"2:1 W unreachable"}},
      {"behind a label nothing jumps to", "E:\n*NOBODY\nT:never\nT:again\n",
       {"3:1 W unreachable"}},
      {"a jump to an unknown label is one mistake, not two", "J:*NOWHERE\nT:never\n",
       {"1:3 E unknown-label"}},
      {"a conditioned J falls through too", "J(#A=1):*L\nT:x\n*L\n",
       {"1:3 E unset-variable"}},
  };
  for (const FlowCase& test : cases) {
    // EXPECT lets the remaining rows run after a failure, and the row's name tells which lesson it
    // was.
    EXPECT_EQ(findings_of(test.lesson), test.expected) << test.name;
  }
}

TEST(CheckerFlow, AContinuationContinuesWhatThePathsToItRanLast) {
  const std::vector<FlowCase> cases = {
      {"falling through continues C, a J that may come continues J",
       "C:#A=0\n*L\n:more\nT:end\nJ(#A=1):*L\n", {"3:1 W unknown-label"}},
      {"only a J reaches it", "J:*L\nT:x\n*L\n:*NOWHERE\n",
       {"2:1 W unreachable", "4:2 E unknown-label"}},
      {"a J before it and a J that arrives", "J(#A=1):*L\n*L\n:*NOWHERE\n",
       {"1:3 E unset-variable", "3:2 E unknown-label"}},
      {"after a U, the E that returns there", "U:*S\n:*NOWHERE\nE:\n*S\nE:\n",
       {"3:1 W unreachable"}},
      {"after an X of a variable that holds a T", "C:$Q=T:hello\nX:$Q\n:#UNSET\n",
       {"3:2 E unset-variable"}},
      {"after an X of a variable that holds an M",
       "C:$CHECK=M:paris\nA:\nX:$CHECK\n:london\nTY:Right\n", {}},
      {"after an X of a variable that holds an A, which may set anything",
       "C:$Q=A:\nX:$Q\n:$R\nT:$R\n",
       {"3:1 W no-match", "3:2 W unknown-label", "3:2 W unset-variable",
        "4:3 W unset-variable"}},
  };
  for (const FlowCase& test : cases) {
    EXPECT_EQ(findings_of(test.lesson), test.expected) << test.name;
  }
}

// Each lesson here could draw several complaints about one slip, and the full lists prove that
// only one is made. Without a colon the whole statement serves as the label name: "J *END" finds
// no label of that name and is an error, whereas "U *SUB" does find the label line "*U *SUB", so
// it is merely a warning.
TEST(CheckerFlow, OneFindingForEachMistake) {
  const std::vector<FlowCase> cases = {
      {"a J without a colon names its whole statement", "J *END\n*END\n",
       {"1:1 E missing-colon"}},
      {"... also with a conditioner", "J(#Q=1) *END\n", {"1:1 E missing-colon"}},
      {"a U without a colon to a label it names", "U *SUB\n*U *SUB\nE:\n",
       {"1:1 W missing-colon"}},
      {"a reference that takes punctuation", "T:Hello $NAME.\n",
       {"1:9 E reference-punctuation"}},
      {"an operator written backwards", "C:#A=1\nT(#A=<2):x\n",
       {"2:5 W split-operator"}},
      {"Y in parentheses", "A:\nM:yes\nJ(Y):*L\n*L\n", {"3:2 E missing-relational"}},
  };
  for (const FlowCase& test : cases) {
    EXPECT_EQ(findings_of(test.lesson), test.expected) << test.name;
  }
}

TEST(CheckerFlow, RemarksAndOptionsChooseWhatIsReported) {
  const std::string lesson = "E:\n*NOBODY\nR: check: ignore unset-variable\nT:#X\nT:#Y\n";
  EXPECT_EQ(findings_of(lesson), (std::vector<std::string>{"4:1 W unreachable"}));
  // An unused label is not reported by default; naming the kind in `enabled` adds it beside the
  // usual findings.
  check::CheckOptions notes;
  notes.enabled = {"unused-label"};
  EXPECT_EQ(findings_of(lesson, notes),
            (std::vector<std::string>{"2:1 N unused-label", "4:1 W unreachable"}));
  check::CheckOptions quiet;
  quiet.disabled = {"unreachable"};
  EXPECT_EQ(findings_of(lesson, quiet), std::vector<std::string>{});
  EXPECT_EQ(findings_of("R: check: ignore\nT:#X\nT:#Y\n"),
            std::vector<std::string>{"3:3 E unset-variable"});
  // A misspelt kind silences nothing, so both the remark and the read it was meant for are
  // reported. Column 18 is where the misspelt word begins.
  EXPECT_EQ(findings_of("R: check: ignore unset-variabel\nT:#X\n"),
            (std::vector<std::string>{"1:18 W unknown-kind", "2:3 E unset-variable"}));
  EXPECT_EQ(findings_of("R: check: ignore *, zzzz\nT:#X\n"),
            std::vector<std::string>{"1:21 W unknown-kind"});
  check::CheckOptions errors_only;
  errors_only.warnings = cli::WarningsAs::kHidden;
  EXPECT_EQ(findings_of("T Hello\nT:#Z\n", errors_only),
            std::vector<std::string>{"2:3 E unset-variable"});
}

// `fixed` is the whole file afterwards, not just the changed line, so line ends, a byte order mark
// and a missing final line end are compared as well.
struct FixCase {
  const char* name;
  std::string lesson;
  std::string fixed;
};

// Binary mode and stream buffer iterators hand over the bytes untouched: no translation of CR LF
// and no skipping of blanks, either of which could hide a changed byte. A file that cannot be
// opened reads as empty.
std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each replacement is confined to the faulty text. "tn  Try again" has both blanks replaced by one
// colon and keeps its small letters, and "=<" is turned round while "=>" on the following line
// stays. "T Hi $S." needs two replacements on one line, and both have to arrive.
TEST(CheckerFlow, FixWritesTheReplacementsAndKeepsEveryOtherByte) {
  const std::vector<FixCase> cases = {
      {"punctuation in a name", "C:#SECRET=7\r\nT:It was #SECRET.\r\n",
       "C:#SECRET=7\r\nT:It was #SECRET .\r\n"},
      {"an operator written backwards", "C:#A=1\nT(#A=<2):x\nT(#A=>1):y",
       "C:#A=1\nT(#A<=2):x\nT(#A=>1):y"},
      {"a misspelt label", "J:*finsh\n*FINISH\n", "J:*FINISH\n*FINISH\n"},
      {"Y in parentheses", "A:\nM:yes\nJ(y):*L\n*L\n", "A:\nM:yes\nJY:*L\n*L\n"},
      {"a statement without a colon", "\xEF\xBB\xBFT Hello\n", "\xEF\xBB\xBFT:Hello\n"},
      {"... the colon after a Y", "A:\nM:yes\nTY Well done\n", "A:\nM:yes\nTY:Well done\n"},
      {"... after an N", "A:\nM:yes\ntn  Try again\n", "A:\nM:yes\ntn:Try again\n"},
      {"... after a bracketed condition", "C:#Q=1\nJ(#Q=1) *END\n*END\n",
       "C:#Q=1\nJ(#Q=1):*END\n*END\n"},
      {"... and not after a word that begins with Y", "T Yes\n", "T:Yes\n"},
      {"... beside another fix on its line", "C:$S=x\nT Hi $S.\n", "C:$S=x\nT:Hi $S .\n"},
      {"a misspelt kind in a silencing remark",
       "R: check: ignore no-match,unset-variabel\nT:#X\n",
       "R: check: ignore no-match,unset-variable\nT:#X\n"},
      {"non-ASCII text before the place", "C:$NOM=x\nT:Élève, $NOM!\n",
       "C:$NOM=x\nT:Élève, $NOM !\n"},
  };
  for (const FixCase& test : cases) {
    // A new file for each row, as check_lessons rewrites it in place. It has to be read back
    // before the end of the iteration removes it.
    const TemporaryFile file(test.lesson);
    check::CheckOptions options;
    options.fix = true;
    std::ostringstream out, err;
    const std::vector<std::string> names = {file.path()};
    check::check_lessons(names, options, out, err);
    EXPECT_EQ(read_file(file.path()), test.fixed) << test.name;
    // A printed finding ends with its kind in square brackets, so output without "[" means that no
    // finding was left to report after the replacements.
    EXPECT_EQ(out.str().find("[" ), std::string::npos) << test.name << ": " << out.str();
  }
}

// A replacement carries the text it expects to find, and it is applied only where that text still
// stands. The return value counts the replacements made.
TEST(CheckerFlow, AFixIsNotAppliedWhereTheBytesHaveChanged) {
  std::vector<check::Finding> findings(1);
  findings[0].line = 1;
  // Column 3 of "T(<=)" holds "<=" and not the expected "=<", so nothing may be written and the
  // count is 0.
  findings[0].fix = check::Replacement{3, 5, "=<", "<="};
  std::string bytes = "T(<=)\n";
  EXPECT_EQ(check::apply_fixes(bytes, findings), 0U);
  bytes = "T(#=<)\n";
  // In "T(#=<)" the "#" takes column 3, so the expected "=<" begins at column 4 and the
  // replacement goes through.
  findings[0].fix->column = 4;
  EXPECT_EQ(check::apply_fixes(bytes, findings), 1U);
  EXPECT_EQ(bytes, "T(#<=)\n");
}

TEST(CheckerFlow, ColumnsCountUtf16UnitsCharactersOrBytes) {
  struct Case {
    const char* name;
    std::string line;  // the place is at its `$`
    std::int64_t utf16;
    std::int64_t characters;
    std::int64_t bytes;
  };
  // The row with four bytes traced: "T:" takes 2 bytes, the character 4 and the blank 1, so the
  // `$` is byte 8. The character is a surrogate pair in UTF-16, which puts the `$` at unit 6, and
  // a single character, which puts it at 5. A byte that begins no valid sequence counts as one in
  // all three.
  const Case cases[] = {
      {"one byte", "T:a $NOM!", 5, 5, 5},
      {"a tab is one", "T:\t$NOM!", 4, 4, 4},
      {"two bytes, one unit", "T:\xC3\xA9 $NOM!", 5, 5, 6},
      {"three bytes, one unit", "T:\xE2\x82\xAC $NOM!", 5, 5, 7},
      {"four bytes, two units", "T:\xF0\x9F\x98\x80 $NOM!", 6, 5, 8},
      {"all of them", "T:a\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 $NOM!", 10, 9, 15},
      {"a byte that begins nothing", "T:\xFF $NOM!", 5, 5, 5},
  };
  for (const Case& test : cases) {
    // find counts from 0 and columns count from 1.
    const std::int64_t at = static_cast<std::int64_t>(test.line.find('$')) + 1;
    // This checks the table itself, so that a miscounted row is not blamed on column_in.
    EXPECT_EQ(at, test.bytes) << test.name;
    EXPECT_EQ(check::column_in(test.line, at, cli::ColumnUnit::kUtf16), test.utf16) << test.name;
    EXPECT_EQ(check::column_in(test.line, at, cli::ColumnUnit::kCharacters), test.characters)
        << test.name;
    EXPECT_EQ(check::column_in(test.line, at, cli::ColumnUnit::kBytes), test.bytes) << test.name;
  }
  // Just past the end of the line, where a missing word is marked.
  EXPECT_EQ(check::column_in("\xF0\x9F\x98\x80", 6, cli::ColumnUnit::kUtf16), 4);
}

// Columns asked for one after another on one line, also from inside a
// character and going back, are those asked for each alone.
TEST(CheckerFlow, ColumnsCountedOnAreColumnsCountedAnew) {
  const std::string line = "T:a\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \xFF$NOM!";
  const std::int64_t size = static_cast<std::int64_t>(line.size());
  std::vector<std::int64_t> places;
  // Going two places beyond the line also covers columns that lie past its end.
  for (std::int64_t at = 1; at <= size + 2; ++at) places.push_back(at);
  // These places jump about: 9 and 12 lie inside a character, 12 is asked for twice running, and
  // 7, 1 and 5 go back, so a counter that could only move forward would fail.
  places.insert(places.end(), {9, 3, 12, 12, 7, 1, size + 1, 5});
  for (const cli::ColumnUnit unit : {cli::ColumnUnit::kUtf16, cli::ColumnUnit::kCharacters,
                                     cli::ColumnUnit::kBytes}) {
    // One counter serves all the places of a unit, since what it remembers between calls is the
    // thing under test; column_in starts afresh each time.
    check::ColumnCounter columns(unit);
    for (const std::int64_t at : places) {
      EXPECT_EQ(columns(line, at), check::column_in(line, at, unit)) << at;
    }
  }
  // Another line of the same text is counted anew.
  check::ColumnCounter columns(cli::ColumnUnit::kUtf16);
  const std::string other = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 x";
  // Leaves the counter far along the first line before it is given another one.
  EXPECT_EQ(columns(line, 15), check::column_in(line, 15, cli::ColumnUnit::kUtf16));
  // Two characters of two units each come before byte 9, so the answer is 5; counting on from the
  // place reached in `line` could not give that.
  EXPECT_EQ(columns(other, 9), 5);
}

TEST(CheckerFlow, PrintsTextWithSourceAndJson) {
  const TemporaryFile file("C:$NOM=x\nT:\tÉlève, $NOM!\n");
  const std::vector<std::string> names = {file.path()};
  check::CheckOptions options;
  options.show_source = true;
  std::ostringstream out, err;
  EXPECT_EQ(check::check_lessons(names, options, out, err), 1);
  // The default column is in UTF-16 units, so the two accented letters count as one each and the
  // `$` is at 11. The marker line repeats the tab of the source line, which keeps the caret under
  // the reference however wide a tab is shown.
  EXPECT_EQ(out.str(), file.path() + ":2:11: error: the reference `$NOM!` takes `!` "
                       "into its name, as a name runs to the next blank; write "
                       "`$NOM !` (the run stops with error 6 here) "
                       "[reference-punctuation]\n"
                       "  T:\tÉlève, $NOM!\n"
                       "    \t       ^~~~~\n");
  // The summary goes to the error stream, so the findings can be piped on without it.
  EXPECT_EQ(err.str(), "1 error\n");
  options.format = cli::FindingFormat::kJson;
  // In bytes the two accented letters add one each, which moves the start from 11 to 13. The end
  // column is exclusive: 13 plus the 5 bytes of "$NOM!" is 18.
  options.columns = cli::ColumnUnit::kBytes;
  // The one finding is an error already, so raising warnings to errors must change neither its
  // severity nor the count.
  options.warnings = cli::WarningsAs::kErrors;
  std::ostringstream json, json_err;
  check::check_lessons(names, options, json, json_err);
  EXPECT_EQ(json.str(), "{\"file\":\"" + file.path() + "\",\"line\":2,\"column\":13,"
                        "\"end_column\":18,\"severity\":\"error\",\"kind\":"
                        "\"reference-punctuation\",\"message\":\"the reference "
                        "`$NOM!` takes `!` into its name, as a name runs to the "
                        "next blank; write `$NOM !` (the run stops with error 6 "
                        "here)\",\"fix\":{\"column\":13,"
                        "\"end_column\":18,\"text\":\"$NOM !\"}}\n");
  EXPECT_EQ(json_err.str(), "1 error\n");
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// The manual's DIAGNOSTICS: ".BR KIND " (SEVERITIES)"" for each kind, with
// an example.
struct ManualKind {
  // Name and severities are copied from the manual as text; has_example turns true once an
  // "Example:" line follows the kind.
  std::string name;
  std::string severities;
  bool has_example = false;
};

// A heading switches the collecting on or off, so lines of the same shape in other sections are
// ignored. A manual that cannot be opened gives an empty list, which the caller has to test for.
std::vector<ManualKind> manual_kinds() {
  std::ifstream manual(ORVANE_MANUAL);
  std::vector<ManualKind> kinds;
  bool in_diagnostics = false;
  for (std::string line; std::getline(manual, line);) {
    if (line.starts_with(".SH")) in_diagnostics = line == ".SH DIAGNOSTICS";
    if (!in_diagnostics) continue;
    const std::string opening = ".BR ";
    const std::size_t quote = line.find(" \" (");
    if (line.starts_with(opening) && quote != std::string::npos && line.ends_with(")\"")) {
      // The separator after the name is four characters long and the closing `)"` two, hence the 4
      // and the 6. In `.BR abc " (error)"` the separator starts at 7 and the line has 18
      // characters: the name is the 3 from 4 on, the severities the 5 from 11 on.
      kinds.push_back({line.substr(opening.size(), quote - opening.size()),
                       line.substr(quote + 4, line.size() - quote - 6)});
    } else if (!kinds.empty() && line.starts_with("Example:")) {
      // The example belongs to the kind listed last; one before the first kind is passed over.
      kinds.back().has_example = true;
    }
  }
  return kinds;
}

// Checks both directions, so neither a kind without an entry nor an entry without a kind goes
// unnoticed.
TEST(CheckerKinds, TheManualListsEveryKindWithItsSeveritiesAndAnExample) {
  const std::vector<ManualKind> documented = manual_kinds();
  ASSERT_FALSE(documented.empty()) << ORVANE_MANUAL;
  for (const check::KindInfo& kind : check::kKinds) {
    const auto found = std::find_if(documented.begin(), documented.end(),
                                    [&](const ManualKind& m) { return m.name == kind.name; });
    // Fatal, because the lines below dereference `found`.
    ASSERT_NE(found, documented.end()) << kind.name << " is not in the manual";
    // Compared as text, so the manual must give the severities in the same order and with the same
    // punctuation as the checker's table.
    EXPECT_EQ(found->severities, kind.severities) << kind.name;
    EXPECT_TRUE(found->has_example) << kind.name;
  }
  for (const ManualKind& documented_kind : documented) {
    EXPECT_NE(check::find_kind(documented_kind.name), nullptr)
        << documented_kind.name << " is in the manual, not in the checker";
  }
}

}  // namespace
}  // namespace orvane::testing
