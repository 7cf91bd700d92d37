#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// How the dialogs show and read their number fields.

// Five significant digits in the shortest general notation: no trailing
// zeros and no trailing point ("50", "0.25", "1.2346e+05").
std::string ShownNumber(double value);

// The decimal number at the start of the first maxChars characters of the
// text: leading blanks, an optional sign, digits with an optional point and
// an optional exponent; whatever follows is ignored. A text that starts with
// no number reads as 0.
double ReadDecimal(std::string_view text, std::size_t maxChars);

// The value as a 32-bit float field holds it: a value beyond the float range
// becomes the infinity of its sign.
float AsFloatField(double value);

} // namespace tav
