/*
 * Gives the shared RendererInfo code what is particular to Rayce: its row of the description table
 * and the keywords of its scene language. InitLibrary chooses keywords by category and leaves the
 * actual filling to FillLibrary.
 */
#include "document/rayce_info.h"

#include "document/renderer_description.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"texture"};
constexpr std::string_view kShapeKinds[] = {"quadric", "algebraic", "superq"};
constexpr std::string_view kShapeOthers[] = {"object"};
constexpr std::string_view kObjectKinds[] = {"object", "union", "intersection",
                                             "composite"};

} // namespace

RayceInfo::RayceInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(DescriptionFor(RendererIndex::Rayce), defaults) {}

std::string_view RayceInfo::RendererName() const {
  return DescriptionFor(RendererIndex::Rayce).iniName;
}

void RayceInfo::InitLibrary(TextBlockLibrary &library,
                            TextBlockCategory category,
                            std::string_view name) const {
  // Both tables start empty. Height fields leave them so, yet still go through the same
  // FillLibrary call.
  KeywordTables tables;
  switch (category) {
  case TextBlockCategory::Textures:
    tables.typeKeywords = kTextureKinds;
    break;
  case TextBlockCategory::Shapes:
    // Only shapes use the second table. The word "object" is therefore listed apart from the shape
    // kinds here, but counts as a type keyword among the objects.
    tables = {kShapeKinds, kShapeOthers};
    break;
  case TextBlockCategory::Objects:
    tables.typeKeywords = kObjectKinds;
    break;
  case TextBlockCategory::HeightFields:
    break;
  }
  FillLibrary(library, name, "#declare", '#', false, tables);
}

} // namespace tav
