#include "app/directories_dialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "document/renderer_defaults.h"
#include "document/renderer_table.h"
#include "platform/dialog_common.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDisabled;
using platform::CsGroup;
using D = DirectoriesDialog;

// The edits of one renderer, in the order of RendererDirectories.
constexpr int kEdits[] = {D::kExecutableDirectory, D::kIncludeDirectory,
                          D::kImagesDirectory, D::kScenesDirectory,
                          D::kExecutableName};

std::string RendererDirectories::*const kFields[] = {
    &RendererDirectories::executableDirectory,
    &RendererDirectories::includeDirectory,
    &RendererDirectories::imagesDirectory,
    &RendererDirectories::scenesDirectory,
    &RendererDirectories::executableName};

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "Directories";
  t.caption = "Directories";
  t.width = 272;
  t.height = 176;
  t.controls = {
      {ControlKind::GroupBox, -1, "Renderer", 6, 4, 60, 64},
      {ControlKind::RadioButton, D::kFirstRenderer, "&POV", 14, 16, 48, 10,
       CsGroup},
      {ControlKind::RadioButton, D::kFirstRenderer + 1, "&Polyray", 14, 28, 48,
       10},
      {ControlKind::RadioButton, D::kFirstRenderer + 2, "&Vivid", 14, 40, 48,
       10},
      {ControlKind::RadioButton, D::kFirstRenderer + 3, "&Rayce", 14, 52, 48,
       10},
      {ControlKind::Static, -1, "E&xecutable directory", 74, 6, 150, 8},
      {ControlKind::Edit, D::kExecutableDirectory, "", 74, 16, 150, 12},
      {ControlKind::PushButton, D::kFirstBrowse, "Browse...", 228, 15, 38, 14},
      {ControlKind::Static, -1, "Executable &name", 74, 32, 150, 8},
      {ControlKind::Edit, D::kExecutableName, "", 74, 42, 80, 12},
      {ControlKind::Static, -1, "&Include directory", 74, 58, 150, 8},
      {ControlKind::Edit, D::kIncludeDirectory, "", 74, 68, 150, 12},
      {ControlKind::PushButton, D::kFirstBrowse + 1, "Browse...", 228, 67, 38,
       14},
      {ControlKind::Static, -1, "I&mages directory", 74, 84, 150, 8},
      {ControlKind::Edit, D::kImagesDirectory, "", 74, 94, 150, 12},
      {ControlKind::PushButton, D::kFirstBrowse + 2, "Browse...", 228, 93, 38,
       14},
      {ControlKind::Static, -1, "&Scenes directory", 74, 110, 150, 8},
      {ControlKind::Edit, D::kScenesDirectory, "", 74, 120, 150, 12},
      {ControlKind::PushButton, D::kFirstBrowse + 3, "Browse...", 228, 119, 38,
       14},
      {ControlKind::GroupBox, -1, "Image viewer", 6, 140, 260, 30, CsDisabled},
      {ControlKind::Edit, D::kImageViewer, "", 14, 152, 244, 12, CsDisabled},
  };
  platform::AddOkCancelHelp(t.controls, 10, 76, 52);
  return t;
}

RendererIndex IndexOf(int renderer) {
  return static_cast<RendererIndex>(renderer);
}

} // namespace

const platform::DialogTemplate &DirectoriesTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

DirectoriesDialog::DirectoriesDialog(RendererTable &renderers,
                                     RendererIndex shown)
    : renderers_(renderers), shown_(static_cast<int>(shown)) {
  // A number that names no renderer shows Polyray, as the table answers.
  if (shown_ < 0 || shown_ >= kRendererCount)
    shown_ = static_cast<int>(RendererIndex::Polyray);
}

bool DirectoriesDialog::OnInitDialog(platform::Dialog &dialog) {
  for (int i = 0; i < kRendererCount; ++i) {
    const RendererInfo &info = renderers_.RendererInfoFor(IndexOf(i));
    working_[static_cast<std::size_t>(i)] = {
        info.ExecutableDirectory(), info.IncludeDirectory(),
        info.ImagesDirectory(), info.ScenesDirectory(), info.ExecutableName()};
  }
  dialog.CheckRadioButton(kFirstRenderer, kFirstRenderer + kRendererCount - 1,
                          kFirstRenderer + shown_);
  Show(dialog);
  return true;
}

void DirectoriesDialog::Show(platform::Dialog &dialog) {
  const RendererDirectories &shown = working_[static_cast<std::size_t>(shown_)];
  for (std::size_t i = 0; i < std::size(kEdits); ++i) {
    const std::string &value = shown.*kFields[i];
    const int typed =
        kEdits[i] == kExecutableName ? kMaxTypedName : kMaxTypedDirectory;
    // The limit is for typing: a longer value from TAV.INI is shown whole,
    // so that OK does not cut a setting nobody touched.
    dialog.LimitText(kEdits[i],
                     std::max(typed, static_cast<int>(value.size())));
    dialog.SetItemText(kEdits[i], value);
  }
}

platform::LResult DirectoriesDialog::OnMessage(platform::Dialog &dialog,
                                               unsigned message,
                                               platform::WParam,
                                               platform::LParam) {
  if (message != platform::AppMessages().updateDirectories)
    return 0;
  RendererDirectories &shown = working_[static_cast<std::size_t>(shown_)];
  for (std::size_t i = 0; i < std::size(kEdits); ++i)
    shown.*kFields[i] = std::string(
        CutText(dialog.GetItemText(kEdits[i]), ProfileString::kMaxValueLength));
  return 1;
}

void DirectoriesDialog::Browse(platform::Dialog &dialog, int edit) {
  platform::FileDialogRequest request;
  request.owner = &dialog;
  std::string current = dialog.GetItemText(edit);
  if (current.size() > 1 && current.back() == '/')
    current.pop_back();
  // A directory that does not exist yet (a fresh data directory) starts the
  // chooser at its nearest existing parent, not in the working directory.
  std::filesystem::path start(current);
  std::error_code error;
  while (!start.empty() && !std::filesystem::is_directory(start, error) &&
         start.has_relative_path())
    start = start.parent_path();
  request.initialDirectory = start.string();
  const std::optional<std::string> chosen = platform::GetDirectoryName(request);
  if (!chosen)
    return;
  // File names are appended to the directories directly.
  const std::string directory = WithTrailingSlash(*chosen);
  dialog.LimitText(
      edit, std::max(kMaxTypedDirectory, static_cast<int>(directory.size())));
  dialog.SetItemText(edit, directory);
}

void DirectoriesDialog::Confirm(platform::Dialog &dialog) {
  platform::SendMessage(&dialog, platform::AppMessages().updateDirectories);
  for (int i = 0; i < kRendererCount; ++i) {
    const RendererDirectories &typed = working_[static_cast<std::size_t>(i)];
    RendererInfo &info = renderers_.RendererInfoFor(IndexOf(i));
    info.SetExecutableDirectory(typed.executableDirectory);
    info.SetIncludeDirectory(typed.includeDirectory);
    info.SetImagesDirectory(typed.imagesDirectory);
    info.SetScenesDirectory(typed.scenesDirectory);
    info.SetExecutableName(typed.executableName);
  }
  if (!renderers_.SaveAllRendererSettings())
    platform::MessageBox(&dialog, platform::LastProfileWrite().Message(),
                         "Error", platform::MbOk | platform::MbIconExclamation);
  dialog.EndDialog(1);
}

void DirectoriesDialog::OnCommand(platform::Dialog &dialog, int id,
                                  platform::Notification) {
  if (id >= kFirstRenderer && id < kFirstRenderer + kRendererCount) {
    if (id - kFirstRenderer == shown_)
      return;
    platform::SendMessage(&dialog, platform::AppMessages().updateDirectories);
    shown_ = id - kFirstRenderer;
    Show(dialog);
    return;
  }
  if (id >= kFirstBrowse && id <= kFirstBrowse + 3) {
    Browse(dialog, kExecutableDirectory + (id - kFirstBrowse));
    return;
  }
  if (platform::CancelOrHelp(dialog, id, "Directories"))
    return;
  switch (id) {
  case platform::kIdOk:
    Confirm(dialog);
    break;
  default:
    break;
  }
}

bool RunDirectoriesDialog(platform::WindowHandle owner,
                          RendererTable &renderers, RendererIndex shown) {
  DirectoriesDialog procedure(renderers, shown);
  return platform::DialogBox(owner, DirectoriesTemplate(), procedure) == 1;
}

} // namespace tav
