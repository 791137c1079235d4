// temporary_file.cpp - a lesson file that lasts as long as a test needs it.
#include "support/temporary_file.h"

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <fstream>
#include <system_error>

namespace orvane::testing {

TemporaryFile::TemporaryFile(std::string_view contents) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot make a directory like " + pattern);
  }
  directory_ = pattern;
  path_ = (directory_ / "lesson.p").string();
  try {
    rewrite(contents);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    throw;
  }
}

void TemporaryFile::rewrite(std::string_view contents) const {
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  file.close();
  if (!file) {
    throw std::system_error(std::make_error_code(std::errc::io_error),
                            "cannot write " + path_);
  }
}

TemporaryFile::~TemporaryFile() {
  std::error_code ignored;  // a destructor must not throw; the name is unique
  std::filesystem::remove_all(directory_, ignored);
}

}  // namespace orvane::testing
