/*
 * Keeps a renderer's four directories, executable name and extension, and moves all but the
 * extension between memory and the INI file. The constructors all end in the private one, which
 * fixes the INI key of each setting. LoadSettings and SaveSettings then pass each setting its
 * section, asking the virtual RendererName() anew at each call. Derived classes can override that
 * name and hand their keyword tables to FillLibrary.
 */
#include "document/renderer_info.h"

#include <string>

#include "document/renderer_description.h"
#include "document/text_block_library.h"

namespace tav {
namespace {

std::string KeyOf(std::string_view name, std::string_view suffix) {
  std::string key(name);
  key += suffix;
  return key;
}

// The program, scene and image paths are the directories with the file
// names appended.
constexpr ProfileString::Kind kDirectory = ProfileString::Kind::Directory;

// An empty name gives an empty key here. The directory keys have no such case: for an empty name
// they are the bare suffix, such as "_Include_Directory".
std::string ExecutableKeyOf(std::string_view name) {
  return name.empty() ? std::string() : KeyOf(name, "_Executable_Name");
}

} // namespace

RendererInfo::RendererInfo()
    : RendererInfo(RendererIndex::POV, "", "", "",
                   DefaultRendererDirectories()) {}

RendererInfo::RendererInfo(const RendererDescription &description,
                           const RendererDirectoryDefaults &defaults)
    : RendererInfo(description.index, description.iniName,
                   description.extension, description.executable, defaults) {}

// The name is a parameter because a call to the virtual RendererName() from this constructor would
// reach the base version and give "". It only shapes the keys: "X" leads to "X_Images_Directory".
RendererInfo::RendererInfo(RendererIndex index, std::string_view name,
                           std::string_view extension,
                           std::string_view executableName,
                           const RendererDirectoryDefaults &defaults)
    : rendererIndex_(index),
      executableDirectory_(KeyOf(name, "_Executable_Directory"),
                           defaults.executableDirectory, kDirectory),
      includeDirectory_(KeyOf(name, "_Include_Directory"),
                        defaults.includeDirectory, kDirectory),
      imagesDirectory_(KeyOf(name, "_Images_Directory"),
                       defaults.imagesDirectory, kDirectory),
      scenesDirectory_(KeyOf(name, "_Scenes_Directory"),
                       defaults.scenesDirectory, kDirectory),
      executableName_(ExecutableKeyOf(name), executableName),
      extension_(CutText(extension, 3)) {}

void RendererInfo::InitLibrary(TextBlockLibrary &, TextBlockCategory,
                               std::string_view) const {}

void RendererInfo::LoadSettings() {
  const std::string_view section = RendererName();
  executableDirectory_.Load(section, kIniFileName);
  includeDirectory_.Load(section, kIniFileName);
  imagesDirectory_.Load(section, kIniFileName);
  scenesDirectory_.Load(section, kIniFileName);
  executableName_.Load(section, kIniFileName);
}

bool RendererInfo::SaveSettings() const {
  const std::string_view section = RendererName();
  // Every key is written even when an earlier write fails.
  bool written = executableDirectory_.Save(section, kIniFileName);
  // The call stands left of && so that short-circuiting cannot skip it; once one result is false,
  // written stays false.
  written = includeDirectory_.Save(section, kIniFileName) && written;
  written = imagesDirectory_.Save(section, kIniFileName) && written;
  written = scenesDirectory_.Save(section, kIniFileName) && written;
  written = executableName_.Save(section, kIniFileName) && written;
  return written;
}

void RendererInfo::FillLibrary(TextBlockLibrary &library, std::string_view name,
                               std::string_view declareKeyword,
                               char blockEndChar, bool markBlockEnds,
                               const KeywordTables &tables) {
  // The name passed in and the other keywords are dropped in this case, but the declare keyword
  // and the block end settings still reach the library.
  if (tables.typeKeywords.empty()) {
    library.Initialize("Error", declareKeyword, blockEndChar, markBlockEnds, {},
                       {});
    return;
  }
  library.Initialize(name, declareKeyword, blockEndChar, markBlockEnds,
                     tables.typeKeywords, tables.otherKeywords);
}

} // namespace tav
