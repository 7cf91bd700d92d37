/*
 * Edits the scene's render quality through a working copy, so that the scene changes only on OK.
 * OnInitDialog fills the copy from the render settings and sets the controls from its bit masks,
 * OnCommand keeps the masks in step with each click, and the OK branch adds the two edit texts and
 * hands everything to ApplyQualityDialog. Each option is one bit, numbered by the distance of its
 * control id from the first id of its group. The control order in the template, the id constants
 * and the bit positions therefore have to change together.
 */
#include "render/render_quality_dialog.h"

#include <algorithm>

#include "document/scene.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsGroup;
using Quality = RenderQualityDialog;

// The controls of each option group; a group's count in the settings (read
// from the scene file) never reaches past them.
constexpr int kShadingControls = 5;
// Has to match the number of buttons in the template and the last id given to CheckRadioButton,
// kFirstMethod + 3.
constexpr int kMethodControls = 4;
constexpr int kAntiAliasControls = 5;
constexpr int kDepthControls = 5;

// The ids within a group run without gaps, because the handlers turn id minus first id into a bit
// number. CsGroup on the first radio button of a group separates its buttons from those of the
// group before. Labels and frames have the id -1, as nothing addresses them.
platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "SceneQuality";
  t.caption = "Render Quality Settings";
  t.width = 268;
  t.height = 172;
  t.controls = {
      {ControlKind::GroupBox, -1, "&Render", 6, 4, 84, 78},
      {ControlKind::RadioButton, Quality::kFirstMethod, "Raytracing", 12, 16,
       72, 10, CsGroup},
      {ControlKind::RadioButton, Quality::kFirstMethod + 1, "Z-buffer", 12, 28,
       72, 10},
      {ControlKind::RadioButton, Quality::kFirstMethod + 2, "Wireframe", 12, 40,
       72, 10},
      {ControlKind::RadioButton, Quality::kFirstMethod + 3, "Raw triangles", 12,
       52, 72, 10},
      {ControlKind::Static, -1, "Note: Polyray only", 12, 66, 72, 10},
      {ControlKind::GroupBox, -1, "Shading &Quality", 96, 4, 96, 90},
      {ControlKind::CheckBox, Quality::kFirstShading, "Shadow check", 102, 16,
       84, 10},
      {ControlKind::CheckBox, Quality::kFirstShading + 1, "Reflection", 102, 28,
       84, 10},
      {ControlKind::CheckBox, Quality::kFirstShading + 2, "Refraction", 102, 40,
       84, 10},
      {ControlKind::CheckBox, Quality::kFirstShading + 3, "Two sided surface",
       102, 52, 84, 10},
      {ControlKind::CheckBox, Quality::kFirstShading + 4, "UV Check", 102, 64,
       84, 10},
      {ControlKind::Static, -1, "Note: Polyray only", 102, 78, 84, 10},
      {ControlKind::GroupBox, -1, "&BPP", 6, 86, 84, 80},
      {ControlKind::RadioButton, Quality::kFirstDepth, "32", 12, 98, 72, 10,
       CsGroup},
      {ControlKind::RadioButton, Quality::kFirstDepth + 1, "24", 12, 110, 72,
       10},
      {ControlKind::RadioButton, Quality::kFirstDepth + 2, "16", 12, 122, 72,
       10},
      {ControlKind::RadioButton, Quality::kFirstDepth + 3, "15", 12, 134, 72,
       10},
      {ControlKind::RadioButton, Quality::kFirstDepth + 4, "8", 12, 146, 72,
       10},
      {ControlKind::GroupBox, -1, "&Anti-aliasing", 96, 98, 166, 68},
      {ControlKind::RadioButton, Quality::kFirstAntiAlias, "Adaptive", 102, 110,
       60, 10, CsGroup},
      {ControlKind::RadioButton, Quality::kFirstAntiAlias + 1, "Jitter", 102,
       121, 60, 10},
      {ControlKind::RadioButton, Quality::kFirstAntiAlias + 2, "Filter", 102,
       132, 60, 10},
      {ControlKind::RadioButton, Quality::kFirstAntiAlias + 3, "None", 102, 143,
       60, 10},
      {ControlKind::RadioButton, Quality::kFirstAntiAlias + 4, "Quick", 102,
       154, 60, 10},
      {ControlKind::Static, -1, "&Threshold", 168, 112, 88, 8},
      {ControlKind::Edit, Quality::kThreshold, "", 168, 122, 88, 12},
      {ControlKind::Static, -1, "&Max.Samples", 168, 138, 88, 8},
      {ControlKind::Edit, Quality::kSamples, "", 168, 148, 88, 12},
  };
  platform::AddOkCancelHelp(t.controls, 208, 8, 54);
  return t;
}

// Clamps a stored count to the controls that exist: a count of 9 for 5 controls gives 5, a count
// of 3 gives 3 and leaves the last two controls untouched. Without it the loops would address ids
// outside their group.
int Handled(std::uint8_t count, int controls) {
  return std::min<int>(count, controls);
}

// Option 0 is the lowest bit, so the fourth button of a group, i = 3, stands for the mask 8. The
// shift works in unsigned int, hence the cast back to the width of the masks.
std::uint16_t Bit(int i) { return static_cast<std::uint16_t>(1u << i); }

} // namespace

// The template is built on the first call and kept, so the reference stays valid for later
// dialogs.
const platform::DialogTemplate &RenderQualityDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

RenderQualityDialog::RenderQualityDialog(Scene &scene) : scene_(scene) {}

// Only reads the scene; the masks and texts shown come from working_.
bool RenderQualityDialog::OnInitDialog(platform::Dialog &dialog) {
  const RenderSettings &settings = scene_.RenderSettings;
  working_ = OpenQualityDialog(settings);
  const bool polyray = QualityGroupsEnabled(scene_);

  // For a renderer other than Polyray the buttons are disabled and none is checked, while working_
  // keeps the stored mask. If a mask holds several bits, the button of the highest one ends up
  // checked, since each CheckRadioButton call moves the mark within the group.
  const int methods = Handled(settings.RenderMethodCount, kMethodControls);
  for (int i = 0; i < methods; ++i) {
    const int id = kFirstMethod + i;
    if (!polyray)
      dialog.EnableItem(id, false);
    else if (working_.renderMethod & Bit(i))
      dialog.CheckRadioButton(kFirstMethod, kFirstMethod + 3, id);
  }
  // These are independent check boxes, so each one is set or cleared by its own bit: a mask of 5
  // checks the first and the third.
  const int shadings = Handled(settings.ShadingOptionCount, kShadingControls);
  for (int i = 0; i < shadings; ++i) {
    const int id = kFirstShading + i;
    if (!polyray)
      dialog.EnableItem(id, false);
    else
      dialog.CheckButton(id, (working_.shadingOptions & Bit(i)) != 0);
  }
  // No test for Polyray here, as this group stays usable with every renderer.
  const int antiAliases = Handled(settings.AntiAliasCount, kAntiAliasControls);
  for (int i = 0; i < antiAliases; ++i)
    if (working_.antiAlias & Bit(i))
      dialog.CheckRadioButton(kFirstAntiAlias, kFirstAntiAlias + 4,
                              kFirstAntiAlias + i);
  // Handled like the render methods: one bit chooses the button, and the group is disabled without
  // Polyray.
  const int depths = Handled(settings.BitsPerPixelCount, kDepthControls);
  for (int i = 0; i < depths; ++i) {
    const int id = kFirstDepth + i;
    if (!polyray)
      dialog.EnableItem(id, false);
    else if (working_.bitsPerPixel & Bit(i))
      dialog.CheckRadioButton(kFirstDepth, kFirstDepth + 4, id);
  }
  dialog.SetItemText(kSamples, working_.samples);
  dialog.SetItemText(kThreshold, working_.threshold);
  return true;
}

void RenderQualityDialog::OnCommand(platform::Dialog &dialog, int id,
                                    platform::Notification code) {
  // The id ranges below count only for clicks; other notifications go on to the common handling.
  const bool clicked = code == platform::Notification::Clicked;
  if (clicked && id >= kFirstShading && id < kFirstShading + kShadingControls) {
    // The check box has its new state by now, so the bit follows the box rather than being
    // toggled. For id 102 the bit is 4, and clearing it keeps the other bits.
    const std::uint16_t bit = Bit(id - kFirstShading);
    if (dialog.IsButtonChecked(id))
      working_.shadingOptions |= bit;
    else
      working_.shadingOptions &= static_cast<std::uint16_t>(~bit);
    return;
  }
  if (clicked && id >= kFirstMethod && id < kFirstMethod + kMethodControls) {
    // Assigns instead of adding the bit, so after a click exactly one method is set, whatever the
    // stored mask held.
    working_.renderMethod = Bit(id - kFirstMethod);
    return;
  }
  if (clicked && id >= kFirstAntiAlias &&
      id < kFirstAntiAlias + kAntiAliasControls) {
    working_.antiAlias = Bit(id - kFirstAntiAlias);
    return;
  }
  if (clicked && id >= kFirstDepth && id < kFirstDepth + kDepthControls) {
    working_.bitsPerPixel = Bit(id - kFirstDepth);
    return;
  }
  // Runs after the option groups and before OK; a true result means that the id has been dealt
  // with. Cancel leaves the scene as it was, since only working_ has changed.
  if (platform::CancelOrHelp(dialog, id, "Render quality"))
    return;
  switch (id) {
  case platform::kIdOk:
    // The edit texts are fetched only here, so typing needs no handling of its own. The dialog
    // closes with 1 only when ApplyQualityDialog returns true; otherwise it stays open with the
    // entries in place.
    working_.samples = dialog.GetItemText(kSamples);
    working_.threshold = dialog.GetItemText(kThreshold);
    if (ApplyQualityDialog(&dialog, scene_.RenderSettings, working_))
      dialog.EndDialog(1);
    break;
  default:
    break;
  }
}

// The procedure holds the working copy and lives just for this call, so each run starts anew from
// the scene's settings.
int RunRenderQualityDialog(platform::WindowHandle owner, Scene &scene) {
  RenderQualityDialog procedure(scene);
  return platform::DialogBox(owner, RenderQualityDialogTemplate(), procedure);
}

} // namespace tav
