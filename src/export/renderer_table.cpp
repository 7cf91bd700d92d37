#include "export/renderer_table.h"

namespace tav {

RendererTable::RendererTable() : RendererTable(DefaultRendererDirectories()) {}

RendererTable::RendererTable(const RendererDirectoryDefaults &defaults)
    : pov_(defaults), polyray_(defaults), vivid_(defaults), rayce_(defaults) {}

const RendererInfo &RendererTable::RendererInfoFor(RendererIndex index) const {
  switch (index) {
  case RendererIndex::POV:
    return pov_;
  case RendererIndex::Vivid:
    return vivid_;
  case RendererIndex::Rayce:
    return rayce_;
  default:
    return polyray_;
  }
}

RendererInfo &RendererTable::RendererInfoFor(RendererIndex index) {
  return const_cast<RendererInfo &>(
      static_cast<const RendererTable &>(*this).RendererInfoFor(index));
}

void RendererTable::LoadAllRendererSettings() {
  pov_.LoadSettings();
  polyray_.LoadSettings();
  vivid_.LoadSettings();
  rayce_.LoadSettings();
}

bool RendererTable::SaveAllRendererSettings() const {
  bool written = pov_.SaveSettings();
  written = polyray_.SaveSettings() && written;
  written = vivid_.SaveSettings() && written;
  written = rayce_.SaveSettings() && written;
  return written;
}

} // namespace tav
