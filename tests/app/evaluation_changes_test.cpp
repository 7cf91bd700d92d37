#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/evaluation_changes.h"
#include "modify_fixture.h"
#include "scene/bezier_patch.h"
#include "scene/composite.h"
#include "scene/solid_difference.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"

namespace tav {
namespace {

using test::ModifyTest;

class EvaluationChangesTest : public ModifyTest {
protected:
  BezierPatch *Patch(std::string_view name) {
    BezierPatch::ControlNet net;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        net[static_cast<std::size_t>(4 * r + c)] = {20.0f * r, 0, 20.0f * c};
    auto *patch = new BezierPatch(net);
    patch->SetName(name);
    return patch;
  }
  Sphere *Loose(std::string_view name) {
    Sphere *sphere = AddSphere(name, {30, 0, 30});
    World().Unlink(sphere);
    return sphere;
  }
  template <typename T> T *Named(T *object, std::string_view name) {
    object->SetName(name);
    return object;
  }
  static DynArray<REAL_OBJECT *> List(std::initializer_list<REAL_OBJECT *> l) {
    DynArray<REAL_OBJECT *> list;
    for (REAL_OBJECT *object : l)
      list.Add(object);
    return list;
  }
  REAL_OBJECT *Find(GROUP &group, std::string_view name) {
    for (REAL_OBJECT *child : group.Children()) {
      if (child->GetName() == name)
        return child;
      if (GROUP *inner = child->AsGroup())
        if (REAL_OBJECT *found = Find(*inner, name))
          return found;
    }
    return nullptr;
  }
  // Deletes the named objects as Edit > Delete does and names the objects
  // to build again.
  std::vector<std::string> Delete(const std::vector<std::string> &names) {
    std::vector<REAL_OBJECT *> members;
    for (const std::string &name : names)
      members.push_back(Find(World(), name));
    EvaluationChanges changes;
    for (REAL_OBJECT *member : members) {
      EXPECT_NE(member, nullptr);
      if (member == nullptr)
        continue;
      changes.BeforeUnlink(*member);
      member->GetParent()->Unlink(member);
      changes.Forget(*member);
      delete member;
    }
    test::TreeObjects(World());
    std::vector<std::string> rebuilt;
    for (REAL_OBJECT *object : changes.Outermost())
      rebuilt.emplace_back(object->GetName());
    return rebuilt;
  }
};

TEST_F(EvaluationChangesTest, WhatIsLeftOfAnEvaluatedResultIsBuiltAgain) {
  struct Case {
    const char *name;
    std::function<void()> build;
    std::vector<std::string> deleted;
    std::vector<std::string> rebuilt;
  };
  const Case cases[] = {
      {"the surface a trimming solid leaves",
       [&] {
         World().Link(Named(
             new SurfaceSolidDifference(Patch("P"), Loose("Cutter")), "T"));
       },
       {"Cutter"},
       {"P"}},
      {"a difference that keeps two solids",
       [&] {
         World().Link(Named(
             new SolidDifference(List({Loose("A"), Loose("B"), Loose("C")})),
             "D"));
       },
       {"C"},
       {"D"}},
      {"a difference that dissolves in two steps",
       [&] {
         World().Link(Named(
             new SolidDifference(List({Loose("A"), Loose("B"), Loose("C")})),
             "D"));
       },
       {"B", "C"},
       {"A"}},
      {"a trimming union that dissolves, and its trimmed surface with it",
       [&] {
         auto *cutter =
             Named(new SolidUnion(List({Loose("B"), Loose("C")})), "U");
         World().Link(
             Named(new SurfaceSolidDifference(Patch("P"), cutter), "T"));
       },
       {"C"},
       {"B", "P"}},
      {"an inner union dissolving into its difference",
       [&] {
         auto *inner =
             Named(new SolidUnion(List({Loose("B"), Loose("C")})), "U");
         World().Link(
             Named(new SolidDifference(List({Loose("A"), inner})), "D"));
       },
       {"C"},
       {"D"}},
      {"the whole result", // nothing is left to build
       [&] {
         World().Link(Named(
             new SurfaceSolidDifference(Patch("P"), Loose("Cutter")), "T"));
       },
       {"T"},
       {}},
      {"plain groups show no evaluation",
       [&] {
         auto *inner = Named(new Composite, "Inner");
         AddSphere("A", {}, 10, inner);
         auto *outer = Named(new Composite, "Outer");
         outer->Link(inner);
         AddSphere("B", {}, 10, outer);
         World().Link(outer);
       },
       {"A"},
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    EXPECT_EQ(Delete(c.deleted), c.rebuilt);
    while (World().ChildCount() > 0) {
      REAL_OBJECT *left = World().Child(0);
      World().Unlink(left);
      delete left;
    }
  }
}

} // namespace
} // namespace tav
