#include "representation/value_list_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "geometry/rounding.h"

namespace tav {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// Snaps to a multiple of 0.001 (exact halves toward zero) and gives the float
// nearest to that multiple, so that 0.75 reads back as 0.75 and not one float
// step away, as a product with the inexact float 0.001 would give. Adding 0
// turns a snapped -0 into 0.
float SnapListValue(float v) {
  const double thousandths = RoundHalfTowardZeroValue(double{v} * 1000.0);
  return static_cast<float>(thousandths / 1000.0) + 0.0f;
}

// The decimal exponent of the number starting at text (after its sign), so
// that an out-of-range conversion can be told apart: above 0 it overflowed,
// below it underflowed.
long long DecimalMagnitude(std::string_view text) {
  std::size_t i = 0;
  long long intDigits = 0;
  long long leadingZeros = 0;
  bool nonZeroSeen = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (text[i] != '0')
      nonZeroSeen = true;
    if (nonZeroSeen)
      ++intDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (!nonZeroSeen && intDigits == 0) {
        if (text[i] == '0')
          ++leadingZeros;
        else
          nonZeroSeen = true;
      }
    }
  }
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000LL);
    if (negative)
      exponent = -exponent;
  }
  const long long lead = intDigits > 0 ? intDigits - 1 : -(leadingZeros + 1);
  return lead + exponent;
}

// One piece of a list: its value, 0 when it is no number, nothing when it is
// beyond the range a list value can hold.
std::optional<float> ReadPiece(std::string_view piece) {
  std::size_t start = 0;
  while (start < piece.size() && IsBlank(piece[start]))
    ++start;
  piece.remove_prefix(start);
  // from_chars takes a minus sign but no plus sign.
  std::string_view digits = piece;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-')
      return 0.0f; // "+-1" is no number
  }
  const std::string_view unsignedPart =
      !digits.empty() && digits.front() == '-' ? digits.substr(1) : digits;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value,
                      std::chars_format::general);
  (void)end;
  if (error == std::errc::invalid_argument)
    return 0.0f;
  if (error == std::errc::result_out_of_range) {
    if (DecimalMagnitude(unsignedPart) > 0)
      return std::nullopt;
    return 0.0f;
  }
  // Infinities, NaN and values beyond the float range cannot be parameters.
  if (!std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return SnapListValue(static_cast<float>(value));
}

} // namespace

std::string FormatValueList(std::span<const float> values) {
  std::string text;
  char buffer[32];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      text += ", ";
    const double v = SnapListValue(values[i]);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v,
                                      std::chars_format::general, 5);
    text.append(buffer, result.ptr);
  }
  return text;
}

std::optional<std::vector<float>> ParseValueList(std::string_view text) {
  text = text.substr(0, std::min(text.size(), kValueListTextLimit));
  if (text.empty())
    return std::nullopt;
  std::vector<float> values;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    const std::string_view piece = text.substr(
        pos,
        comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    if (const std::optional<float> value = ReadPiece(piece))
      values.push_back(*value);
    if (comma == std::string_view::npos)
      break;
    pos = comma + 1;
  }
  return values;
}

} // namespace tav
