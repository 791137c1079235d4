// The splitter and the dispatcher's reading of statements.
#include <gtest/gtest.h>

#include "run/statement.h"

namespace orvane {
namespace {

// A statement with no colon is all text, so "E" and "T Hello" come back whole, letter included.
// Blanks after the conditioner are cut but those before it stay: "T (#A>5) : Big" gives " (#A>5)".
// Later colons belong to the text.
TEST(Splitter, ConditionerAndText) {
  struct Case {
    std::string_view statement;
    std::string_view conditioner;
    std::string_view text;
  };
  const Case cases[] = {
      {"T:Hello", "", "Hello"},
      {"TY:Well done", "Y", "Well done"},
      {"J(#N<10):*LOOP", "(#N<10)", "*LOOP"},
      {"T (#A>5) : Big", " (#A>5)", " Big"},
      {"T   :Hi", "", "Hi"},
      {"T\t:Hi", "", "Hi"},
      {":and more", "", "and more"},
      {"::b", "", ":b"},  // a continuation whose text begins with a colon
      {":::", "", "::"},
      {"T:Time: 10:30", "", "Time: 10:30"},
      {"T Hello", "", "T Hello"},
      {"E", "", "E"},
      {"E:", "", ""},
      {"TY \r:x", "Y", "x"},
      {"T:", "", ""},
      {"T::", "", ":"},
  };
  for (const Case& c : cases) {
    const SplitStatement parts = split(c.statement);
    EXPECT_EQ(parts.conditioner, c.conditioner) << c.statement;
    EXPECT_EQ(parts.text, c.text) << c.statement;
  }
}

// Zero is a real answer here, for a colon in the first place; absence is npos, so a caller must
// compare with npos and not test for zero.
TEST(Splitter, FirstColon) {
  EXPECT_EQ(find_colon("T:a:b"), 1);
  EXPECT_EQ(find_colon(":x"), 0);
  EXPECT_EQ(find_colon("::x"), 0);
  EXPECT_EQ(find_colon("no colon"), std::string_view::npos);
  EXPECT_EQ(find_colon(""), std::string_view::npos);
}

}  // namespace
}  // namespace orvane
