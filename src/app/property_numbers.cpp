#include "app/property_numbers.h"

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

} // namespace

std::string ShownNumber(double value) {
  char buffer[32];
  // Adding 0 turns -0 into 0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0,
                                    std::chars_format::general, 5);
  return std::string(buffer, result.ptr);
}

float SnapToThousandth(float value) {
  const double thousandths = RoundHalfTowardZeroValue(double{value} * 1000.0);
  return static_cast<float>(thousandths / 1000.0) + 0.0f;
}

std::string ShownSnapped(double value) {
  return ShownNumber(SnapToThousandth(static_cast<float>(value)));
}

float ReadNumber(std::string_view text, std::size_t limit) {
  text = text.substr(0, std::min(text.size(), limit));
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  // from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-')
      return 0.0f;
  }
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value,
                      std::chars_format::general);
  (void)end;
  if (error != std::errc() || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return 0.0f;
  return static_cast<float>(value);
}

float ReadSnapped(std::string_view text, std::size_t limit) {
  return SnapToThousandth(ReadNumber(text, limit));
}

std::optional<unsigned> InOpenRange(std::optional<unsigned> value,
                                    unsigned lower, unsigned upper) {
  if (!value || *value <= lower || *value >= upper)
    return std::nullopt;
  return value;
}

} // namespace tav
