#include "app/ui/object_detail_dialog.h"

#include <algorithm>
#include <string>

#include "app/state.h"
#include "platform/help.h"
#include "scene/real_object.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::ScrollCode;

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

std::vector<platform::ControlTemplate> DetailLevelControls::Controls(int x,
                                                                     int y) {
  return {
      {ControlKind::GroupBox, -1, "Detail level", x, y, 120, 52},
      {ControlKind::RadioButton, kFull, "&Full", x + 6, y + 10, 34, 10,
       platform::CsGroup},
      {ControlKind::RadioButton, kSkip, "&Skip", x + 44, y + 10, 34, 10},
      {ControlKind::RadioButton, kBox, "&Box", x + 82, y + 10, 34, 10},
      {ControlKind::ScrollBar, kStepBar, "", x + 6, y + 28, 86, 10},
      {ControlKind::Static, kStepText, "", x + 98, y + 29, 16, 8},
  };
}

void DetailLevelControls::Show(platform::Dialog &dialog) {
  const int button = level_.level == DetailLevel::kSkip  ? kSkip
                     : level_.level == DetailLevel::kBox ? kBox
                                                         : kFull;
  dialog.CheckRadioButton(kFull, kBox, button);
  dialog.SetFocus(button);
  dialog.SetScrollRange(kStepBar, kMinStep, kMaxStep);
  ShowStep(dialog);
}

bool DetailLevelControls::OnCommand(int id) {
  switch (id) {
  case kFull:
    level_.level = DetailLevel::kFull;
    return true;
  case kSkip:
    level_.level = DetailLevel::kSkip;
    return true;
  case kBox:
    level_.level = DetailLevel::kBox;
    return true;
  default:
    return false;
  }
}

bool DetailLevelControls::OnScroll(platform::Dialog &dialog, int id,
                                   ScrollCode code, int position) {
  if (id != kStepBar)
    return false;
  int step = level_.step;
  switch (code) {
  case ScrollCode::LineUp:
  case ScrollCode::PageUp:
    step = std::max(kMinStep, step - 1);
    break;
  case ScrollCode::LineDown:
  case ScrollCode::PageDown:
    step = std::min(kMaxStep, step + 1);
    break;
  case ScrollCode::ThumbPosition:
  case ScrollCode::ThumbTrack:
    step = position;
    break;
  case ScrollCode::Top:
    step = kMinStep;
    break;
  case ScrollCode::Bottom:
    step = kMaxStep;
    break;
  }
  level_.step = static_cast<std::int16_t>(step);
  ShowStep(dialog);
  return true;
}

void DetailLevelControls::ShowStep(platform::Dialog &dialog) {
  dialog.SetScrollPosition(kStepBar, level_.step);
  dialog.SetItemText(kStepText, std::to_string(level_.step));
}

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
  if (controls_.OnCommand(id))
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
  case platform::kIdCancel:
    dialog.EndDialog(0);
    break;
  case platform::kIdHelp:
    platform::ShowHelp(platform::kHelpFile, kHelpKey);
    break;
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
