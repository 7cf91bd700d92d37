#include "document/category_extensions.h"

#include <algorithm>
#include <cctype>

#include "document/renderer_description.h"

namespace tav {
namespace {

constexpr std::string_view kHeightFields[] = {"ihf"};
constexpr std::string_view kObjects[] = {"inc"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

} // namespace

std::span<const std::string_view> CategoryExtensions(TextBlockCategory category,
                                                     RendererIndex renderer) {
  switch (category) {
  case TextBlockCategory::Textures:
    return DescriptionFor(renderer).textureFiles;
  case TextBlockCategory::Shapes:
    return DescriptionFor(renderer).shapeFiles;
  case TextBlockCategory::HeightFields:
    return kHeightFields;
  case TextBlockCategory::Objects:
    return kObjects;
  }
  return {};
}

bool HasCategoryExtension(std::string_view fileName,
                          std::span<const std::string_view> extensions) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0)
    return false;
  const std::string_view extension = fileName.substr(dot + 1);
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](std::string_view wanted) {
                       return SameIgnoringCase(extension, wanted);
                     });
}

} // namespace tav
