#include "export/vivid/vivid_info.h"

#include "export/renderer_dialect.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"surf"};

} // namespace

VividInfo::VividInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(DialectFor(RendererIndex::Vivid), defaults) {}

std::string_view VividInfo::RendererName() const {
  return DialectFor(RendererIndex::Vivid).iniName;
}

void VividInfo::InitLibrary(TextBlockLibrary &library,
                            TextBlockCategory category,
                            std::string_view name) const {
  KeywordTables tables;
  if (category == TextBlockCategory::Textures)
    tables.typeKeywords = kTextureKinds;
  FillLibrary(library, name, "#define", '#', false, tables);
}

} // namespace tav
