/*
 * Holds the program's directories and the file extension of each text-block category.
 * SetDirectories fixes the paths, and the getters of the library and scenes directories ensure
 * that theirs exists at each request, so one removed in the meantime is made again.
 */
#include "document/work_space.h"

#include "document/program_directories.h"

namespace tav {
namespace {

// The category's value is the index here, so the order must follow TextBlockCategory.
constexpr std::array<std::string_view, kTextBlockCategoryCount>
    kCategoryExtensions = {"tex", "ply", "ihf", "inc"};

} // namespace

WorkSpace::WorkSpace() = default;

WorkSpace::WorkSpace(const RendererDirectoryDefaults &rendererDefaults)
    : renderers_(rendererDefaults) {}

void WorkSpace::SetDirectories(std::string_view executablePath) {
  programDirectory_ = ProgramDirectoryOf(executablePath);
  libraryDirectory_ = UserLibraryDirectory();
  scenesDirectory_ = UserScenesDirectory();
}

const std::string &WorkSpace::LibraryDirectory() const {
  // Before SetDirectories the path is empty; it is then returned as it is and nothing is created.
  if (!libraryDirectory_.empty())
    EnsureDirectory(libraryDirectory_);
  return libraryDirectory_;
}

const std::string &WorkSpace::ScenesDirectory() const {
  if (!scenesDirectory_.empty())
    EnsureDirectory(scenesDirectory_);
  return scenesDirectory_;
}

std::span<const std::string_view, kTextBlockCategoryCount>
WorkSpace::CategoryExtensions() {
  return kCategoryExtensions;
}

std::string_view WorkSpace::CategoryExtension(TextBlockCategory category) {
  const auto index = static_cast<std::size_t>(category);
  return index < kCategoryExtensions.size() ? kCategoryExtensions[index]
                                            : std::string_view{};
}

} // namespace tav
