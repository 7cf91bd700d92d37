#include "app/text_block_editor_dialog.h"

#include <filesystem>

#include "app/edit_string_dialog.h"
#include "document/scene.h"
#include "document/state.h"
#include "document/work_space.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;
using platform::CsDisabled;
using platform::CsHidden;
using Editor = TextBlockEditorDialog;

// The dialog's width with the preview column.
constexpr int kWidthWithPreview = 352;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "TextBlockEditor";
  t.caption = "Text-block editor";
  t.width = 280;
  t.height = 192;
  t.controls = {
      {ControlKind::Static, -1, "&Libraries", 6, 4, 100, 8},
      {ControlKind::ComboBox, Editor::kLibraries, "", 6, 14, 100, 76,
       platform::CsSorted},
      {ControlKind::Static, -1, "Library &Text-blocks", 112, 4, 100, 8},
      {ControlKind::ComboBox, Editor::kBlocks, "", 112, 14, 100, 76},
      {ControlKind::Static, -1, "&Definition", 6, 94, 206, 8},
      {ControlKind::Edit, Editor::kDefinition, "", 6, 104, 206, 82,
       platform::CsMultiLine},
      {ControlKind::PushButton, platform::kIdOk, "OK", 220, 14, 54, 14,
       CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 220, 30, 54, 14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 220, 46, 54, 14},
      {ControlKind::PushButton, Editor::kRescan, "&Rescan", 220, 68, 54, 14},
      {ControlKind::PushButton, Editor::kNew, "[New]", 220, 92, 54, 14,
       CsDisabled},
      {ControlKind::PushButton, Editor::kRename, "[Rename]", 220, 108, 54, 14,
       CsDisabled},
      {ControlKind::PushButton, Editor::kCopy, "[Copy]", 220, 124, 54, 14,
       CsDisabled},
      {ControlKind::PushButton, Editor::kMove, "[Move]", 220, 140, 54, 14,
       CsDisabled},
      {ControlKind::PushButton, Editor::kDelete, "[Delete]", 220, 156, 54, 14,
       CsDisabled},
      {ControlKind::PushButton, Editor::kPreview, "[Preview]", 220, 172, 54, 14,
       CsDisabled},
      {ControlKind::Static, Editor::kPreviewLabel, "Preview", 282, 4, 64, 8,
       CsHidden},
      {ControlKind::Static, Editor::kPreviewArea, "", 282, 14, 64, 64,
       CsHidden},
  };
  return t;
}

std::optional<std::size_t> Selection(int row) {
  if (row < 0)
    return std::nullopt;
  return static_cast<std::size_t>(row);
}

} // namespace

const platform::DialogTemplate &TextBlockEditorDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

TextBlockEditorDialog::TextBlockEditorDialog(TextBlockLibraries &libraries,
                                             const RendererInfo &renderer,
                                             State &state)
    : libraries_(libraries), renderer_(renderer), state_(state) {}

bool TextBlockEditorDialog::OnInitDialog(platform::Dialog &dialog) {
  session_.emplace(libraries_, renderer_, &dialog);
  MakePreview(dialog);
  platform::SendMessage(&dialog, platform::AppMessages().scanLibraries, 0);
  return true;
}

platform::LResult TextBlockEditorDialog::OnMessage(platform::Dialog &dialog,
                                                   unsigned message,
                                                   platform::WParam wParam,
                                                   platform::LParam) {
  if (message != platform::AppMessages().scanLibraries || !session_)
    return 0;
  // A rescan selects again the block whose name the block list shows.
  if (wParam != 0)
    session_->Rescan(dialog.GetItemText(kBlocks));
  else
    session_->ScanLibraries(state_.TextBlockSelection);
  ShowLibraries(dialog);
  ShowBlocks(dialog);
  UpdatePreview();
  return 1;
}

void TextBlockEditorDialog::OnCommand(platform::Dialog &dialog, int id,
                                      platform::Notification code) {
  if (!session_ || platform::CancelOrHelp(dialog, id, "Text-block editor"))
    return;
  switch (id) {
  case kLibraries:
    if (code == platform::Notification::SelectionChanged)
      OnLibrariesChanged(dialog);
    break;
  case kBlocks:
    if (code == platform::Notification::SelectionChanged)
      OnBlocksChanged(dialog);
    break;
  case kDefinition:
    if (code == platform::Notification::Changed)
      session_->DefinitionChanged();
    break;
  case kRescan:
    platform::SendMessage(&dialog, platform::AppMessages().scanLibraries, 1);
    break;
  case kNew:
  case kRename:
  case kCopy:
    state_.EditStringText = "test";
    RunEditStringDialog(&dialog, state_);
    break;
  case platform::kIdOk: {
    std::string selection = state_.TextBlockSelection;
    if (session_->Accept(Selection(dialog.CurrentSelection(kBlocks)),
                         selection)) {
      state_.TextBlockSelection = selection;
      chosen_ = std::move(selection);
    }
    dialog.EndDialog(chosen_ ? 1 : 0);
    break;
  }
  default:
    break;
  }
}

// The session reports to the dialog, which is going; the preview lives in
// it.
void TextBlockEditorDialog::OnDestroy(platform::Dialog &) {
  preview_.reset();
  session_.reset();
}

void TextBlockEditorDialog::MakePreview(platform::Dialog &dialog) {
  if (libraries_.CurrentCategory() != TextBlockCategory::Textures ||
      renderer_.Index() != RendererIndex::POV)
    return;
  preview_ = MakeTexturePreviewPane(dialog, kPreviewArea, renderer_);
  if (!preview_)
    return;
  dialog.ShowItem(kPreviewLabel, true);
  dialog.ShowItem(kPreviewArea, true);
  const platform::Rect size = dialog.DialogUnitsToPixels(
      {0, 0, kWidthWithPreview, TextBlockEditorDialogTemplate().height});
  dialog.SetClientSize(size.right, size.bottom);
}

void TextBlockEditorDialog::UpdatePreview() {
  if (!preview_)
    return;
  const auto library = session_->SelectedLibrary();
  const auto block = session_->SelectedBlock();
  const auto &libraries = session_->LibraryNames();
  const auto &blocks = session_->BlockNames();
  if (!library || !block || *library >= libraries.size() ||
      *block >= blocks.size()) {
    preview_->Clear();
    return;
  }
  preview_->Show(std::filesystem::path(renderer_.IncludeDirectory()) /
                     libraries[*library],
                 blocks[*block], session_->Definition());
}

// The library list is sorted; each line keeps the index of its library.
void TextBlockEditorDialog::ShowLibraries(platform::Dialog &dialog) {
  dialog.ResetContent(kLibraries);
  const auto &names = session_->LibraryNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = dialog.AddString(kLibraries, names[i]);
    dialog.SetItemData(kLibraries, row, static_cast<std::intptr_t>(i));
  }
  int selected = -1;
  if (const auto library = session_->SelectedLibrary())
    for (int row = 0; row < dialog.ItemCount(kLibraries); ++row)
      if (dialog.ItemData(kLibraries, row) ==
          static_cast<std::intptr_t>(*library))
        selected = row;
  dialog.SetCurrentSelection(kLibraries, selected);
}

void TextBlockEditorDialog::ShowBlocks(platform::Dialog &dialog) {
  dialog.ResetContent(kBlocks);
  for (const std::string &name : session_->BlockNames())
    dialog.AddString(kBlocks, name);
  const auto block = session_->SelectedBlock();
  dialog.SetCurrentSelection(kBlocks, block ? static_cast<int>(*block) : -1);
  dialog.SetItemText(kDefinition, session_->Definition());
}

void TextBlockEditorDialog::OnLibrariesChanged(platform::Dialog &dialog) {
  const int row = dialog.CurrentSelection(kLibraries);
  std::optional<std::size_t> library;
  if (row >= 0)
    library = static_cast<std::size_t>(dialog.ItemData(kLibraries, row));
  session_->SelectLibrary(library);
  if (library)
    ShowBlocks(dialog);
  UpdatePreview();
}

void TextBlockEditorDialog::OnBlocksChanged(platform::Dialog &dialog) {
  session_->SelectBlock(Selection(dialog.CurrentSelection(kBlocks)),
                        dialog.GetItemText(kDefinition));
  if (session_->SelectedBlock())
    dialog.SetItemText(kDefinition, session_->Definition());
  UpdatePreview();
}

std::optional<std::string>
RunTextBlockEditorDialog(platform::WindowHandle owner, WorkSpace &workSpace,
                         const Scene &scene, State &state) {
  TextBlockEditorDialog procedure(
      workSpace.Libraries(), workSpace.RendererInfoFor(scene.Renderer), state);
  platform::DialogBox(owner, TextBlockEditorDialogTemplate(), procedure);
  return procedure.Chosen();
}

} // namespace tav
