// program_file.h - the buffered reader of the program file.
//
// The program is never loaded: the run reads each line from the file when it
// reaches it, and a jump only moves the read position. This reader keeps one
// modest read buffer (a window onto the file) and reads it with pread, so a
// jump to a position inside the window costs no system call at all, and one
// outside it costs a single read.
//
// Lines come out in pieces of at most kMaxPiece characters, as the dialect
// reads them: a longer line is handed out as several pieces. The line end is
// not part of a piece; it is a line feed, or a carriage return right before
// a line feed, which does not count towards the piece's length either.
// Positions are byte offsets from the start of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class ProgramFile {
 public:
  static constexpr std::size_t kMaxPiece = 128;
  static constexpr std::size_t kBufferSize = 64 * 1024;

  // Opens `path` for reading; nothing when it cannot be opened or is a
  // directory.
  [[nodiscard]] static std::optional<ProgramFile> open(const std::string& path);

  ProgramFile(ProgramFile&& other) noexcept;
  ProgramFile& operator=(ProgramFile&& other) noexcept;
  ProgramFile(const ProgramFile&) = delete;
  ProgramFile& operator=(const ProgramFile&) = delete;
  ~ProgramFile();

  // Reads the next piece. At the end of the file the piece is empty and
  // at_end() becomes true; a piece that runs into the end of the file sets
  // at_end() too. Nothing when the file cannot be read.
  //
  // The piece is a view into the reader's own buffers, valid until the next
  // read: a piece that lies whole in the window is not copied at all. Seeks
  // never refill the window, so a statement may jump while it still holds
  // its piece.
  [[nodiscard]] std::optional<std::string_view> read_piece();

  // True once a read has met the end of the file, until the next seek.
  bool at_end() const { return at_end_; }

  // The offset of the next byte to be read.
  std::int64_t position() const {
    return window_start_ + static_cast<std::int64_t>(cursor_);
  }

  // Goes to `offset` from the start of the file and clears at_end(). Costs
  // nothing when the offset lies in the current window.
  void seek(std::int64_t offset);

 private:
  explicit ProgramFile(int fd);

  static constexpr int kEnd = -1;
  static constexpr int kFailed = -2;

  // The next byte, not consumed; kEnd or kFailed when there is none.
  int peek_byte();
  [[nodiscard]] bool finish_full_piece(std::string& piece);
  [[nodiscard]] bool assemble_piece(std::string& piece);
  // Reads the window that starts at the current position.
  [[nodiscard]] bool refill();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::int64_t window_start_ = 0;  // file offset of buffer_[0]
  std::size_t window_length_ = 0;  // bytes of the file in buffer_
  std::size_t cursor_ = 0;         // next byte, as an index into buffer_
  bool at_end_ = false;
  std::string assembled_;  // a piece that crosses the window's end
};

}  // namespace orvane
