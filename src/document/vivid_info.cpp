/*
 * Ties the shared renderer code to the Vivid description and gives a library its declaration
 * keyword, block end and, for textures, the one kind to collect.
 */
#include "document/vivid_info.h"

#include "document/renderer_description.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"surf"};

} // namespace

VividInfo::VividInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(DescriptionFor(RendererIndex::Vivid), defaults) {}

std::string_view VividInfo::RendererName() const {
  return DescriptionFor(RendererIndex::Vivid).iniName;
}

void VividInfo::InitLibrary(TextBlockLibrary &library,
                            TextBlockCategory category,
                            std::string_view name) const {
  KeywordTables tables;
  // The other categories pass the tables on as they were created.
  if (category == TextBlockCategory::Textures)
    tables.typeKeywords = kTextureKinds;
  FillLibrary(library, name, "#define", '#', false, tables);
}

} // namespace tav
