#include "app/mode_palette.h"

#include <cstdint>

#include "app/prompt_strings.h"
#include "app/working_plane_views.h"
#include "document/program_records.h"
#include "document/state.h"
#include "manipulation/control_kind.h"
#include "platform/drawing_window.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDisabled;
using platform::CsGroup;

constexpr const char *kControlBoxCaptions[] = {
    "Translate",       "Scale",    "[Shear]",  "Rotate",
    "[Axis Position]", "[Radius]", "[Bounds]", "Control Points"};

// As narrow as the toolbox pages.
platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ControlBox";
  t.width = 60;
  t.height = 128;
  t.child = true;
  for (int box = kFirstControlBox; box <= kLastControlBox; ++box)
    t.controls.push_back({ControlKind::CheckBox, box, kControlBoxCaptions[box],
                          2, 2 + 9 * box, 56, 9, CsDisabled});
  const std::initializer_list<platform::ControlTemplate> rest = {
      {ControlKind::RadioButton, kWcsButton, "WCS", 2, 76, 27, 9,
       CsGroup | CsDisabled},
      {ControlKind::RadioButton, kLcsButton, "LCS", 31, 76, 27, 9},
      {ControlKind::Static, -1, "Working plane", 2, 87, 56, 8},
      {ControlKind::RadioButton, kFrontPlaneButton, "&F", 2, 96, 18, 10,
       CsGroup},
      {ControlKind::RadioButton, kRightPlaneButton, "&R", 21, 96, 18, 10},
      {ControlKind::RadioButton, kTopPlaneButton, "&T", 40, 96, 18, 10},
      {ControlKind::Static, -1, "View", 2, 107, 56, 8},
      {ControlKind::RadioButton, kPanButton, "&P", 2, 116, 18, 10, CsGroup},
      {ControlKind::RadioButton, kZoomButton, "&Z", 21, 116, 18, 10},
      {ControlKind::RadioButton, kRotateButton, "&V", 40, 116, 18, 10},
  };
  t.controls.insert(t.controls.end(), rest);
  return t;
}

// The button of each working plane axis (0 XY, 1 XZ, 2 ZY) and of each view
// sub-mode (0 rotate, 1 pan, 2 zoom).
constexpr int kPlaneButtons[] = {kFrontPlaneButton, kTopPlaneButton,
                                 kRightPlaneButton};
constexpr int kViewButtons[] = {kRotateButton, kPanButton, kZoomButton};

struct ViewModeChoice {
  int button;
  std::int16_t subMode;
  unsigned prompt;
};
constexpr ViewModeChoice kViewModes[] = {
    {kPanButton, State::kPanView, prompt::kPan},
    {kZoomButton, State::kZoomView, prompt::kZoom},
    {kRotateButton, State::kRotateView, prompt::kRotate},
};

platform::MessageTarget *MessageBar() {
  return platform::FindWindow("MessageBar");
}

void ChooseWorkingPlane(platform::Dialog &dialog, int button,
                        std::int16_t axis) {
  TheState().WorkingPlaneAxis = axis;
  dialog.CheckRadioButton(kFrontPlaneButton, kTopPlaneButton, button);
  RefreshWorkingPlaneViews();
  platform::PostMessage(MessageBar(),
                        platform::AppMessages().mbarUpdateWorkingPlane);
}

void ChooseViewMode(platform::Dialog &dialog, const ViewModeChoice &choice) {
  State &state = TheState();
  state.InteractionMode = State::kViewMode;
  state.ViewSubMode = choice.subMode;
  dialog.CheckRadioButton(kPanButton, kRotateButton, choice.button);
  const auto &messages = platform::AppMessages();
  platform::PostMessage(MessageBar(), messages.mbarSetString, choice.prompt);
  platform::PostMessage(MessageBar(), messages.mbarUpdateMode);
}

// The box's kinds as the selection offers them: the radius and bounds boxes
// need both of their kinds, the control-point box the first point.
std::uint32_t OfferedBits(int box) {
  return box == 7 ? ControlBit(kFirstControlPoint) : ControlBoxBits(box);
}

template <typename F> void ForEachView(F &&f) {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      f(*view);
}

} // namespace

const platform::DialogTemplate &ModePaletteTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

std::uint32_t ControlBoxBits(int box) {
  switch (box) {
  case 5:
    return kRadiusControlBits;
  case 6:
    return kBoundsControlBits;
  case 7:
    return kControlPointBits;
  default:
    return box >= 0 && box <= 4 ? ControlBit(box) : 0;
  }
}

ControlBoxState ControlBoxStateFor(int box, const SELECTION *selection) {
  if (selection == nullptr || box == kAxisPositionControl)
    return {};
  const std::uint32_t offered = OfferedBits(box);
  if (offered == 0 || (selection->GetAvailableControls() & offered) != offered)
    return {};
  return {true, (selection->GetShownControls() & offered) == offered};
}

bool ModePalette::OnInitDialog(platform::Dialog &dialog) {
  const State &state = TheState();
  for (int box = kFirstControlBox; box <= kLastControlBox; ++box)
    dialog.EnableItem(box, false);
  dialog.CheckRadioButton(kWcsButton, kLcsButton, kLcsButton);
  const auto axis = static_cast<std::size_t>(state.WorkingPlaneAxis);
  dialog.CheckRadioButton(kFrontPlaneButton, kTopPlaneButton,
                          axis < 3 ? kPlaneButtons[axis] : kFrontPlaneButton);
  const auto subMode = static_cast<std::size_t>(state.ViewSubMode);
  dialog.CheckRadioButton(kPanButton, kRotateButton,
                          subMode < 3 ? kViewButtons[subMode] : kPanButton);
  dialog.SetFocus(kPanButton);
  return false;
}

void ModePalette::OnCommand(platform::Dialog &dialog, int id,
                            platform::Notification code) {
  if (code != platform::Notification::Clicked)
    return;
  switch (id) {
  case kFrontPlaneButton:
    ChooseWorkingPlane(dialog, id, 0);
    return;
  case kRightPlaneButton:
    ChooseWorkingPlane(dialog, id, 2);
    return;
  case kTopPlaneButton:
    ChooseWorkingPlane(dialog, id, 1);
    return;
  default:
    break;
  }
  for (const ViewModeChoice &choice : kViewModes)
    if (choice.button == id) {
      ChooseViewMode(dialog, choice);
      return;
    }
  if (id >= kFirstControlBox && id <= kLastControlBox)
    SwitchControls(dialog);
}

platform::LResult ModePalette::OnMessage(platform::Dialog &dialog,
                                         unsigned message, platform::WParam,
                                         platform::LParam) {
  if (message != platform::AppMessages().selectionChanged)
    return 0;
  ShowControlBoxes(dialog);
  return 1;
}

std::optional<platform::StockBrush>
ModePalette::OnControlBrush(platform::Dialog &,
                            std::optional<platform::ControlKind> kind) {
  return kind ? std::nullopt : std::optional(platform::StockBrush::LightGray);
}

void ModePalette::ShowControlBoxes(platform::Dialog &dialog) {
  const SELECTION *selection = TheState().Selection();
  for (int box = kFirstControlBox; box <= kLastControlBox; ++box) {
    const ControlBoxState shown = ControlBoxStateFor(box, selection);
    dialog.EnableItem(box, shown.enabled);
    dialog.CheckButton(box, shown.checked);
  }
}

// A click on a control box: the selection shows the kinds of the checked
// boxes; the manipulators of kinds switched off are wiped, those switched on
// drawn.
void ModePalette::SwitchControls(platform::Dialog &dialog) {
  ObjectSelection *selection = TheState().Selection();
  if (selection == nullptr)
    return;
  std::uint32_t wanted = 0;
  for (int box = kFirstControlBox; box <= kLastControlBox; ++box)
    if (dialog.IsButtonChecked(box))
      wanted |= ControlBoxBits(box);
  const std::uint32_t old = selection->GetShownControls();
  ForEachView([&](Viewport &view) {
    DrawObjectMarks(view, *selection, DrawMode::Erase, 1, old & ~wanted);
  });
  selection->SetShownControls(wanted);
  selection->RefreshControls(0);
  ForEachView([&](Viewport &view) {
    DrawObjectMarks(view, *selection, DrawMode::Draw, 1, wanted & ~old);
  });
  // The wipe cut into every line under the manipulators (the objects' own,
  // other handles, the grid): the views are painted anew from the scene.
  if ((old & ~wanted) != 0)
    ForEachView([](Viewport &view) {
      if (view.hwnd)
        view.hwnd->Invalidate();
    });
}

} // namespace tav
