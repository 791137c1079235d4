// program_file.cpp - the buffered reader of the program file.
#include "core/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace orvane {

std::optional<ProgramFile> ProgramFile::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return ProgramFile(fd);
}

ProgramFile::ProgramFile(int fd)
    : fd_(fd), buffer_(std::make_unique<char[]>(kBufferSize)) {}

ProgramFile::ProgramFile(ProgramFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      window_start_(other.window_start_),
      window_length_(other.window_length_),
      cursor_(other.cursor_),
      at_end_(other.at_end_) {}

ProgramFile& ProgramFile::operator=(ProgramFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    window_start_ = other.window_start_;
    window_length_ = other.window_length_;
    cursor_ = other.cursor_;
    at_end_ = other.at_end_;
  }
  return *this;
}

ProgramFile::~ProgramFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ProgramFile::seek(std::int64_t offset) {
  at_end_ = false;
  if (offset < 0) offset = 0;
  const std::int64_t window_end =
      window_start_ + static_cast<std::int64_t>(window_length_);
  if (offset >= window_start_ && offset <= window_end) {
    cursor_ = static_cast<std::size_t>(offset - window_start_);
    return;
  }
  window_start_ = offset;  // read lazily, by the next refill
  window_length_ = 0;
  cursor_ = 0;
}

bool ProgramFile::refill() {
  window_start_ = position();
  window_length_ = 0;
  cursor_ = 0;
  for (;;) {
    const ssize_t got = ::pread(fd_, buffer_.get(), kBufferSize,
                                static_cast<off_t>(window_start_));
    if (got >= 0) {
      window_length_ = static_cast<std::size_t>(got);
      return true;
    }
    if (errno != EINTR) return false;
  }
}

int ProgramFile::peek_byte() {
  if (cursor_ == window_length_) {
    if (!refill()) return kFailed;
    if (window_length_ == 0) return kEnd;
  }
  return static_cast<unsigned char>(buffer_[cursor_]);
}

int ProgramFile::next_byte() {
  const int byte = peek_byte();
  if (byte >= 0) ++cursor_;
  return byte;
}

bool ProgramFile::read_piece(std::string& piece) {
  piece.clear();
  while (piece.size() < kMaxPiece) {
    const int byte = next_byte();
    if (byte == kFailed) return false;
    if (byte == kEnd) {
      at_end_ = true;
      return true;
    }
    if (byte == '\n') return true;
    if (byte == '\r') {
      const int after = peek_byte();
      if (after == kFailed) return false;
      if (after == '\n') {
        ++cursor_;
        return true;
      }
    }
    piece.push_back(static_cast<char>(byte));
  }
  return true;
}

}  // namespace orvane
