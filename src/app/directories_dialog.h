#pragma once

#include <array>
#include <string>

#include "document/renderer_index.h"
#include "platform/dialog.h"

namespace tav {

class RendererTable;

// One renderer's settings as the Directories dialog edits them.
struct RendererDirectories {
  std::string executableDirectory;
  std::string includeDirectory;
  std::string imagesDirectory;
  std::string scenesDirectory;
  std::string executableName;
  friend bool operator==(const RendererDirectories &,
                         const RendererDirectories &) = default;
};

// The "Directories" dialog (template "Directories"): radio buttons 100
// "&POV" .. 103 "&Rayce" choose the renderer whose directories and
// executable name the edits show (200 executable directory, 220 executable
// name, 201 include, 202 images, 203 scenes directory); the image viewer
// (210) is disabled. It opens on the given renderer and edits all four at
// once: choosing another renderer keeps what was typed for the one shown
// (the dialog sends itself "Update Directories" for that). OK copies the
// four into the renderer descriptions and writes them to TAV.INI; a failed
// write is reported with the file and the system's reason. Each directory
// has a "Browse..." button (300 + its edit's offset from 200) that chooses
// it with the system's directory chooser. Help opens "Directories".
const platform::DialogTemplate &DirectoriesTemplate();

class DirectoriesDialog : public platform::DialogProcedure {
public:
  static constexpr int kFirstRenderer = 100; // + RendererIndex
  static constexpr int kExecutableDirectory = 200;
  static constexpr int kIncludeDirectory = 201;
  static constexpr int kImagesDirectory = 202;
  static constexpr int kScenesDirectory = 203;
  static constexpr int kImageViewer = 210;
  static constexpr int kExecutableName = 220;
  static constexpr int kFirstBrowse = 300; // + directory edit - 200
  // What can be typed into the edits.
  static constexpr int kMaxTypedDirectory = 115;
  static constexpr int kMaxTypedName = 12;

  DirectoriesDialog(RendererTable &renderers, RendererIndex shown);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  platform::LResult OnMessage(platform::Dialog &dialog, unsigned message,
                              platform::WParam wParam,
                              platform::LParam lParam) override;

private:
  void Show(platform::Dialog &dialog);
  void Browse(platform::Dialog &dialog, int edit);
  void Confirm(platform::Dialog &dialog);

  RendererTable &renderers_;
  std::array<RendererDirectories, kRendererCount> working_;
  int shown_; // index of the renderer in the edits
};

// Command "Directories...": the dialog owned by the window, opened on the
// scene's renderer; true when OK stored.
bool RunDirectoriesDialog(platform::WindowHandle owner,
                          RendererTable &renderers, RendererIndex shown);

} // namespace tav
