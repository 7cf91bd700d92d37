#include "document/state.h"

#include "scene/object_selection.h"

namespace tav {

State::State() = default;
State::~State() = default;

ObjectSelection &State::EnsureSelection() {
  if (!selection_)
    selection_ = std::make_unique<ObjectSelection>();
  return *selection_;
}

void State::DeleteSelection() { selection_.reset(); }

} // namespace tav
