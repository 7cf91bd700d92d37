#include <gtest/gtest.h>

#include "document/program_records.h"
#include "document/scene.h"
#include "scene/camera.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

bool NoViews() {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewports().Get(slot) != nullptr)
      return false;
  return true;
}

// The views of the records before are gone when the scope begins (they may
// show cameras of a scene the scope puts aside), and the views made inside
// go before the scope's scene does; the records before come back without
// views.
TEST(ScopedRecordsWithoutViewsTest, TheRecordsStartAndEndWithoutViews) {
  ScopedProgramRecords outer;
  Scene *outerScene = TheScene();
  auto *outerCamera = new Camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  outerScene->World().Link(outerCamera);
  Viewports().CreateStartupViews();
  Viewports().Replace(1, CreateView(ViewKind::Camera, outerCamera));
  {
    ScopedRecordsWithoutViews records("/opt/tav/tav");
    EXPECT_NE(&records.TheScene(), outerScene);
    EXPECT_EQ(&records.TheScene(), TheScene());
    EXPECT_TRUE(NoViews());

    auto *camera = new Camera({0, 0, -5}, {0, 0, 0}, 1.0f, 0.0f);
    records.TheScene().World().Link(camera);
    Viewports().CreateStartupViews();
    Viewports().Replace(3, CreateView(ViewKind::Camera, camera));
  }
  EXPECT_EQ(TheScene(), outerScene);
  EXPECT_TRUE(NoViews());
}

} // namespace
} // namespace tav
