#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "document/ini_file_name.h"
#include "document/profile_string.h"
#include "document/renderer_defaults.h"
#include "document/renderer_index.h"
#include "document/text_block_category.h"

namespace tav {

class TextBlockLibrary;
struct RendererDescription;

// What differs per renderer apart from its text format: its name (also its
// INI section), scene file extension, directories, executable and the keyword
// tables that cut its include files into text blocks.
class RendererInfo {
public:
  // A description of no renderer: index 0, empty name.
  RendererInfo();
  virtual ~RendererInfo() = default;
  RendererInfo(const RendererInfo &) = default;
  RendererInfo &operator=(const RendererInfo &) = default;

  // Sets the library's name and keyword tables for the category. The base
  // class knows no renderer and leaves the library as it is.
  virtual void InitLibrary(TextBlockLibrary &library,
                           TextBlockCategory category,
                           std::string_view name) const;
  virtual std::string_view RendererName() const { return ""; }

  RendererIndex Index() const { return rendererIndex_; }

  // Reads the four directories and the executable name from the renderer's
  // section of TAV.INI; a missing key keeps the current value. The
  // directories end in '/' however they were set or read.
  void LoadSettings();
  // Writes them back, one key each; false when the file cannot be written.
  bool SaveSettings() const;

  const std::string &ExecutableDirectory() const {
    return executableDirectory_.Value();
  }
  const std::string &IncludeDirectory() const {
    return includeDirectory_.Value();
  }
  const std::string &ImagesDirectory() const {
    return imagesDirectory_.Value();
  }
  const std::string &ScenesDirectory() const {
    return scenesDirectory_.Value();
  }
  const std::string &ExecutableName() const { return executableName_.Value(); }
  const std::string &Extension() const { return extension_; }

  void SetExecutableDirectory(std::string_view value) {
    executableDirectory_.SetValue(value);
  }
  void SetIncludeDirectory(std::string_view value) {
    includeDirectory_.SetValue(value);
  }
  void SetImagesDirectory(std::string_view value) {
    imagesDirectory_.SetValue(value);
  }
  void SetScenesDirectory(std::string_view value) {
    scenesDirectory_.SetValue(value);
  }
  void SetExecutableName(std::string_view value) {
    executableName_.SetValue(value);
  }

  // The settings with their INI keys, in the order they are read and
  // written: the four directories, then the executable name.
  const ProfileString &ExecutableDirectorySetting() const {
    return executableDirectory_;
  }
  const ProfileString &IncludeDirectorySetting() const {
    return includeDirectory_;
  }
  const ProfileString &ImagesDirectorySetting() const {
    return imagesDirectory_;
  }
  const ProfileString &ScenesDirectorySetting() const {
    return scenesDirectory_;
  }
  const ProfileString &ExecutableNameSetting() const { return executableName_; }

protected:
  // The index, name, extension and executable of the renderer table's line;
  // the keys are built from the name, the directories take the shared
  // defaults.
  RendererInfo(const RendererDescription &description,
               const RendererDirectoryDefaults &defaults);

  // The keyword tables of one renderer and category; a category the renderer
  // does not list has no type keywords.
  struct KeywordTables {
    std::span<const std::string_view> typeKeywords;
    std::span<const std::string_view> otherKeywords;
  };
  // Fills the library: a category without type keywords gives a library
  // named "Error" with empty keyword arrays.
  static void FillLibrary(TextBlockLibrary &library, std::string_view name,
                          std::string_view declareKeyword, char blockEndChar,
                          bool markBlockEnds, const KeywordTables &tables);

private:
  RendererInfo(RendererIndex index, std::string_view name,
               std::string_view extension, std::string_view executableName,
               const RendererDirectoryDefaults &defaults);

  RendererIndex rendererIndex_ = RendererIndex::POV;
  ProfileString executableDirectory_;
  ProfileString includeDirectory_;
  ProfileString imagesDirectory_;
  ProfileString scenesDirectory_;
  ProfileString executableName_;
  std::string extension_;
};

} // namespace tav
