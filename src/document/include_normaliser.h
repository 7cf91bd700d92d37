#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tav {

// The character written on a line of its own after every top-level block
// when block ends are marked.
inline constexpr char kBlockEndMark = '\x7F';

// Cleans an include file up for the declaration parser: comments vanish
// (nested block comments count), tabs become three blanks, '/' is dropped,
// runs of empty lines shrink, a top-level '=' stands on a line of its own,
// a top-level block starts on a new line after its opening brace and ends
// with a line break after its closing brace, followed by kBlockEndMark when
// markBlockEnds is set. A carriage return before a line feed is read as part
// of the line end, as a text-mode read would.
std::string NormaliseIncludeText(std::string_view source, bool markBlockEnds);

// The same from stream to stream; reads the source to its end.
void NormaliseIncludeFile(std::istream &source, std::ostream &destination,
                          bool markBlockEnds);

} // namespace tav
