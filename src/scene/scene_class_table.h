#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tav {

class GROUP;
class JsonWriter;
class REAL_OBJECT;
class SceneReader;

// The renderers that take a class's own text (its shape, or the construct
// around a group's children); elsewhere an object of the class is written as
// a comment. One bit per renderer in the renderers' numbering. Each
// renderer's writer tables (src/export) have a row for every class, which
// claims the class's own text where its bit is set.
inline constexpr std::uint8_t kTextPOV = 1 << 0;
inline constexpr std::uint8_t kTextPolyray = 1 << 1;
inline constexpr std::uint8_t kTextVivid = 1 << 2;
inline constexpr std::uint8_t kTextRayce = 1 << 3;

// One concrete scene class. A null operation is one the class does not
// offer.
struct SceneClass {
  // The scene file's type number and the class text (ClassName).
  std::uint16_t type = 0;
  std::string_view name;
  // A new object with the class's creation defaults; null for the classes
  // that are made from a picked point or a file.
  std::unique_ptr<REAL_OBJECT> (*create)() = nullptr;
  // The object read from its record by the reading constructor, parent as
  // its parent; null for the types the reader refuses.
  std::unique_ptr<REAL_OBJECT> (*read)(SceneReader &in,
                                       GROUP *parent) = nullptr;
  // A deep copy by the copy constructor, or null when source is not of the
  // class; null for the classes that are not copied.
  std::unique_ptr<REAL_OBJECT> (*copy)(REAL_OBJECT &source) = nullptr;
  // Writes the fields of the class's own record levels into the scene info
  // (the class's WriteInfoFields, src/persistence); null for the classes
  // whose record holds nothing beyond the common parts.
  void (*writeInfoFields)(JsonWriter &json, REAL_OBJECT &object) = nullptr;
  // kText... bits.
  std::uint8_t rendererText = 0;
};

// Every concrete class that can stand in a scene, in type order; the
// selection, which is never stored, is not among them. A new class brings
// its own files (kTypeId, kClassName, the reading constructor, Write and
// WriteInfoFields), their bodies in the records (src/persistence), its row
// in each renderer's writer table (src/export), and its line in
// scene_class_table.cpp.
std::span<const SceneClass> SceneClasses();

// The class of a type number, or null (type 0, unknown numbers).
const SceneClass *FindSceneClass(std::uint16_t type);

} // namespace tav
