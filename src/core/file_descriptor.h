// file_descriptor.h - an open file descriptor with one owner.
//
// The owner closes the descriptor when it goes, so that an early return or
// a throw between open and close leaks nothing. Moving hands the descriptor
// on and leaves the one moved from empty (-1); there are no copies. A
// failure of close is not reported: the descriptors owned this way are
// read from, or are terminals, and have nothing left to write out.
#pragma once

#include <unistd.h>

#include <utility>

namespace orvane {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes over `fd`; a negative one (a failed open) is owned as empty.
  explicit FileDescriptor(int fd) : fd_(fd) {}

  FileDescriptor(FileDescriptor&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      close_if_open();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close_if_open(); }

  // The descriptor, still owned here; -1 when there is none.
  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }

 private:
  void close_if_open() {
    if (fd_ >= 0) ::close(fd_);
  }

  int fd_ = -1;
};

}  // namespace orvane
