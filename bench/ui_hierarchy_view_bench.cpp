#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "hierarchy/hierarchy_view.h"
#include "offscreen_application.h"
#include "platform/dialog.h"
#include "platform/qt/qt_platform.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

QApplication &Application() {
  QApplication &app = bench::OffscreenApplication();
  static const bool installed = [] {
    platform::qt::InstallQtPlatform();
    return true;
  }();
  (void)installed;
  return app;
}

// A scene of 100,000 objects: 1,000 groups of 99 groups each under the
// world; with `selected` members of the selection spread over the tree.
class HierarchyBench {
public:
  explicit HierarchyBench(int selected) {
    World &world = records_.TheScene().World();
    for (int i = 0; i < 1000; ++i) {
      auto *group = new Composite;
      world.Link(group);
      for (int j = 0; j < 99; ++j)
        group->Link(new Composite);
    }
    ObjectSelection &selection = records_.TheState().EnsureSelection();
    const std::size_t groups = world.ChildCount();
    for (int k = 0; k < selected; ++k) {
      auto *group =
          world.Child(static_cast<std::size_t>(k) % groups)->AsGroup();
      selection.Select(group->Child(static_cast<std::size_t>(k) / groups));
    }
  }

  World &Root() { return records_.TheScene().World(); }
  State &TheState() { return records_.TheState(); }

private:
  QApplication &application_ = Application();
  ScopedRecordsWithoutViews records_;
};

// Opening the view: the list filled with 100,000 lines, the selection's
// members marked, and closed again.
void BM_HierarchyViewOpen(benchmark::State &state) {
  HierarchyBench bench(static_cast<int>(state.range(0)));
  platform::ScopedDialogScripts scripts;
  for (auto _ : state) {
    scripts.Add([](platform::Dialog &dialog) {
      if (dialog.ItemCount(HierarchyView::kTree) != 100001)
        std::abort();
      dialog.UserClick(platform::kIdCancel);
    });
    ShowHierarchy(nullptr, bench.Root(), bench.TheState());
  }
  state.SetItemsProcessed(state.iterations() * 100001);
}
BENCHMARK(BM_HierarchyViewOpen)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Opening, marking one more line and confirming: the selection rebuilt from
// the marks.
void BM_HierarchyViewMarkAndConfirm(benchmark::State &state) {
  HierarchyBench bench(static_cast<int>(state.range(0)));
  platform::ScopedDialogScripts scripts;
  for (auto _ : state) {
    scripts.Add([](platform::Dialog &dialog) {
      dialog.UserClickLine(HierarchyView::kTree, 100000);
      dialog.UserClick(platform::kIdOk);
    });
    ShowHierarchy(nullptr, bench.Root(), bench.TheState());
    // The line is unmarked again by the next round's click.
  }
}
BENCHMARK(BM_HierarchyViewMarkAndConfirm)
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tav
