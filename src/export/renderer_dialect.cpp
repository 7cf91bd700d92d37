#include "export/renderer_dialect.h"

#include "export/polyray/polyray_info.h"
#include "export/polyray/polyray_scene.h"
#include "export/polyray/polyray_writers.h"
#include "export/pov/pov_info.h"
#include "export/pov/pov_scene.h"
#include "export/pov/pov_writers.h"
#include "export/pov_support.h"
#include "export/rayce/rayce_info.h"
#include "export/rayce/rayce_scene.h"
#include "export/rayce/rayce_writers.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "export/vivid/vivid_info.h"
#include "export/vivid/vivid_scene.h"
#include "export/vivid/vivid_writers.h"

namespace tav {
namespace {

template <typename Info>
std::unique_ptr<RendererInfo> Make(const RendererDirectoryDefaults &defaults) {
  return std::make_unique<Info>(defaults);
}

// A dialect of one writer table.
template <const ObjectWriters &(*Table)()>
const ObjectWriters &SameTable(std::ostream &) {
  return Table();
}
template <const ObjectWriters &(*Table)()>
std::vector<const ObjectWriters *> OneTable() {
  return {&Table()};
}

// The include lines of a new scene. POV-Ray's name the installed include
// file; the others name the renderers' own files in their DOS places.
std::string PolyrayIncludeText() {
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

constexpr std::string_view kPovNames[] = {"pov", "pov-ray", "povray"};
constexpr std::string_view kPolyrayNames[] = {"polyray"};
constexpr std::string_view kVividNames[] = {"vivid"};
constexpr std::string_view kRayceNames[] = {"rayce"};

// POV-Ray keeps its own textures and polynomial shapes (shapesq.inc) in
// ".inc" files too.
constexpr std::string_view kPovTextureFiles[] = {"tex", "inc"};
constexpr std::string_view kTextureFiles[] = {"tex"};
constexpr std::string_view kPovShapeFiles[] = {"ply", "inc"};
constexpr std::string_view kShapeFiles[] = {"ply"};

constexpr RendererDialect kDialects[kRendererCount] = {
    {
        .index = RendererIndex::POV,
        .name = "POV-Ray",
        .iniName = "POV",
        .commandNames = kPovNames,
        .extension = "pov",
        .fileFilter = "POV Files (*.POV)",
        .executable = "povray",
        .defaultShapeComment = "// REAL_OBJECT::ShapeToPOV(ofstream& outfile);",
        .textureFiles = kPovTextureFiles,
        .shapeFiles = kPovShapeFiles,
        .includeText = &DefaultPovIncludeText,
        .hazeText = "fog { color rgb <0.8, 0.8, 0.8> distance 100 }",
        .backgroundText = "background { color rgb <0.8, 0.8, 0.8> }",
        .makeInfo = &Make<POVInfo>,
        .writeScene = &WritePOVSceneText,
        .objectWriters = &PovWritersFor,
        .writerTables = &PovWriterTables,
        .inputOption = true,
        .addRenderOptions = &AddPovRenderOptions,
        .qualityOptions = false,
        .prepareDirectories = &PreparePovDirectories,
    },
    {
        .index = RendererIndex::Polyray,
        .name = "Polyray",
        .iniName = "Polyray",
        .commandNames = kPolyrayNames,
        .extension = "pi",
        .fileFilter = "Polyray Files (*.PI)",
        .executable = "polyray",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToPolyray(ofstream& outfile);",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &PolyrayIncludeText,
        .hazeText = "haze 0.8, 100, color <0.8, 0.8, 0.8>",
        .backgroundText = "background <0.8, 0.8, 0.8>",
        .makeInfo = &Make<PolyrayInfo>,
        .writeScene = &WritePolyrayScene,
        .objectWriters = &SameTable<&PolyrayWriters>,
        .writerTables = &OneTable<&PolyrayWriters>,
        .inputOption = false,
        .addRenderOptions = &AddPolyrayRenderOptions,
        .qualityOptions = true,
        .prepareDirectories = nullptr,
    },
    {
        .index = RendererIndex::Vivid,
        .name = "Vivid",
        .iniName = "Vivid",
        .commandNames = kVividNames,
        .extension = "v",
        .fileFilter = "Vivid Files (*.V)",
        .executable = "vivid287",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToVivid(ofstream& outfile);",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &VividIncludeText,
        .hazeText = "haze 0.8",
        .backgroundText = "background 0.8 0.8 0.8",
        .makeInfo = &Make<VividInfo>,
        .writeScene = &WriteVividScene,
        .objectWriters = &SameTable<&VividWriters>,
        .writerTables = &OneTable<&VividWriters>,
        .inputOption = false,
        .addRenderOptions = nullptr,
        .qualityOptions = false,
        .prepareDirectories = nullptr,
    },
    {
        .index = RendererIndex::Rayce,
        .name = "Rayce",
        .iniName = "Rayce",
        .commandNames = kRayceNames,
        .extension = "r",
        .fileFilter = "Rayce Files (*.R)",
        .executable = "rayce",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToRayce(ofstream& outfile);",
        .textureFiles = kTextureFiles,
        .shapeFiles = kShapeFiles,
        .includeText = &RayceIncludeText,
        // Rayce's file has no place for a haze.
        .hazeText = "",
        .backgroundText = "background color rgb <0.8, 0.8, 0.8>",
        .makeInfo = &Make<RayceInfo>,
        .writeScene = &WriteRayceScene,
        .objectWriters = &SameTable<&RayceWriters>,
        .writerTables = &OneTable<&RayceWriters>,
        .inputOption = true,
        .addRenderOptions = &AddRayceRenderOptions,
        .qualityOptions = false,
        .prepareDirectories = nullptr,
    },
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

} // namespace

std::span<const RendererDialect, kRendererCount> RendererDialects() {
  return kDialects;
}

const RendererDialect *FindDialect(RendererIndex index) {
  const auto slot = static_cast<std::size_t>(index);
  return slot < std::size(kDialects) ? &kDialects[slot] : nullptr;
}

const RendererDialect &DialectFor(RendererIndex index) {
  const RendererDialect *dialect = FindDialect(index);
  return dialect != nullptr
             ? *dialect
             : kDialects[static_cast<std::size_t>(RendererIndex::Polyray)];
}

const RendererDialect *DialectNamed(std::string_view text) {
  for (const RendererDialect &dialect : kDialects) {
    if (text == std::to_string(static_cast<int>(dialect.index)))
      return &dialect;
    for (std::string_view name : dialect.commandNames) {
      if (EqualNoCase(text, name))
        return &dialect;
    }
  }
  return nullptr;
}

std::string RendererChoices() {
  std::string choices;
  for (const RendererDialect &dialect : kDialects) {
    if (!choices.empty())
      choices += '|';
    choices += dialect.commandNames.front();
  }
  return choices;
}

} // namespace tav
