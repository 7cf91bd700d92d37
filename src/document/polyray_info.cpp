#include "document/polyray_info.h"

#include "document/renderer_description.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"texture", "surface"};
constexpr std::string_view kShapeKinds[] = {"polynomial", "function", "object"};
constexpr std::string_view kHeightFieldKinds[] = {"height_fn"};
constexpr std::string_view kObjectKinds[] = {"object"};
// The same for every category: a definition of something else, or a vector.
constexpr std::string_view kOthers[] = {"define", "static", "<"};

} // namespace

PolyrayInfo::PolyrayInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(DescriptionFor(RendererIndex::Polyray), defaults) {}

std::string_view PolyrayInfo::RendererName() const {
  return DescriptionFor(RendererIndex::Polyray).iniName;
}

void PolyrayInfo::InitLibrary(TextBlockLibrary &library,
                              TextBlockCategory category,
                              std::string_view name) const {
  KeywordTables tables;
  switch (category) {
  case TextBlockCategory::Textures:
    tables = {kTextureKinds, kOthers};
    break;
  case TextBlockCategory::Shapes:
    tables = {kShapeKinds, kOthers};
    break;
  case TextBlockCategory::HeightFields:
    tables = {kHeightFieldKinds, kOthers};
    break;
  case TextBlockCategory::Objects:
    tables = {kObjectKinds, kOthers};
    break;
  }
  FillLibrary(library, name, "define", '\x7F', true, tables);
}

} // namespace tav
