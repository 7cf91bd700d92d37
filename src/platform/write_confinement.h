#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace tav::platform {

// Confines the file writes of a program about to start to a few
// directories, through the kernel's Landlock rules: once applied, the
// process and everything it starts can make, change, rename or remove files
// only beneath those directories; reading is left as it was. Files opened
// before (standard output and error) stay usable.
class WriteConfinement {
public:
  // The rules for writes beneath the directories. Not Ready(), with the
  // reason in Error(), when the kernel cannot confine writes (no Landlock)
  // or a directory cannot be opened.
  explicit WriteConfinement(std::span<const std::filesystem::path> writable);
  ~WriteConfinement();
  WriteConfinement(const WriteConfinement &) = delete;
  WriteConfinement &operator=(const WriteConfinement &) = delete;

  bool Ready() const { return ruleset_ >= 0; }
  const std::string &Error() const { return error_; }

  // Puts the calling process under the rules, for good. Only system calls,
  // no allocation: it may run in a child between fork and exec. False when
  // the rules are not ready or the kernel refused them.
  bool ApplyToThisProcess() const noexcept;

private:
  int ruleset_ = -1;
  std::string error_;
};

} // namespace tav::platform
