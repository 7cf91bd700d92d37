#include "hierarchy/hierarchy_lines.h"

#include "document/profile_string.h"
#include "scene/has_texture.h"

namespace tav {

std::string HierarchyLine(REAL_OBJECT &object) {
  constexpr std::string_view kNoMark = "  \t";
  constexpr std::size_t kIndent = 5;
  const HAS_TEXTURE *textured = object.AsHasTexture();
  const bool ownTexture =
      textured != nullptr && !textured->GetTexture().Name().empty();
  const std::size_t depth = object.GetLevel() > 1 ? object.GetLevel() - 1 : 0;
  const std::string_view className = object.ClassName();
  const std::string_view name = object.GetName();

  std::string line;
  line.reserve(3 * kNoMark.size() + 2 + depth * kIndent + className.size() +
               name.size() + 3);
  line += object.GetComments().empty() ? kNoMark : "C\t";
  line += ownTexture ? "T\t" : kNoMark;
  line += object.IsHidden() ? "H\t" : kNoMark;
  line += "  ";
  line.append(depth * kIndent, ' ');
  line += className;
  line += " [";
  line += name;
  line += ']';
  if (line.size() > kMaxHierarchyLine)
    line = std::string(CutText(line, kMaxHierarchyLine));
  return line;
}

} // namespace tav
