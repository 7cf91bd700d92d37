#include "app/ui/object_properties_dialog.h"

#include "app/text_block_editor.h"
#include "app/ui/comments_dialog.h"
#include "app/ui/object_detail_dialog.h"
#include "app/ui/representation_dialog.h"
#include "app/ui/type_page.h"
#include "document/program_records.h"
#include "document/state.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "scene/has_texture.h"
#include "scene/object_cast.h"
#include "scene/spot_light.h"
#include "views/object_properties.h"
#include "views/scene_views.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using D = ObjectPropertiesDialog;

constexpr std::string_view kHelpKey = "Object properties";
constexpr std::string_view kNoTexture = "No Texture";
constexpr int kNameLimit = 40;
constexpr int kTransformLimit = 10;
// The labels of the transform rows, so that they move with their edits.
constexpr int kFirstTransformLabel = 2019;
constexpr int kLastMoved = D::kBrep;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ObjectProperties2";
  t.caption = "Properties";
  t.width = 247;
  t.height = 225;
  auto &c = t.controls;
  c = {
      {ControlKind::GroupBox, D::kGeneral, "General", 4, 2, 239, 124},
      {ControlKind::Static, -1, "Type:", 10, 14, 30, 8},
      {ControlKind::Static, D::kType, "", 44, 14, 190, 8},
      {ControlKind::Static, -1, "Name:", 10, 28, 30, 8},
      {ControlKind::Edit, D::kName, "", 44, 26, 120, 12},
      {ControlKind::CheckBox, D::kHidden, "Hidden", 172, 27, 60, 10},
      {ControlKind::Static, -1, "Texture:", 10, 45, 30, 8},
      {ControlKind::PushButton, D::kTexture, std::string(kNoTexture), 44, 42,
       120, 14, platform::CsDisabled},
      {ControlKind::PushButton, D::kRemove, "Remove", 166, 42, 34, 14,
       platform::CsDisabled},
      {ControlKind::PushButton, D::kComments, "comments", 202, 42, 36, 14},
  };
  // The rows in the order shown, each with the id of its first edit and
  // the names of its three edits.
  struct Row {
    const char *label;
    int firstEdit;
    const char *axes[3];
  };
  const Row rows[] = {
      {"Location:", D::kFirstTransform + kLocationX, {"X", "Y", "Z"}},
      {"Rotation:", D::kFirstTransform + kRotationX, {"X", "Y", "Z"}},
      {"Shear:", D::kFirstTransform + kShearXY, {"xy", "xz", "yz"}},
      {"Scale:", D::kFirstTransform + kScaleX, {"X", "Y", "Z"}},
  };
  int label = kFirstTransformLabel;
  int y = 62;
  for (const Row &row : rows) {
    c.push_back({ControlKind::Static, label++, row.label, 10, y + 2, 36, 8});
    for (int k = 0; k < 3; ++k) {
      c.push_back({ControlKind::Static, label++, row.axes[k], 50 + 62 * k,
                   y + 2, 10, 8, platform::CsRight});
      c.push_back(
          {ControlKind::Edit, row.firstEdit + k, "", 62 + 62 * k, y, 46, 12});
    }
    y += 16;
  }
  const ControlTemplate rest[] = {
      {ControlKind::GroupBox, D::kTypeSpecific, "Type specific", 4, 128, 239,
       60},
      {ControlKind::PushButton, D::kBrep, "B-rep", 8, 191, 50, 14,
       platform::CsDisabled},
      {ControlKind::PushButton, D::kDetailLevel, "Detail level", 62, 191, 60,
       14},
      {ControlKind::PushButton, platform::kIdOk, "Ok", 60, 208, 50, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 116, 208, 50,
       14},
      {ControlKind::PushButton, platform::kIdHelp, "Help", 172, 208, 50, 14},
      // Their heights are what the dialog loses without the transform.
      {ControlKind::Static, D::kTransformFrame, "", 0, 0, 4, 144,
       platform::CsHidden},
      {ControlKind::Static, D::kGeneralFrame, "", 0, 0, 4, 64,
       platform::CsHidden},
  };
  c.insert(c.end(), std::begin(rest), std::end(rest));
  return t;
}

platform::Rect Moved(platform::Rect r, int dy) {
  r.top += dy;
  r.bottom += dy;
  return r;
}

} // namespace

const platform::DialogTemplate &ObjectPropertiesDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

ObjectPropertiesDialog::ObjectPropertiesDialog(State &state,
                                               PropertiesDialogFlags &flags,
                                               REAL_OBJECT &object)
    : state_(state), flags_(flags), object_(object) {}

ObjectPropertiesDialog::~ObjectPropertiesDialog() { ClosePage(); }

bool ObjectPropertiesDialog::OnInitDialog(platform::Dialog &dialog) {
  for (int i = 0; i < kTransformFieldCount; ++i)
    dialog.LimitText(kFirstTransform + i, kTransformLimit);
  dialog.LimitText(kName, kNameLimit);
  dialog.SetItemText(kType, object_.ClassName());
  dialog.SetItemText(kName, object_.GetName());
  if (HAS_TEXTURE *textured = object_.AsHasTexture()) {
    const std::string_view texture = textured->GetTexture().Name();
    dialog.EnableItem(kTexture, true);
    dialog.SetItemText(kTexture, texture);
    shownTexture_ = dialog.GetItemText(kTexture);
    dialog.EnableItem(kRemove, !texture.empty());
    dialog.EnableItem(kBrep, HasRepresentationBlock(*textured));
  }
  dialog.CheckButton(kHidden, object_.IsHidden());
  state_.ObjectModified = false;
  state_.ShapeModified = false;
  state_.RepresentationModified = false;
  if (flags_.OpenedFromHierarchy) {
    ShowGeneralOnly(dialog);
    return true;
  }
  shown_ = ShownTransform(object_.GetLcs());
  for (int i = 0; i < kTransformFieldCount; ++i)
    dialog.SetItemText(kFirstTransform + i, shown_[i]);
  OpenPage(dialog);
  return true;
}

void ObjectPropertiesDialog::ShowGeneralOnly(platform::Dialog &dialog) {
  const int cut = dialog.ItemRect(kTransformFrame).Height();
  for (int id = kFirstTransform; id <= kLastMoved; ++id) {
    if (!dialog.HasItem(id))
      continue;
    dialog.MoveItem(id, Moved(dialog.ItemRect(id), cut));
    dialog.ShowItem(id, false);
  }
  dialog.ShowItem(kDetailLevel, false);
  for (int id : {platform::kIdOk, platform::kIdCancel, platform::kIdHelp})
    dialog.MoveItem(id, Moved(dialog.ItemRect(id), -cut));
  platform::Rect general = dialog.ItemRect(kGeneral);
  general.bottom -= dialog.ItemRect(kGeneralFrame).Height();
  dialog.MoveItem(kGeneral, general);
  const platform::Rect client = dialog.ClientRect();
  dialog.SetClientSize(client.Width(), client.Height() - cut);
}

void ObjectPropertiesDialog::OpenPage(platform::Dialog &dialog) {
  TypePageWindow page = MakeTypePage(ChooseTypePage(object_), state_, object_);
  if (!page.procedure)
    return;
  page_ = std::move(page.procedure);
  pageWindow_ = platform::CreateDialog(&dialog, *page.dialogTemplate, *page_);
  if (!pageWindow_) {
    page_.reset();
    return;
  }
  // Inside the "Type specific" box, below its caption.
  const platform::Rect box = dialog.ItemRect(kTypeSpecific);
  pageWindow_->MoveDialog(box.left + 2, box.top + 17);
  pageWindow_->SetClientSize(box.Width() - 4, box.Height() - 19);
}

void ObjectPropertiesDialog::ClosePage() {
  pageWindow_.reset();
  page_.reset();
}

void ObjectPropertiesDialog::ChooseTexture(platform::Dialog &dialog) {
  const std::string shown = dialog.GetItemText(kTexture).substr(0, kMaxTexture);
  const std::string chosen =
      app::RunTextBlockEditor(TextBlockCategory::Textures, shown);
  const std::string caption = chosen.empty() ? shown : chosen;
  dialog.EnableItem(kRemove, !caption.empty());
  dialog.SetItemText(kTexture, caption);
}

void ObjectPropertiesDialog::OnCommand(platform::Dialog &dialog, int id,
                                       platform::Notification code) {
  if (code != platform::Notification::Clicked)
    return;
  switch (id) {
  case kTexture:
    ChooseTexture(dialog);
    break;
  case kRemove:
    dialog.SetItemText(kTexture, "");
    // The focus would otherwise be left on a disabled button.
    dialog.SetFocus(kTexture);
    dialog.EnableItem(kRemove, false);
    break;
  case kComments:
    if (RunCommentsDialog(&dialog, object_))
      flags_.TreeModified = true;
    break;
  case kDetailLevel:
    RunObjectDetailDialog(&dialog, state_);
    break;
  case kBrep:
    if (HAS_TEXTURE *textured = object_.AsHasTexture())
      RunRepresentationDialog(&dialog, state_, *textured);
    break;
  case platform::kIdOk:
    Ok(dialog);
    break;
  case platform::kIdCancel:
    ClosePage();
    dialog.EndDialog(0);
    break;
  case platform::kIdHelp:
    platform::ShowHelp(platform::kHelpFile, kHelpKey);
    break;
  default:
    break;
  }
}

bool ObjectPropertiesDialog::ApplyTransformAndPage(platform::Dialog &dialog) {
  TransformTexts entered;
  for (int i = 0; i < kTransformFieldCount; ++i)
    entered[i] = dialog.GetItemText(kFirstTransform + i);
  if (const std::optional<int> refused = RefusedScaleField(shown_, entered)) {
    platform::MessageBox(&dialog,
                         "Invalid entry in scale field.\n\rAbsolute value "
                         "must be greater that 0.001",
                         "Error", platform::MbOk | platform::MbIconExclamation);
    dialog.SetFocus(kFirstTransform + *refused);
    return false;
  }
  // The page checks its entries before it stores any, so that a refusal
  // leaves everything as it was.
  if (pageWindow_ &&
      platform::SendMessage(pageWindow_.get(),
                            platform::AppMessages().updateSpecificProperties) ==
          TypePage::kRefused)
    return false;
  if (ApplyTransformEntry(object_, shown_, entered))
    state_.ObjectModified = true;
  return true;
}

void ObjectPropertiesDialog::ApplyGeneral(platform::Dialog &dialog) {
  if (HAS_TEXTURE *textured = object_.AsHasTexture()) {
    const std::string caption = dialog.GetItemText(kTexture);
    // An untouched caption keeps the name exactly as it is.
    if (caption != shownTexture_) {
      const std::string stored = caption.substr(0, kMaxTexture);
      if (stored != textured->GetTexture().Name())
        flags_.TreeModified = true;
      textured->SetTexture(stored);
    }
  }
  const std::string name = dialog.GetItemText(kName).substr(0, kMaxStoredName);
  if (name != object_.GetName()) {
    flags_.TreeModified = true;
    object_.SetName(name);
    if (object_.AsCamera())
      TheSceneViews().CamerasChanged();
    else if (IsObjectOf<SpotLight>(object_))
      TheSceneViews().SpotlightsChanged();
  }
  const bool hidden = dialog.IsButtonChecked(kHidden);
  if (hidden != object_.IsHidden()) {
    flags_.TreeModified = true;
    if (!hidden) {
      object_.SetHidden(false);
      if (object_.IsShownWithAncestors())
        TheSceneViews().DrawObject(object_);
    } else {
      if (object_.IsShownWithAncestors())
        TheSceneViews().EraseObject(object_);
      object_.SetHidden(true);
    }
  }
}

void ObjectPropertiesDialog::Ok(platform::Dialog &dialog) {
  if (!flags_.OpenedFromHierarchy && !ApplyTransformAndPage(dialog))
    return;
  ApplyGeneral(dialog);
  ClosePage();
  dialog.EndDialog(1);
}

void ObjectPropertiesDialog::OnDestroy(platform::Dialog &) { ClosePage(); }

void RunObjectPropertiesDialog(platform::WindowHandle owner) {
  State &state = TheState();
  if (state.PropertiesObject == nullptr)
    return;
  ObjectPropertiesDialog procedure(state, ThePropertiesDialogFlags(),
                                   *state.PropertiesObject);
  platform::DialogBox(owner, ObjectPropertiesDialogTemplate(), procedure);
}

void InstallObjectPropertiesDialog() {
  SetPropertiesDialogRunner(RunObjectPropertiesDialog);
}

} // namespace tav
