#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The longest list text the representation dialog reads.
inline constexpr std::size_t kValueListTextLimit = 2047;

// The values joined by ", ", each snapped to a multiple of 0.001 and written
// with 5 significant digits; an empty list gives an empty text.
std::string FormatValueList(std::span<const float> values);

// Reads a list text (only its first 2047 characters): empty text is invalid
// (nullopt). Otherwise the text is split at commas, blanks after a comma are
// skipped, each piece is read as a decimal number (a piece that is no number
// gives 0), pieces beyond the float range are dropped, and every value is
// snapped to a multiple of 0.001.
std::optional<std::vector<float>> ParseValueList(std::string_view text);

} // namespace tav
