#include "export/vivid_info.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"surf"};

} // namespace

VividInfo::VividInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(RendererIndex::Vivid, "Vivid", "v", "vivid287", defaults) {}

void VividInfo::InitLibrary(TextBlockLibrary &library,
                            TextBlockCategory category,
                            std::string_view name) const {
  KeywordTables tables;
  if (category == TextBlockCategory::Textures)
    tables.typeKeywords = kTextureKinds;
  FillLibrary(library, name, "#define", '#', false, tables);
}

} // namespace tav
