#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/undo_history.h"

namespace tav {

class ObjectSelection;
class REAL_OBJECT;
class Scene;
class World;

// The program's undo history (File New and Open empty it).
UndoHistory &TheUndoHistory();

// Called whenever the history changed (a change recorded, undone, redone,
// the history emptied): the main window sets its Undo and Redo items by it.
// Returns the previous listener.
std::function<void()> SetUndoListener(std::function<void()> listener);
// Empties the history and tells the listener.
void ClearUndoHistory();
// Tells the listener.
void UndoHistoryChanged();

// Around one user action that may change the scene (one create click, one
// drag from press to release, one dialog's OK):
//
//   ChangeScope change("Move " + name);
//
// captures the scene's state when it begins and, when it ends, records the
// change in the undo history if the scene's bytes differ. Nothing is
// recorded when nothing changed, when the scene was replaced or the history
// emptied meanwhile (New, Open), or for a scope inside another one (the outer
// action is the change). A scene whose state cannot be taken (it holds a line)
// empties the history, since its changes cannot be undone.
class ChangeScope {
public:
  explicit ChangeScope(std::string name, UndoHistory::Joining joining =
                                             UndoHistory::Joining::kStep);
  ~ChangeScope();
  ChangeScope(const ChangeScope &) = delete;
  ChangeScope &operator=(const ChangeScope &) = delete;

  // Whether some change is under way (apart from a pending one): undo and
  // redo wait for its end.
  static bool Open();

private:
  std::string name_;
  UndoHistory::Joining joining_;
  bool outermost_;
  const Scene *scene_ = nullptr;
  std::uint64_t clearings_ = 0;
  std::optional<SceneState> before_;
};

// A change that spans events, as a drag from press to release does:
// BeginPendingChange at the press, EndPendingChange at the release. Another
// change, an undo or a redo that starts meanwhile ends it first, so that a
// release that never came (its hot spot went) holds nothing up. Beginning
// ends the pending change before.
void BeginPendingChange(std::string name, UndoHistory::Joining joining =
                                              UndoHistory::Joining::kStep);
void EndPendingChange();

// The change's name for the selection: the verb with the name of its one
// member ("Delete Sphere", "Reset LCS of Group"), the verb alone for
// several.
std::string SelectionChangeName(std::string_view verb,
                                std::string_view joiner = " ");

// The current scene and selection as a state; nothing when there is no
// scene or its state cannot be taken.
std::optional<SceneState> CaptureSceneState();

// The object's place under the world; nothing when it is not in the tree.
std::optional<TreePath> PathOf(const REAL_OBJECT &object, const World &world);
// The object at the place; null when the tree has none there.
REAL_OBJECT *ObjectAt(World &world, const TreePath &path);

} // namespace tav
