#include "export/renderer_dialect.h"

#include "export/polyray/polyray_scene.h"
#include "export/polyray/polyray_writers.h"
#include "export/pov/pov_scene.h"
#include "export/pov/pov_writers.h"
#include "export/pov_support.h"
#include "export/rayce/rayce_scene.h"
#include "export/rayce/rayce_writers.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "export/vivid/vivid_scene.h"
#include "export/vivid/vivid_writers.h"

namespace tav {
namespace {

// A dialect of one writer table.
template <const ObjectWriters &(*Table)()>
const ObjectWriters &SameTable(std::ostream &) {
  return Table();
}
template <const ObjectWriters &(*Table)()>
std::vector<const ObjectWriters *> OneTable() {
  return {&Table()};
}

constexpr RendererDialect kDialects[kRendererCount] = {
    {
        .index = RendererIndex::POV,
        .fileFilter = "POV Files (*.POV)",
        .defaultShapeComment = "// REAL_OBJECT::ShapeToPOV(ofstream& outfile);",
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
        .fileFilter = "Polyray Files (*.PI)",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToPolyray(ofstream& outfile);",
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
        .fileFilter = "Vivid Files (*.V)",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToVivid(ofstream& outfile);",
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
        .fileFilter = "Rayce Files (*.R)",
        .defaultShapeComment =
            "// REAL_OBJECT::ShapeToRayce(ofstream& outfile);",
        .writeScene = &WriteRayceScene,
        .objectWriters = &SameTable<&RayceWriters>,
        .writerTables = &OneTable<&RayceWriters>,
        .inputOption = true,
        .addRenderOptions = &AddRayceRenderOptions,
        .qualityOptions = false,
        .prepareDirectories = nullptr,
    },
};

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

} // namespace tav
