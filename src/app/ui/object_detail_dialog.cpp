#include "app/ui/object_detail_dialog.h"

#include <algorithm>
#include <string>

#include "document/state.h"
#include "platform/dialog_common.h"
#include "scene/real_object.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using platform::ControlKind;

constexpr std::string_view kHelpKey = "Object static detail";

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ObjectStaticDetail";
  t.caption = "Object Static Detail Level";
  t.width = 184;
  t.height = 64;
  t.controls = DetailLevelControls::Controls(6, 6);
  const platform::ControlTemplate buttons[] = {
      {ControlKind::PushButton, platform::kIdOk, "Ok", 132, 6, 46, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 132, 24, 46, 14},
      {ControlKind::PushButton, platform::kIdHelp, "Help", 132, 42, 46, 14},
  };
  t.controls.insert(t.controls.end(), std::begin(buttons), std::end(buttons));
  return t;
}

} // namespace

const platform::DialogTemplate &ObjectDetailDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

ObjectDetailDialog::ObjectDetailDialog(State &state, REAL_OBJECT &object)
    : state_(state), object_(object), controls_(object.GetStaticDetail()) {}

bool ObjectDetailDialog::OnInitDialog(platform::Dialog &dialog) {
  controls_.Show(dialog);
  return false;
}

void ObjectDetailDialog::OnCommand(platform::Dialog &dialog, int id,
                                   platform::Notification) {
  if (controls_.OnCommand(id) || platform::CancelOrHelp(dialog, id, kHelpKey))
    return;
  switch (id) {
  case platform::kIdOk: {
    const DetailLevel chosen = controls_.Level();
    // Leaving Box: the full representation has not been projected yet.
    if (object_.GetStaticDetail().level == DetailLevel::kBox &&
        chosen.level != DetailLevel::kBox) {
      ViewportTable &views = Viewports();
      for (int slot = 0; slot < kViewportSlots; ++slot)
        if (Viewport *view = views.Get(slot))
          object_.Draw(*view, chosen);
    }
    object_.SetStaticDetail(chosen);
    state_.ObjectModified = true;
    dialog.EndDialog(1);
    break;
  }
  default:
    break;
  }
}

void ObjectDetailDialog::OnScroll(platform::Dialog &dialog, int id,
                                  platform::ScrollCode code, int position) {
  controls_.OnScroll(dialog, id, code, position);
}

bool RunObjectDetailDialog(platform::WindowHandle owner, State &state) {
  if (state.PropertiesObject == nullptr)
    return false;
  ObjectDetailDialog procedure(state, *state.PropertiesObject);
  return platform::DialogBox(owner, ObjectDetailDialogTemplate(), procedure) ==
         1;
}

} // namespace tav
