#include "document/text_block_libraries.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "document/category_extensions.h"
#include "document/private_temporary_file.h"
#include "platform/safe_read.h"

namespace tav {
namespace {

// Case-blind order first, as a sorted list box shows names; exact order
// breaks ties so that the result does not depend on the listing.
bool ListOrder(const std::string &a, const std::string &b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  return less || (!greater && a < b);
}

} // namespace

bool TextBlockLibraries::LibrariesLoaded(TextBlockCategory category) const {
  return categories_[static_cast<std::size_t>(category)].loaded;
}

std::size_t TextBlockLibraries::LibraryCount(TextBlockCategory category) const {
  return categories_[static_cast<std::size_t>(category)].libraries.size();
}

std::string
TextBlockLibraries::LibraryPattern(const RendererInfo &renderer) const {
  std::string pattern = renderer.IncludeDirectory();
  bool first = true;
  for (std::string_view extension :
       CategoryExtensions(currentCategory_, renderer.Index())) {
    if (!first)
      pattern += ';';
    first = false;
    pattern += "*.";
    pattern += extension;
  }
  return pattern;
}

std::vector<std::string>
TextBlockLibraries::LibraryFileNames(const RendererInfo &renderer) const {
  namespace fs = std::filesystem;
  const auto extensions =
      CategoryExtensions(currentCategory_, renderer.Index());
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(renderer.IncludeDirectory(), error);
  if (error)
    return names;
  for (const fs::directory_entry &entry : entries) {
    if (!entry.is_regular_file(error))
      continue;
    std::string name = entry.path().filename().string();
    if (HasCategoryExtension(name, extensions))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), ListOrder);
  return names;
}

void TextBlockLibraries::ScanLibraries(std::span<const std::string> fileNames,
                                       const RendererInfo &renderer) {
  CategoryLibraries &category = Current();
  category.libraries = std::vector<TextBlockLibrary>(fileNames.size());
  // One private file serves the whole scan and goes with it.
  const PrivateTemporaryFile temporary;
  for (std::size_t i = 0; i < fileNames.size(); ++i) {
    TextBlockLibrary &library = category.libraries[i];
    renderer.InitLibrary(library, currentCategory_, fileNames[i]);
    // A file that cannot be read, or is refused, gives no blocks.
    const platform::SafeReadResult source = platform::SafeRead(
        renderer.IncludeDirectory() + fileNames[i], kIncludeFileReadRules);
    library.Parse(source ? source.Text() : std::string_view(),
                  temporary.Path());
  }
  category.loaded = true;
}

void TextBlockLibraries::Release(CategoryLibraries &category) {
  if (!category.loaded)
    return;
  category.libraries.clear();
  category.libraries.shrink_to_fit();
  category.loaded = false;
}

void TextBlockLibraries::ReleaseCategoryLibraries() { Release(Current()); }

void TextBlockLibraries::ReleaseAllLibraries() {
  for (CategoryLibraries &category : categories_)
    Release(category);
}

TextBlockLibrary &TextBlockLibraries::FindLibrary(std::size_t index) {
  CategoryLibraries &category = Current();
  if (category.loaded && index < category.libraries.size())
    return category.libraries[index];
  return ErrorLib();
}

bool TextBlockLibraries::FindTextBlock(std::string_view name,
                                       std::size_t &libraryIndex,
                                       std::size_t &blockIndex) const {
  const CategoryLibraries &category = Current();
  if (category.loaded) {
    for (std::size_t l = 0; l < category.libraries.size(); ++l) {
      const TextBlockLibrary &library = category.libraries[l];
      for (std::size_t b = 0; b < library.BlockCount(); ++b) {
        if (library.Block(b).Name() == name) {
          libraryIndex = l;
          blockIndex = b;
          return true;
        }
      }
    }
  }
  libraryIndex = 0;
  blockIndex = 0;
  return false;
}

} // namespace tav
