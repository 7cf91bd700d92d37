#include "app/recent_scenes.h"

#include <algorithm>

#include "document/ini_file_name.h"
#include "platform/profile.h"

namespace tav {
namespace {

// A path long enough for any the system can open, and its end.
constexpr std::size_t kMaxPathBuffer = 4097;

// The INI file trims blanks around values and keeps one line a key.
bool SurvivesIni(std::string_view path) {
  if (path.empty() || path.front() != '/' || path.back() == ' ' ||
      path.back() == '\t')
    return false;
  return std::ranges::none_of(
      path, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string Key(std::size_t index) {
  return "Scene" + std::to_string(index + 1);
}

// "/home/ann/.../scenes/castle.tav": the first folder and as many of the
// last parts as fit.
std::string Shortened(std::string_view path) {
  if (path.size() <= RecentScenes::kMaxShownPath)
    return std::string(path);
  const std::size_t firstEnd = path.find('/', 1);
  const std::string_view head = firstEnd == std::string_view::npos
                                    ? std::string_view{}
                                    : path.substr(0, firstEnd);
  constexpr std::string_view kGap = "/...";
  std::size_t tail = path.rfind('/');
  // The file name stays whole, however long.
  while (tail != std::string_view::npos && tail > 0) {
    const std::size_t previous = path.rfind('/', tail - 1);
    if (previous == std::string_view::npos || previous <= head.size() ||
        head.size() + kGap.size() + (path.size() - previous) >
            RecentScenes::kMaxShownPath)
      break;
    tail = previous;
  }
  if (tail == std::string_view::npos || tail <= head.size())
    return std::string(path);
  return std::string(head) + std::string(kGap) + std::string(path.substr(tail));
}

} // namespace

RecentScenes::RecentScenes(std::vector<std::string> paths) {
  // The oldest first, so that the first ends up first.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it)
    Add(*it);
}

void RecentScenes::Add(const std::string &path) {
  if (!SurvivesIni(path))
    return;
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMaxCount)
    paths_.resize(kMaxCount);
}

bool RecentScenes::Remove(std::string_view path) {
  const auto found = std::ranges::find(paths_, path);
  if (found == paths_.end())
    return false;
  paths_.erase(found);
  return true;
}

std::string RecentScenes::ItemText(std::size_t index, std::string_view path) {
  std::string text = "&" + std::to_string(index + 1) + ' ';
  for (char c : Shortened(path)) {
    if (c == '&')
      text += '&';
    text += c;
  }
  return text;
}

RecentScenes RecentScenes::Read() {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < kMaxCount; ++i) {
    std::string path = platform::ReadProfileString(
        kRecentScenesSection, Key(i), "", kIniFileName, kMaxPathBuffer);
    if (!path.empty())
      paths.push_back(std::move(path));
  }
  return RecentScenes(std::move(paths));
}

bool RecentScenes::Write() const {
  bool written = true;
  for (std::size_t i = 0; i < kMaxCount; ++i)
    written = platform::WriteProfileString(
                  kRecentScenesSection, Key(i),
                  i < paths_.size() ? std::string_view(paths_[i]) : "",
                  kIniFileName) &&
              written;
  return written;
}

} // namespace tav
