#include "manipulation/ui/manipulator_windows.h"

#include "document/program_records.h"
#include "document/state.h"
#include "manipulation/hotspot_window.h"
#include "manipulation/selection_hotspot_updates.h"
#include "manipulation/ui/hotspot_widget.h"
#include "platform/drawing_window.h"
#include "platform/qt/widget_window.h"
#include "scene/object_selection.h"
#include "views/ui/selection_hotspots.h"
#include "views/viewport.h"

namespace tav {

namespace {

class WidgetFactory : public HotspotWindowFactory {
public:
  std::unique_ptr<HotspotWindow> Create(std::string_view className, int childId,
                                        Viewport &view,
                                        const HotspotTarget &target) override {
    QWidget *parent = platform::qt::WidgetOf(view.hwnd);
    if (!parent)
      return nullptr;
    auto *widget =
        new HotspotWidget(std::string(className), childId, target, parent);
    return std::make_unique<HotspotWidgetWindow>(target, widget);
  }
};

class ManipulatorHotspots : public SelectionHotspots {
public:
  void RemoveFromView(Viewport &view) override {
    RemoveSelectionHotspots(TheState().Selection(), view);
  }
  void CreateInView(Viewport &view) override {
    RefreshSelectionHotspots(TheState().Selection(), view);
  }
  void RefreshInView(Viewport &view) override {
    RefreshSelectionHotspots(TheState().Selection(), view);
  }
  void UpdateAllViews() override {
    RefreshSelectionHotspotsEverywhere(TheState().Selection());
  }
};

} // namespace

ManipulatorWindows::ManipulatorWindows()
    : previousFactory_(
          SetHotspotWindowFactory(std::make_unique<WidgetFactory>())),
      previousHotspots_(
          SetSelectionHotspots(std::make_unique<ManipulatorHotspots>())) {}

ManipulatorWindows::~ManipulatorWindows() {
  SetHotspotWindowFactory(std::move(previousFactory_));
  SetSelectionHotspots(std::move(previousHotspots_));
}

} // namespace tav
