#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/bounding_box.h"
#include "geometry/matrix4.h"
#include "geometry/vector3.h"
#include "persistence/display_budget.h"

namespace tav {

// What the bytes are for: a scene file, or a state of the scene kept in
// memory (undo, the unsaved-changes check). A state leaves out what the
// objects compute again after reading (the inverse Lcs, the bounding boxes,
// representations other than the stored containers), so that a scene gives
// the same bytes however much of it was looked at; it refuses what the
// reader could not bring back (lines, the vertices of a polygon).
enum class SceneBytesKind { kFile, kState };

// The one writing stream of the scene file: little-endian values appended to
// a byte buffer, which the caller writes out in one piece. A record that the
// format cannot hold (a count beyond its 16 bits, an object without a type
// number) refuses the save: Refuse() keeps the first reason, and the caller
// writes nothing. So does a scene that the reader would refuse: a number
// that is not finite, groups nested deeper than the reader goes, displays
// larger than it builds. What saves, loads.
class SceneWriter {
public:
  // A writer that appends to a buffer it grows as needed.
  explicit SceneWriter(SceneBytesKind kind = SceneBytesKind::kFile)
      : kind_(kind) {}
  // A writer that only counts the bytes: Size() grows, nothing is stored and
  // Extend hands out no room. A scene is measured first, so that the writer
  // of its bytes makes its buffer once, at its final size.
  static SceneWriter Measuring(SceneBytesKind kind = SceneBytesKind::kFile);
  // Makes the buffer hold size bytes at once, so that writing as many never
  // grows it.
  void Reserve(std::size_t size);

  bool ForState() const { return kind_ == SceneBytesKind::kState; }

  void U8(std::uint8_t value) {
    if (std::uint8_t *p = Room(1))
      *p = value;
  }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  // A number that is not finite refuses the save.
  void F32(float value);
  void F64(double value);
  void Bool(bool value) { U8(value ? 1 : 0); }
  void WriteVector3(const Vector3 &v);
  void WriteMatrix4(const Matrix4 &m);
  // A matrix as it is held, unchecked: the reader throws it away unread
  // (the inverse of the transform).
  void WriteDiscardedMatrix4(const Matrix4 &m);
  void WriteBoundingBox(const BoundingBox &box);
  // The characters of text up to its first zero character, at most
  // maxLength of them, then the zero byte.
  void String(std::string_view text, std::size_t maxLength);
  // Room for n more bytes at the end, for the large arrays; empty while the
  // writer measures (the caller then fills nothing).
  std::span<std::uint8_t> Extend(std::size_t n);

  // The object whose record is being written, named by the refusals (none
  // before the World: the scene's own settings).
  void SetObject(std::string_view name) {
    object_ = name;
    inObject_ = true;
  }
  const std::string &Object() const { return object_; }
  // The current object holds a number that is not finite.
  void RefuseNonFinite();
  // The current group opens or closes its list of children; opening one
  // more than kMaxGroupDepth lists refuses the save (false).
  bool EnterGroup();
  void LeaveGroup() { --depth_; }
  // The current object builds a display of this many vertices when it is
  // read; beyond what the reader builds for one object or a file, the save
  // is refused.
  void ChargeDisplay(std::uint64_t vertices);

  void Refuse(std::string reason);
  bool Refused() const { return !refusal_.empty(); }
  const std::string &Refusal() const { return refusal_; }

  // The bytes written (or counted) so far.
  std::size_t Size() const { return size_; }
  // The bytes written; the writer is empty afterwards.
  std::vector<std::uint8_t> TakeBytes();

private:
  // The place of n more bytes, or null while measuring.
  std::uint8_t *Room(std::size_t n);
  void WriteF64(double value);

  SceneBytesKind kind_;
  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
  bool measuring_ = false;
  std::string refusal_;
  std::string object_;
  bool inObject_ = false;
  int depth_ = 0;
  DisplayBudget display_;
};

// The part of a text that a zero-terminated field can hold: up to its first
// zero character, at most maxLength characters.
std::string_view StorableText(std::string_view text, std::size_t maxLength);

} // namespace tav
