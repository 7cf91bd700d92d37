#pragma once

#include <cstdint>
#include <iosfwd>

namespace tav::platform {

// The bytes that remain in a stream from where it stands, 0 when it cannot
// tell. The stream stays where it stood.
std::uintmax_t RemainingBytes(std::istream &in);

} // namespace tav::platform
