#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "hierarchy/hierarchy_lines.h"
#include "hierarchy/hierarchy_marks.h"
#include "hierarchy/hierarchy_selection.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

std::vector<REAL_OBJECT *> Members(const ObjectSelection *selection) {
  if (selection == nullptr)
    return {};
  return {selection->Children().begin(), selection->Children().end()};
}

// The world holds a group G with the spheres A and B, then a sphere C.
class HierarchyTest : public ::testing::Test {
protected:
  HierarchyTest() {
    g->SetName("G");
    a->SetName("A");
    b->SetName("B");
    c->SetName("C");
    world().Link(g);
    g->Link(a);
    g->Link(b);
    world().Link(c);
    marks.CollectTree(world());
  }

  World &world() { return records.TheScene().World(); }
  State &state() { return records.TheState(); }

  // Marks the line as a click does: the list reports its marked lines.
  void Click(int line) {
    std::vector<int> marked = marks.MarkedLines();
    if (auto at = std::find(marked.begin(), marked.end(), line);
        at != marked.end())
      marked.erase(at);
    else
      marked.insert(std::upper_bound(marked.begin(), marked.end(), line), line);
    marks.OnMarksChanged(marked, line);
  }
  std::vector<REAL_OBJECT *> Confirmed() {
    DynArray<REAL_OBJECT *> objects;
    EXPECT_TRUE(marks.MarkedObjects(objects));
    return {objects.begin(), objects.end()};
  }
  // Confirms the marks and rebuilds the selection from them.
  void Rebuild() {
    EXPECT_TRUE(marks.MarkedObjects(state().MarkedObjects));
    RebuildSelectionFromMarks(state(), world());
  }

  ScopedRecordsWithoutViews records;
  Composite *g = new Composite;
  Sphere *a = new Sphere;
  Sphere *b = new Sphere;
  Sphere *c = new Sphere;
  HierarchyMarks marks;
  // Lines: 0 World, 1 G, 2 A, 3 B, 4 C.
};

TEST_F(HierarchyTest, OneLinePerObjectIndentedByDepth) {
  std::vector<std::string> lines;
  for (REAL_OBJECT *object : marks.TreeObjects())
    lines.push_back(HierarchyLine(*object));
  const std::string none = "  \t  \t  \t  ";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "  \tT\t  \t  World [Root]", // its own texture
                       none + "     Composite [G]",
                       none + "          Sphere [A]",
                       none + "          Sphere [B]",
                       none + "     Sphere [C]",
                   }));
  EXPECT_EQ(marks.ObjectAt(3), b);
  EXPECT_EQ(marks.ObjectAt(5), nullptr);
  EXPECT_EQ(marks.ObjectAt(-1), nullptr);
}

TEST_F(HierarchyTest, MarksForCommentsTextureAndHidden) {
  a->SetComments("shiny");
  a->SetTexture("Gold");
  a->SetHidden(true);
  EXPECT_EQ(HierarchyLine(*a), "C\tT\tH\t            Sphere [A]");
  // A camera has no texture part: its texture column is always blank.
  Camera camera({0, 0, 100}, {0, 0, 0}, 2.0f, 0.0f);
  camera.SetComments("main");
  camera.SetName("Eye");
  EXPECT_EQ(HierarchyLine(camera), "C\t  \t  \t  Camera [Eye]");
  // An inherited texture is no mark of its own.
  g->SetTexture("Silver");
  EXPECT_EQ(HierarchyLine(*b), "  \t  \t  \t            Sphere [B]");
}

TEST_F(HierarchyTest, TheFirstMarkedObjectLeads) {
  // B, then A: B was marked first.
  Click(3);
  Click(2);
  EXPECT_EQ(Confirmed(), (std::vector<REAL_OBJECT *>{b, a}));
  // Marking A, B and C, then unmarking A, hands the lead to the first line
  // still marked.
  marks.Clear();
  Click(2);
  Click(4);
  Click(3);
  Click(2);
  EXPECT_EQ(marks.FirstMarked(), b);
  EXPECT_EQ(Confirmed(), (std::vector<REAL_OBJECT *>{b, c}));
  marks.Clear();
  EXPECT_EQ(Confirmed(), std::vector<REAL_OBJECT *>{});
}

TEST_F(HierarchyTest, MarksWithoutAFirstObjectAreStillTaken) {
  // The list reported two marked lines without a click that made one of
  // them the first (as after lines marked from a selection of none).
  marks.OnMarksChanged({2, 3}, 4);
  DynArray<REAL_OBJECT *> objects;
  EXPECT_FALSE(marks.MarkedObjects(objects));
  EXPECT_EQ(std::vector<REAL_OBJECT *>(objects.begin(), objects.end()),
            (std::vector<REAL_OBJECT *>{a, b}));
}

TEST_F(HierarchyTest, TheSelectionsMembersAreMarkedInMemberOrder) {
  DynArray<REAL_OBJECT *> members;
  members.Add(c);
  members.Add(a);
  EXPECT_EQ(marks.TakeSelection({members.begin(), members.Count()}),
            (std::vector<int>{4, 2}));
  EXPECT_EQ(marks.FirstMarked(), c);
  // The lines the list reported stay as they were.
  EXPECT_TRUE(marks.MarkedLines().empty());
}

TEST_F(HierarchyTest, RebuildingTheSelectionFollowsTheMarks) {
  const struct {
    std::vector<int> clicks;
    std::vector<REAL_OBJECT *> selection;
  } cases[] = {
      {{3, 2}, {b, a}},       // in the order of marking
      {{4, 2, 3}, {c, a, b}}, // the first, then the others in line order
      {{2, 1}, {g}},          // a group stands for its subtree
      {{0}, {}},              // the world is never selected
      {{}, {}},
  };
  for (const auto &k : cases) {
    marks.Clear();
    for (int line : k.clicks)
      Click(line);
    Rebuild();
    EXPECT_EQ(Members(state().Selection()), k.selection) << k.clicks.size();
  }
}

TEST_F(HierarchyTest, HiddenObjectsLeaveTheSelection) {
  ObjectSelection &selection = state().EnsureSelection();
  selection.Select(c);
  c->SetHidden(true);
  Click(4);
  Click(2);
  Rebuild();
  EXPECT_EQ(Members(state().Selection()), std::vector<REAL_OBJECT *>{a});
  EXPECT_FALSE(c->AreControlsShown());
  // Under a hidden group, A and B are not shown either.
  g->SetHidden(true);
  marks.Clear();
  Click(3);
  Rebuild();
  EXPECT_TRUE(Members(state().Selection()).empty());
}

} // namespace
} // namespace tav
