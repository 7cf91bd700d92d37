/*
 * Owns one RendererInfo per renderer, made at construction by each description's factory. Lookups
 * go through DescriptionFor, so a number such as 9 lands in Polyray's slot instead of past the
 * array.
 */
#include "document/renderer_table.h"

#include "document/renderer_description.h"

namespace tav {

RendererTable::RendererTable() : RendererTable(DefaultRendererDirectories()) {}

RendererTable::RendererTable(const RendererDirectoryDefaults &defaults) {
  // The lookups dereference their slot unchecked, so the descriptions must cover every index from
  // 0 to 3.
  for (const RendererDescription &description : RendererDescriptions())
    infos_[static_cast<std::size_t>(description.index)] =
        description.makeInfo(defaults);
}

const RendererInfo &RendererTable::RendererInfoFor(RendererIndex index) const {
  return *infos_[static_cast<std::size_t>(DescriptionFor(index).index)];
}

RendererInfo &RendererTable::RendererInfoFor(RendererIndex index) {
  return *infos_[static_cast<std::size_t>(DescriptionFor(index).index)];
}

void RendererTable::LoadAllRendererSettings() {
  for (const std::unique_ptr<RendererInfo> &info : infos_)
    info->LoadSettings();
}

bool RendererTable::SaveAllRendererSettings() const {
  bool written = true;
  // Saving comes before && so that an earlier failure skips no renderer.
  for (const std::unique_ptr<RendererInfo> &info : infos_)
    written = info->SaveSettings() && written;
  return written;
}

} // namespace tav
