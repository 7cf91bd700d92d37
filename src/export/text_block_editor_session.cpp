#include "export/text_block_editor_session.h"

#include "platform/message_box.h"

namespace tav {

TextBlockEditorSession::TextBlockEditorSession(TextBlockLibraries &libraries,
                                               const RendererInfo &renderer,
                                               platform::WindowHandle dialog)
    : libraries_(libraries), renderer_(renderer), dialog_(dialog) {}

void TextBlockEditorSession::ScanLibraries(std::string_view rememberedName) {
  const std::string remembered(rememberedName);
  const TextBlockCategory category = libraries_.CurrentCategory();
  libraryNames_.clear();
  blockNames_.clear();
  selectedLibrary_.reset();
  selectedBlock_.reset();
  definition_.clear();
  if (libraries_.LibrariesLoaded(category)) {
    libraryCount_ = libraries_.LibraryCount(category);
    for (std::size_t i = 0; i < libraryCount_; ++i)
      libraryNames_.push_back(libraries_.FindLibrary(i).Name());
  } else {
    libraryNames_ = libraries_.LibraryFileNames(renderer_);
    libraryCount_ = libraryNames_.size();
    if (libraryCount_ != 0)
      libraries_.ScanLibraries(libraryNames_, renderer_);
  }
  if (libraryCount_ == 0)
    return;

  std::size_t libraryIndex = 0;
  std::size_t blockIndex = 0;
  if (!remembered.empty())
    libraries_.FindTextBlock(remembered, libraryIndex, blockIndex);
  SelectLibrary(libraryIndex);
  if (blockIndex < blockNames_.size())
    SelectBlock(blockIndex, definition_);
}

void TextBlockEditorSession::SelectLibrary(std::optional<std::size_t> index) {
  if (!index || *index >= libraryCount_) {
    platform::MessageBox(dialog_, kNonExistingLibraryMessage, "Error",
                         platform::MbOk | platform::MbIconStop);
    return;
  }
  selectedLibrary_ = index;
  currentLibrary_ = *index;
  blockNames_.clear();
  selectedBlock_.reset();
  const TextBlockLibrary &library = libraries_.FindLibrary(currentLibrary_);
  if (library.BlockCount() == 0) {
    definition_.clear();
    currentBlock_ = nullptr;
    return;
  }
  for (std::size_t i = 0; i < library.BlockCount(); ++i)
    blockNames_.push_back(library.Block(i).Name());
  currentBlockIndex_ = 0;
  currentBlock_ = &library.Block(0);
  definition_ = currentBlock_->Text();
  selectedBlock_ = 0;
}

void TextBlockEditorSession::SelectBlock(std::optional<std::size_t> index,
                                         std::string_view definitionText) {
  // Typed text lives in memory only, until the libraries are released.
  if (edited_ && currentBlock_)
    currentBlock_->SetText(definitionText);
  edited_ = false;
  currentBlock_ = nullptr;
  if (!index || *index >= blockNames_.size()) {
    selectedBlock_.reset();
    return;
  }
  selectedBlock_ = index;
  currentBlockIndex_ = *index;
  currentBlock_ = &libraries_.FindLibrary(currentLibrary_).Block(*index);
  definition_ = currentBlock_->Text();
}

void TextBlockEditorSession::DefinitionChanged() {
  platform::MessageBox(dialog_, kEditingNotImplementedMessage, "Sorry",
                       platform::MbOk | platform::MbIconInformation);
  edited_ = true;
}

void TextBlockEditorSession::Rescan(std::string_view shownBlockName) {
  const std::string remembered(shownBlockName);
  // The blocks go with the libraries; nothing may point at them any more.
  currentBlock_ = nullptr;
  edited_ = false;
  libraries_.ReleaseCategoryLibraries();
  ScanLibraries(remembered);
}

bool TextBlockEditorSession::Accept(std::optional<std::size_t> selectedBlock,
                                    std::string &selection) {
  if (selectedBlock && *selectedBlock < blockNames_.size() &&
      currentLibrary_ < libraryCount_) {
    currentBlockIndex_ = *selectedBlock;
    selection = blockNames_[*selectedBlock].substr(0, kMaxSelectionLength);
    return true;
  }
  platform::MessageBox(dialog_, kNoTextBlockMessage, platform::kAppTitle,
                       platform::MbOk);
  return false;
}

} // namespace tav
