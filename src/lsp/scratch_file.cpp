// scratch_file.cpp - a private file through which the checker reads a
// lesson that exists only in the editor.
#include "lsp/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace orvane::lsp {

std::optional<ScratchFile> ScratchFile::create() {
  const char* tmp = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. The name ends in six X's because mkdtemp
  // overwrites them in the string's own buffer.
  std::string folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                       "/orvane-lsp-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) return std::nullopt;
  return ScratchFile(std::move(folder));
}

// path_ is built from the member folder_, which is declared first and so already filled; the
// parameter has been moved from.
ScratchFile::ScratchFile(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/lesson.p") {}

// exchange surely leaves the source's folder_ empty, so its destructor removes nothing.
ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : folder_(std::exchange(other.folder_, {})), path_(std::move(other.path_)) {}

ScratchFile::~ScratchFile() {
  if (folder_.empty()) return;
  ::unlink(path_.c_str());
  ::rmdir(folder_.c_str());
}

bool ScratchFile::write(std::string_view bytes) const {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = true;
  // One write may take only part of the bytes, so the rest goes round again.
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done <= 0) {
      written = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  // close runs even after a failed write, so the descriptor is released.
  return ::close(fd) == 0 && written;
}

}  // namespace orvane::lsp
