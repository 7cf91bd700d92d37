// The POV-Ray scene file around the objects: the header with globals and
// camera, the command line options, and what POV-Ray needs beside the file.

#include <cmath>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <system_error>

#include "document/renderer_info.h"
#include "document/scene.h"
#include "export/command_builder.h"
#include "export/export_notes.h"
#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/object_writers.h"
#include "export/pov/pov_mesh_declarations.h"
#include "export/pov/pov_scene.h"
#include "export/pov/pov_text_mode.h"
#include "export/pov/pov_writers.h"
#include "export/pov_support.h"
#include "export/render_command.h"
#include "export/scene_export.h"
#include "export/scene_header.h"
#include "scene/camera.h"
#include "scene/world.h"

namespace tav {
namespace {

void WritePOVCamera(std::ostream &out, const Camera &camera) {
  BeginNotesFor(out, camera);
  out << "\ncamera \n{"
         "\n   right     < 1, 0, 0   >"
         "\n   up        < 0, 1, 0   >"
         "\n   direction < 0, 0, 0.5 >"
         "\n   location  < 0, 0, 0   >";
  WriteTransform(out, camera);
  out << "}\n";
}

// Takes text and keeps none of it.
class DiscardBuffer : public std::streambuf {
protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
  std::streamsize xsputn(const char *, std::streamsize count) override {
    return count;
  }
};

// Walks the objects once without their text, so that each mesh they write
// is declared at the top level of the file before the first object that
// uses it. The walk's stream has no export notes: those come with the text.
void DeclareMeshes(std::ostream &out, Scene &scene, const PovLanguage &language,
                   PovMeshDeclarations &declarations) {
  DiscardBuffer discard;
  std::ostream walk(&discard);
  const ScopedPovLanguage objects(walk, language);
  const ScopedPovMeshDeclarations declared(walk, declarations);
  declarations.SetHoist(&out);
  PovWritersFor(walk).Write(walk, scene.World(), {});
  declarations.SetHoist(nullptr);
}

bool MakeDirectory(const std::string &directory) {
  if (directory.empty())
    return true;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return std::filesystem::is_directory(directory, error);
}

} // namespace

void WritePOVScene(std::ostream &out, Scene &scene,
                   const PovLanguage &language) {
  // The objects follow the language of the header.
  const ScopedPovLanguage objects(out, language);
  const RenderSettings &settings = scene.RenderSettings;
  out << "// Persistence of Vision data file created with a demo of "
      << ProgramTitle() << '\n';
  // POV-Ray 3.7 expects the version before anything else.
  if (!language.Classic())
    out << "#version " << language.version << ";\n";
  out << '\n';
  out << TextFor(scene.IncludeText, RendererIndex::POV) << '\n';
  WriteWorldComments(out, scene);
  if (language.Classic()) {
    out << "\n#max_trace_level ";
    WriteUnsigned(out, settings.MaxTraceLevel);
    out << "\n#max_intersections ";
    WriteUnsigned(out, settings.MaxIntersections);
    out << '\n';
  } else {
    out << "\nglobal_settings { max_trace_level ";
    WriteUnsigned(out, settings.MaxTraceLevel);
    out << " assumed_gamma 1.0 }\n";
  }
  out << '\n' << TextFor(scene.BackgroundText, RendererIndex::POV);
  if (scene.UseHaze)
    out << '\n' << TextFor(scene.HazeText, RendererIndex::POV);
  out << '\n';
  if (const Camera *camera = ExportedCamera(scene))
    WritePOVCamera(out, *camera);
  PovMeshDeclarations meshes;
  const ScopedPovMeshDeclarations declared(out, meshes);
  if (!language.Classic())
    DeclareMeshes(out, scene, language, meshes);
  PovWritersFor(out).Write(out, scene.World(), {});
}

void WritePOVSceneText(std::ostream &out, Scene &scene) {
  WritePOVScene(out, scene, ReadPovLanguage());
}

std::vector<std::string> PovRenderOptions(const RenderSettings &settings) {
  std::vector<std::string> options;
  options.push_back("-w" + DecimalText(settings.ImageWidth));
  options.push_back("-h" + DecimalText(settings.ImageHeight));
  if (settings.AntiAlias == 1) {
    // POV-Ray refuses a threshold without a decimal point ("+A0", "+A1").
    std::string threshold = ThresholdText(settings.AntiAliasThreshold);
    if (threshold.find_first_of(".e") == std::string::npos)
      threshold += ".0";
    options.push_back("+A" + threshold);
  }
  const unsigned samples =
      settings.AntiAliasSamples > 1 ? settings.AntiAliasSamples : 1u;
  options.push_back("-R" +
                    DecimalText(static_cast<unsigned>(std::sqrt(samples))));
  options.emplace_back(kPovOptionFileName);
  return options;
}

void AddPovRenderOptions(CommandBuilder &command,
                         const RenderSettings &settings) {
  for (std::string &option : PovRenderOptions(settings))
    command.Option(std::move(option));
}

bool PreparePovDirectories(const RendererInfo &pov) {
  bool ready = InstallTavInclude();
  ready = WritePovOptionFile(pov.ScenesDirectory()) && ready;
  ready = MakeDirectory(pov.ImagesDirectory()) && ready;
  return ready;
}

} // namespace tav
