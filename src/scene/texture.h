#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// The name of the texture text block applied to an object. The empty name
// means that the texture of the parent group applies.
class Texture {
public:
  // Longest name kept; the scene file reserves one more byte for the
  // terminator.
  static constexpr std::size_t kMaxLength = 41;

  Texture() = default;
  explicit Texture(std::string_view name) { SetName(name); }

  std::string_view Name() const { return name_; }
  bool IsEmpty() const { return name_.empty(); }

  // Longer names are cut to kMaxLength characters.
  void SetName(std::string_view name) {
    name_.assign(name.substr(0, kMaxLength));
  }

  friend bool operator==(const Texture &, const Texture &) = default;

private:
  std::string name_;
};

} // namespace tav
