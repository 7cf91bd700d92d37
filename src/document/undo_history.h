#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// A place in the object tree: the child indices from the world down (empty
// for the world itself).
using TreePath = std::vector<std::size_t>;

// One state of the scene as undo keeps it: the bytes of the scene's state
// (a scene file, SceneStateBytes) and the selection as tree paths.
struct SceneState {
  std::vector<std::uint8_t> bytes;
  std::vector<TreePath> selection;
};

// The states the scene went through, each reached by a named change ("Move
// Sphere"), and the place of the scene among them. Undo goes back one
// change, redo forward again; a new change drops the changes that were
// undone. At most maxSteps changes and maxBytes of states are kept, the
// oldest dropped first.
class UndoHistory {
public:
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

  explicit UndoHistory(std::size_t maxSteps = kMaxSteps,
                       std::size_t maxBytes = kMaxBytes);

  // How a change joins the history.
  enum class Joining {
    kStep,
    // A repeat of the same change (the notches of a wheel) joins the one
    // before it when nothing came between.
    kMergeRepeats,
  };

  // The scene went from before to after by the named change. Nothing is
  // kept when the bytes are equal (the selection alone is no change); false
  // then. The before state replaces the current one, so that whatever
  // changed the scene unrecorded since is undone with this change.
  bool Record(std::string name, SceneState before, SceneState after,
              Joining joining = Joining::kStep);

  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return cursor_ + 1 < entries_.size(); }
  // The change that undo would take back, redo bring again; empty when
  // there is none.
  std::string_view UndoName() const;
  std::string_view RedoName() const;

  // The state to restore, one change back or forward; nothing when there
  // is none. now, the scene as it is, replaces the current state, so that
  // redo and undo bring back exactly what was there.
  std::optional<SceneState> Undo(std::optional<SceneState> now);
  std::optional<SceneState> Redo(std::optional<SceneState> now);

  // Forgets every state. Each emptying counts, so that a change begun
  // before it (New, Open) can tell.
  void Clear();
  std::uint64_t Clearings() const { return clearings_; }

  // The changes that can be undone and the bytes of all states kept.
  std::size_t UndoCount() const { return cursor_; }
  std::size_t Bytes() const;

private:
  struct Entry {
    SceneState state;
    std::string name; // of the change that led here
    bool mergeable = false;
  };
  void Replace(std::optional<SceneState> now);
  void Trim();

  std::size_t maxSteps_;
  std::size_t maxBytes_;
  std::deque<Entry> entries_;
  std::size_t cursor_ = 0;
  std::uint64_t clearings_ = 0;
};

} // namespace tav
