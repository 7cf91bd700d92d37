#include "document/property_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "geometry/rounding.h"

namespace tav {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// The nearest float to a decimal text; 0 for a text that is no number.
float NearestFloat(std::string_view text) {
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(),
                                      value, std::chars_format::general);
  return result.ec == std::errc() ? value : 0.0f;
}

// Snaps the decimal that `value` stands for: the shortest decimal that reads
// back as `value`, which is what was typed when the typed text had no more
// digits than the type keeps (6 for a float, 15 for a double; the shortest
// decimal of a float has at most 9). Rounding the
// binary value instead would send about half of all typed halves the wrong
// way, as the nearest float to 0.0015 lies a little above it and the one to
// 0.0025 a little below.
template <typename T> float SnapDecimalToThousandth(T value) {
  if (!std::isfinite(value))
    return static_cast<float>(value);
  char digits[48];
  const auto written = std::to_chars(digits, digits + sizeof digits, value,
                                     std::chars_format::scientific);
  const std::string_view shortest(
      digits, static_cast<std::size_t>(written.ptr - digits));
  // "d.ddde-XX": 1000 times the decimal is the same digits with the exponent
  // three higher.
  const std::size_t e = shortest.find('e');
  std::string_view exponentText = shortest.substr(e + 1);
  if (exponentText.front() == '+')
    exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(),
                  exponentText.data() + exponentText.size(), exponent);
  const std::string thousandthsText =
      std::string(shortest.substr(0, e)) + "e" + std::to_string(exponent + 3);
  double thousandths = 0.0;
  std::from_chars(thousandthsText.data(),
                  thousandthsText.data() + thousandthsText.size(), thousandths);
  // The double holds an exact half of a decimal of at most 15 digits exactly
  // and turns no other such decimal into a half.
  const double rounded = RoundHalfTowardZeroValue(thousandths);
  constexpr double kExactIntegers = 9007199254740992.0; // 2^53
  // No float this large has a fraction of a thousandth to lose.
  if (std::fabs(rounded) >= kExactIntegers)
    return NearestFloat(shortest);
  // The nearest float to the multiple, read from its decimal so that it is
  // rounded once.
  const std::string multiple =
      std::to_string(static_cast<std::int64_t>(rounded)) + "e-3";
  return NearestFloat(multiple) + 0.0f;
}

} // namespace

std::string ShownNumber(double value) {
  char buffer[32];
  // Adding 0 turns -0 into 0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0,
                                    std::chars_format::general, 5);
  return std::string(buffer, result.ptr);
}

float SnapToThousandth(float value) { return SnapDecimalToThousandth(value); }

std::string ShownSnapped(double value) {
  return ShownNumber(SnapToThousandth(static_cast<float>(value)));
}

namespace {

// The decimal at the start of the text as a double; 0 for a text that does
// not start with a number or one beyond the float range.
double ReadDecimal(std::string_view text, std::size_t limit) {
  text = text.substr(0, std::min(text.size(), limit));
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  // from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-')
      return 0.0;
  }
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value,
                      std::chars_format::general);
  (void)end;
  if (error != std::errc() || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return 0.0;
  return value;
}

} // namespace

float ReadNumber(std::string_view text, std::size_t limit) {
  return static_cast<float>(ReadDecimal(text, limit));
}

float ReadSnapped(std::string_view text, std::size_t limit) {
  // The typed decimal is snapped before it becomes a float, so that digits
  // beyond a float's ("0.00150000001") still count.
  return SnapDecimalToThousandth(ReadDecimal(text, limit));
}

std::optional<unsigned> InOpenRange(std::optional<unsigned> value,
                                    unsigned lower, unsigned upper) {
  if (!value || *value <= lower || *value >= upper)
    return std::nullopt;
  return value;
}

} // namespace tav
