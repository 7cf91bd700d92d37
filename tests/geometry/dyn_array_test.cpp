/*
 * Checks a growing array of pointers: its capacity steps, removal, overwriting, copying and
 * behaviour when memory runs out. The fixture supplies ten objects with known ids, so that an
 * array's contents can be read as a list of numbers. It also registers a fake main window and
 * records message boxes, since the array reports misuse through boxes rather than by throwing.
 * Tests of normal use therefore also check that no box appeared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fake_main_window.h"
#include "geometry/dyn_array.h"
#include "platform/message_box.h"

namespace tav {
namespace {

using platform::ScopedMessageBoxRecorder;

struct Item {
  int id = 0;
};

// Ten distinct objects A, B, C, ... for the arrays to point at.
class DynArrayTest : public testing::Test {
protected:
  DynArrayTest() {
    for (int i = 0; i < 10; ++i)
      items[i].id = i;
  }

  // The arrays store these addresses, so the fixture's items must outlive them. Comparisons go by
  // address, not by id.
  Item *P(int i) { return &items[i]; }

  DynArray<Item *> Of(std::initializer_list<int> ids) {
    DynArray<Item *> array;
    for (int id : ids)
      array.Add(P(id));
    return array;
  }

  static std::vector<int> Ids(const DynArray<Item *> &array) {
    std::vector<int> ids;
    for (const Item *item : array)
      ids.push_back(item->id);
    return ids;
  }

  Item items[10];
  test::FakeMainWindow mainWindow;
  ScopedMessageBoxRecorder boxes;
};

TEST_F(DynArrayTest, GrowsWhenTheLastSlotIsFilled) {
  DynArray<Item *> array;
  EXPECT_EQ(array.Capacity(), 0u);
  std::vector<std::size_t> afterEachAdd, capacities;
  for (int i = 0; i < 200; ++i) {
    array.Add(P(i % 10));
    afterEachAdd.push_back(array.Capacity());
    if (capacities.empty() || capacities.back() != array.Capacity())
      capacities.push_back(array.Capacity());
  }
  // Just the first six steps are compared one by one. The third Add fills the block of 3 and moves
  // it to 5 at once, and the fifth fills 5 and moves it to 8, so a slot is free after each of
  // these calls.
  afterEachAdd.resize(6);
  EXPECT_EQ(afterEachAdd, (std::vector<std::size_t>{3, 3, 5, 5, 8, 8}));
  // Each step is half as much again, rounded down, plus one: 3 gives 4 + 1 = 5, 8 gives 12 + 1 =
  // 13, and 161 gives 241 + 1 = 242.
  EXPECT_EQ(capacities, (std::vector<std::size_t>{3, 5, 8, 13, 20, 31, 47, 71,
                                                  107, 161, 242}));
  for (std::size_t i = 0; i < array.Count(); ++i)
    ASSERT_EQ(array.Get(i), P(static_cast<int>(i % 10)));

  // Clear gives up the block as well as the elements, so the next Add starts the growth again from
  // 3.
  array.Clear();
  EXPECT_EQ(array.Count(), 0u);
  EXPECT_EQ(array.Capacity(), 0u);
  array.Add(P(0));
  EXPECT_EQ(array.Capacity(), 3u);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(DynArrayTest, RemovalMovesTheLastElementIntoTheGap) {
  DynArray<Item *> array = Of({0, 1, 2, 3});
  // Order is not kept: element 3 takes the place of element 0. Code that removes while walking
  // forward must look at the same index again.
  array.RemoveAt(0);
  EXPECT_EQ(Ids(array), (std::vector<int>{3, 1, 2}));
  array.RemoveAt(2); // the last one: only shortens
  EXPECT_EQ(Ids(array), (std::vector<int>{3, 1}));

  DynArray<Item *> twice = Of({0, 1, 0, 2});
  // Just the first match goes. The 2 from the end fills its slot and the later duplicate stays,
  // which is why Contains still finds it below.
  twice.Remove(P(0));
  EXPECT_EQ(Ids(twice), (std::vector<int>{2, 1, 0}));
  twice.Remove(P(7)); // absent: ignored
  EXPECT_EQ(Ids(twice), (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(twice.Contains(P(0)));
  EXPECT_FALSE(twice.Contains(P(7)));
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(DynArrayTest, RemoveAtOutsideTheElementsIsReportedAndIgnored) {
  DynArray<Item *> empty;
  empty.RemoveAt(0);
  EXPECT_EQ(empty.Count(), 0u);
  DynArray<Item *> array = Of({0, 1});
  array.RemoveAt(2); // inside the capacity but not in use
  // Index 2 is within the capacity of 3, yet it is reported: RemoveAt checks against the count.
  // Set, tested below, is silent for such an index and reports from the capacity upwards.
  EXPECT_EQ(Ids(array), (std::vector<int>{0, 1}));

  ASSERT_EQ(boxes.Records().size(), 2u);
  for (const auto &box : boxes.Records()) {
    EXPECT_EQ(box.owner, &mainWindow);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Tried to access non-existing array element ! \n\r "
                        "Please contact author !");
    EXPECT_EQ(box.Icon(), platform::MbIconStop);
    EXPECT_EQ(box.Buttons(), platform::MbOk);
  }
}

TEST_F(DynArrayTest, SetOverwritesOnlyElementsInUse) {
  DynArray<Item *> array = Of({0, 1}); // capacity 3
  array.Set(1, P(5));
  EXPECT_EQ(Ids(array), (std::vector<int>{0, 5}));
  array.Set(2, P(6)); // inside the capacity: nothing, silently
  EXPECT_EQ(Ids(array), (std::vector<int>{0, 5}));
  EXPECT_TRUE(boxes.Records().empty());

  array.Set(3, P(6)); // at the capacity: reported
  EXPECT_EQ(Ids(array), (std::vector<int>{0, 5}));
  ASSERT_EQ(boxes.Records().size(), 1u);
  const auto &box = boxes.Records()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, "Error");
  EXPECT_EQ(box.text, "Tried to put info into non-existing Array element");
  EXPECT_EQ(box.Icon(), platform::MbIconStop);
}

TEST_F(DynArrayTest, CopyFromTakesElementsInOrderWithCapacityOfTheirCount) {
  DynArray<Item *> source = Of({4, 2, 9, 1});
  DynArray<Item *> copy = Of({7});
  copy.CopyFrom(source);
  EXPECT_EQ(Ids(copy), (std::vector<int>{4, 2, 9, 1}));
  // A copy has no spare slot, unlike an array built by Add. The next Add must therefore grow
  // before it can store: 4 gives 6 + 1 = 7.
  EXPECT_EQ(copy.Capacity(), 4u);
  copy.Add(P(3)); // full already: grows at once
  EXPECT_EQ(copy.Capacity(), 7u);
  EXPECT_EQ(Ids(source), (std::vector<int>{4, 2, 9, 1}));

  // The source and the target block are the same here, so the old block must not be lost before
  // its elements have been read.
  copy.CopyFrom(copy); // copying onto itself keeps the contents
  EXPECT_EQ(Ids(copy), (std::vector<int>{4, 2, 9, 1, 3}));

  const DynArray<Item *> constructed(source);
  EXPECT_EQ(Ids(constructed), Ids(source));

  copy.CopyFrom(DynArray<Item *>());
  EXPECT_EQ(copy.Count(), 0u);
  copy.Add(P(0));
  EXPECT_EQ(copy.Capacity(), 3u);
}

TEST_F(DynArrayTest, HoldsMoreElementsThanASixteenBitBlockCould) {
  std::vector<Item> many(40000);
  DynArray<Item *> array;
  for (Item &item : many)
    array.Add(&item);
  ASSERT_EQ(array.Count(), many.size());
  EXPECT_GT(array.Capacity(), array.Count());
  EXPECT_EQ(array.Get(39999), &many[39999]);
  EXPECT_TRUE(array.Contains(&many[20000]));
  array.RemoveAt(16383);
  // The gap is filled from the far end of the array, so the pointer from index 39999 now sits at
  // 16383.
  EXPECT_EQ(array.Get(16383), &many[39999]);
  EXPECT_EQ(array.Count(), 39999u);
  EXPECT_TRUE(boxes.Records().empty());
}

// Runs out of memory after a given number of blocks.
class LimitedArray : public DynArray<Item *> {
public:
  explicit LimitedArray(int blocks) : blocksLeft_(blocks) {}

protected:
  std::unique_ptr<Item *[]> NewBlock(SizeType n) override {
    // The base array starts with no block, so even the first Add comes through here. Once the
    // allowance is used up, each later request fails too.
    if (blocksLeft_-- <= 0)
      return nullptr;
    return DynArray<Item *>::NewBlock(n);
  }

  private : int blocksLeft_;
};

TEST_F(DynArrayTest, FailedGrowthIsReportedAndKeepsTheArray) {
  LimitedArray array(1); // the first block of 3, then nothing
  array.Add(P(0));
  array.Add(P(1));
  array.Add(P(2)); // would fill the block and needs to grow
  // The third element is dropped although a slot was free for it, because storing it would leave
  // the block full. The two earlier elements and the old block survive the failure.
  EXPECT_EQ(Ids(array), (std::vector<int>{0, 1}));
  EXPECT_EQ(array.Capacity(), 3u);
  ASSERT_EQ(boxes.Records().size(), 1u);
  const auto &box = boxes.Records()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, "Error");
  EXPECT_EQ(box.text, "Array resizing operation failed. Out of memory");
  EXPECT_EQ(box.Icon(), platform::MbIconStop);

  LimitedArray none(0); // not even the first block
  none.Add(P(0));
  EXPECT_EQ(none.Count(), 0u);
  // One box came from the first array and one from this one, as the recorder keeps both.
  EXPECT_EQ(boxes.Records().size(), 2u);
}

} // namespace
} // namespace tav
