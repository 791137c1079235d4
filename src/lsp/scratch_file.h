// scratch_file.h - a private file through which the checker reads a lesson
// that exists only in the editor.
//
// The checker reads lessons from files, with the run's own reader, so the
// text being edited is written to a file of its own first: in a folder
// made for this server alone (mode 0700, under $TMPDIR or /tmp), removed
// with everything in it when the object goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::lsp {

class ScratchFile {
 public:
  // Makes the folder; nothing when it cannot be made.
  [[nodiscard]] static std::optional<ScratchFile> create();

  ScratchFile(ScratchFile&& other) noexcept;
  ScratchFile& operator=(ScratchFile&&) = delete;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  // Writes `bytes` as the whole file; false when that fails.
  [[nodiscard]] bool write(std::string_view bytes) const;
  const std::string& path() const { return path_; }

 private:
  explicit ScratchFile(std::string folder);

  std::string folder_;  // empty once moved from
  std::string path_;
};

}  // namespace orvane::lsp
