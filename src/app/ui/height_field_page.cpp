// "SxHeightField": the image file and smoothing of a height field.

#include "app/ui/type_page.h"
#include "platform/file_dialog.h"
#include "scene/height_field.h"
#include "scene/object_cast.h"

namespace tav {
namespace {

using platform::ControlKind;
using namespace height_field_page;

// The edit takes as much as the height field keeps, so that a path chosen
// with "Find" is never cut short.
constexpr int kFileLimit = static_cast<int>(HeightField::kMaxImageFileLength);

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t = PageTemplate(TypePageKind::HeightField);
  t.controls = {
      {ControlKind::Static, -1, "File:", 6, 6, 20, 8},
      {ControlKind::Edit, kFile, "", 28, 4, 160, 12},
      {ControlKind::PushButton, kFind, "Find", 192, 3, 38, 14},
      {ControlKind::CheckBox, kSmooth, "Smooth", 28, 22, 60, 10},
  };
  return t;
}

class HeightFieldPage : public TypePage {
public:
  HeightFieldPage(State &state, HeightField &field)
      : TypePage(state, field), field_(field) {}

  bool OnInitDialog(platform::Dialog &dialog) override {
    dialog.LimitText(kFile, kFileLimit);
    Show(dialog, kFile, field_.ImageFile());
    dialog.CheckButton(kSmooth, field_.IsSmooth());
    return true;
  }

  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification) override {
    if (id != kFind)
      return;
    platform::FileDialogRequest request;
    request.owner = &dialog;
    request.filters = {{"Targa Files (*.TGA)", "*.tga"}};
    request.defaultExtension = "tga";
    request.flags = platform::OfnFileMustExist | platform::OfnPathMustExist |
                    platform::OfnHideReadOnly;
    if (const auto chosen = platform::GetOpenFileName(request))
      dialog.SetItemText(kFile, chosen->path);
  }

protected:
  void Store(platform::Dialog &dialog) override {
    field_.SetSmooth(dialog.IsButtonChecked(kSmooth));
    if (Edited(dialog, kFile))
      field_.SetImageFile(dialog.GetItemText(kFile));
  }

private:
  HeightField &field_;
};

} // namespace

TypePageWindow MakeHeightFieldPage(State &state, REAL_OBJECT &object) {
  static const platform::DialogTemplate t = BuildTemplate();
  HeightField *field = ObjectAs<HeightField>(object);
  if (field == nullptr)
    return {};
  return {&t, std::make_unique<HeightFieldPage>(state, *field)};
}

} // namespace tav
