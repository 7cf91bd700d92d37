#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/texture_preview_pane.h"
#include "export/text_block_editor_session.h"
#include "platform/dialog.h"

namespace tav {

class RendererInfo;
class Scene;
class State;
class TextBlockLibraries;
class WorkSpace;

// The "Text-block editor" dialog (template "TextBlockEditor"): the libraries
// of the work space's current category in combo box 101, the blocks of the
// chosen library in combo box 102 and the chosen block's text in the
// multi-line edit 105. It opens on the block named by the state's
// TextBlockSelection, and OK puts the chosen block's name there. Rescan (110)
// rereads the include files. The buttons for changing libraries and blocks
// are disabled. Help opens the topic "Text-block editor". For POV-Ray's
// textures the dialog grows by a column that shows a picture of the chosen
// texture (TexturePreviewPane) when the windows offer one.
const platform::DialogTemplate &TextBlockEditorDialogTemplate();

class TextBlockEditorDialog : public platform::DialogProcedure {
public:
  static constexpr int kLibraries = 101;
  static constexpr int kBlocks = 102;
  static constexpr int kPreview = 103;
  static constexpr int kDelete = 104;
  static constexpr int kDefinition = 105;
  static constexpr int kMove = 106;
  static constexpr int kCopy = 107;
  static constexpr int kNew = 108;
  static constexpr int kRename = 109;
  static constexpr int kRescan = 110;
  static constexpr int kPreviewArea = 111;
  static constexpr int kPreviewLabel = 112;

  TextBlockEditorDialog(TextBlockLibraries &libraries,
                        const RendererInfo &renderer, State &state);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  platform::LResult OnMessage(platform::Dialog &dialog, unsigned message,
                              platform::WParam wParam,
                              platform::LParam lParam) override;
  void OnDestroy(platform::Dialog &dialog) override;

  // The name OK took; nothing after Cancel or OK without a block.
  const std::optional<std::string> &Chosen() const { return chosen_; }

private:
  void ShowLibraries(platform::Dialog &dialog);
  void ShowBlocks(platform::Dialog &dialog);
  void OnLibrariesChanged(platform::Dialog &dialog);
  void OnBlocksChanged(platform::Dialog &dialog);
  void MakePreview(platform::Dialog &dialog);
  void UpdatePreview();

  TextBlockLibraries &libraries_;
  const RendererInfo &renderer_;
  State &state_;
  std::optional<TextBlockEditorSession> session_;
  std::optional<std::string> chosen_;
  std::unique_ptr<TexturePreviewPane> preview_;
};

// Runs the dialog on the work space's current category and the renderer of
// the scene; the chosen name, or nothing.
std::optional<std::string>
RunTextBlockEditorDialog(platform::WindowHandle owner, WorkSpace &workSpace,
                         const Scene &scene, State &state);

} // namespace tav
