#include "app/mode_palette_actions.h"

#include "app/program_records.h"
#include "app/prompt_strings.h"
#include "app/scene_views.h"
#include "app/state.h"
#include "platform/registered_messages.h"

namespace tav {
namespace {

void SetViewMode(std::int16_t subMode, unsigned promptNumber,
                 platform::MessageTarget *messageBar) {
  State &state = TheState();
  state.InteractionMode = State::kViewMode;
  state.ViewSubMode = subMode;
  const auto &messages = platform::AppMessages();
  platform::PostMessage(messageBar, messages.mbarSetString, promptNumber);
  platform::PostMessage(messageBar, messages.mbarUpdateMode);
}

void SetWorkingPlane(std::int16_t axis, platform::MessageTarget *messageBar) {
  TheState().WorkingPlaneAxis = axis;
  TheSceneViews().WorkingPlaneChanged();
  platform::PostMessage(messageBar,
                        platform::AppMessages().mbarUpdateWorkingPlane);
}

} // namespace

bool PressModePaletteButton(int button, platform::MessageTarget *messageBar) {
  switch (button) {
  case kPanButton:
    SetViewMode(State::kPanView, prompt::kPan, messageBar);
    return true;
  case kZoomButton:
    SetViewMode(State::kZoomView, prompt::kZoom, messageBar);
    return true;
  case kRotateButton:
    SetViewMode(State::kRotateView, prompt::kRotate, messageBar);
    return true;
  case kFrontPlaneButton:
    SetWorkingPlane(0, messageBar);
    return true;
  case kRightPlaneButton:
    SetWorkingPlane(2, messageBar);
    return true;
  case kTopPlaneButton:
    SetWorkingPlane(1, messageBar);
    return true;
  default:
    return false;
  }
}

} // namespace tav
