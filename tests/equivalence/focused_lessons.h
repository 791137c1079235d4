// focused_lessons.h - lessons written by hand, each aimed at one way in which
// a remembered statement could stop meaning what its text means: a
// variable that appears after the statement first ran, a statement that
// arrives anew on every turn, a continuation whose command changes, a
// label defined twice, a statement that is the second piece of a long
// line, an error that happens only on a later turn.
#pragma once

#include <string>
#include <vector>

namespace orvane::equivalence {

struct FocusedLesson {
  std::string name;
  std::string program;
  std::string answers;
  bool answers_through_pipe = false;
};

std::vector<FocusedLesson> focused_lessons();

}  // namespace orvane::equivalence
