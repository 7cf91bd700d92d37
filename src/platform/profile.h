#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/safe_write.h"

namespace tav::platform {

// Private profile (INI) files: sections of "key=value" lines. Section and key
// names compare without regard to case; a missing file, section or key gives
// the default. File names without a directory resolve with ProfilePath.

// The value of the key, or the default, cut to bufferSize - 1 characters as a
// caller's buffer of that size would hold it.
std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue,
                              std::string_view fileName,
                              std::size_t bufferSize = 255);

// The key's value read as a decimal integer (leading blanks skipped, an
// optional sign, digits up to the first other character; a value without
// digits is 0), or the default when the key is missing.
int ReadProfileInt(std::string_view section, std::string_view key,
                   int defaultValue, std::string_view fileName);

// Sets the key, creating the file and the section when needed; every other
// line, comments included, stays as it was. The file goes through the safe
// write: a link is written through, a read-only file is left alone. False
// when the file cannot be written.
bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, std::string_view fileName);

// How the last WriteProfileString ended: on failure the file's path and the
// system's reason, for the message that reports it.
const SafeWriteResult &LastProfileWrite();

// A file is read and parsed once and kept while its size and times stay the
// same; a write keeps what it wrote. How many times a profile file was read,
// for tests and benchmarks.
std::size_t ProfileFileReads();

} // namespace tav::platform
