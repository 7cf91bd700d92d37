#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// How the property dialogs show and read numbers.

// The longest text read from a transform field and from most page fields.
inline constexpr std::size_t kNumberFieldReadLimit = 14;

// The shortest general notation with 5 significant digits ("1.2346",
// "0.1", "1e+06"); -0 shows as "0".
std::string ShownNumber(double value);

// The nearest float to the nearest multiple of 0.001 (exact halves toward
// zero, as the grid snap rounds), so that 0.75 stays 0.75 rather than a
// float step away. The value counts as the shortest decimal that reads back
// as it, which is the number typed: the nearest float to 0.0015 snaps to
// 0.001 although it lies a little above 0.0015.
float SnapToThousandth(float value);

// Location, rotation (in degrees), shear and scale are shown snapped.
std::string ShownSnapped(double value);

// Reads at most `limit` characters of text as a decimal number the way the
// dialogs always have: leading blanks are skipped and the longest number at
// the start is taken; a text that does not start with a number reads as 0.
// A number beyond the float range reads as 0 too, so that no entry can put
// an infinite value into an object.
float ReadNumber(std::string_view text,
                 std::size_t limit = kNumberFieldReadLimit);

// ReadNumber, snapped to a multiple of 0.001; the typed decimal itself is
// snapped, so that digits beyond a float's count too.
float ReadSnapped(std::string_view text,
                  std::size_t limit = kNumberFieldReadLimit);

// The integer entries of the representation dialog and the pages: the
// value when it is an unsigned number strictly between lower and upper.
std::optional<unsigned> InOpenRange(std::optional<unsigned> value,
                                    unsigned lower, unsigned upper);

} // namespace tav
