#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/dyn_array.h"
#include "platform/window.h"

namespace tav {

class REAL_OBJECT;
class Scene;
struct ModifyContext;

// The library of the group create page: a scene file of reusable objects,
// read into a scene of its own that is never shown or exported. Its entries
// are the direct children of its World, in child order; placing one copies
// it, so the library itself does not change.
class ObjectLibrary {
public:
  ObjectLibrary();
  ~ObjectLibrary();
  ObjectLibrary(const ObjectLibrary &) = delete;
  ObjectLibrary &operator=(const ObjectLibrary &) = delete;

  bool Loaded() const { return scene_ != nullptr; }
  // The file the library was read from, where "put" writes it back.
  const std::filesystem::path &Path() const { return path_; }
  // Whether the library file was damaged: only the entries before the
  // damage were read, so the file is never written.
  bool ReadOnly() const { return damaged_; }

  // Reads the library scene file through the safe read. A file that cannot
  // be opened or read ("Could not open this file: <path>" with the reason)
  // or that is no scene file is reported (caption "Error") and the previous
  // library stays. A damaged file gives the entries before the damage and
  // is read-only.
  bool Load(const std::filesystem::path &path, const std::string &fileTitle,
            platform::WindowHandle owner);
  void Clear();

  // The names of the entries: line i of the list is entry i.
  std::vector<std::string> EntryNames() const;
  // Entry i; null when there is no library or no such entry.
  REAL_OBJECT *Entry(std::size_t index) const;

  // Copies of the objects (those that can be copied) become new entries and
  // the library file is written anew through the safe write, so that it is
  // never left half-written. A file that cannot be written is reported
  // (caption "Error"); the new entries stay in memory. A read-only library
  // takes nothing and says why (caption "Error"): its file stays as it is.
  // False when nothing is loaded or the file was not written.
  bool Put(const DynArray<REAL_OBJECT *> &objects);

private:
  std::unique_ptr<Scene> scene_;
  std::filesystem::path path_;
  bool damaged_ = false;
};

// "lib...": the starter library is installed when the library directory
// holds no library yet; the open-scene file dialog starts in the library
// directory with an empty name; the chosen file becomes the library, the
// list is filled and the page hears "Selection Changed" (so that "put"
// follows). Cancel, or a file that cannot be read, changes nothing.
void ChooseLibrary(ModifyContext &context);

// "put": the selected objects go into the library file; then the list is
// filled again. Nothing happens without a selection or a library.
void PutIntoLibrary(ModifyContext &context);

} // namespace tav
