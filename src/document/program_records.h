#pragma once

#include <memory>
#include <string_view>

#include "scene/scene_context.h"

namespace tav {

class Scene;
class Settings;
class State;
class WorkSpace;
class World;

// The long-lived records, reached program-wide. The work space, scene and
// settings exist between StartUpRecords and ShutDownRecords (null outside);
// the state always exists.
WorkSpace *TheWorkSpace();
Scene *TheScene();
Settings *TheSettings();
State &TheState();

// Creates the work space (its directories from the executable's path), the
// scene and the settings, in this order, and makes the scene's world and the
// settings' display values the ones scene objects read. Records that exist
// already are replaced.
void StartUpRecords(std::string_view executablePath);
// The same for the running executable.
void StartUpRecords();

// Destroys the settings, the scene and the work space, in this order, and
// the state's selection object before them (it points into the scene).
// Nothing is written anywhere.
void ShutDownRecords();

// New and Open: the selection object goes first (its members are the old
// scene's), then the old scene; the new one (an empty scene when null)
// becomes the current scene and its world the objects' world.
void ReplaceScene(std::unique_ptr<Scene> scene);

// Command "Save Settings": writes the current scene's image size as the
// render defaults. False when there is no scene or the file cannot be
// written.
bool SaveRenderDefaults();

// Main-window creation: the render defaults into the current scene, then the
// renderer settings into the work space. Does nothing before start-up.
void LoadIniSettings();

// Installs fresh records for its lifetime, as start-up makes them (the work
// space's directories from the given executable path), together with a fresh
// state; the previous records, the objects' world and display settings come
// back when it ends. It leaves the views alone: records that views may show
// are ScopedRecordsWithoutViews (views/). For tests.
class ScopedProgramRecords {
public:
  explicit ScopedProgramRecords(
      std::string_view executablePath = "/usr/local/bin/tav");
  ~ScopedProgramRecords();
  ScopedProgramRecords(const ScopedProgramRecords &) = delete;
  ScopedProgramRecords &operator=(const ScopedProgramRecords &) = delete;

  WorkSpace &TheWorkSpace() const { return *tav::TheWorkSpace(); }
  Scene &TheScene() const { return *tav::TheScene(); }
  Settings &TheSettings() const { return *tav::TheSettings(); }
  State &TheState() const { return tav::TheState(); }

private:
  std::unique_ptr<WorkSpace> previousWorkSpace_;
  std::unique_ptr<Scene> previousScene_;
  std::unique_ptr<Settings> previousSettings_;
  State *previousState_;
  std::unique_ptr<State> state_;
  World *previousWorld_;
  ObjectDisplaySettings previousDisplay_;
};

} // namespace tav
