// The switches of the program's state: Uniform Scale, Snap and Grid, the
// background colour, the working plane and the view mode (both chosen on
// the mode palette) and the symbolic matrix inversion.

#include <string>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/mode_palette.h"
#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"
#include "geometry/symbolic_inversion.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "platform/window_class.h"

namespace tav {

using platform::MbOk;

std::span<const CommandRow> MainCommands::ToggleRows() {
  using C = MainCommands &;
  static constexpr CommandRow kRows[] = {
      {kCmdUniformScale, "&Uniform Scale", kRowChecked, Keys(PlainKey('u')),
       [](C c) { c.ToggleSwitch(kCmdUniformScale); }},
      {kCmdSnap, "&Snap", 0, Keys(PlainKey('s')),
       [](C c) { c.ToggleSwitch(kCmdSnap); }},
      {kCmdGrid, "&Grid", kRowChecked, Keys(PlainKey('g')),
       [](C c) { c.ToggleSwitch(kCmdGrid); }},
      {kCmdBackgroundWhite, "&White", 0, kNoKeys,
       [](C c) { c.SetBackground(false); }},
      {kCmdBackgroundBlack, "&Black", 0, kNoKeys,
       [](C c) { c.SetBackground(true); }},
      {kCmdPlaneTop, "Top (XZ)", 0, Keys(PlainKey('t')),
       [](C c) { c.PressPaletteButton(kTopPlaneButton); }},
      {kCmdPlaneFront, "Front (XY)", 0, Keys(PlainKey('f')),
       [](C c) { c.PressPaletteButton(kFrontPlaneButton); }},
      {kCmdPlaneRight, "Right (ZY)", 0, Keys(PlainKey('r')),
       [](C c) { c.PressPaletteButton(kRightPlaneButton); }},
      {kCmdViewPan, "", 0, Keys(PlainKey('p')),
       [](C c) { c.PressPaletteButton(kPanButton); }},
      {kCmdViewZoom, "", 0, Keys(PlainKey('z')),
       [](C c) { c.PressPaletteButton(kZoomButton); }},
      {kCmdViewRotate, "", 0, Keys(PlainKey('v')),
       [](C c) { c.PressPaletteButton(kRotateButton); }},
      {kCmdSymbolicInversion, "", 0, Keys(AltKey('i')),
       RunMember<&MainCommands::SwitchSymbolicInversion>},
  };
  static_assert(RowsAreComplete(kRows));
  return kRows;
}

void MainCommands::ToggleSwitch(int command) {
  State &state = TheState();
  bool &flag = command == kCmdSnap   ? state.SnapOn
               : command == kCmdGrid ? state.GridOn
                                     : state.UniformScaleOn;
  flag = !flag;
  host_.Menu().CheckItem(command, flag);
  if (command == kCmdGrid)
    host_.RepaintViewingArea();
  PostToMessageBar(platform::AppMessages().mbarUpdateFlags);
}

void MainCommands::SetBackground(bool black) {
  const platform::StockBrush brush =
      black ? platform::StockBrush::Black : platform::StockBrush::White;
  Settings &settings = *TheSettings();
  settings.Background = brush;
  settings.PublishDisplaySettings();
  platform::SetClassBackground("Viewport", brush);
  host_.RepaintViewingArea();
}

void MainCommands::SwitchSymbolicInversion() {
  const bool on = !SymbolicMatrixInversion();
  SetSymbolicMatrixInversion(on);
  platform::MessageBox(host_.Window(),
                       std::string("Symbolic matrix inversion is now ") +
                           (on ? "On" : "Off"),
                       platform::kAppTitle, MbOk);
}

} // namespace tav
