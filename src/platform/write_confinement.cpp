/*
 * Builds a Landlock ruleset in the parent's own time and applies it later with system calls alone.
 * The constructor asks the kernel for its ABI version, creates a ruleset for the write rights that
 * version knows, and adds one rule per writable directory. A failed step leaves a message in
 * error_ and ruleset_ at -1, which makes ApplyToThisProcess return false. The destructor closes
 * the descriptor.
 */
#include "platform/write_confinement.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tav::platform {
namespace {

// The rights of the kernel's Landlock ABI that change the file system, by
// the ABI version that brought them (older headers lack the later ones).
constexpr std::uint64_t kWritesOfAbi1 =
    LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
    LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
    LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
    LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
    LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
constexpr std::uint64_t kRefer = 1ull << 13;    // ABI 2: links, renames
constexpr std::uint64_t kTruncate = 1ull << 14; // ABI 3

// The kernel refuses a ruleset that names rights it does not know, so later ones are added by
// version: ABI 2 gets kRefer as well, ABI 3 and above both kRefer and kTruncate.
std::uint64_t WritesOfAbi(long abi) {
  std::uint64_t rights = kWritesOfAbi1;
  if (abi >= 2)
    rights |= kRefer;
  if (abi >= 3)
    rights |= kTruncate;
  return rights;
}

} // namespace

WriteConfinement::WriteConfinement(
    std::span<const std::filesystem::path> writable) {
  // With no attributes and this flag the call makes no ruleset but returns the ABI version, or -1
  // with errno set.
  const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0,
                           LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 1) {
    error_ = std::string("the kernel cannot restrict file writes (Landlock: ") +
             std::strerror(errno) + ")";
    return;
  }
  landlock_ruleset_attr attributes{};
  attributes.handled_access_fs = WritesOfAbi(abi);
  const int ruleset = static_cast<int>(
      syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
  if (ruleset < 0) {
    error_ = std::string("cannot make the file write rules: ") +
             std::strerror(errno);
    return;
  }
  // Handled rights are denied wherever no rule grants them, so an empty list forbids these writes
  // everywhere.
  for (const std::filesystem::path &directory : writable) {
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = attributes.handled_access_fs;
    beneath.parent_fd = open(directory.c_str(), O_PATH | O_CLOEXEC);
    const bool added = beneath.parent_fd >= 0 &&
                       syscall(SYS_landlock_add_rule, ruleset,
                               LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    if (beneath.parent_fd >= 0)
      close(beneath.parent_fd);
    if (!added) {
      error_ = "cannot allow writes in " + directory.string() + ": " +
               std::strerror(error);
      // ruleset_ is still -1 here, so the destructor would not close this descriptor.
      close(ruleset);
      return;
    }
  }
  // Set last, so that Ready() means every directory has its rule.
  ruleset_ = ruleset;
}

WriteConfinement::~WriteConfinement() {
  if (ruleset_ >= 0)
    close(ruleset_);
}

bool WriteConfinement::ApplyToThisProcess() const noexcept {
  // Without "no new privileges" an unprivileged process may not take rules.
  return ruleset_ >= 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         syscall(SYS_landlock_restrict_self, ruleset_, 0) == 0;
}

} // namespace tav::platform
