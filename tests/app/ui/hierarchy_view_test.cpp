#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "hierarchy/hierarchy_view.h"
#include "platform/message_box.h"
#include "platform/qt/qt_menu.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "shown_dialog.h"
#include "views/object_properties.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using test::AddShownScript;
using test::ClickItem;
using test::TemplateDialog;
using V = HierarchyView;

void DeliverPosted() {
  while (platform::DeliverPostedMessages() > 0) {
  }
}

// The main window over a world that holds a group G with the spheres A and
// B, then the sphere C. Lines: 0 World, 1 G, 2 A, 3 B, 4 C.
class HierarchyViewTest : public ::testing::Test {
protected:
  HierarchyViewTest() {
    window = std::make_unique<MainWindow>();
    World &world = records.TheScene().World();
    for (auto [object, name] : {std::pair<REAL_OBJECT *, const char *>{g, "G"},
                                {a, "A"},
                                {b, "B"},
                                {c, "C"}})
      object->SetName(name);
    world.Link(g);
    g->Link(a);
    g->Link(b);
    world.Link(c);
  }

  void Show(std::function<void(TemplateDialog &)> steps) {
    AddShownScript(scripts, std::move(steps));
    window->Commands().Execute(kCmdShowHierarchy);
    DeliverPosted();
  }
  static QListWidget *List(TemplateDialog &dialog) {
    return static_cast<QListWidget *>(dialog.Item(V::kTree));
  }
  static QPoint LineCentre(TemplateDialog &dialog, int line) {
    return List(dialog)->visualItemRect(List(dialog)->item(line)).center();
  }
  static void ClickLine(TemplateDialog &dialog, int line) {
    QTest::mouseClick(List(dialog)->viewport(), Qt::LeftButton, {},
                      LineCentre(dialog, line));
  }
  // As the system delivers it: a click, then the double click and its
  // release.
  static void DoubleClickLine(TemplateDialog &dialog, int line) {
    QWidget *viewport = List(dialog)->viewport();
    const QPoint at = LineCentre(dialog, line);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  }
  std::vector<REAL_OBJECT *> Selected() const {
    const ObjectSelection *selection = records.TheState().Selection();
    if (selection == nullptr)
      return {};
    return {selection->Children().begin(), selection->Children().end()};
  }
  void Select(std::initializer_list<REAL_OBJECT *> objects) {
    ObjectSelection &selection = records.TheState().EnsureSelection();
    for (REAL_OBJECT *object : objects)
      selection.Select(object);
  }

  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  std::unique_ptr<MainWindow> window;
  Composite *g = new Composite;
  Sphere *a = new Sphere;
  Sphere *b = new Sphere;
  Sphere *c = new Sphere;
};

TEST_F(HierarchyViewTest, ListsEveryObjectWithItsObjectAsData) {
  Show([this](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Hierarchy View");
    EXPECT_FALSE(dialog.IsItemEnabled(V::kShowTypes));
    ASSERT_EQ(dialog.ItemCount(V::kTree), 5);
    EXPECT_EQ(dialog.ItemString(V::kTree, 1),
              "  \t  \t  \t       Composite [G]");
    EXPECT_EQ(dialog.ItemString(V::kTree, 3),
              "  \t  \t  \t            Sphere [B]");
    const REAL_OBJECT *expected[] = {&records.TheScene().World(), g, a, b, c};
    for (int line = 0; line < 5; ++line)
      EXPECT_EQ(dialog.ItemData(V::kTree, line),
                reinterpret_cast<std::intptr_t>(expected[line]));
    EXPECT_TRUE(dialog.SelectedItems(V::kTree).empty());
    ClickItem(dialog, platform::kIdCancel);
  });
}

// The object marked first leads the selection; the others follow in list
// order.
TEST_F(HierarchyViewTest, MarkingThreeObjectsMakesThemTheSelectionInOrder) {
  EXPECT_FALSE(window->MainMenu().IsItemEnabled(kCmdDelete));
  Show([](TemplateDialog &dialog) {
    ClickLine(dialog, 3); // B
    ClickLine(dialog, 4); // C
    ClickLine(dialog, 2); // A
    EXPECT_EQ(dialog.SelectedItems(V::kTree), (std::vector<int>{2, 3, 4}));
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(Selected(), (std::vector<REAL_OBJECT *>{b, a, c}));
  EXPECT_TRUE(window->MainMenu().IsItemEnabled(kCmdDelete));

  // Opened again, the members show marked; OK without a click keeps the
  // selection as it is, and so does Cancel after clicks.
  Show([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.SelectedItems(V::kTree), (std::vector<int>{2, 3, 4}));
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(Selected(), (std::vector<REAL_OBJECT *>{b, a, c}));
  Show([](TemplateDialog &dialog) {
    ClickLine(dialog, 3);
    ClickLine(dialog, 1);
    ClickItem(dialog, platform::kIdCancel);
  });
  EXPECT_EQ(Selected(), (std::vector<REAL_OBJECT *>{b, a, c}));
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(HierarchyViewTest, UnmarkingTheFirstHandsTheLeadOn) {
  Select({c});
  Show([](TemplateDialog &dialog) {
    ClickLine(dialog, 2); // A, after C from the selection
    ClickLine(dialog, 4); // C unmarked: A leads
    ClickLine(dialog, 3);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(Selected(), (std::vector<REAL_OBJECT *>{a, b}));
  // A group and its child: the group alone.
  Show([](TemplateDialog &dialog) {
    ClickLine(dialog, 1);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(Selected(), std::vector<REAL_OBJECT *>{g});
}

TEST_F(HierarchyViewTest, SelectNoneUnmarksEveryLine) {
  Select({a, c});
  Show([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.SelectedItems(V::kTree), (std::vector<int>{2, 4}));
    ClickItem(dialog, V::kSelectNone);
    EXPECT_TRUE(dialog.SelectedItems(V::kTree).empty());
    EXPECT_EQ(dialog.ItemCount(V::kTree), 5);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(window->MainMenu().IsItemEnabled(kCmdDelete));
}

// A double click opens the properties of the line's object, with only the
// general fields; a change there shows in the list at once and the marked
// lines stay marked.
TEST_F(HierarchyViewTest, DoubleClickOpensThePropertiesOfThatObject) {
  std::vector<REAL_OBJECT *> opened;
  // The test's runner goes however the test ends.
  struct Restore {
    PropertiesDialogRunner previous;
    ~Restore() { SetPropertiesDialogRunner(std::move(previous)); }
  } restore{SetPropertiesDialogRunner([&](platform::WindowHandle owner) {
    REAL_OBJECT *object = records.TheState().PropertiesObject;
    opened.push_back(object);
    EXPECT_TRUE(ThePropertiesDialogFlags().OpenedFromHierarchy);
    EXPECT_FALSE(ThePropertiesDialogFlags().TreeModified);
    EXPECT_EQ(owner->Title(), "Hierarchy View");
    if (object == b) {
      object->SetName("Renamed");
      object->SetComments("new");
      ThePropertiesDialogFlags().TreeModified = true;
    }
  })};
  Show([&](TemplateDialog &dialog) {
    ClickLine(dialog, 2);
    ClickLine(dialog, 4);
    DoubleClickLine(dialog, 3);
    ASSERT_EQ(opened, std::vector<REAL_OBJECT *>{b});
    EXPECT_EQ(dialog.ItemString(V::kTree, 3),
              "C\t  \t  \t            Sphere [Renamed]");
    // The double click's first click marked B, as any click does.
    EXPECT_EQ(dialog.SelectedItems(V::kTree), (std::vector<int>{2, 3, 4}));
    DoubleClickLine(dialog, 1);
    EXPECT_EQ(opened, (std::vector<REAL_OBJECT *>{b, g}));
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_FALSE(ThePropertiesDialogFlags().OpenedFromHierarchy);
  // G stands for A and B, which it holds.
  EXPECT_EQ(Selected(), (std::vector<REAL_OBJECT *>{g, c}));
}

} // namespace
} // namespace tav
