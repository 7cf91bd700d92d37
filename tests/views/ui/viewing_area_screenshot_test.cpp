#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <sstream>
#include <string>

#include "app/window_classes.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "scene/cone.h"
#include "scene/cubic_bezier_curve.h"
#include "scene/custom.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/height_field.h"
#include "scene/line.h"
#include "scene/omni_light.h"
#include "scene/paraboloid.h"
#include "scene/polygon3d.h"
#include "scene/polyhedral.h"
#include "scene/polynomial.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"
#include "scene/torus.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"
#include "views/special_lists.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewing_area_snapshot.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

// Places a canonical primitive: scaled by size, then moved to at.
template <typename T>
std::unique_ptr<T> Placed(std::unique_ptr<T> object, const Vector3 &at,
                          float size) {
  object->Scale({size, size, size});
  object->Translate(at);
  return object;
}

// A pyramid of four triangles standing on the square around (x, z).
std::string PyramidMesh(float x, float z, float r, float h) {
  std::ostringstream text;
  const float c[4][2] = {
      {x - r, z - r}, {x + r, z - r}, {x + r, z + r}, {x - r, z + r}};
  for (int i = 0; i < 4; ++i) {
    const float *a = c[i], *b = c[(i + 1) % 4];
    text << a[0] << " 0 " << a[1] << ' ' << b[0] << " 0 " << b[1] << ' ' << x
         << ' ' << h << ' ' << z << '\n';
  }
  return text.str();
}

// Every kind of object on a 4 x 5 plan on the XZ plane, 60 units apart.
void BuildShowcase(World &world) {
  auto at = [](int column, int row, float y = 0.0f) {
    return Vector3{-120.0f + 60.0f * column, y, -120.0f + 60.0f * row};
  };
  auto link = [&world](auto object) { world.Link(object.release()); };

  link(Placed(std::make_unique<Sphere>(), at(0, 0, 20), 20));
  link(Placed(std::make_unique<Box>(), at(1, 0) - Vector3{20, 0, 20}, 40));
  link(Placed(std::make_unique<Cylinder>(), at(2, 0), 20));
  link(Placed(std::make_unique<Cone>(), at(3, 0), 20));
  link(Placed(std::make_unique<Torus>(), at(4, 0, 10), 22));
  link(Placed(std::make_unique<Disc>(0.4f, 1.0f), at(0, 1, 5), 22));
  link(Placed(std::make_unique<Paraboloid>(), at(1, 1), 20));
  link(Placed(std::make_unique<Polynomial>("quartic"), at(2, 1, 20), 20));
  {
    Polygon3D polygon;
    const Vector3 c = at(3, 1);
    polygon.AddVertex(c + Vector3{-20, 0, -20});
    polygon.AddVertex(c + Vector3{20, 0, -20});
    polygon.AddVertex(c + Vector3{20, 30, 20});
    polygon.AddVertex(c + Vector3{-20, 30, 20});
    // Only its reference frame's box is drawn.
    polygon.SetOrigin(c);
    link(std::make_unique<Polygon3D>(polygon));
  }
  {
    // A union of two overlapping spheres.
    auto csg = std::make_unique<SolidUnion>();
    SolidUnion *raw = csg.get();
    world.Link(csg.release());
    raw->Link(Placed(std::make_unique<Sphere>(), at(4, 1, 15), 15).release());
    raw->Link(
        Placed(std::make_unique<Sphere>(), at(4, 1, 15) + Vector3{12, 8, 0}, 12)
            .release());
  }
  {
    BezierPatch::ControlNet net;
    const Vector3 c = at(0, 2);
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k)
        net[static_cast<std::size_t>(r * 4 + k)] =
            c + Vector3{-24.0f + 16.0f * k,
                        (r == 1 || r == 2) && (k == 1 || k == 2) ? 30.0f : 0.0f,
                        -24.0f + 16.0f * r};
    link(std::make_unique<BezierPatch>(net));
  }
  link(Placed(std::make_unique<HeightField>("hills.tga", "hills"),
              at(1, 2) - Vector3{20, 0, 20}, 40));
  {
    const Vector3 c = at(2, 2);
    std::istringstream mesh(PyramidMesh(c.x, c.z, 20, 35));
    link(std::make_unique<Polyhedral>(mesh, "PYRAMID.TRI", "pyramid"));
  }
  {
    const Vector3 c = at(3, 2);
    auto curve = std::make_unique<CubicBezierCurve>(c + Vector3{-25, 0, -20},
                                                    c + Vector3{25, 0, 20});
    curve->SetControlPoint(1, 0, 0, c + Vector3{-25, 40, 20});
    curve->SetControlPoint(2, 0, 0, c + Vector3{25, 40, -20});
    link(std::move(curve));
  }
  link(std::make_unique<Line>(at(4, 2) + Vector3{-20, 0, -20},
                              at(4, 2) + Vector3{20, 30, 20}));
  link(Placed(std::make_unique<Custom>("my_shape"), at(0, 3), 15));
  {
    auto light = std::make_unique<OmniLight>();
    light->Translate(at(1, 3, 30));
    link(std::move(light));
  }
  {
    auto spot = std::make_unique<SpotLight>();
    spot->Scale({10, 10, 10});
    spot->Translate(at(2, 3, 30));
    link(std::move(spot));
  }
  link(std::make_unique<Camera>(at(3, 3, 40), at(1, 1), 4.0f, 0.0f));
}

// The showcase in the startup views, the user view turned to show depth.
void ShowShowcase(ScopedRecordsWithoutViews &records) {
  RegisterProgramWindowClasses();
  BuildShowcase(records.TheScene().World());
  RebuildSpecialLists(records.TheScene());
  Viewports().Clear();
  Viewports().CreateStartupViews();
  Viewports().Get(2)->SetAngles({-0.5f, 0.6f, 0.0f});
}

TEST(ViewingAreaScreenshotTest, EveryPrimitiveInTheFourViews) {
  ScopedRecordsWithoutViews records;
  ShowShowcase(records);
  for (int slot = 0; slot < kViewportSlots; ++slot)
    Viewports().Get(slot)->Zoom(nullptr, 1.5f);

  const QString dir =
      QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
  ASSERT_TRUE(QDir().mkpath(dir));
  struct Shot {
    const char *file;
    bool hiddenSurface;
    platform::StockBrush background;
  };
  const Shot shots[] = {
      {"viewing_area_wireframe.png", false, platform::StockBrush::White},
      {"viewing_area_hidden_surface.png", true, platform::StockBrush::White},
      {"viewing_area_wireframe_black.png", false, platform::StockBrush::Black},
  };
  for (const Shot &shot : shots) {
    SCOPED_TRACE(shot.file);
    const QImage image = RenderViewingAreaSnapshot(
        1200, 900, shot.hiddenSurface, shot.background);
    ASSERT_EQ(image.size(), QSize(1200, 900));
    EXPECT_TRUE(
        image.save(dir + QStringLiteral("/") + QString::fromLatin1(shot.file)));
    // Every view shows more than its background and grid.
    for (const QPoint centre : {QPoint(300, 235), QPoint(300, 685),
                                QPoint(900, 235), QPoint(900, 685)}) {
      int ink = 0;
      const QColor background = shot.background == platform::StockBrush::Black
                                    ? Qt::black
                                    : Qt::white;
      for (int y = centre.y() - 150; y < centre.y() + 150; y += 2)
        for (int x = centre.x() - 200; x < centre.x() + 200; x += 2) {
          const QColor c = image.pixelColor(x, y);
          ink += c != background && c != QColor(200, 200, 200) &&
                 c != QColor(75, 75, 75);
        }
      EXPECT_GT(ink, 500) << centre.x() << "," << centre.y();
    }
  }
  // The snapshot left the table's views without windows.
  for (int slot = 0; slot < kViewportSlots; ++slot)
    EXPECT_EQ(Viewports().Get(slot)->hwnd, nullptr);
  Viewports().Clear();
}

// The views drawn at once, on threads of their own, show what each shows
// when it is drawn alone: the wireframe and the hidden-surface pictures of
// every kind of object, in every kind of view.
TEST(ViewingAreaScreenshotTest, ViewsDrawnTogetherShowWhatEachShowsAlone) {
  ScopedRecordsWithoutViews records;
  ShowShowcase(records);
  {
    ViewingArea area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    area.resize(900, 700);
    area.show();
    std::array<ViewportWindow *, kViewportSlots> windows;
    std::array<platform::qt::BufferedWindow *, kViewportSlots> buffered;
    for (int slot = 0; slot < kViewportSlots; ++slot)
      buffered[slot] = windows[slot] = &area.Window(slot);
    const auto pictures = [&] {
      std::array<QImage, kViewportSlots> images;
      for (int slot = 0; slot < kViewportSlots; ++slot)
        images[slot] = windows[slot]->Image().copy();
      return images;
    };
    for (ViewportWindow *window : windows)
      window->RedrawNow();
    const std::array<QImage, kViewportSlots> alone = pictures();
    for (ViewportWindow *window : windows)
      ASSERT_TRUE(window->PaintHiddenSurfaceNow());
    const std::array<QImage, kViewportSlots> hiddenAlone = pictures();

    platform::qt::BufferedWindow::RedrawTogether(buffered);
    const std::array<QImage, kViewportSlots> together = pictures();
    ASSERT_TRUE(ViewportWindow::PaintHiddenSurfaceTogether(windows));
    const std::array<QImage, kViewportSlots> hiddenTogether = pictures();
    // A change all four show: the first window's paint event paints the
    // four at once.
    area.RepaintViews();
    QPaintEvent paint(windows[0]->rect());
    QCoreApplication::sendEvent(windows[0], &paint);
    const std::array<QImage, kViewportSlots> repainted = pictures();
    for (int slot = 0; slot < kViewportSlots; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_NE(alone[slot], hiddenAlone[slot]);
      EXPECT_EQ(together[slot], alone[slot]);
      EXPECT_EQ(hiddenTogether[slot], hiddenAlone[slot]);
      EXPECT_FALSE(windows[slot]->PaintPending());
      EXPECT_EQ(repainted[slot], alone[slot]);
    }
  }
  Viewports().Clear();
}

// A sphere that counts how often it is painted and how often its triangles
// are collected.
class CountingSphere : public Sphere {
public:
  void DrawInMode(CANVAS &canvas, platform::DeviceContext *dc, DrawMode mode,
                  int penWidth, const DetailLevel &level,
                  bool selected) override {
    ++painted;
    Sphere::DrawInMode(canvas, dc, mode, penWidth, level, selected);
  }
  void Evaluate(TriangleCollection &collection) override {
    ++evaluated;
    Sphere::Evaluate(collection);
  }

  // The four views draw on threads of their own.
  std::atomic<int> painted = 0;
  std::atomic<int> evaluated = 0;
};

TEST(ViewingAreaScreenshotTest, EachViewIsDrawnOnce) {
  RegisterProgramWindowClasses();
  ScopedRecordsWithoutViews records;
  auto sphere = Placed(std::make_unique<CountingSphere>(), {0, 0, 0}, 20);
  CountingSphere &counted = *sphere;
  records.TheScene().World().Link(sphere.release());
  Viewports().Clear();
  Viewports().CreateStartupViews();

  RenderViewingAreaSnapshot(600, 450, false, platform::StockBrush::White);
  EXPECT_EQ(counted.painted, kViewportSlots);
  EXPECT_EQ(counted.evaluated, 0);

  // A hidden-surface view paints no wireframe first; its triangles are
  // counted, then collected.
  counted.painted = 0;
  RenderViewingAreaSnapshot(600, 450, true, platform::StockBrush::White);
  EXPECT_EQ(counted.painted, 0);
  EXPECT_EQ(counted.evaluated, 2 * kViewportSlots);
  Viewports().Clear();
}

} // namespace
} // namespace tav
