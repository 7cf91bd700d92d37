#pragma once

#include "app/detail_level_controls.h"
#include "platform/dialog.h"

namespace tav {

class REAL_OBJECT;
class State;

// "Object Static Detail Level" (template "ObjectStaticDetail"): the detail
// controls on the StaticDetail of the State's PropertiesObject. OK: when the
// object leaves the level Box, it is projected again in the four views with
// its new level; then the level is stored and ObjectModified set.
const platform::DialogTemplate &ObjectDetailDialogTemplate();

class ObjectDetailDialog : public platform::DialogProcedure {
public:
  ObjectDetailDialog(State &state, REAL_OBJECT &object);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  void OnScroll(platform::Dialog &dialog, int id, platform::ScrollCode code,
                int position) override;

private:
  State &state_;
  REAL_OBJECT &object_;
  DetailLevelControls controls_;
};

// Runs the dialog on the State's PropertiesObject; true after OK.
bool RunObjectDetailDialog(platform::WindowHandle owner, State &state);

} // namespace tav
