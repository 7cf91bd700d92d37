#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "representation/parametric_surface_block.h"

namespace tav {

class HAS_TEXTURE;
class State;

// "Wireframe Surface Representation" (template "Representation_Surface"):
// the display mode and parameter lists of a parametric object, on a working
// copy of its block. The lists of the mode on display are taken from their
// texts when the mode changes and at OK; a list that cannot be read or a
// subdivision step outside 2..127 keeps the dialog where it is. ">>" makes
// an evenly spaced list of 2..127 values. OK sets the three modification
// flags, switches the object's evaluated display off and gives it the block.
const platform::DialogTemplate &RepresentationDialogTemplate();

class RepresentationDialog : public platform::DialogProcedure {
public:
  static constexpr int kSquareMesh = 101;
  static constexpr int kIsoEdges = 102;
  static constexpr int kUValues = 110;
  static constexpr int kVValues = 111;
  static constexpr int kUCount = 120;
  static constexpr int kVCount = 121;
  static constexpr int kUMakeList = 130;
  static constexpr int kVMakeList = 131;
  static constexpr int kUSteps = 140;
  static constexpr int kVSteps = 141;
  static constexpr int kResetDefaults = 117;
  static constexpr int kMakeDefaults = 118;

  RepresentationDialog(State &state, HAS_TEXTURE &object);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  // Takes the texts on display into the lists of the shown mode when take
  // is set, then shows the lists of the new mode. False, after telling the
  // user, when a text was refused; the texts then stay.
  bool ShowMode(platform::Dialog &dialog, std::int16_t mode, bool take);
  bool TakeTexts(platform::Dialog &dialog);
  void MakeLinearList(platform::Dialog &dialog, bool u);
  void ShowCount(platform::Dialog &dialog, int listId, int countId);

  State &state_;
  HAS_TEXTURE &object_;
  ParametricSurfaceBlock working_;
  std::int16_t shownMode_ = ParametricSurfaceBlock::kIsoEdges;
};

// Runs the dialog on the object; true after OK.
bool RunRepresentationDialog(platform::WindowHandle owner, State &state,
                             HAS_TEXTURE &object);

// Whether the object has a block this dialog edits.
bool HasRepresentationBlock(HAS_TEXTURE &object);

} // namespace tav
