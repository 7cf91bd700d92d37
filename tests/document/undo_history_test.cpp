#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "document/undo_history.h"

namespace tav {
namespace {

using Joining = UndoHistory::Joining;

// A state whose bytes are the text, of the given size when asked.
SceneState S(const std::string &text, std::size_t size = 0,
             std::vector<TreePath> selection = {}) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  if (size > bytes.size())
    bytes.resize(size, '.');
  return {bytes, std::move(selection)};
}

std::string TextOf(const std::optional<SceneState> &state) {
  if (!state)
    return "(none)";
  std::string text(state->bytes.begin(), state->bytes.end());
  return text.substr(0, text.find('.'));
}

// Records the changes a -> b -> c -> ..., one letter each.
void RecordChain(UndoHistory &history, const std::string &letters) {
  for (std::size_t i = 1; i < letters.size(); ++i)
    history.Record(std::string("to ") + letters[i],
                   S(std::string(1, letters[i - 1])),
                   S(std::string(1, letters[i])));
}

TEST(UndoHistoryTest, UndoAndRedoWalkTheChangesWithTheirNames) {
  UndoHistory history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "");
  RecordChain(history, "abc");
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_EQ(history.UndoName(), "to c");

  EXPECT_EQ(TextOf(history.Undo(S("c"))), "b");
  EXPECT_EQ(history.UndoName(), "to b");
  EXPECT_EQ(history.RedoName(), "to c");
  EXPECT_EQ(TextOf(history.Undo(S("b"))), "a");
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(TextOf(history.Undo(S("a"))), "(none)");
  EXPECT_EQ(TextOf(history.Redo(S("a"))), "b");
  EXPECT_EQ(TextOf(history.Redo(S("b"))), "c");
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(TextOf(history.Redo(S("c"))), "(none)");

  // A new change after an undo drops what was undone.
  history.Undo(S("c"));
  history.Record("to d", S("b"), S("d"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "to d");
  EXPECT_EQ(TextOf(history.Undo(S("d"))), "b");
  EXPECT_EQ(TextOf(history.Undo(S("b"))), "a");
}

// The selection alone is no change; equal bytes record nothing.
TEST(UndoHistoryTest, AnUnchangedSceneRecordsNothing) {
  UndoHistory history;
  EXPECT_FALSE(history.Record("Look", S("a"), S("a", 0, {{0}})));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Bytes(), 0u);
  history.Record("Move", S("a"), S("b"));
  EXPECT_FALSE(history.Record("Look", S("b"), S("b")));
  EXPECT_EQ(history.UndoName(), "Move");
}

// Each state keeps the selection it had; undo gives the one from before the
// change, redo the one after it.
TEST(UndoHistoryTest, StatesKeepTheirSelection) {
  UndoHistory history;
  history.Record("Delete", S("ab", 0, {{1}, {0, 2}}), S("a"));
  const std::optional<SceneState> before = history.Undo(S("a"));
  ASSERT_TRUE(before);
  EXPECT_EQ(before->selection, (std::vector<TreePath>{{1}, {0, 2}}));
  const std::optional<SceneState> after = history.Redo(S("ab", 0, {{1}}));
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->selection.empty());
}

// What changed the scene without being recorded is never lost: before a
// change it goes with that change, before an undo it is what redo brings.
TEST(UndoHistoryTest, UnrecordedChangesAreKept) {
  UndoHistory history;
  RecordChain(history, "ab");
  // b became x unrecorded; the next change starts from x.
  history.Record("to c", S("x"), S("c"));
  EXPECT_EQ(TextOf(history.Undo(S("c"))), "x");
  EXPECT_EQ(TextOf(history.Undo(S("x"))), "a");
  // a became y unrecorded before the redo: undo brings y back.
  EXPECT_EQ(TextOf(history.Redo(S("y"))), "x");
  EXPECT_EQ(TextOf(history.Undo(S("x"))), "y");
}

TEST(UndoHistoryTest, LimitsDropTheOldestChanges) {
  const struct {
    std::size_t maxSteps;
    std::size_t maxBytes;
    std::size_t stateSize;
    std::size_t kept;
  } cases[] = {
      {3, 1 << 20, 0, 3},   // the step limit
      {100, 1000, 300, 2},  // the byte limit: three states fit
      {100, 1000, 2000, 0}, // one state alone is too large
  };
  for (const auto &c : cases) {
    UndoHistory history(c.maxSteps, c.maxBytes);
    const std::string letters = "abcdef";
    for (std::size_t i = 1; i < letters.size(); ++i)
      history.Record(std::string("to ") + letters[i],
                     S(std::string(1, letters[i - 1]), c.stateSize),
                     S(std::string(1, letters[i]), c.stateSize));
    EXPECT_EQ(history.UndoCount(), c.kept) << c.maxSteps << " " << c.maxBytes;
    EXPECT_LE(history.Bytes(), std::max(c.maxBytes, c.stateSize));
    // The newest changes are the ones kept, oldest first dropped.
    std::string undone;
    while (history.CanUndo())
      undone += TextOf(history.Undo(std::nullopt));
    EXPECT_EQ(undone, std::string("edcba").substr(0, c.kept));
  }
}

// Repeats of a change (wheel notches) join it while nothing comes between.
TEST(UndoHistoryTest, RepeatsMergeUntilSomethingComesBetween) {
  UndoHistory history;
  history.Record("Move Camera", S("a"), S("b"), Joining::kMergeRepeats);
  history.Record("Move Camera", S("b"), S("c"), Joining::kMergeRepeats);
  EXPECT_EQ(history.UndoCount(), 1u);
  // Another change, a step of the same name, an unrecorded change: each
  // starts a new step.
  history.Record("Move Lamp", S("c"), S("d"), Joining::kMergeRepeats);
  history.Record("Move Camera", S("d"), S("e"));
  history.Record("Move Camera", S("e"), S("f"), Joining::kMergeRepeats);
  history.Record("Move Camera", S("x"), S("g"), Joining::kMergeRepeats);
  EXPECT_EQ(history.UndoCount(), 5u);
  EXPECT_EQ(TextOf(history.Undo(S("g"))), "x");
  // After an undo nothing merges into the state undone to.
  history.Record("Move Camera", S("x"), S("h"), Joining::kMergeRepeats);
  EXPECT_EQ(history.UndoCount(), 5u);
  EXPECT_EQ(TextOf(history.Undo(S("h"))), "x");
}

} // namespace
} // namespace tav
