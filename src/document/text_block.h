#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// One named declaration cut out of an include file: the name the renderer
// knows it by and the text of its definition.
class TextBlock {
public:
  static constexpr std::size_t kMaxNameLength = 40;

  TextBlock() = default;
  TextBlock(std::string_view name, std::string_view text) {
    SetName(name);
    SetText(text);
  }

  const std::string &Name() const { return name_; }
  const std::string &Text() const { return text_; }

  // Keeps at most kMaxNameLength characters.
  void SetName(std::string_view name) {
    name_ = name.substr(0, kMaxNameLength);
  }
  void SetText(std::string_view text) { text_ = text; }

private:
  std::string name_;
  std::string text_;
};

} // namespace tav
