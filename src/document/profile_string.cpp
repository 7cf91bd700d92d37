/*
 * Holds one INI setting to a fixed length and moves it between memory and the file. The
 * constructor and Load both hand their text to SetValue, so the cut and the directory separator
 * apply however a value arrives, and Save writes it as it stands.
 */
#include "document/profile_string.h"

#include "platform/profile.h"

namespace tav {

std::string_view CutText(std::string_view text, std::size_t maxLength) {
  if (text.size() <= maxLength)
    return text;
  // text[end] is the first byte dropped. "aé" has 3 bytes; cut to 2, text[2] is a continuation
  // byte, so end drops to 1 and "a" remains.
  std::size_t end = maxLength;
  // Back off over continuation bytes so that no character is split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return text.substr(0, end);
}

ProfileString::ProfileString(std::string_view key,
                             std::string_view defaultValue, Kind kind)
    : key_(CutText(key, kMaxKeyLength)), kind_(kind) {
  SetValue(defaultValue);
}

void ProfileString::SetValue(std::string_view value) {
  value_ = CutText(value, kMaxValueLength);
  // A DOS directory from an old TAV.INI keeps its backslash.
  if (kind_ == Kind::Directory && !value_.empty() && value_.back() != '/' &&
      value_.back() != '\\')
    value_.push_back('/');
}

void ProfileString::Load(std::string_view section, std::string_view fileName) {
  // Putting the default through SetValue again changes nothing: 127 characters plus '/' are cut
  // back to 127 and get the '/' again.
  SetValue(platform::ReadProfileString(section, key_, value_, fileName,
                                       kReadBufferSize));
}

bool ProfileString::Save(std::string_view section,
                         std::string_view fileName) const {
  return platform::WriteProfileString(section, key_, value_, fileName);
}

} // namespace tav
