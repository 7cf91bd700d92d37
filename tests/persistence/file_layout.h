#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tav::test {

// One field of a scene file: its name in the records, the object path it
// belongs to ("World/outer/ball"), where it is and how long.
struct LayoutField {
  std::string name;
  std::string object;
  std::size_t offset = 0;
  std::size_t size = 0;
};

// The fields of a scene file in file order, found by a walk over the record
// tables written independently of the reader. Throws std::runtime_error when
// the bytes end inside a record or hold a type number it does not know.
std::vector<LayoutField> ParseLayout(std::span<const std::uint8_t> bytes);

} // namespace tav::test
