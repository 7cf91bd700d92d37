#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/renderer_info.h"
#include "document/text_block_category.h"
#include "document/text_block_library.h"

namespace tav {

// The text-block libraries loaded per category, and the category the editor
// and the look-ups work on. A category's libraries live from its first scan
// until they are released.
class TextBlockLibraries {
public:
  TextBlockCategory CurrentCategory() const { return currentCategory_; }
  void SetCurrentCategory(TextBlockCategory category) {
    currentCategory_ = category;
  }

  bool LibrariesLoaded(TextBlockCategory category) const;
  std::size_t LibraryCount(TextBlockCategory category) const;

  // The include directory of the renderer followed by the file pattern of
  // the current category: "*." and the extension, several patterns joined
  // by ';'.
  std::string LibraryPattern(const RendererInfo &renderer) const;

  // The names of the normal files in the renderer's include directory that
  // match the current category, sorted as the library list shows them.
  // Empty when the directory is missing or unreadable.
  std::vector<std::string> LibraryFileNames(const RendererInfo &renderer) const;

  // Builds the current category's libraries, one per file name in order,
  // each read from the renderer's include directory. A file that cannot be
  // opened gives a library without blocks.
  void ScanLibraries(std::span<const std::string> fileNames,
                     const RendererInfo &renderer);

  void ReleaseCategoryLibraries();
  void ReleaseAllLibraries();

  // The current category's library at the index, or ErrorLib() when the
  // category is not loaded or the index is too large.
  TextBlockLibrary &FindLibrary(std::size_t index);

  // The first block named exactly so, searching the libraries and their
  // blocks in order. Without one both indices are 0 and the result false.
  bool FindTextBlock(std::string_view name, std::size_t &libraryIndex,
                     std::size_t &blockIndex) const;

private:
  struct CategoryLibraries {
    bool loaded = false;
    std::vector<TextBlockLibrary> libraries;
  };

  CategoryLibraries &Current() {
    return categories_[static_cast<std::size_t>(currentCategory_)];
  }
  const CategoryLibraries &Current() const {
    return categories_[static_cast<std::size_t>(currentCategory_)];
  }
  static void Release(CategoryLibraries &category);

  TextBlockCategory currentCategory_ = TextBlockCategory::Textures;
  std::array<CategoryLibraries, kTextBlockCategoryCount> categories_;
};

} // namespace tav
