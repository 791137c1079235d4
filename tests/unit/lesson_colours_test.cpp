// The page's colours of a lesson: each case is a lesson and its spans, as
// "LINE:COLUMN+LENGTH COLOUR".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temporary_file.h"
#include "web/lesson_colours.h"

namespace orvane::testing {
namespace {

// Each lesson goes through a temporary file, is read back and coloured, and its spans are
// flattened to strings for comparison with a table of expected ones. colours_of does this for one
// lesson, and the test calls it for each case. This array is indexed by the number of a span's
// colour, so its order has to follow the numbering of the colours.
constexpr const char* kColourNames[] = {
    "command", "conditioner", "label", "variable", "number", "operator",
    "remark", "unknown", "continuation",
};

std::vector<std::string> colours_of(const std::string& text) {
  const TemporaryFile file(text);
  const std::optional<check::Lesson> lesson = check::Lesson::read(file.path());
  EXPECT_TRUE(lesson.has_value());
  std::vector<std::string> spans;
  // EXPECT_TRUE records a failure but lets the function go on, so this return keeps an empty
  // optional from being dereferenced below.
  if (!lesson) return spans;
  for (const web::ColouredSpan& span : web::colour_lesson(*lesson)) {
    spans.push_back(std::to_string(span.place.line) + ":" +
                    std::to_string(span.place.column) + "+" +
                    std::to_string(span.length) + " " +
                    kColourNames[static_cast<int>(span.colour)]);
  }
  return spans;
}

struct ColourCase {
  const char* name;
  std::string lesson;
  std::vector<std::string> expected;
};

TEST(LessonColours, FollowTheRunsReading) {
  // Bytes without a colour have no span: in J(#N<10):*LOOP the brackets at columns 2 and 8 and the
  // star at 10 are absent from the list. Neighbouring bytes of one colour share a span, as X:C:
  // gives 1:1+4.
  const std::vector<ColourCase> cases = {
      {"conditioner, expression and label", "J(#N<10):*LOOP\n",
       {"1:1+1 command", "1:3+2 variable", "1:5+1 conditioner", "1:6+2 number",
        "1:9+1 command", "1:11+4 label"}},
      {"a continuation of the C that X runs", "X:C:#A=1\n:#B=#A+1\n",
       {"1:1+4 command", "1:5+2 variable", "1:8+1 number",
        "2:1+1 continuation", "2:2+2 variable", "2:5+2 variable",
        "2:7+1 operator", "2:8+1 number"}},
      {"a continuation of X of a variable", "X:$CMD\n:T:$A\n",
       {"1:1+2 command", "1:3+4 variable", "2:1+1 continuation"}},
      {"a statement without a colon is text", "T Hello $A\n", {"1:9+2 variable"}},
      {"remarks, unknown lines, Y", "R: hi\n:more\nBad line\nTY:ok\n",
       {"1:1+5 remark", "2:1+5 remark", "3:1+8 unknown", "4:1+1 command",
        "4:2+1 conditioner", "4:3+1 command"}},
      {"the page's own lesson",
       "R: a remark\n*START\nT(#N>2):Hello $NAME , you have #N points\n"
       "C:#N=#N+10\nTY:match\nJ:*START\nQ:no such command\nT:text\n"
       ":$MORE continues\n",
       {"1:1+11 remark", "2:1+6 label", "3:1+1 command", "3:3+2 variable",
        "3:5+1 conditioner", "3:6+1 number", "3:8+1 command",
        "3:15+5 variable", "3:32+2 variable", "4:1+2 command",
        "4:3+2 variable", "4:6+2 variable", "4:8+1 operator", "4:9+2 number",
        "5:1+1 command", "5:2+1 conditioner", "5:3+1 command",
        "6:1+2 command", "6:4+5 label", "7:1+17 unknown", "8:1+2 command",
        "9:1+1 continuation", "9:2+5 variable"}},
      {"past the 128th byte", "T:" + std::string(130, 'a') + "\n",
       {"1:1+2 command", "1:129+4 unknown"}},
  };
  for (const ColourCase& test : cases) {
    // The vectors must agree in order and length, so a surplus span fails as a missing one does.
    EXPECT_EQ(colours_of(test.lesson), test.expected) << test.name;
  }
}

}  // namespace
}  // namespace orvane::testing
