// The recent scenes of the File menu: the scenes last opened or saved,
// listed above Exit, each opening as Open opens it.

#include <filesystem>
#include <system_error>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace tav {

using platform::MbIconExclamation;
using platform::MbOk;

std::span<const CommandRow> MainCommands::RecentRows() {
  using C = MainCommands &;
  static constexpr CommandRow kRows[] = {
      {kCmdRecentScene1, "", kRowListed, kNoKeys, [](C c) { c.OpenRecent(0); }},
      {kCmdRecentScene1 + 1, "", kRowListed, kNoKeys,
       [](C c) { c.OpenRecent(1); }},
      {kCmdRecentScene1 + 2, "", kRowListed, kNoKeys,
       [](C c) { c.OpenRecent(2); }},
      {kCmdRecentScene1 + 3, "", kRowListed, kNoKeys,
       [](C c) { c.OpenRecent(3); }},
  };
  static_assert(RowsAreComplete(kRows));
  static_assert(std::size(kRows) == kCmdRecentSceneLast - kCmdRecentScene1 + 1);
  return kRows;
}

void MainCommands::OpenRecent(std::size_t index) {
  if (index >= recent_.Paths().size())
    return;
  const std::string path = recent_.Paths()[index];
  std::error_code error;
  const bool found = std::filesystem::exists(path, error);
  if (!found && !error) {
    platform::MessageBox(host_.Window(),
                         "The scene file " + path +
                             " is no longer there. It is taken off the list "
                             "of recent scenes.",
                         "Open File", MbOk | MbIconExclamation);
    recent_.Remove(path);
    (void)recent_.Write();
    UpdateRecentItems();
    return;
  }
  // Any other trouble with the file is the open's to report.
  if (MayReplaceScene("Open File"))
    OpenPath(path, std::filesystem::path(path).filename().string());
}

void MainCommands::NoteRecentScene(const std::string &path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  recent_.Add(error ? path : absolute.lexically_normal().string());
  // A list that cannot be kept is no reason to fail the open or the save.
  (void)recent_.Write();
  UpdateRecentItems();
}

void MainCommands::UpdateRecentItems() {
  platform::Menu &menu = host_.Menu();
  for (int command = kCmdRecentScene1; command <= kCmdRecentSceneLast;
       ++command)
    menu.RemoveItem(command);
  menu.RemoveItem(kCmdRecentScenesAbove);
  menu.RemoveItem(kCmdRecentScenesBelow);
  const std::vector<std::string> &paths = recent_.Paths();
  if (paths.empty())
    return;
  menu.InsertItem(kCmdExit, {{}, kCmdRecentScenesAbove, platform::MfSeparator});
  for (std::size_t i = 0; i < paths.size(); ++i)
    menu.InsertItem(kCmdExit, {RecentScenes::ItemText(i, paths[i]),
                               kCmdRecentScene1 + static_cast<int>(i)});
  menu.InsertItem(kCmdExit, {{}, kCmdRecentScenesBelow, platform::MfSeparator});
}

} // namespace tav
