#pragma once

#include "scene/selection.h"

namespace tav {

// The current selection of the editor. It is not part of the scene tree.
class ObjectSelection : public SELECTION {
public:
  ObjectSelection();
  ObjectSelection(const ObjectSelection &) = delete;

  std::string_view ClassName() const override { return "Object Selection"; }
  std::uint16_t MinChildren() const override { return 0; }
  std::uint16_t MaxChildren() const override { return 0; }
  std::string_view PolyrayOperator() const override { return "\n"; }
};

} // namespace tav
