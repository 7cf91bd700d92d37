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

// A decimal number at p, taken off its front: an optional sign, then digits
// with an optional decimal point and exponent. Names such as "inf" and "nan"
// are no numbers, nor is a value beyond the float range; one too small for a
// float becomes the nearest float. Every mesh reader reads its numbers so.
inline bool ParseNumber(const char *&p, const char *end, float &out) {
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end || !((*p >= '0' && *p <= '9') || *p == '.'))
    return false;
  float value = 0.0f;
#ifdef TAV_MESH_FAST_FLOAT
  const auto fast = fast_float::from_chars(p, end, value);
  std::from_chars_result parsed{fast.ptr, fast.ec};
#else
  std::from_chars_result parsed = std::from_chars(p, end, value);
#endif
  if (parsed.ec == std::errc::result_out_of_range) {
    double wide = 0.0;
    parsed = std::from_chars(p, end, wide);
    value = static_cast<float>(wide);
  }
  if (parsed.ec != std::errc{} || !std::isfinite(value))
    return false;
  p = parsed.ptr;
  out = negative ? -value : value;
  return true;
}

// The whole word as a finite float; false for anything else (NaN and
// infinities included).
inline bool ParseFinite(std::string_view word, float &value) {
  const char *p = word.data();
  const char *end = p + word.size();
  return ParseNumber(p, end, value) && p == end;
}

} // namespace tav::mesh_text
