// program_file.cpp - the buffered reader of the program file.
#include "core/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

std::optional<std::string_view> ProgramFile::read_piece() {
  // The usual case: the whole piece and its line end lie in the window.
  const std::size_t available = window_length_ - cursor_;
  if (available > 0) {
    const char* begin = buffer_.get() + cursor_;
    const std::size_t span = std::min(available, kMaxPiece);
    const auto* line_feed =
        static_cast<const char*>(std::memchr(begin, '\n', span));
    if (line_feed != nullptr) {
      std::size_t length = static_cast<std::size_t>(line_feed - begin);
      cursor_ += length + 1;
      if (length > 0 && begin[length - 1] == '\r') --length;
      return std::string_view(begin, length);
    }
  }
  if (!assemble_piece(assembled_)) return std::nullopt;
  return std::string_view(assembled_);
}

// Reads a piece byte run by byte run, refilling the window as needed.
bool ProgramFile::assemble_piece(std::string& piece) {
  piece.clear();
  for (;;) {
    if (cursor_ == window_length_) {
      if (!refill()) return false;
      if (window_length_ == 0) {
        at_end_ = true;
        return true;
      }
    }
    const char* begin = buffer_.get() + cursor_;
    const std::size_t span =
        std::min(window_length_ - cursor_, kMaxPiece - piece.size());
    const auto* line_feed =
        static_cast<const char*>(std::memchr(begin, '\n', span));
    if (line_feed != nullptr) {
      const auto length = static_cast<std::size_t>(line_feed - begin);
      piece.append(begin, length);
      cursor_ += length + 1;
      if (!piece.empty() && piece.back() == '\r') piece.pop_back();
      return true;
    }
    piece.append(begin, span);
    cursor_ += span;
    if (piece.size() == kMaxPiece) return finish_full_piece(piece);
  }
}

// A full piece ends there, unless its last character is a carriage return
// that, with the line feed after it, forms the line end: that one does not
// count towards the piece's length.
bool ProgramFile::finish_full_piece(std::string& piece) {
  if (piece.back() != '\r') return true;
  const int after = peek_byte();
  if (after == kFailed) return false;
  if (after == '\n') {
    piece.pop_back();
    ++cursor_;
  }
  return true;
}

}  // namespace orvane
