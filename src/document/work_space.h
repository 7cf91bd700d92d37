#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "document/renderer_table.h"
#include "document/text_block_category.h"
#include "document/text_block_libraries.h"

namespace tav {

// Program-wide resources that belong to no scene: the four renderer
// descriptions, the program's directories and the text-block libraries.
// It outlives every scene.
class WorkSpace {
public:
  // The renderers start with the usual directory defaults; no libraries are
  // loaded and the directories are empty until SetDirectories.
  WorkSpace();
  explicit WorkSpace(const RendererDirectoryDefaults &rendererDefaults);
  WorkSpace(const WorkSpace &) = delete;
  WorkSpace &operator=(const WorkSpace &) = delete;

  // The program directory is the executable's; scenes and library objects
  // live in the user's data directory (read from the environment now).
  void SetDirectories(std::string_view executablePath);

  // Each ends in '/'.
  const std::string &ProgramDirectory() const { return programDirectory_; }
  // Both are created, when missing, as they are asked for: the file dialogs
  // open in them.
  const std::string &LibraryDirectory() const;
  const std::string &ScenesDirectory() const;

  // The include-file extension of each category, in category order: "tex",
  // "ply", "ihf", "inc". (A scan may accept more per renderer; see
  // export/category_extensions.h.)
  static std::span<const std::string_view, kTextBlockCategoryCount>
  CategoryExtensions();
  static std::string_view CategoryExtension(TextBlockCategory category);

  TextBlockCategory CurrentCategory() const {
    return libraries_.CurrentCategory();
  }
  void SetCurrentCategory(TextBlockCategory category) {
    libraries_.SetCurrentCategory(category);
  }

  // The loaded text-block libraries, per category.
  TextBlockLibraries &Libraries() { return libraries_; }
  const TextBlockLibraries &Libraries() const { return libraries_; }

  // 0 POV-Ray, 2 Vivid, 3 Rayce; every other value Polyray.
  RendererInfo &RendererInfoFor(RendererIndex index) {
    return renderers_.RendererInfoFor(index);
  }
  const RendererInfo &RendererInfoFor(RendererIndex index) const {
    return renderers_.RendererInfoFor(index);
  }
  RendererTable &Renderers() { return renderers_; }
  const RendererTable &Renderers() const { return renderers_; }

  // Reads or writes the settings of the four renderers, in index order.
  void LoadAllRendererSettings() { renderers_.LoadAllRendererSettings(); }
  // False when any write failed.
  bool SaveAllRendererSettings() const {
    return renderers_.SaveAllRendererSettings();
  }

private:
  RendererTable renderers_;
  std::string programDirectory_;
  std::string libraryDirectory_;
  std::string scenesDirectory_;
  TextBlockLibraries libraries_;
};

} // namespace tav
