#include "app/modify_button_states.h"

#include <algorithm>

#include "app/toolbox_page_table.h"
#include "scene/group.h"
#include "scene/selection.h"

namespace tav {
namespace {

// The buttons of the table below.
constexpr int kAdd = 310, kSubtract = 311, kIntersect = 312;
constexpr int kSubtractSolid = 340, kIntersectSolid = 341;
constexpr int kPut = 108, kJoinSelected = 109;
constexpr int kRemoveChild = 101, kAddChild = 102;
constexpr int kSetColour = 110;

template <typename Test>
bool All(const DynArray<REAL_OBJECT *> &members, std::size_t from, Test test) {
  return std::all_of(members.begin() + static_cast<std::ptrdiff_t>(from),
                     members.end(), test);
}

bool CanAddChildren(const DynArray<REAL_OBJECT *> &members,
                    const GROUP *world) {
  if (members.Count() < 2 || members.Get(0)->AsGroup() == nullptr)
    return false;
  const bool solidGroup = members.Get(0)->AsSolidGroup() != nullptr;
  return All(members, 1, [&](REAL_OBJECT *member) {
    return member->GetParent() == world &&
           (!solidGroup || member->AsSolid() != nullptr);
  });
}

} // namespace

std::vector<ButtonState> SelectionButtonStates(int page, SELECTION *selection,
                                               const GROUP *world,
                                               bool libraryLoaded) {
  const bool any = selection != nullptr && selection->ChildCount() > 0;
  static const DynArray<REAL_OBJECT *> kNoMembers;
  const DynArray<REAL_OBJECT *> &members =
      any ? selection->Children() : kNoMembers;
  const auto isSolid = [](REAL_OBJECT *m) { return m->AsSolid() != nullptr; };
  switch (page) {
  case PageIndex(PageKind::Solid, kModifyValue): {
    const bool csg = any && members.Count() >= 2 && All(members, 0, isSolid);
    return {{kAdd, csg}, {kSubtract, csg}, {kIntersect, csg}};
  }
  case PageIndex(PageKind::Surface, kModifyValue): {
    const bool trim = any && selection->IsValidTrimPair();
    return {{kSubtractSolid, trim}, {kIntersectSolid, trim}};
  }
  case PageIndex(PageKind::Group, kCreateValue):
    return {{kJoinSelected, any}, {kPut, any && libraryLoaded}};
  case PageIndex(PageKind::Group, kModifyValue): {
    const bool remove = any && All(members, 0, [&](REAL_OBJECT *m) {
                          return m->GetParent() != world;
                        });
    return {{kRemoveChild, remove},
            {kAddChild, any && CanAddChildren(members, world)}};
  }
  case PageIndex(PageKind::Light, kModifyValue): {
    const bool lights = any && All(members, 0, [](REAL_OBJECT *m) {
                          return m->AsLight() != nullptr;
                        });
    return {{kSetColour, lights}};
  }
  default:
    return {};
  }
}

} // namespace tav
