/*
 * Turns edits of the scene into undo steps. A ChangeScope captures the state when it begins and
 * again when it ends, and hands both to the history; a shared counter lets only the outermost
 * scope do so. A pending change is a ChangeScope kept in a static pointer, so that it can outlive
 * the event that began it. Selected objects are stored as paths of child indices rather than
 * pointers, which lets them be found again in a rebuilt tree.
 */
#include "document/scene_change.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_state_bytes.h"
#include "document/state.h"
#include "scene/object_selection.h"
#include "scene/world.h"

namespace tav {
namespace {

std::function<void()> &Listener() {
  static std::function<void()> listener;
  return listener;
}

int &OpenScopes() {
  static int open = 0;
  return open;
}

std::unique_ptr<ChangeScope> &Pending() {
  // Made after what ending it uses, so that it goes before them at exit.
  (void)TheUndoHistory();
  (void)Listener();
  (void)OpenScopes();
  // Static locals are destroyed in the reverse order of their construction, so a scope still
  // pending at exit finds the history and the listener alive.
  static std::unique_ptr<ChangeScope> pending;
  return pending;
}

} // namespace

UndoHistory &TheUndoHistory() {
  static UndoHistory history;
  return history;
}

// The swap leaves the previous listener in the parameter, which is then returned. An empty
// function is allowed and means that nobody is told.
std::function<void()> SetUndoListener(std::function<void()> listener) {
  std::swap(Listener(), listener);
  return listener;
}

void UndoHistoryChanged() {
  if (Listener())
    Listener()();
}

void ClearUndoHistory() {
  TheUndoHistory().Clear();
  UndoHistoryChanged();
}

// A pending scope counts as open itself, so a count of 1 beside a pending change means that
// nothing else is running, and it can be ended. At 2 or more this scope is nested and leaves the
// pending one alone.
ChangeScope::ChangeScope(std::string name, UndoHistory::Joining joining)
    : name_(std::move(name)), joining_(joining) {
  // A new action ends the pending one first, unless it runs inside another
  // change.
  if (Pending() && OpenScopes() == 1)
    EndPendingChange();
  outermost_ = OpenScopes()++ == 0;
  if (!outermost_)
    return;
  scene_ = TheScene();
  // The scene pointer alone would not show every replacement, since a new scene may be allocated
  // at the old address; the count of clearings is compared as well.
  clearings_ = TheUndoHistory().Clearings();
  before_ = CaptureSceneState();
}

ChangeScope::~ChangeScope() {
  // Comes before the early return, so that nested and abandoned scopes also leave the counter
  // balanced.
  --OpenScopes();
  if (!outermost_ || scene_ == nullptr || TheScene() != scene_ ||
      TheUndoHistory().Clearings() != clearings_)
    return;
  std::optional<SceneState> after = CaptureSceneState();
  if (!before_ || !after) {
    // An already empty history is left alone, which spares the listener a needless call.
    if (TheUndoHistory().CanUndo() || TheUndoHistory().CanRedo())
      ClearUndoHistory();
    return;
  }
  if (TheUndoHistory().Record(std::move(name_), std::move(*before_),
                              std::move(*after), joining_))
    UndoHistoryChanged();
}

bool ChangeScope::Open() { return OpenScopes() > 0; }

void BeginPendingChange(std::string name, UndoHistory::Joining joining) {
  // Empties the slot first, so that the constructor of the new scope finds no older change
  // pending.
  EndPendingChange();
  Pending() = std::make_unique<ChangeScope>(std::move(name), joining);
}

void EndPendingChange() {
  // Taken out first: recording may run code that asks for the pending one.
  std::unique_ptr<ChangeScope> ending = std::move(Pending());
}

std::string SelectionChangeName(std::string_view verb,
                                std::string_view joiner) {
  std::string name(verb);
  const ObjectSelection *selection = TheState().Selection();
  if (selection != nullptr && selection->ChildCount() == 1)
    name.append(joiner).append(selection->Child(0)->GetName());
  return name;
}

// Climbs from the object to the world, noting its position at each level, then reverses the list.
// The third child of the world's first child collects 2, 0 and returns {0, 2}; the world itself
// gives an empty path.
std::optional<TreePath> PathOf(const REAL_OBJECT &object, const World &world) {
  TreePath path;
  const REAL_OBJECT *at = &object;
  while (at != &world) {
    const GROUP *parent = at->GetParent();
    if (parent == nullptr)
      return std::nullopt;
    const auto &children = parent->Children();
    const auto found = std::find(children.begin(), children.end(), at);
    if (found == children.end())
      return std::nullopt;
    path.push_back(static_cast<std::size_t>(found - children.begin()));
    at = parent;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// The inverse of PathOf: an empty path gives the world. Each step is checked, because the tree may
// have changed since the path was taken.
REAL_OBJECT *ObjectAt(World &world, const TreePath &path) {
  REAL_OBJECT *at = &world;
  for (std::size_t index : path) {
    const GROUP *group = at->AsGroup();
    if (group == nullptr || index >= group->ChildCount())
      return nullptr;
    at = group->Child(index);
  }
  return at;
}

std::optional<SceneState> CaptureSceneState() {
  const Scene *scene = TheScene();
  if (scene == nullptr)
    return std::nullopt;
  std::string refusal;
  std::optional<std::vector<std::uint8_t>> bytes =
      SceneStateBytes(*scene, refusal);
  if (!bytes)
    return std::nullopt;
  SceneState state{std::move(*bytes), {}};
  // Members that are not under the world have no path and are left out; the others keep their
  // selection order.
  if (const ObjectSelection *selection = TheState().Selection())
    for (const REAL_OBJECT *member : selection->Children())
      if (std::optional<TreePath> path = PathOf(*member, scene->World()))
        state.selection.push_back(std::move(*path));
  return state;
}

} // namespace tav
