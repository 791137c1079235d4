// program_file.h - the buffered reader of the program file.
//
// The program is never loaded: the run reads each line from the file when it
// reaches it, and a jump only moves the read position. This reader keeps a
// read buffer of a fixed size, aligned blocks of the file read with pread.
// A block's place in the file decides which of the buffer's sets holds it;
// each set has two ways, and a block read into a full set replaces the one
// used less recently. A file up to the buffer's size never has more blocks
// in a set than the set has ways, so it is read once however it jumps.
// Reading goes on in the current block (the window); a jump to a position
// inside any block held costs no system call at all, and one elsewhere
// costs a single read of one block, however large the file.
//
// Lines come out in pieces of at most kMaxPiece characters, as the dialect
// reads them: a longer line is handed out as several pieces. The line end is
// not part of a piece; it is a line feed, or a carriage return right before
// a line feed, which does not count towards the piece's length either.
// Positions are byte offsets from the start of the file.
//
// Two things at the start of a file are not the lesson's text: a UTF-8
// byte-order mark, which some editors write, is skipped; and a first line
// that begins with "#!" (after the mark, if there is one), which lets a
// lesson run as a script, reads as one empty piece, however long it is, so
// that it still counts as a line. Both are found when the file is opened;
// the bytes they take (the header) are never part of a window, so that the
// reading of every other line pays nothing for them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_descriptor.h"
#include "core/hot_path.h"
#include "text/find_byte.h"

namespace orvane {

class ProgramFile {
 public:
  static constexpr std::size_t kMaxPiece = 128;
  static constexpr std::size_t kBlockSize = 8 * 1024;
  static constexpr std::size_t kWays = 2;
  static constexpr std::size_t kSets = 64;
  static constexpr std::size_t kBlockCount = kWays * kSets;
  static constexpr std::size_t kBufferSize = kBlockSize * kBlockCount;

  // Opens `path` for reading; nothing when it cannot be opened or is a
  // directory.
  [[nodiscard]] static std::optional<ProgramFile> open(const std::string& path);

  ProgramFile(ProgramFile&&) noexcept = default;
  ProgramFile& operator=(ProgramFile&&) noexcept = default;
  ProgramFile(const ProgramFile&) = delete;
  ProgramFile& operator=(const ProgramFile&) = delete;
  ~ProgramFile() = default;

  // Reads the next piece. At the end of the file the piece is empty and
  // at_end() becomes true; a piece that runs into the end of the file sets
  // at_end() too. Nothing when the file cannot be read.
  //
  // A NUL byte ends a piece as the terminator of a line buffer does in the
  // dialect: the bytes after it up to the line end are read but not shown.
  //
  // The piece is a view into the reader's own buffers, valid until the next
  // read: a piece that lies whole in the window is not copied at all. Seeks
  // never refill the window, so a statement may jump while it still holds
  // its piece.
  [[nodiscard]] std::optional<std::string_view> read_piece() {
    // The usual case, inline: the whole piece and its line end lie in the
    // window.
    const std::size_t available = window_length_ - cursor_;
    if (available > 0) {
      const char* begin = window_ + cursor_;
      const char* line_feed =
          text::find_byte(begin, scan_length(available, kMaxPiece), '\n');
      if (line_feed != nullptr) {
        const auto length = static_cast<std::size_t>(line_feed - begin);
        cursor_ += length + 1;
        const std::string_view piece = before_line_feed({begin, length});
        return window_has_nul_ ? cut_at_nul(piece) : piece;
      }
    }
    return read_piece_slowly();
  }

  // True once a read has met the end of the file, until the next seek.
  // (A read that ends exactly at the end of the file leaves it false: as
  // with a line read of the C library, the next read finds the end.)
  bool at_end() const { return at_end_; }

  // Counts the reads of the file into the read buffer, and the times it was
  // dropped. While it stays the same, the bytes the buffer holds stay the
  // same, and so does every piece read from them: a reader of the same
  // position gets the same piece and ends at the same place.
  std::uint64_t generation() const { return generation_; }

  // The offset of the first byte after a byte-order mark: 0 or 3.
  std::int64_t text_start() const { return text_start_; }

  // The offset of the next byte to be read.
  std::int64_t position() const {
    return window_start_ + static_cast<std::int64_t>(cursor_);
  }

  // Forgets every block held, so that the next read sees the file as it is
  // now (after a host command that may have changed it, say). The position
  // stays.
  void drop_blocks();

  // Goes to `offset` from the start of the file (to text_start() when it
  // lies before) and clears at_end(). Costs nothing when the offset lies in
  // a block held; otherwise that block is read by the next read_piece.
  // Inline for the usual jump, which stays in the window.
  ORVANE_HOT void seek(std::int64_t offset) {
    if (window_length_ > 0 && offset >= window_start_ &&
        offset - window_start_ <= static_cast<std::int64_t>(window_length_)) {
      at_end_ = false;
      cursor_ = static_cast<std::size_t>(offset - window_start_);
      return;
    }
    seek_beyond_window(offset);
  }

 private:
  explicit ProgramFile(FileDescriptor fd);

  // Sets text_start_ and header_end_ from the first bytes of the file.
  void find_header();
  // Reads the "#!" line as an empty piece and goes past it.
  std::string_view skip_first_line();

  static constexpr int kEnd = -1;
  static constexpr int kFailed = -2;

  // The next byte, not consumed; kEnd or kFailed when there is none.
  int peek_byte();
  [[nodiscard]] bool finish_full_piece(std::string& piece);
  [[nodiscard]] bool assemble_piece(std::string& piece);
  [[nodiscard]] std::optional<std::string_view> read_piece_slowly();
  void seek_beyond_window(std::int64_t offset);
  static std::string_view cut_at_nul(std::string_view piece) {
    return piece.substr(0, piece.find('\0'));
  }
  // `text` as a line's text when a line feed comes right after it: a
  // carriage return just before the line feed belongs to the line end.
  static std::string_view before_line_feed(std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
  }
  // How many bytes a piece looks at for its line feed: those left in the
  // window (`available`), but no more than the `room` left in the piece,
  // which is where a longer line is cut.
  static std::size_t scan_length(std::size_t available, std::size_t room) {
    return available < room ? available : room;
  }
  // Makes the block that holds position() the window, reading it when it
  // is not held; at the end of the file the window is left empty.
  [[nodiscard]] bool refill();

  struct Block {
    std::int64_t start = -1;  // file offset of its first byte; -1: unused
    std::size_t length = 0;   // bytes of the file it holds
    std::uint64_t last_use = 0;
    bool has_nul = false;     // lets the usual piece skip the NUL scan
  };

  // The first of the ways of the set that holds the block `offset` lies in.
  Block* set_of(std::int64_t offset);
  // The held block that `offset` lies in, or nullptr.
  Block* find_block(std::int64_t offset);
  void make_window(Block& block, std::int64_t offset);
  char* data_of(const Block& block) const;

  FileDescriptor fd_;
  // Blocks start on page boundaries: the kernel copies a block into the
  // buffer several times faster when the destination is aligned, which is
  // most of what a jump to a block not held costs.
  static constexpr std::align_val_t kBufferAlignment{4096};
  struct AlignedDelete {
    void operator()(char* buffer) const {
      ::operator delete[](buffer, kBufferAlignment);
    }
  };
  // kBlockCount blocks of kBlockSize, each set's ways side by side.
  std::unique_ptr<char[], AlignedDelete> storage_;
  std::array<Block, kBlockCount> blocks_{};
  std::uint64_t uses_ = 0;
  std::uint64_t generation_ = 0;

  // The window: the block being read, or nothing (length 0) after a seek
  // to a block not held.
  const char* window_ = nullptr;
  std::int64_t window_start_ = 0;  // file offset of window_[0]
  std::size_t window_length_ = 0;
  std::size_t cursor_ = 0;         // next byte, as an index into window_
  bool window_has_nul_ = false;
  bool at_end_ = false;

  // The header: bytes [0, text_start_) are a byte-order mark, and bytes
  // [text_start_, header_end_) the "#!" line with its line end (none when
  // the two are equal). A read at a position before header_end_ is a read
  // of the "#!" line.
  std::int64_t text_start_ = 0;
  std::int64_t header_end_ = 0;
  bool first_line_ended_ = false;  // the "#!" line has a line end
  std::string assembled_;  // a piece that crosses the end of a block
};

}  // namespace orvane
