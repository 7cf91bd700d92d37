#pragma once

#include <memory>
#include <string>

#include "app/transform_entry.h"
#include "platform/dialog.h"

namespace tav {

class REAL_OBJECT;
class State;
class TypePage;
struct PropertiesDialogFlags;

// "Properties" (template "ObjectProperties2"): type, name, texture,
// comments and hidden state of one object, its transform as location,
// rotation, shear and scale, its detail level, its surface representation
// and, on a page inside the dialog, the fields of its kind. OK applies what
// the user changed; the comments, detail-level and representation dialogs
// apply their changes at their own OK. Opened from the hierarchy view the
// dialog shows only the general fields.
const platform::DialogTemplate &ObjectPropertiesDialogTemplate();

class ObjectPropertiesDialog : public platform::DialogProcedure {
public:
  static constexpr int kType = 2002;
  static constexpr int kName = 2001;
  static constexpr int kTexture = 3000;
  static constexpr int kRemove = 2500;
  static constexpr int kComments = 3010;
  static constexpr int kHidden = 2090;
  static constexpr int kFirstTransform = 2007; // 12 edits, TransformField
  static constexpr int kTypeSpecific = 2043;
  static constexpr int kBrep = 2044;
  static constexpr int kDetailLevel = 2045;
  static constexpr int kGeneral = 2070;
  static constexpr int kTransformFrame = 3020;
  static constexpr int kGeneralFrame = 3030;

  static constexpr std::size_t kMaxStoredName = 39;
  static constexpr std::size_t kMaxTexture = 39;

  ObjectPropertiesDialog(State &state, PropertiesDialogFlags &flags,
                         REAL_OBJECT &object);
  ~ObjectPropertiesDialog() override;

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  void OnDestroy(platform::Dialog &dialog) override;

  // The type-specific page while the dialog runs; null without one.
  platform::Dialog *Page() const { return pageWindow_.get(); }

private:
  void ShowGeneralOnly(platform::Dialog &dialog);
  void OpenPage(platform::Dialog &dialog);
  void ChooseTexture(platform::Dialog &dialog);
  void Ok(platform::Dialog &dialog);
  bool ApplyTransformAndPage(platform::Dialog &dialog);
  void ApplyGeneral(platform::Dialog &dialog);
  void ClosePage();

  State &state_;
  PropertiesDialogFlags &flags_;
  REAL_OBJECT &object_;
  TransformTexts shown_;
  std::string shownTexture_;
  std::unique_ptr<TypePage> page_;
  std::unique_ptr<platform::Dialog> pageWindow_;
};

// Runs the dialog on the State's PropertiesObject over owner.
void RunObjectPropertiesDialog(platform::WindowHandle owner);

// Makes RunObjectPropertiesDialog the dialog that OpenObjectProperties and
// its hierarchy form open.
void InstallObjectPropertiesDialog();

} // namespace tav
