#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

// fast_float parses the numbers faster than the standard library; both give
// the correctly rounded float.
#if __has_include(<fast_float/fast_float.h>)
#include <fast_float/fast_float.h>
#define TAV_MESH_FAST_FLOAT 1
#endif

namespace tav::mesh_text {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The next blank-separated word of line, taken off its front; empty at the
// end.
inline std::string_view NextWord(std::string_view &line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i]))
    ++i;
  std::size_t j = i;
  while (j < line.size() && !IsBlank(line[j]))
    ++j;
  const std::string_view word = line.substr(i, j - i);
  line.remove_prefix(j);
  return word;
}

// The line without blanks at either end.
inline std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front()))
    line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back()))
    line.remove_suffix(1);
  return line;
}

// The whole word as a finite float; false for anything else (NaN and
// infinities included).
inline bool ParseFinite(std::string_view word, float &value) {
  if (word.empty())
    return false;
  const char *end = word.data() + word.size();
  const char *p = word.data();
  if (*p == '+') // from_chars takes no plus sign
    ++p;
#ifdef TAV_MESH_FAST_FLOAT
  const auto parsed = fast_float::from_chars(p, end, value);
#else
  const auto parsed = std::from_chars(p, end, value);
#endif
  return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(value);
}

} // namespace tav::mesh_text
