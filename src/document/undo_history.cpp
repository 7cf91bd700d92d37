/*
 * Keeps the scene's states in a deque with a cursor on the one the scene is in. An entry's name
 * belongs to the change that led into it, so undo takes the name at the cursor and redo the one
 * after it. A new change rewrites or cuts what lies from the cursor on, while undo and redo
 * refresh the entry they leave before the cursor moves. Trimming comes last in each of them and
 * shifts the cursor along with the entries.
 */
#include "document/undo_history.h"

#include <utility>

namespace tav {

UndoHistory::UndoHistory(std::size_t maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

bool UndoHistory::Record(std::string name, SceneState before, SceneState after,
                         Joining joining) {
  // Returns before anything is touched, so a change without effect leaves the redo entries in
  // place.
  if (before.bytes == after.bytes)
    return false;
  const bool merge = joining == Joining::kMergeRepeats;
  if (entries_.empty()) {
    entries_.push_back({std::move(before), {}, false});
    cursor_ = 0;
  } else {
    Entry &current = entries_[cursor_];
    // Notches recorded as A to B, B to C and C to D end as the two entries A and D, so one undo
    // goes back to A. A redo entry ahead, or a before state with other bytes, starts a new step.
    if (merge && current.mergeable && current.name == name && !CanRedo() &&
        current.state.bytes == before.bytes) {
      current.state = std::move(after);
      Trim();
      return true;
    }
    current.state = std::move(before);
    entries_.resize(cursor_ + 1);
  }
  entries_.push_back({std::move(after), std::move(name), merge});
  ++cursor_;
  Trim();
  return true;
}

std::string_view UndoHistory::UndoName() const {
  return CanUndo() ? std::string_view(entries_[cursor_].name)
                   : std::string_view();
}

std::string_view UndoHistory::RedoName() const {
  return CanRedo() ? std::string_view(entries_[cursor_ + 1].name)
                   : std::string_view();
}

// Needs an entry at the cursor; Undo and Redo call it after their own checks have made sure of
// one.
void UndoHistory::Replace(std::optional<SceneState> now) {
  if (now)
    entries_[cursor_].state = std::move(*now);
  // What the scene held unrecorded is redone with the change, not merged
  // into by the next wheel notch.
  entries_[cursor_].mergeable = false;
}

std::optional<SceneState> UndoHistory::Undo(std::optional<SceneState> now) {
  if (!CanUndo())
    return std::nullopt;
  Replace(std::move(now));
  --cursor_;
  // A copy, as the entry stays in the history for the way back and for the comparison in the next
  // Record.
  std::optional<SceneState> target = entries_[cursor_].state;
  Trim();
  return target;
}

std::optional<SceneState> UndoHistory::Redo(std::optional<SceneState> now) {
  if (!CanRedo())
    return std::nullopt;
  Replace(std::move(now));
  ++cursor_;
  std::optional<SceneState> target = entries_[cursor_].state;
  Trim();
  return target;
}

void UndoHistory::Clear() {
  entries_.clear();
  cursor_ = 0;
  ++clearings_;
}

std::size_t UndoHistory::Bytes() const {
  std::size_t total = 0;
  for (const Entry &entry : entries_)
    total += entry.state.bytes.size();
  return total;
}

// The oldest states go first; when the states from the current one on are
// too many alone, the farthest redo goes. The current state always stays.
void UndoHistory::Trim() {
  // With maxSteps_ 2, four entries and the cursor at 3, one entry leaves the front and the cursor
  // drops to 2, still on the same state.
  while (entries_.size() > 1 &&
         (entries_.size() - 1 > maxSteps_ || Bytes() > maxBytes_)) {
    if (cursor_ > 0) {
      entries_.pop_front();
      --cursor_;
    } else {
      entries_.pop_back();
    }
  }
}

} // namespace tav
