#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_commands.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "mesh_scene.h"
#include "persistence/scene_file.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "representation/polyhedral_container.h"
#include "scene/polyhedral.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using bench::MeshScene;

// The demo scene as it is bundled.
std::unique_ptr<Scene> DemoScene() {
  std::optional<SceneLoadResult> loaded =
      LoadSceneFile(std::string(TAV_SOURCE_DIR) + "/examples/demo.tav");
  return loaded ? std::move(loaded->scene) : nullptr;
}

using SceneMaker = std::unique_ptr<Scene> (*)();

// The main window's commands without a window: a menu that keeps nothing.
class NoMenu : public platform::Menu {
public:
  bool CheckItem(int, bool) override { return true; }
  bool EnableItem(int, bool) override { return true; }
  bool IsItemChecked(int) const override { return false; }
  bool IsItemEnabled(int) const override { return true; }
  bool EnablePopup(int, bool) override { return true; }
  bool IsPopupEnabled(int) const override { return true; }
  int PopupItemCount(int) const override { return 0; }
  bool AppendItem(int, std::string_view, int) override { return true; }
  bool RemoveItem(int) override { return true; }
};

class NoWindow : public platform::Window {
public:
  std::string ClassName() const override { return "Bench"; }
  std::string Title() const override { return ""; }
};

class Host : public MainWindowHost {
public:
  platform::WindowHandle Window() override { return &window; }
  platform::Menu &Menu() override { return menu; }
  platform::MessageTarget *MessageBar() override { return nullptr; }
  platform::MessageTarget *Toolbox() override { return nullptr; }
  void SetTitle(const std::string &) override {}
  void Close() override {}
  void TakeFocus() override {}
  void RepaintViewingArea() override {}

  NoWindow window;
  NoMenu menu;
};

// The scene in place, with one change recorded: the first object renamed.
struct UndoBench {
  explicit UndoBench(SceneMaker make) {
    ReplaceScene(make());
    ClearUndoHistory();
    ChangeScope change("Rename");
    TheScene()->World().Child(0)->SetName("Renamed");
  }
  ScopedRecordsWithoutViews records;
  Host host;
  MainCommands commands{host};
};

// One undo step: the scene as it is kept for redo, the state read back,
// the scene replaced and the selection restored. Undo and redo alternate.
void BM_UndoStep(benchmark::State &state, SceneMaker make) {
  UndoBench bench(make);
  bool undo = true;
  for (auto _ : state) {
    undo ? bench.commands.Undo() : bench.commands.Redo();
    undo = !undo;
  }
  if (!TheUndoHistory().CanUndo() && !TheUndoHistory().CanRedo())
    state.SkipWithError("the history was lost");
}

// The state taken before and after a change, as every editing command does.
void BM_RecordChange(benchmark::State &state, SceneMaker make) {
  UndoBench bench(make);
  bool renamed = false;
  for (auto _ : state) {
    ChangeScope change("Rename");
    TheScene()->World().Child(0)->SetName(renamed ? "Renamed" : "Again");
    renamed = !renamed;
  }
}

// Whether the scene differs from its saved state, as the title's mark of
// unsaved changes asks after every change.
void BM_ChangedSinceSaved(benchmark::State &state, SceneMaker make) {
  UndoBench bench(make);
  SceneChangeTracker tracker;
  tracker.MarkUnchanged(*TheScene());
  for (auto _ : state)
    benchmark::DoNotOptimize(tracker.Changed(*TheScene()));
}

// A save and an open of the same scene, in memory, for comparison.
void BM_SaveAndOpen(benchmark::State &state, SceneMaker make) {
  const std::unique_ptr<Scene> scene = make();
  for (auto _ : state) {
    std::string refusal;
    const std::optional<std::vector<std::uint8_t>> file =
        SceneFileBytes(*scene, refusal);
    SceneLoadResult loaded = LoadScene(*file, "SCENE.TAV");
    benchmark::DoNotOptimize(loaded.scene.get());
  }
}

BENCHMARK_CAPTURE(BM_UndoStep, demo, DemoScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecordChange, demo, DemoScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangedSinceSaved, demo, DemoScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAndOpen, demo, DemoScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UndoStep, mesh_1M_triangles, MeshScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecordChange, mesh_1M_triangles, MeshScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangedSinceSaved, mesh_1M_triangles, MeshScene)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAndOpen, mesh_1M_triangles, MeshScene)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
