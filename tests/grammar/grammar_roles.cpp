// grammar_roles.cpp - orvane_grammar_roles: the role of every byte of a
// lesson, one line of role letters per physical line (check/lesson_roles.h
// gives the letters).
//
//   orvane_grammar_roles LESSON           the roles
//   orvane_grammar_roles --left-out LESSON
//       for each line, the case that the editors' grammars are not held to
//       there (grammar_cases.h), or "-"
//
// The grammar test (run_grammar_test.sh) compares what the editors'
// grammars colour with the first; exit status 0, 2 when the lesson cannot
// be read, 64 for a usage error.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "check/lesson.h"
#include "check/lesson_roles.h"
#include "grammar_cases.h"

namespace {

int usage() {
  std::cerr << "usage: orvane_grammar_roles [--left-out] LESSON\n";
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  const bool left_out = argc == 3 && std::string_view(argv[1]) == "--left-out";
  if (argc != 2 && !left_out) return usage();
  const std::string path = argv[argc - 1];
  const std::optional<orvane::check::Lesson> lesson =
      orvane::check::Lesson::read(path);
  if (!lesson) {
    std::cerr << "orvane_grammar_roles: cannot read " << path << "\n";
    return 2;
  }
  const orvane::check::LessonRoles roles = orvane::check::lesson_roles(*lesson);
  if (left_out) {
    const auto lines = orvane::grammar::read_lines(path);
    if (!lines) {
      std::cerr << "orvane_grammar_roles: cannot read " << path << "\n";
      return 2;
    }
    for (const std::string_view reason :
         orvane::grammar::cases_left_out(*lesson, roles, *lines)) {
      std::cout << (reason.empty() ? "-" : reason) << "\n";
    }
    return 0;
  }
  for (const auto& line : roles) {
    std::cout << orvane::check::role_letters(line) << "\n";
  }
  return 0;
}
