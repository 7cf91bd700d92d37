/*
 * Keeps what differs between the renderers in one constant table: names, file extensions,
 * executable, the starting texts of a scene and a function that makes the matching RendererInfo.
 * The other functions are lookups in it, by index, by a name or number given as text, or over all
 * rows for a list of choices. The pointers and references they return point into the table, so
 * they stay valid for the whole run and nobody has to free them.
 */
#include "document/renderer_description.h"

#include "document/polyray_info.h"
#include "document/pov_info.h"
#include "document/rayce_info.h"
#include "document/tav_include_path.h"
#include "document/vivid_info.h"

namespace tav {
namespace {

// A constructor has no address to store, so each row points to an instance of this template
// instead. All instances have the same signature, and the caller owns the object returned.
template <typename Info>
std::unique_ptr<RendererInfo> Make(const RendererDirectoryDefaults &defaults) {
  return std::make_unique<Info>(defaults);
}

// The include lines of a new scene. POV-Ray's name the installed include
// file; the others name the renderers' own files in their DOS places.
std::string PolyrayIncludeText() {
  // The doubled backslashes are C++ escapes; the text itself has single ones. Lines are parted by
  // CRLF, and the last ends in a blank without a line break.
  return "include \"\\ray\\polyray\\include\\colors.tex\"\r\n"
         "include \"\\ray\\polyray\\include\\texture.tex\" ";
}
std::string VividIncludeText() {
  return "#include \"\\ray\\vivid\\include\\colors.col\" ";
}
std::string RayceIncludeText() {
  return "#include \"\\ray\\rayce\\include\\colors.col\"\r\n"
         "#include \"\\ray\\rayce\\include\\misc.tex\" ";
}

// Names accepted from the user, compared without regard to case. The first of each list is the one
// RendererChoices shows, so every list needs at least one entry.
constexpr std::string_view kPovNames[] = {"pov", "pov-ray", "povray"};
constexpr std::string_view kPolyrayNames[] = {"polyray"};
constexpr std::string_view kVividNames[] = {"vivid"};
constexpr std::string_view kRayceNames[] = {"rayce"};

// POV-Ray keeps its own textures and polynomial shapes (shapesq.inc) in
// ".inc" files too.
constexpr std::string_view kPovTextureFiles[] = {"tex", "inc"};
// Shared by the three renderers other than POV-Ray, so a change here reaches all of them.
constexpr std::string_view kTextureFiles[] = {"tex"};
constexpr std::string_view kPovShapeFiles[] = {"ply", "inc"};
constexpr std::string_view kShapeFiles[] = {"ply"};

// FindDescription uses the index value as the position in this array, so each row must stand at
// the place its .index names. A row out of order would make the lookup by index and the lookup by
// name disagree. A count raised without a new row would leave a blank row at the end.
constexpr RendererDescription kDescriptions[kRendererCount] = {
    {
        .index = RendererIndex::POV,
        .name = "POV-Ray",
        .iniName = "POV",
        .commandNames = kPovNames,
        .extension = "pov",
        .executable = "povray",
        .textureFiles = kPovTextureFiles,
        .shapeFiles = kPovShapeFiles,
        .includeText = &DefaultPovIncludeText,
        .hazeText = "fog { color rgb <0.8, 0.8, 0.8> distance 100 }",
        .backgroundText = "background { color rgb <0.8, 0.8, 0.8> }",
        .makeInfo = &Make<POVInfo>,
    },
    {
        .index = RendererIndex::Polyray,
        .name = "Polyray",
        .iniName = "Polyray",
        .commandNames = kPolyrayNames,
        .extension = "pi",
        .executable = "polyray",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &PolyrayIncludeText,
        .hazeText = "haze 0.8, 100, color <0.8, 0.8, 0.8>",
        .backgroundText = "background <0.8, 0.8, 0.8>",
        .makeInfo = &Make<PolyrayInfo>,
    },
    {
        .index = RendererIndex::Vivid,
        .name = "Vivid",
        .iniName = "Vivid",
        .commandNames = kVividNames,
        .extension = "v",
        .executable = "vivid287",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &VividIncludeText,
        .hazeText = "haze 0.8",
        .backgroundText = "background 0.8 0.8 0.8",
        .makeInfo = &Make<VividInfo>,
    },
    {
        .index = RendererIndex::Rayce,
        .name = "Rayce",
        .iniName = "Rayce",
        .commandNames = kRayceNames,
        .extension = "r",
        .executable = "rayce",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &RayceIncludeText,
        // Rayce's file has no place for a haze.
        .hazeText = "",
        .backgroundText = "background color rgb <0.8, 0.8, 0.8>",
        .makeInfo = &Make<RayceInfo>,
    },
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    // Folds only A to Z and ignores the locale, so bytes of non-ASCII characters must match
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // Equal lengths are also what keeps b[i] within bounds in the loop.
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

} // namespace

std::span<const RendererDescription, kRendererCount> RendererDescriptions() {
  return kDescriptions;
}

const RendererDescription *FindDescription(RendererIndex index) {
  // An index outside the table gives null. A negative one becomes a huge unsigned number and fails
  // the same comparison.
  const auto slot = static_cast<std::size_t>(index);
  return slot < std::size(kDescriptions) ? &kDescriptions[slot] : nullptr;
}

const RendererDescription &DescriptionFor(RendererIndex index) {
  const RendererDescription *description = FindDescription(index);
  // Falls back to Polyray, so the caller gets a usable row for any index. Code that has to notice
  // an unknown index must call FindDescription instead.
  return description != nullptr
             ? *description
             : kDescriptions[static_cast<std::size_t>(RendererIndex::Polyray)];
}

const RendererDescription *DescriptionNamed(std::string_view text) {
  for (const RendererDescription &description : kDescriptions) {
    // The number has to be written exactly as to_string writes it: "1" can match, "01" and "+1"
    // cannot. Blanks are not trimmed here either; ParseRendererName does that first.
    if (text == std::to_string(static_cast<int>(description.index)))
      return &description;
    for (std::string_view name : description.commandNames) {
      if (EqualNoCase(text, name))
        return &description;
    }
  }
  return nullptr;
}

std::string RendererChoices() {
  std::string choices;
  for (const RendererDescription &description : kDescriptions) {
    // The bar goes before each name but the first, which gives "pov|polyray|vivid|rayce".
    if (!choices.empty())
      choices += '|';
    choices += description.commandNames.front();
  }
  return choices;
}

} // namespace tav
