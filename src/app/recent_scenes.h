#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The INI section where the recent scenes are kept, one key a scene:
// Scene1 (the latest) to Scene4.
inline constexpr std::string_view kRecentScenesSection = "Recent Scenes";

// The scene files last opened or saved, the latest first, as the File menu
// lists them. Paths are absolute; each is listed once.
class RecentScenes {
public:
  static constexpr std::size_t kMaxCount = 4;

  RecentScenes() = default;
  explicit RecentScenes(std::vector<std::string> paths);

  // The path comes first; listed already, it moves up; the oldest goes when
  // the list is full. A path that the INI file could not give back (it is
  // relative, starts or ends with a blank or holds a control character) is
  // left out.
  void Add(const std::string &path);
  // False when the path is not listed.
  bool Remove(std::string_view path);
  const std::vector<std::string> &Paths() const { return paths_; }

  // The menu item of the scene at the index (from 0): "&1 " and the path,
  // its middle folders left out as "..." when it is long, its ampersands
  // doubled.
  static std::string ItemText(std::size_t index, std::string_view path);
  static constexpr std::size_t kMaxShownPath = 60;

  // The list kept in TAV.INI, and the list written there; false when the
  // file cannot be written.
  static RecentScenes Read();
  bool Write() const;

private:
  std::vector<std::string> paths_;
};

} // namespace tav
