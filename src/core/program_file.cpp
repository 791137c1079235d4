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
  // Without O_NONBLOCK, opening a FIFO that nobody writes to would wait
  // forever; the flag is cleared again, as reads must wait as usual.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.is_open()) return std::nullopt;
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
    return std::nullopt;
  }
  ProgramFile file(std::move(fd));
  file.find_header();
  return file;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kScriptMark = "#!";

// Reads up to `size` bytes at `offset`; the count, 0 at the end of the
// file, or -1 when the file cannot be read there.
ssize_t read_at(int fd, char* into, std::size_t size, std::int64_t offset) {
  ssize_t got = 0;
  do {
    got = ::pread(fd, into, size, static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  return got;
}

}  // namespace

// A file that cannot be read here has no header: the first read of a piece
// then fails and says so.
void ProgramFile::find_header() {
  char bytes[512];
  ssize_t got = read_at(fd_.get(), bytes, sizeof bytes, 0);
  if (got <= 0) return;
  std::string_view seen(bytes, static_cast<std::size_t>(got));
  if (seen.starts_with(kByteOrderMark)) text_start_ = kByteOrderMark.size();
  header_end_ = text_start_;
  window_start_ = text_start_;
  if (!seen.substr(static_cast<std::size_t>(text_start_)).starts_with(kScriptMark)) {
    return;
  }
  // The line end may lie far on: read on until it comes, or the end.
  std::int64_t seen_at = 0;
  std::size_t from = static_cast<std::size_t>(text_start_) + kScriptMark.size();
  for (;;) {
    const std::size_t line_feed = seen.find('\n', from);
    if (line_feed != std::string_view::npos) {
      header_end_ = seen_at + static_cast<std::int64_t>(line_feed) + 1;
      first_line_ended_ = true;
      return;
    }
    seen_at += static_cast<std::int64_t>(seen.size());
    got = read_at(fd_.get(), bytes, sizeof bytes, seen_at);
    if (got <= 0) {
      header_end_ = seen_at;
      return;
    }
    seen = std::string_view(bytes, static_cast<std::size_t>(got));
    from = 0;
  }
}

std::string_view ProgramFile::skip_first_line() {
  seek_beyond_window(header_end_);
  at_end_ = !first_line_ended_;
  return {};
}

ProgramFile::ProgramFile(FileDescriptor fd)
    : fd_(std::move(fd)),
      storage_(static_cast<char*>(::operator new[](kBufferSize, kBufferAlignment))) {}

char* ProgramFile::data_of(const Block& block) const {
  const auto index = static_cast<std::size_t>(&block - blocks_.data());
  return storage_.get() + index * kBlockSize;
}

ProgramFile::Block* ProgramFile::set_of(std::int64_t offset) {
  const auto block_number = static_cast<std::uint64_t>(offset) / kBlockSize;
  return &blocks_[(block_number % kSets) * kWays];
}

ProgramFile::Block* ProgramFile::find_block(std::int64_t offset) {
  Block* const ways = set_of(offset);
  for (std::size_t way = 0; way < kWays; ++way) {
    Block& block = ways[way];
    if (block.start < 0 || offset < block.start) continue;
    const std::int64_t end = block.start + static_cast<std::int64_t>(block.length);
    // The end of a full block is the start of the next one; the end of a
    // short one is the end of the file, which that block can tell.
    if (offset < end || (offset == end && block.length < kBlockSize)) {
      return &block;
    }
  }
  return nullptr;
}

// `offset` lies in the block, at or after header_end_; the window leaves
// out the bytes of the header the block holds.
void ProgramFile::make_window(Block& block, std::int64_t offset) {
  block.last_use = ++uses_;
  const auto skipped = static_cast<std::size_t>(std::clamp<std::int64_t>(
      header_end_ - block.start, 0, static_cast<std::int64_t>(block.length)));
  window_ = data_of(block) + skipped;
  window_start_ = block.start + static_cast<std::int64_t>(skipped);
  window_length_ = block.length - skipped;
  window_has_nul_ = block.has_nul;
  cursor_ = static_cast<std::size_t>(offset - window_start_);
}

void ProgramFile::drop_blocks() {
  ++generation_;
  const std::int64_t offset = position();
  blocks_.fill(Block{});
  window_ = nullptr;
  window_start_ = offset;
  window_length_ = 0;
  cursor_ = 0;
}

void ProgramFile::seek_beyond_window(std::int64_t offset) {
  at_end_ = false;
  if (offset < text_start_) offset = text_start_;
  if (offset < header_end_) {  // the "#!" line: read by skip_first_line
    window_start_ = offset;
    window_length_ = 0;
    cursor_ = 0;
    return;
  }
  if (offset >= window_start_ &&
      offset - window_start_ <= static_cast<std::int64_t>(window_length_)) {
    cursor_ = static_cast<std::size_t>(offset - window_start_);
    return;
  }
  if (Block* held = find_block(offset)) {
    make_window(*held, offset);
    return;
  }
  window_start_ = offset;  // read lazily, by the next refill
  window_length_ = 0;
  cursor_ = 0;
}

bool ProgramFile::refill() {
  const std::int64_t offset = position();
  if (Block* held = find_block(offset);
      held != nullptr && offset < held->start + static_cast<std::int64_t>(held->length)) {
    make_window(*held, offset);
    return true;
  }
  Block* const ways = set_of(offset);
  Block* victim = &ways[0];
  for (std::size_t way = 1; way < kWays; ++way) {
    if (ways[way].last_use < victim->last_use) victim = &ways[way];
  }
  const std::int64_t start = offset - offset % static_cast<std::int64_t>(kBlockSize);
  ++generation_;
  const ssize_t got = read_at(fd_.get(), data_of(*victim), kBlockSize, start);
  if (got < 0) return false;
  victim->start = start;
  victim->length = static_cast<std::size_t>(got);
  victim->has_nul = std::memchr(data_of(*victim), '\0', victim->length) != nullptr;
  if (offset - start >= got) {  // nothing left at or after the offset
    victim->last_use = ++uses_;
    window_start_ = offset;
    window_length_ = 0;
    cursor_ = 0;
    return true;
  }
  make_window(*victim, offset);
  return true;
}

int ProgramFile::peek_byte() {
  if (cursor_ == window_length_) {
    if (!refill()) return kFailed;
    if (window_length_ == 0) return kEnd;
  }
  return static_cast<unsigned char>(window_[cursor_]);
}

// A piece that runs past the window's end, or the end of the file.
std::optional<std::string_view> ProgramFile::read_piece_slowly() {
  if (position() < header_end_) return skip_first_line();
  if (!assemble_piece(assembled_)) return std::nullopt;
  return cut_at_nul(assembled_);
}

// Reads a piece byte run by byte run, refilling the window as needed.
bool ProgramFile::assemble_piece(std::string& piece) {
  piece.clear();
  for (;;) {
    const int next = peek_byte();  // refills an empty window
    if (next == kFailed) return false;
    if (next == kEnd) {
      at_end_ = true;
      return true;
    }
    const char* begin = window_ + cursor_;
    const std::size_t span =
        scan_length(window_length_ - cursor_, kMaxPiece - piece.size());
    // memchr: on this rarer path find_byte's inline words cost more than
    // they save.
    const auto* line_feed =
        static_cast<const char*>(std::memchr(begin, '\n', span));
    if (line_feed != nullptr) {
      const auto length = static_cast<std::size_t>(line_feed - begin);
      piece.append(begin, length);
      cursor_ += length + 1;
      // The whole piece: its carriage return may have ended the last window.
      piece.resize(before_line_feed(piece).size());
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
  const std::size_t text_length = before_line_feed(piece).size();
  if (text_length == piece.size()) return true;
  const int after = peek_byte();
  if (after == kFailed) return false;
  if (after == '\n') {
    piece.resize(text_length);
    ++cursor_;
  }
  return true;
}

}  // namespace orvane
