#include "document/pov_info.h"

#include "document/renderer_description.h"

namespace tav {
namespace {

constexpr std::string_view kTextureKinds[] = {"texture", "pigment", "normal",
                                              "finish"};
constexpr std::string_view kTextureOthers[] = {"version", "color"};
constexpr std::string_view kShapeKinds[] = {"poly", "quadric", "cubic",
                                            "quartic"};
constexpr std::string_view kShapeOthers[] = {"version", "object"};
constexpr std::string_view kObjectKinds[] = {"object", "merge", "union",
                                             "intersection", "composite"};
constexpr std::string_view kObjectOthers[] = {"version"};

} // namespace

POVInfo::POVInfo(const RendererDirectoryDefaults &defaults)
    : RendererInfo(DescriptionFor(RendererIndex::POV), defaults) {}

std::string_view POVInfo::RendererName() const {
  return DescriptionFor(RendererIndex::POV).iniName;
}

void POVInfo::InitLibrary(TextBlockLibrary &library, TextBlockCategory category,
                          std::string_view name) const {
  KeywordTables tables;
  switch (category) {
  case TextBlockCategory::Textures:
    tables = {kTextureKinds, kTextureOthers};
    break;
  case TextBlockCategory::Shapes:
    tables = {kShapeKinds, kShapeOthers};
    break;
  case TextBlockCategory::Objects:
    tables = {kObjectKinds, kObjectOthers};
    break;
  case TextBlockCategory::HeightFields:
    break;
  }
  FillLibrary(library, name, "#declare", '#', false, tables);
}

} // namespace tav
