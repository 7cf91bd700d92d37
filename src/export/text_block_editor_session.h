#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/renderer_info.h"
#include "document/text_block_libraries.h"
#include "platform/window.h"

namespace tav {

// The behaviour of the text-block editor without its windows: the dialog
// forwards its events here and shows what the session holds afterwards (the
// two lists, their selections and the definition text). Messages go to the
// dialog as owner.
class TextBlockEditorSession {
public:
  // Texts longer than this do not fit the name the caller reads back.
  static constexpr std::size_t kMaxSelectionLength = 40;

  TextBlockEditorSession(TextBlockLibraries &libraries,
                         const RendererInfo &renderer,
                         platform::WindowHandle dialog);

  // Fills the library list: the loaded libraries of the current category,
  // or else the matching include files, which are then scanned. Selects the
  // block of that name when one exists, else the first block of the first
  // library. The opening passes the caller's selection, a rescan the name
  // shown in the block list.
  void ScanLibraries(std::string_view rememberedName);

  // Selection changes of the two lists; nullopt when nothing is selected.
  // definitionText is what the definition field holds at that moment.
  void SelectLibrary(std::optional<std::size_t> index);
  void SelectBlock(std::optional<std::size_t> index,
                   std::string_view definitionText);

  // The user typed into the definition field.
  void DefinitionChanged();

  // Rereads the include files of the category and selects the named block
  // again when it still exists.
  void Rescan(std::string_view shownBlockName);

  // OK: stores the selected block's name into selection and returns true;
  // without a selected block reports it and leaves selection as it was.
  bool Accept(std::optional<std::size_t> selectedBlock, std::string &selection);

  const std::vector<std::string> &LibraryNames() const { return libraryNames_; }
  const std::vector<std::string> &BlockNames() const { return blockNames_; }
  std::optional<std::size_t> SelectedLibrary() const {
    return selectedLibrary_;
  }
  std::optional<std::size_t> SelectedBlock() const { return selectedBlock_; }
  const std::string &Definition() const { return definition_; }
  std::size_t LibraryCount() const { return libraryCount_; }

private:
  TextBlockLibraries &libraries_;
  const RendererInfo &renderer_;
  platform::WindowHandle dialog_;

  std::size_t libraryCount_ = 0;
  std::size_t currentLibrary_ = 0;
  std::size_t currentBlockIndex_ = 0;
  TextBlock *currentBlock_ = nullptr;
  bool edited_ = false;

  std::vector<std::string> libraryNames_;
  std::vector<std::string> blockNames_;
  std::optional<std::size_t> selectedLibrary_;
  std::optional<std::size_t> selectedBlock_;
  std::string definition_;
};

// The messages of the editor.
inline constexpr std::string_view kNonExistingLibraryMessage =
    "Accessing non-existing library, please contact author.";
inline constexpr std::string_view kEditingNotImplementedMessage =
    "Editing of this definition is not yet implemented,\n\rin the mean time: "
    "use Notepad and the Rescan button.";
inline constexpr std::string_view kNoTextBlockMessage =
    "No text block found or selected";

} // namespace tav
