#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// A setting bound to one key of the INI file. Reading the file replaces the
// value when the key is present; otherwise the default stays.
class ProfileString {
public:
  static constexpr std::size_t kMaxKeyLength = 39;
  static constexpr std::size_t kMaxValueLength = 127;
  // The INI read hands back at most this many characters.
  static constexpr std::size_t kReadBufferSize = 255;

  // A directory setting ends in a separator whenever it is not empty ('/'
  // is added unless it ends in '/' or a DOS backslash), however it was typed,
  // chosen or read, because file names are appended to it directly.
  // The separator may go one character beyond kMaxValueLength, so that no
  // directory loses the last character of its name for it.
  enum class Kind { Text, Directory };

  ProfileString() = default;
  ProfileString(std::string_view key, std::string_view defaultValue,
                Kind kind = Kind::Text);

  const std::string &Key() const { return key_; }
  const std::string &Value() const { return value_; }

  // Longer values are cut to kMaxValueLength characters (never inside a UTF-8
  // sequence); a directory then gets its '/'.
  void SetValue(std::string_view value);

  // Reads the key from the section, keeping the current value as default.
  void Load(std::string_view section, std::string_view fileName);
  // False when the file cannot be written.
  bool Save(std::string_view section, std::string_view fileName) const;

private:
  std::string key_;
  std::string value_;
  Kind kind_ = Kind::Text;
};

// The text cut to at most maxLength bytes without splitting a UTF-8 sequence.
std::string_view CutText(std::string_view text, std::size_t maxLength);

} // namespace tav
