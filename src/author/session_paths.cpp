// session_paths.cpp - the session files that --test arguments name.
#include "author/session_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvane::author {
namespace {

namespace fs = std::filesystem;

// Turns one --test argument into a list of files. session_files decides between folder, pattern
// and plain file; the first two share files_in, which takes the test for a name as a parameter and
// does not descend into subfolders.
constexpr std::string_view kSessionExtension = ".session";

// The regular files of `folder` whose names `keep` accepts, sorted.
template <class Keep>
std::vector<std::string> files_in(const fs::path& folder, Keep keep) {
  std::vector<std::string> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (fs::directory_iterator entry(folder, error), end;
       !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    if (keep(entry->path().filename().string())) {
      files.push_back(entry->path().string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the replays the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool matches_pattern(std::string_view pattern, std::string_view name) {
  // The classic walk with one place to go back to after a "*".
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last "*" takes one more byte and the walk resumes after it. For "a*bc"
      // and "abbc", the "*" is first empty, "c" then meets the second "b", so the "*" takes the
      // first "b" and "bc" fits the rest.
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> session_files(const std::string& argument) {
  const fs::path path(argument);
  std::error_code error;
  // Asked first, so a folder whose own name holds "*" or "?" is still read as a folder.
  if (fs::is_directory(path, error)) {
    return files_in(path, [](const std::string& name) {
      return name.ends_with(kSessionExtension);
    });
  }
  const std::string last = path.filename().string();
  if (last.find_first_of("*?") == std::string::npos) {
    if (fs::is_regular_file(path, error)) return {argument};
    return {};
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::vector<std::string> files = files_in(
      folder, [&](const std::string& name) { return matches_pattern(last, name); });
  if (!path.has_parent_path()) {  // "*.session" names files, not "./" ones
    for (std::string& file : files) file = fs::path(file).filename().string();
  }
  return files;
}

}  // namespace orvane::author
