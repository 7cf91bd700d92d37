/*
 * Owns the one current work space, scene and settings, and hands out plain pointers to them.
 * StartUpRecords builds the set, ReplaceScene exchanges the scene alone, and ScopedProgramRecords
 * puts the whole set aside and brings it back. A pointer obtained earlier must not be used after
 * any of these steps, since the record behind it may be gone.
 */
#include "document/program_records.h"

#include "document/program_directories.h"
#include "document/render_defaults_ini.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "document/work_space.h"
#include "scene/world.h"

namespace tav {
namespace {

std::unique_ptr<WorkSpace> workSpace;
std::unique_ptr<Scene> scene;
std::unique_ptr<Settings> settings;

// The program's own state: one static record, there before start-up.
State &StaticState() {
  // Built on the first call, so it is there whatever order other static objects are initialised
  // in.
  static State state;
  return state;
}

// Null selects the static state; a ScopedProgramRecords points this at its own state while it
// lives.
State *currentState = nullptr;

// The scene's world and the settings' values are what objects read.
void Publish() {
  SetSceneWorld(scene ? &scene->World() : nullptr);
  if (settings)
    settings->PublishDisplaySettings();
}

// Destroys the records in the reverse order of their creation; the
// selection's members belong to the scene, so the selection object goes
// before it.
void DestroyRecords() {
  TheState().DeleteSelection();
  settings.reset();
  scene.reset();
  workSpace.reset();
}

void CreateRecords(std::string_view executablePath) {
  workSpace = std::make_unique<WorkSpace>();
  workSpace->SetDirectories(executablePath);
  scene = std::make_unique<Scene>();
  settings = std::make_unique<Settings>();
  Publish();
}

} // namespace

WorkSpace *TheWorkSpace() { return workSpace.get(); }
Scene *TheScene() { return scene.get(); }
Settings *TheSettings() { return settings.get(); }

State &TheState() { return currentState ? *currentState : StaticState(); }

void StartUpRecords(std::string_view executablePath) {
  // On a first start the three records are null and resetting them does nothing, so one path
  // serves both start and restart.
  DestroyRecords();
  CreateRecords(executablePath);
}

void StartUpRecords() { StartUpRecords(RunningExecutablePath()); }

void ShutDownRecords() { DestroyRecords(); }

void ReplaceScene(std::unique_ptr<Scene> replacement) {
  TheState().DeleteSelection();
  // The old scene is destroyed before an empty one is built in its place. TheScene() gives null in
  // between.
  scene.reset();
  scene = replacement ? std::move(replacement) : std::make_unique<Scene>();
  SetSceneWorld(&scene->World());
}

bool SaveRenderDefaults() {
  return scene && WriteRenderDefaults(scene->RenderSettings);
}

void LoadIniSettings() {
  if (scene && workSpace)
    LoadIniSettings(*scene, *workSpace);
}

// The members are initialised in the order they are declared, all before the body runs, so
// everything current is saved before CreateRecords replaces it. Scopes may nest if they end in
// reverse order.
ScopedProgramRecords::ScopedProgramRecords(std::string_view executablePath)
    : previousWorkSpace_(std::move(workSpace)),
      previousScene_(std::move(scene)), previousSettings_(std::move(settings)),
      previousState_(currentState), state_(std::make_unique<State>()),
      previousWorld_(SceneWorld()), previousDisplay_(DisplaySettings()) {
  currentState = state_.get();
  CreateRecords(executablePath);
}

ScopedProgramRecords::~ScopedProgramRecords() {
  // This must come while currentState still points to state_: the selection to delete is the one
  // over this scope's scene, not the previous state's. The pointer then moves back before state_
  // is freed.
  DestroyRecords();
  currentState = previousState_;
  state_.reset();
  workSpace = std::move(previousWorkSpace_);
  scene = std::move(previousScene_);
  settings = std::move(previousSettings_);
  // CreateRecords published its own world and display values, so both are put back by hand.
  SetSceneWorld(previousWorld_);
  DisplaySettings() = previousDisplay_;
}

} // namespace tav
