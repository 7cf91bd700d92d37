#include "app/ui/representation_dialog.h"

#include "document/property_numbers.h"
#include "document/state.h"
#include "geometry/uniform_parameters.h"
#include "platform/dialog_common.h"
#include "representation/value_list_text.h"
#include "scene/has_texture.h"

namespace tav {
namespace {

using platform::ControlKind;
using D = RepresentationDialog;

constexpr std::string_view kHelpKey = "B-rep";
constexpr unsigned kStepsLower = 1;
constexpr unsigned kStepsUpper = 128;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "Representation_Surface";
  t.caption = "Wireframe Surface Representation";
  t.width = 250;
  t.height = 132;
  t.controls = {
      {ControlKind::RadioButton, D::kSquareMesh, "Square mesh", 8, 6, 70, 10,
       platform::CsGroup},
      {ControlKind::RadioButton, D::kIsoEdges, "Isoparametric edges", 84, 6, 90,
       10},
      {ControlKind::Static, -1, "U-Values:", 8, 24, 40, 8},
      {ControlKind::Edit, D::kUValues, "", 50, 22, 120, 12},
      {ControlKind::Static, -1, "Nr.:", 176, 24, 16, 8},
      {ControlKind::Edit, D::kUCount, "", 194, 22, 22, 12},
      {ControlKind::PushButton, D::kUMakeList, ">>", 220, 22, 22, 12},
      {ControlKind::Static, -1, "V-Values:", 8, 42, 40, 8},
      {ControlKind::Edit, D::kVValues, "", 50, 40, 120, 12},
      {ControlKind::Static, -1, "Nr.:", 176, 42, 16, 8},
      {ControlKind::Edit, D::kVCount, "", 194, 40, 22, 12},
      {ControlKind::PushButton, D::kVMakeList, ">>", 220, 40, 22, 12},
      {ControlKind::Static, -1, "U Subdivision steps:", 8, 62, 80, 8},
      {ControlKind::Edit, D::kUSteps, "", 90, 60, 30, 12},
      {ControlKind::Static, -1, "V Subdivision steps:", 128, 62, 80, 8},
      {ControlKind::Edit, D::kVSteps, "", 210, 60, 30, 12},
      {ControlKind::PushButton, D::kResetDefaults, "[Reset to defaults]", 8, 82,
       110, 14, platform::CsDisabled},
      {ControlKind::PushButton, D::kMakeDefaults, "[Make these the defaults]",
       126, 82, 116, 14, platform::CsDisabled},
      {ControlKind::PushButton, platform::kIdOk, "Ok", 40, 110, 50, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 100, 110, 50,
       14},
      {ControlKind::PushButton, platform::kIdHelp, "Help", 160, 110, 50, 14},
  };
  return t;
}

// The step entry, or nothing after telling the user.
std::optional<unsigned> ReadSteps(platform::Dialog &dialog, int id,
                                  std::string_view message) {
  const std::optional<unsigned> steps =
      InOpenRange(dialog.GetItemUnsigned(id), kStepsLower, kStepsUpper);
  if (!steps)
    platform::RefuseEntry(dialog, id, message);
  return steps;
}

ParametricSurfaceInfo &ListsOf(ParametricSurfaceBlock &block,
                               std::int16_t mode) {
  if (mode == ParametricSurfaceBlock::kIsoEdges)
    return block.isoEdges;
  return block.squareMesh;
}

} // namespace

const platform::DialogTemplate &RepresentationDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool HasRepresentationBlock(HAS_TEXTURE &object) {
  InfoBlock *block = object.GetBlock();
  return block != nullptr && block->AsParametricSurfaceBlock() != nullptr;
}

RepresentationDialog::RepresentationDialog(State &state, HAS_TEXTURE &object)
    : state_(state), object_(object) {
  working_.isoEdges.uSteps = 10;
  working_.isoEdges.vSteps = 10;
  if (InfoBlock *block = object.GetBlock())
    if (const ParametricSurfaceBlock *own = block->AsParametricSurfaceBlock())
      working_ = *own;
}

bool RepresentationDialog::OnInitDialog(platform::Dialog &dialog) {
  if (!HasRepresentationBlock(object_)) {
    dialog.EndDialog(0);
    return true;
  }
  ShowMode(dialog, working_.representation, false);
  return true;
}

bool RepresentationDialog::TakeTexts(platform::Dialog &dialog) {
  if (shownMode_ == ParametricSurfaceBlock::kIsoEdges) {
    const auto u =
        ReadSteps(dialog, kUSteps,
                  "Invalid entry for U Subdivisions, must be between "
                  "1 and 128.\n\rThe new value is ignored.");
    if (!u)
      return false;
    working_.isoEdges.uSteps = static_cast<std::uint16_t>(*u);
    const auto v =
        ReadSteps(dialog, kVSteps,
                  "Invalid entry for V Subdivisions, must be between "
                  "1 and 128.\n\rThe new value is ignored.");
    if (!v)
      return false;
    working_.isoEdges.vSteps = static_cast<std::uint16_t>(*v);
  }
  ParametricSurfaceInfo &lists = ListsOf(working_, shownMode_);
  const auto u = ParseValueList(dialog.GetItemText(kUValues));
  if (!u) {
    platform::RefuseEntry(
        dialog, kUValues,
        "Invalid list of U values, please correct before continuing.");
    return false;
  }
  lists.uValues = *u;
  const auto v = ParseValueList(dialog.GetItemText(kVValues));
  if (!v) {
    platform::RefuseEntry(
        dialog, kVValues,
        "Invalid list of V values, please correct before continuing.");
    return false;
  }
  lists.vValues = *v;
  return true;
}

bool RepresentationDialog::ShowMode(platform::Dialog &dialog, std::int16_t mode,
                                    bool take) {
  if (take && !TakeTexts(dialog))
    return false;
  const bool iso = mode == ParametricSurfaceBlock::kIsoEdges;
  dialog.CheckRadioButton(kSquareMesh, kIsoEdges,
                          iso ? kIsoEdges : kSquareMesh);
  const ParametricSurfaceInfo &lists = ListsOf(working_, mode);
  dialog.SetItemText(kUValues, FormatValueList(lists.uValues));
  dialog.SetItemText(kVValues, FormatValueList(lists.vValues));
  // An empty list is no text that can be read: its count is shown apart.
  dialog.SetItemUnsigned(kUCount, lists.uCount());
  dialog.SetItemUnsigned(kVCount, lists.vCount());
  if (iso) {
    dialog.SetItemUnsigned(kUSteps, working_.isoEdges.uSteps);
    dialog.SetItemUnsigned(kVSteps, working_.isoEdges.vSteps);
  }
  dialog.EnableItem(kUSteps, iso);
  dialog.EnableItem(kVSteps, iso);
  shownMode_ = mode;
  return true;
}

void RepresentationDialog::ShowCount(platform::Dialog &dialog, int listId,
                                     int countId) {
  if (const auto values = ParseValueList(dialog.GetItemText(listId)))
    dialog.SetItemUnsigned(countId, static_cast<unsigned>(values->size()));
}

void RepresentationDialog::MakeLinearList(platform::Dialog &dialog, bool u) {
  const int countId = u ? kUCount : kVCount;
  const std::optional<unsigned> n =
      InOpenRange(dialog.GetItemUnsigned(countId), kStepsLower, kStepsUpper);
  if (!n) {
    platform::RefuseEntry(
        dialog, countId,
        "Linear list could not be created.\n\rNr. of values must lie "
        "between 1 and 128");
    return;
  }
  ParametricSurfaceInfo &lists = ListsOf(working_, working_.representation);
  std::vector<float> &list = u ? lists.uValues : lists.vValues;
  UniformParameters(list, *n);
  dialog.SetItemText(u ? kUValues : kVValues, FormatValueList(list));
}

void RepresentationDialog::OnCommand(platform::Dialog &dialog, int id,
                                     platform::Notification code) {
  if (platform::CancelOrHelp(dialog, id, kHelpKey))
    return;
  switch (id) {
  case kSquareMesh:
  case kIsoEdges:
    if (code == platform::Notification::Clicked) {
      working_.representation = id == kIsoEdges
                                    ? ParametricSurfaceBlock::kIsoEdges
                                    : ParametricSurfaceBlock::kSquareMesh;
      ShowMode(dialog, working_.representation, true);
    }
    break;
  case kUValues:
  case kVValues:
    if (code == platform::Notification::Changed)
      ShowCount(dialog, id, id == kUValues ? kUCount : kVCount);
    break;
  case kUMakeList:
  case kVMakeList:
    MakeLinearList(dialog, id == kUMakeList);
    break;
  case platform::kIdOk:
    if (!ShowMode(dialog, working_.representation, true))
      break;
    state_.ObjectModified = true;
    state_.ShapeModified = true;
    state_.RepresentationModified = true;
    object_.SetEvalFlag(0);
    object_.SetBlock(working_);
    dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

bool RunRepresentationDialog(platform::WindowHandle owner, State &state,
                             HAS_TEXTURE &object) {
  RepresentationDialog procedure(state, object);
  return platform::DialogBox(owner, RepresentationDialogTemplate(),
                             procedure) == 1;
}

} // namespace tav
