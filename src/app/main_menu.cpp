#include "app/main_menu.h"

namespace tav {
namespace {

using platform::Accelerator;
using platform::MenuItem;
using platform::MenuTemplate;
using platform::MfChecked;
using platform::MfGrayed;
using platform::MfPopup;
using platform::MfRight;

MenuTemplate BuildMainMenu() {
  return {"TAVmenu",
          {
              {"&File",
               0,
               MfPopup,
               {
                   {"&New", kCmdNew},
                   {"&Open...", kCmdOpen},
                   {"&Save", kCmdSave},
                   {"Save &as...", kCmdSaveAs},
                   {"&Import...", kCmdImport},
                   {"&Export...", kCmdExport},
                   {"Di&rectories...", kCmdDirectories},
                   {"E&xit", kCmdExit},
               }},
              {"&Edit",
               0,
               MfPopup,
               {
                   {"&Undo", kCmdUndo, MfGrayed},
                   {"&Redo", kCmdRedo, MfGrayed},
                   {"Cu&t", kCmdCut, MfGrayed},
                   {"&Copy", kCmdCopy, MfGrayed},
                   {"&Paste", kCmdPaste, MfGrayed},
                   {"&Delete", kCmdDelete},
                   {"[&Find...]", kCmdFind, MfGrayed},
                   {"[&Replace...]", kCmdReplace, MfGrayed},
               }},
              {"&Select",
               0,
               MfPopup,
               {
                   {"Par&ent", kCmdSelectParent},
                   {"&Object", kCmdSelectObject},
                   {"[Con&trol Point]", kCmdSelectControlPoint, MfGrayed},
                   {"[&Filter]", kCmdSelectFilter, MfGrayed},
                   {"[&Compound]", kCmdCompound, MfGrayed},
                   {"&Separate", kCmdSeparate, MfChecked},
                   {"C&rossing", kCmdCrossing, MfChecked},
                   // The window fence works, so its item is offered.
                   {"[&Window]", kCmdWindowFence},
                   {"&None", kCmdSelectNone},
                   {"[&Invert Selection]", kCmdInvertSelection, MfGrayed},
               }},
              {"S&cene",
               0,
               MfPopup,
               {
                   {"Renderer &Mode...", kCmdRendererMode},
                   {"&Include Files", kCmdIncludeFiles},
                   {"&Render...", kCmdRender},
               }},
              {"Se&ttings",
               0,
               MfPopup,
               {
                   {"&Background Color",
                    0,
                    MfPopup,
                    {
                        {"&White", kCmdBackgroundWhite},
                        {"&Black", kCmdBackgroundBlack},
                    }},
                   {"&Grid and Snap size...", kCmdGridSnapSize},
                   {"&Object Dragging detail...", kCmdDragDetail},
                   {"&Viewport Change detail...", kCmdViewChangeDetail},
                   {"S&how Objects...", kCmdShowObjects},
                   {"&Manipulators...", kCmdManipulators},
                   {"[Ge&neral...]", kCmdGeneralSettings, MfGrayed},
                   {"[&Save Settings !]", kCmdSaveSettings, MfGrayed},
               }},
              {"T&ools",
               0,
               MfPopup,
               {
                   {"Show Hi&erarchy...", kCmdShowHierarchy},
                   {"&Uniform Scale", kCmdUniformScale, MfChecked},
                   {"&Snap", kCmdSnap},
                   {"[&Angle Snap]", kCmdAngleSnap, MfGrayed},
                   {"&Grid", kCmdGrid, MfChecked},
                   {"[Ort&ho]", kCmdOrtho, MfGrayed},
                   {"&Working Plane",
                    0,
                    MfPopup,
                    {
                        {"Top (XZ)", kCmdPlaneTop},
                        {"Front (XY)", kCmdPlaneFront},
                        {"Right (ZY)", kCmdPlaneRight},
                    }},
                   {"Set &Center", kCmdSetCenter},
                   {"&Reset LCS", kCmdResetLcs},
                   {"&Mirror", kCmdMirror},
               }},
              {"&Help",
               0,
               MfPopup | MfRight,
               {
                   {"&Index", kCmdHelpIndex},
                   {"A&ccelerators", kCmdHelpAccelerators},
                   {"&Using help", kCmdUsingHelp},
                   {"&About...", kCmdAbout},
               }},
          }};
}

bool HasCommand(const std::vector<MenuItem> &items, int command) {
  for (const MenuItem &item : items) {
    if (item.IsPopup() ? HasCommand(item.items, command)
                       : item.command == command)
      return true;
  }
  return false;
}

// Plain letters act without a modifier.
constexpr Accelerator kAccelerators[] = {
    {'o', platform::ModNone, kCmdSelectObject},
    {'e', platform::ModNone, kCmdSelectParent},
    {'n', platform::ModNone, kCmdSelectNone},
    {'s', platform::ModNone, kCmdSnap},
    {'g', platform::ModNone, kCmdGrid},
    {'u', platform::ModNone, kCmdUniformScale},
    {'r', platform::ModNone, kCmdPlaneRight},
    {'t', platform::ModNone, kCmdPlaneTop},
    {'f', platform::ModNone, kCmdPlaneFront},
    {'p', platform::ModNone, kCmdViewPan},
    {'z', platform::ModNone, kCmdViewZoom},
    {'v', platform::ModNone, kCmdViewRotate},
    {platform::KeyDelete, platform::ModNone, kCmdDelete},
    {'i', platform::ModAlt, kCmdSymbolicInversion},
    {'x', platform::ModControl, kCmdCut},
    {'c', platform::ModControl, kCmdCopy},
    {'v', platform::ModControl, kCmdPaste},
    {platform::KeyBackspace, platform::ModAlt, kCmdUndo},
    {'z', platform::ModControl, kCmdUndo},
    {'y', platform::ModControl, kCmdRedo},
    {'z', platform::ModControl | platform::ModShift, kCmdRedo},
    {platform::KeyF1, platform::ModNone, kCmdHelpIndex},
};

platform::Menu *mainMenu = nullptr;

// A name shown in a menu item keeps its ampersands.
std::string ItemText(std::string_view command, std::string_view change) {
  std::string text(command);
  if (change.empty())
    return text;
  text += ' ';
  for (char c : change) {
    if (c == '&')
      text += '&';
    text += c;
  }
  return text;
}

} // namespace

std::string UndoItemText(std::string_view change) {
  return ItemText("&Undo", change);
}

std::string RedoItemText(std::string_view change) {
  return ItemText("&Redo", change);
}

const MenuTemplate &MainMenuTemplate() {
  static const MenuTemplate menu = BuildMainMenu();
  return menu;
}

bool MainMenuHasCommand(int command) {
  return HasCommand(MainMenuTemplate().items, command);
}

std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

platform::Menu *TheMainMenu() { return mainMenu; }

void SetMainMenu(platform::Menu *menu) { mainMenu = menu; }

bool CrossingFenceChosen() {
  return mainMenu == nullptr || mainMenu->IsItemChecked(kCmdCrossing);
}

} // namespace tav
