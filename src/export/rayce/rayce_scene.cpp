// The Rayce scene file around the objects: the header with camera and
// options block, and the command line options.

#include <ostream>

#include "document/scene.h"
#include "export/command_builder.h"
#include "export/export_notes.h"
#include "export/number_forms.h"
#include "export/object_writers.h"
#include "export/rayce/rayce_scene.h"
#include "export/rayce/rayce_writers.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "export/scene_header.h"
#include "scene/camera.h"
#include "scene/world.h"

namespace tav {
namespace {

void WriteRayceCamera(std::ostream &out, const Camera &camera) {
  BeginNotesFor(out, camera);
  const CameraFrame f = FrameOf(camera);
  out << "\n\ncamera \n{\n   location ";
  WriteVector(out, f.location);
  out << "\n   direction ";
  WriteVector(out, 0.0f, 0.0f, static_cast<float>(f.zLength / f.yLength));
  out << "\n   look_at ";
  WriteVector(out, f.location + f.z);
  out << "\n   sky ";
  WriteVector(out, f.y);
  out << "\n\n   aspect ";
  WriteNumber(out, f.xLength / f.yLength);
  out << "\n}\n";
}

void WriteRayceOptions(std::ostream &out, const Scene &scene) {
  const RenderSettings &settings = scene.RenderSettings;
  BeginNotesFor(out, "Render settings");
  out << "\noptions\n{\n   cutoff ";
  WriteNumber(out, settings.AntiAliasThreshold);
  out << "\n   depth ";
  WriteUnsigned(out, settings.MaxTraceLevel);
  out << "\n   tolerance ";
  WriteNumber(out, settings.ShadowTolerance);
  out << "\n   " << TextFor(scene.BackgroundText, RendererIndex::Rayce);
  // Adaptive, Jitter and Filter sample; None and Quick do not.
  if (settings.AntiAlias == 1 || settings.AntiAlias == 2 ||
      settings.AntiAlias == 4) {
    out << "\n   antialias ";
    WriteUnsigned(out, settings.AntiAliasSamples);
  }
  out << "\n}\n";
}

} // namespace

void WriteRayceScene(std::ostream &out, Scene &scene) {
  out << "// Rayce data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << TextFor(scene.IncludeText, RendererIndex::Rayce) << '\n';
  WriteWorldComments(out, scene);
  if (const Camera *camera = ExportedCamera(scene))
    WriteRayceCamera(out, *camera);
  WriteRayceOptions(out, scene);
  RayceWriters().Write(out, scene.World(), {});
}

void AddRayceRenderOptions(CommandBuilder &command,
                           const RenderSettings &settings) {
  command.Option("-w" + DecimalText(settings.ImageWidth));
  command.Option("-h" + DecimalText(settings.ImageHeight));
}

} // namespace tav
