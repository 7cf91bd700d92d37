#pragma once

#include <span>
#include <string_view>

#include "document/renderer_index.h"
#include "document/text_block_category.h"

namespace tav {

// The extensions (without the dot) of the include files that hold the
// category's declarations for the renderer: "tex", "ply", "ihf" and "inc".
// POV-Ray keeps its own textures and polynomial shapes in ".inc" files too,
// so they come from both "tex" or "ply" and "inc" files.
std::span<const std::string_view> CategoryExtensions(TextBlockCategory category,
                                                     RendererIndex renderer);

// True when the file name has one of the extensions, compared without regard
// to case as include files often come in upper case.
bool HasCategoryExtension(std::string_view fileName,
                          std::span<const std::string_view> extensions);

} // namespace tav
