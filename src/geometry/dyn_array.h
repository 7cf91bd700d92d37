#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace tav {

namespace dyn_array_detail {

// The three failure messages, shown in message boxes.
void ReportResizeFailure();
void ReportPutOutsideCapacity();
void ReportAccessOutsideCount();

} // namespace dyn_array_detail

// The growable, unordered list of object pointers used for every object
// list. It never owns the objects: removing, clearing or destroying leaves
// them alive.
//
// Growth happens when the element that fills the last slot is added, to
// Capacity * 1.5 + 1 slots (3, 5, 8, 13, 20, ...). Removal moves the last
// element into the freed slot, so order is kept only until the first removal.
template <typename T>
requires std::is_pointer_v<T>
class DynArray {
public:
  using SizeType = std::size_t;

  DynArray() = default;
  explicit DynArray(SizeType capacity) { Allocate(capacity); }

  // A copy has the source's elements and a capacity equal to their count.
  DynArray(const DynArray &other) { CopyFrom(other); }
  DynArray &operator=(const DynArray &other) {
    CopyFrom(other);
    return *this;
  }
  DynArray(DynArray &&other) noexcept { Swap(other); }
  DynArray &operator=(DynArray &&other) noexcept {
    if (this != &other) {
      Clear();
      Swap(other);
    }
    return *this;
  }

  virtual ~DynArray() = default;

  SizeType Count() const { return count_; }
  SizeType Capacity() const { return capacity_; }
  bool IsEmpty() const { return count_ == 0; }

  // A fresh block of n slots (all null) with no elements in use. A failed
  // allocation leaves the array empty and without a block.
  void Allocate(SizeType n) {
    items_.reset();
    capacity_ = 0;
    count_ = 0;
    if (n == 0)
      return;
    items_ = NewBlock(n);
    if (items_)
      capacity_ = n;
  }

  // Frees the block; the array is then empty with capacity 0.
  void Clear() {
    items_.reset();
    capacity_ = 0;
    count_ = 0;
  }

  // Appends at index Count(). Shows "Array resizing operation failed. Out of
  // memory" and stores nothing when the block cannot grow.
  void Add(T element) {
    if (capacity_ == 0)
      Allocate(3);
    ++count_;
    if (count_ >= capacity_) {
      const auto newCapacity =
          static_cast<SizeType>(static_cast<double>(capacity_) * 1.5 + 1.0);
      if (!Grow(newCapacity)) {
        dyn_array_detail::ReportResizeFailure();
        --count_;
        return;
      }
    }
    items_[count_ - 1] = element;
  }

  // No check: callers keep index < Count().
  T Get(SizeType index) const {
    assert(index < capacity_);
    return items_[index];
  }

  // Overwrites an element in use. An index in [Count, Capacity) is ignored;
  // an index beyond the block shows "Tried to put info into non-existing
  // Array element".
  void Set(SizeType index, T element) {
    if (index >= capacity_) {
      dyn_array_detail::ReportPutOutsideCapacity();
      return;
    }
    if (index < count_)
      items_[index] = element;
  }

  // Moves the last element into slot index. An index beyond the elements in
  // use is reported to the user as an internal error.
  void RemoveAt(SizeType index) {
    if (index >= count_) {
      dyn_array_detail::ReportAccessOutsideCount();
      return;
    }
    items_[index] = items_[count_ - 1];
    --count_;
  }

  // Removes the first occurrence; an absent element is ignored.
  void Remove(T element) {
    for (SizeType i = 0; i < count_; ++i) {
      if (items_[i] == element) {
        RemoveAt(i);
        return;
      }
    }
  }

  bool Contains(T element) const {
    for (SizeType i = 0; i < count_; ++i) {
      if (items_[i] == element)
        return true;
    }
    return false;
  }

  // Replaces the contents by the other array's elements, in order, in a block
  // of exactly their count.
  void CopyFrom(const DynArray &other) {
    if (this == &other)
      return;
    const SizeType n = other.count_;
    Allocate(n);
    if (capacity_ < n) {
      dyn_array_detail::ReportResizeFailure();
      return;
    }
    for (SizeType i = 0; i < n; ++i)
      items_[i] = other.Get(i);
    count_ = n;
  }

  // The elements in use, for range-for.
  T *begin() { return items_.get(); }
  T *end() { return items_.get() + count_; }
  const T *begin() const { return items_.get(); }
  const T *end() const { return items_.get() + count_; }

protected:
  // Allocates a block of n null slots, or returns null when memory is out.
  // Tests override it to simulate an exhausted heap.
  virtual std::unique_ptr<T[]> NewBlock(SizeType n) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
  }

private:
  // Copies all Capacity() slots into a new block of newCapacity slots.
  bool Grow(SizeType newCapacity) {
    if (newCapacity <= capacity_)
      return false;
    std::unique_ptr<T[]> block = NewBlock(newCapacity);
    if (!block)
      return false;
    for (SizeType i = 0; i < capacity_; ++i)
      block[i] = items_[i];
    items_ = std::move(block);
    capacity_ = newCapacity;
    return true;
  }

  void Swap(DynArray &other) noexcept {
    std::swap(items_, other.items_);
    std::swap(count_, other.count_);
    std::swap(capacity_, other.capacity_);
  }

  std::unique_ptr<T[]> items_;
  SizeType count_ = 0;
  SizeType capacity_ = 0;
};

} // namespace tav
