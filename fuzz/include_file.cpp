// libFuzzer target: the include-file parser of the text-block libraries
// (the normaliser and the collection of declarations) on arbitrary text.
// The first byte chooses the renderer and the category whose keywords the
// library uses; the rest is the include file.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/renderer_index.h"
#include "document/renderer_table.h"
#include "document/text_block_category.h"
#include "document/text_block_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size == 0)
    return 0;
  static const tav::RendererTable renderers;
  const auto renderer = static_cast<tav::RendererIndex>(data[0] % 4);
  const auto category = static_cast<tav::TextBlockCategory>(data[0] / 4 % 4);
  tav::TextBlockLibrary library;
  renderers.RendererInfoFor(renderer).InitLibrary(library, category,
                                                  "FUZZ.INC");
  std::istringstream in(
      std::string(reinterpret_cast<const char *>(data + 1), size - 1));
  // Without a temporary file the normalised text stays in memory.
  library.Parse(in, {});
  for (std::size_t i = 0; i < library.BlockCount(); ++i) {
    if (library.Block(i).Name().size() > tav::TextBlock::kMaxNameLength)
      __builtin_trap(); // a name fits its field
  }
  return 0;
}
