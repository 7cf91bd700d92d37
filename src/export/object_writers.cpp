#include "export/object_writers.h"

#include <algorithm>
#include <ostream>

#include "export/object_export.h"
#include "export/renderer_dialect.h"
#include "scene/real_object.h"

namespace tav {
namespace {

bool TypeBefore(const ObjectWriterRow &row, std::uint16_t type) {
  return row.type < type;
}

} // namespace

ObjectWriters::ObjectWriters(std::string_view name, RendererIndex renderer)
    : name_(name), renderer_(renderer) {}

ObjectWriters::ObjectWriters(std::string_view name, RendererIndex renderer,
                             const ObjectWriters &base)
    : name_(name), renderer_(renderer), rows_(base.rows_) {}

ObjectWriters &ObjectWriters::Register(const ObjectWriterRow &row) {
  const auto it =
      std::lower_bound(rows_.begin(), rows_.end(), row.type, &TypeBefore);
  if (it != rows_.end() && it->type == row.type)
    *it = row;
  else
    rows_.insert(it, row);
  return *this;
}

const ObjectWriterRow *ObjectWriters::Find(std::uint16_t type) const {
  const auto it =
      std::lower_bound(rows_.begin(), rows_.end(), type, &TypeBefore);
  return it != rows_.end() && it->type == type ? &*it : nullptr;
}

void ObjectWriters::Write(std::ostream &out, REAL_OBJECT &object,
                          std::string_view inheritedTexture) const {
  if (const ObjectWriterRow *row = Find(object.TypeId());
      row != nullptr && row->write != nullptr)
    row->write(*this, out, object, inheritedTexture);
}

bool ObjectWriters::OwnText(const REAL_OBJECT &object) const {
  const ObjectWriterRow *row = Find(object.TypeId());
  return row != nullptr && row->ownText;
}

void ObjectWriters::WriteShape(std::ostream &out, REAL_OBJECT &object) const {
  const ObjectWriterRow *row = Find(object.TypeId());
  if (row != nullptr && row->shape != nullptr)
    row->shape(out, object);
  else
    out << DefaultShapeComment(renderer_) << '\n';
}

void WriteObjectText(std::ostream &out, REAL_OBJECT &object,
                     std::string_view inheritedTexture,
                     RendererIndex renderer) {
  DialectFor(renderer).objectWriters(out).Write(out, object, inheritedTexture);
}

} // namespace tav
