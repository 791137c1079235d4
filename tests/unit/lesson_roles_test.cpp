// The role of every byte of a lesson: each case is a lesson and its lines
// of role letters (. none, c command, k continuation, q conditioner,
// l label, v reference, e expression, t text, r remark, u unknown,
// d undecided, o overlong).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/lesson_roles.h"
#include "support/temporary_file.h"

namespace orvane::testing {
namespace {

// Checks the reading of a lesson byte by byte: a temporary file is read as a lesson, its roles are
// turned into one string of letters per line, and these are compared with a table. The caller owns
// the file and passes it by reference, so it exists for the whole call. A lesson that cannot be
// read fails the expectation and returns an empty list, which matches no case because each expects
// at least one line.
std::vector<std::string> roles_of(const TemporaryFile& file) {
  const std::optional<check::Lesson> lesson = check::Lesson::read(file.path());
  EXPECT_TRUE(lesson.has_value());
  std::vector<std::string> lines;
  if (!lesson) return lines;
  for (const auto& line : check::lesson_roles(*lesson)) {
    lines.push_back(check::role_letters(line));
  }
  return lines;
}

struct RoleCase {
  const char* name;
  std::string lesson;
  // Line ends get no letter: T:$A before a carriage return and line feed gives just ccvv. A lesson
  // that ends in a line feed has one more, empty line, hence the closing empty string.
  std::vector<std::string> expected;
};

TEST(LessonRoles, GiveEachByteTheRoleTheRunGivesIt) {
  // With T: in front the line has 132 bytes: 2 command letters and 126 of text reach the limit of
  // 128, and the last 4 are overlong.
  const std::string long_text(130, 'a');
  // Each letter stands under its byte, so a string can be checked by counting. T (#A+1)>=#B-2 :
  // Big splits into c for T, dots for the blank and bracket, vvee for #A+1, a dot for the closing
  // bracket, qq for >= and vvee for #B-2. Undecided bytes last only while lines continue an X of a
  // variable: the next T:x is read as usual, and so is its continuation.
  const std::vector<RoleCase> cases = {
      {"typed text and a reference", "T:Hello $NAME !\n", {"ccttttttvvvvvtt", ""}},
      {"no colon: all text", "T Hello\n", {"ttttttt", ""}},
      {"no colon: C's text, letter and all", "C #A=1\n", {"vvvvee", ""}},
      {"no colon: a label named by the whole", "J LOOP\n", {"llllll", ""}},
      {"no colon: E reads no text", "E\n", {"c", ""}},
      {"leading blanks, trailing blanks typed", "  T:a  \n", {"..ccttt", ""}},
      {"yes conditioner", "TY:Right\n", {"cqcttttt", ""}},
      {"only the N decides", "Tn (#TRY<=3):Only\n", {"cq..........ctttt", ""}},
      {"relational conditioner and a label",
       "J(#N<10):*LOOP\n", {"c.vvqee.c.llll", ""}},
      {"expressions on both sides", "T (#A+1)>=#B-2 : Big\n",
       {"c..vvee.qqvvee.c.ttt", ""}},
      {"no relational operator", "T(#A):x\n", {"cuuuuct", ""}},
      {"label lines", "*START\n  * Two Words  \n", {"llllll", "..l.lllllllll..", ""}},
      {"a remark and its continuation", "R: a $REMARK\n:goes on\n",
       {"rrrrrrrrrrrr", "rrrrrrrr", ""}},
      {"an unknown command", "Hello there\n", {"uuuuuuuuuuu", ""}},
      {"a continuation of nothing", ":orphan\n", {"uuuuuuu", ""}},
      {"a string built from words", "C:$S=Hi $NAME there\n",
       {"ccvvett.vvvvv.ttttt", ""}},
      {"an ignored last word", "C:#A=#B #C\n", {"ccvvevv...", ""}},
      {"the word that stops the run", "C:#A=1 x 2\n", {"ccvvee.u..", ""}},
      {"G: words after the span are not read", "G:#R 1 #MAX 9\n",
       {"ccvv.e.vvvv..", ""}},
      {"A: a variable, or $ANSWER", "A:$NAME\nA:\n", {"ccvvvvv", "cc", ""}},
      {"M's words", "M: yes  no\n", {"cc.ttt..tt", ""}},
      {"E's text is not read", "E: done\nE:\n:zz\n", {"cc.....", "cc", "k..", ""}},
      {"S and D", "S:$CMD\nD:LV\n", {"ccvvvv", "cctt", ""}},
      {"U and its label", "U:*SUB\n", {"cc.lll", ""}},
      {"blanks around a label's name", "J: * LOOP \n", {"cc...llll.", ""}},
      {"X's own statement, and what continues it",
       "X:C:#A=1\n:#B=#A+1\n", {"ccccvvee", "kvvevvee", ""}},
      {"X's statement after blanks", "X: T:a\n:b\n", {"cc.cct", "kt", ""}},
      {"X runs a remark", "X:R:note\n", {"ccrrrrrr", ""}},
      {"X's statement has blanks of its own", "X:M:a b\nX:T(1=1):x\n",
       {"cccct.t", "ccc.eqe.ct", ""}},
      {"X of a variable: what follows is undecided",
       "X:$CMD\n:T:Hi\nT:x\n:y\n", {"ccvvvv", "kdddd", "cct", "kt", ""}},
      {"a continuation across a label", "T:a\n*L\n:b $X\n",
       {"cct", "ll", "kttvv", ""}},
      {"carriage return and line feed", "T:$A\r\nT:b", {"ccvv", "cct"}},
      {"a script's first line", "#!/usr/bin/env orvane\nT:a\n",
       {".....................", "cct", ""}},
      {"past the 128th byte", "T:" + long_text + "\n",
       {"cc" + std::string(126, 't') + "oooo", ""}},
  };
  for (const RoleCase& test : cases) {
    // A new file for each case, removed from scope at the end of the pass, so no lesson sees
    // another's text.
    const TemporaryFile file(test.lesson);
    EXPECT_EQ(roles_of(file), test.expected) << test.name;
  }
}

}  // namespace
}  // namespace orvane::testing
