// session_paths.h - the session files that --test arguments name.
#pragma once

#include <string>
#include <vector>

namespace orvane::author {

// The files that `argument` names: a folder gives its files ending in
// ".session", a name with "*" or "?" in its last part gives the files of
// its folder that match it, anything else is the file itself. Sorted by
// name; empty when nothing matches.
std::vector<std::string> session_files(const std::string& argument);

// Whether `name` matches `pattern`, where "*" stands for any run of bytes
// and "?" for any one byte.
bool matches_pattern(std::string_view pattern, std::string_view name);

}  // namespace orvane::author
