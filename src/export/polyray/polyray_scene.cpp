// The Polyray scene file around the objects: the header with the viewpoint,
// and the command line options.

#include <cmath>
#include <ostream>

#include "document/scene.h"
#include "export/command_builder.h"
#include "export/export_notes.h"
#include "export/number_forms.h"
#include "export/object_writers.h"
#include "export/polyray/polyray_scene.h"
#include "export/polyray/polyray_writers.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "export/scene_header.h"
#include "geometry/angles.h"
#include "scene/camera.h"
#include "scene/world.h"

namespace tav {
namespace {

void WritePolyrayCamera(std::ostream &out, const Camera &camera,
                        const RenderSettings &settings) {
  BeginNotesFor(out, camera);
  const CameraFrame f = FrameOf(camera);
  // The angle goes through a float as the renderer's field of view did.
  const float halfAngle = static_cast<float>(std::atan(f.yLength / f.zLength));
  out << "\nviewpoint \n{\n   from ";
  WriteVector(out, f.location);
  out << "\n   at ";
  WriteVector(out, f.location + f.z);
  out << "\n   up ";
  WriteVector(out, f.y);
  out << "\n   angle ";
  WriteNumber(out, RadiansToDegrees(halfAngle) * 2);
  out << "\n\n   resolution ";
  WriteUnsigned(out, settings.ImageWidth);
  out << ", ";
  WriteUnsigned(out, settings.ImageHeight);
  out << "\n   aspect ";
  WriteNumber(out, f.xLength / f.yLength);
  out << "\n\n   max_trace_depth ";
  WriteUnsigned(out, settings.MaxTraceLevel);
  if (camera.UseFocus) {
    out << "\n\n   focal_distance ";
    WriteNumber(out, camera.FocalDistance);
    out << "\n   aperture ";
    WriteNumber(out, camera.Aperture);
  }
  out << "\n}\n";
}

std::string_view PolyrayDepthOption(std::uint16_t bitsPerPixel) {
  switch (bitsPerPixel) {
  case 1:
    return "-p32";
  case 2:
    return "-p24";
  case 4:
    return "-p16";
  case 8:
    return "-p15";
  default:
    return "-p8";
  }
}

std::string_view PolyrayMethodOption(std::uint16_t method) {
  switch (method) {
  case 2:
    return "-r1";
  case 4:
    return "-r2";
  case 8:
    return "-r3";
  default:
    return "-r0";
  }
}

} // namespace

void WritePolyrayScene(std::ostream &out, Scene &scene) {
  out << "// Polyray data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << TextFor(scene.IncludeText, RendererIndex::Polyray) << '\n';
  WriteWorldComments(out, scene);
  out << '\n' << TextFor(scene.BackgroundText, RendererIndex::Polyray);
  if (scene.UseHaze)
    out << '\n' << TextFor(scene.HazeText, RendererIndex::Polyray);
  out << '\n';
  if (const Camera *camera = ExportedCamera(scene))
    WritePolyrayCamera(out, *camera, scene.RenderSettings);
  PolyrayWriters().Write(out, scene.World(), {});
}

void AddPolyrayRenderOptions(CommandBuilder &command,
                             const RenderSettings &settings) {
  command.TrailingOption(
      std::string(PolyrayDepthOption(settings.BitsPerPixel)));
  command.TrailingOption(
      std::string(PolyrayMethodOption(settings.RenderMethod)));
  command.TrailingOption("-q" + DecimalText(settings.ShadingOptions));
  switch (settings.AntiAlias) {
  case 1: // Adaptive
    command.TrailingOption("-a");
    command.TrailingOption("3");
    command.TrailingOption("-T" + ThresholdText(settings.AntiAliasThreshold));
    break;
  case 2: // Jitter
    command.TrailingOption("-J");
    break;
  case 4: // Filter
    command.TrailingOption("-a");
    command.TrailingOption("1");
    break;
  default:
    break;
  }
  command.TrailingOption("-S" + DecimalText(settings.AntiAliasSamples));
}

} // namespace tav
