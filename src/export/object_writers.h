#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>
#include <vector>

#include "document/renderer_index.h"

namespace tav {

class ObjectWriters;
class REAL_OBJECT;

// Writes a whole object in a format (its header, the wrapper around its
// shape, its texture, a group's children through the same format).
using WriteObjectFn = void (*)(const ObjectWriters &format, std::ostream &out,
                               REAL_OBJECT &object,
                               std::string_view inheritedTexture);
// The class's own text in the format: its shape, or the construct that
// opens a group around its children.
using WriteShapeFn = void (*)(std::ostream &out, REAL_OBJECT &object);

// One class's line in a format's table, keyed by the scene file's type
// number (the class table's).
struct ObjectWriterRow {
  std::uint16_t type = 0;
  WriteObjectFn write = nullptr;
  // Null when the wrapper writes no shape of the class.
  WriteShapeFn shape = nullptr;
  // The format has a text of its own for the class (its shape, its group
  // construct, or what the format writes instead); the wrappers write the
  // comment that stands for a missing shape for a class without one. The
  // class table's kText... bit of the renderer says the same.
  bool ownText = false;
};

// The object text of one format: one row per scene class. A later format
// starts from an earlier one's rows and registers again only the rows that
// changed.
class ObjectWriters {
public:
  ObjectWriters(std::string_view name, RendererIndex renderer);
  // The rows of base, for the renderer.
  ObjectWriters(std::string_view name, RendererIndex renderer,
                const ObjectWriters &base);

  // Adds the row, or replaces the one of its type.
  ObjectWriters &Register(const ObjectWriterRow &row);

  std::string_view Name() const { return name_; }
  RendererIndex Renderer() const { return renderer_; }
  std::span<const ObjectWriterRow> Rows() const { return rows_; }
  // The row of the type number, or null.
  const ObjectWriterRow *Find(std::uint16_t type) const;

  // The object's text; an object whose class has no row writes nothing.
  void Write(std::ostream &out, REAL_OBJECT &object,
             std::string_view inheritedTexture) const;
  // Whether the format has a text of its own for the object's class.
  bool OwnText(const REAL_OBJECT &object) const;
  // The class's shape, or the comment that stands for a missing one on a
  // line of its own.
  void WriteShape(std::ostream &out, REAL_OBJECT &object) const;

private:
  std::string_view name_;
  RendererIndex renderer_;
  std::vector<ObjectWriterRow> rows_; // in type order
};

// The object in the renderer's object text, with the texture inherited
// from its parents. POV-Ray's follows the language set on the stream
// (pov/pov_text_mode.h).
void WriteObjectText(std::ostream &out, REAL_OBJECT &object,
                     std::string_view inheritedTexture, RendererIndex renderer);

} // namespace tav
