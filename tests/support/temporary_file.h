// temporary_file.h - a lesson file that lasts as long as a test needs it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::testing {

// A file named lesson.p holding the given bytes, in a fresh directory of
// its own under the system's temporary directory ($TMPDIR, else /tmp).
// The file and its directory are removed with the object; nothing else
// is ever in that directory.
//
// Throws std::system_error when the directory or the file cannot be made;
// a test that needs a file has nothing to test without it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view contents);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

  // Makes `contents` the whole file, for a test that runs many lessons in
  // turn; throws std::system_error when it cannot be written.
  void rewrite(std::string_view contents) const;

 private:
  std::filesystem::path directory_;
  std::string path_;
};

}  // namespace orvane::testing
