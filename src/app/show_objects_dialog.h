#pragma once

#include "platform/dialog.h"

namespace tav {

class Settings;

// Set by the Show Objects dialog: true after OK, false after Cancel. The
// main window clears it before the dialog and acts on it afterwards.
inline bool ShowObjectsChanged = false;

// "Show objects" (template "ShowObjects"): check boxes 2300 "&Solid
// objects", 2301 "S&urface objects", 2302 "&Wire objects", 2303 "&Cameras"
// and 2304 "&Lights" show the five show flags. OK stores them. Help opens
// "Show objects".
const platform::DialogTemplate &ShowObjectsTemplate();

class ShowObjectsDialog : public platform::DialogProcedure {
public:
  static constexpr int kSolids = 2300;
  static constexpr int kSurfaces = 2301;
  static constexpr int kWires = 2302;
  static constexpr int kCameras = 2303;
  static constexpr int kLights = 2304;

  explicit ShowObjectsDialog(Settings &settings) : settings_(settings) {}

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  Settings &settings_;
};

// Runs the dialog owned by the window; ShowObjectsChanged tells whether OK
// stored.
void RunShowObjectsDialog(platform::WindowHandle owner, Settings &settings);

} // namespace tav
