#include "app/dialog_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "export/number_forms.h"

namespace tav {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of the text (0 when there
// is none). Only decimal forms count: "inf", "nan" and hexadecimal are no
// numbers here.
std::size_t DecimalLength(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i]))
    ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i]))
      ++i, ++digits;
  }
  if (digits == 0)
    return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
      ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j]))
        ++j;
      i = j;
    }
  }
  return i;
}

} // namespace

std::string ShownNumber(double value) {
  return std::string(ComponentText(value).View());
}

double ReadDecimal(std::string_view text, std::size_t maxChars) {
  text = text.substr(0, maxChars);
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
    ++start;
  text.remove_prefix(start);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t length = DecimalLength(text);
  if (length == 0)
    return 0.0;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + length, value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: which one the mantissa and the
    // exponent's sign tell.
    const std::string_view number = text.substr(0, length);
    const std::size_t e = number.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < number.size() &&
                      number[e + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

float AsFloatField(double value) {
  // Converting a double beyond the float range is undefined.
  if (std::fabs(value) > std::numeric_limits<float>::max())
    return value < 0 ? -std::numeric_limits<float>::infinity()
                     : std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

} // namespace tav
