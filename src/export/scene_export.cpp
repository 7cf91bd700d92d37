#include "export/scene_export.h"

#include <cmath>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/program_records.h"
#include "app/scene.h"
#include "app/work_space.h"
#include "export/crlf_stream.h"
#include "export/number_forms.h"
#include "export/object_export.h"
#include "export/renderer_table.h"
#include "geometry/angles.h"
#include "platform/message_box.h"
#include "scene/camera.h"
#include "scene/world.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxSceneName = 13;
constexpr std::size_t kMaxStemWithoutExtension = 8;

// The request of the export's save dialog, kept between uses: a use with an
// extension of no known kind keeps the filter of the one before.
platform::FileDialogRequest &ExportRequest() {
  static platform::FileDialogRequest request;
  return request;
}

std::optional<platform::FileFilter> FilterOf(std::string_view extension) {
  struct Known {
    std::string_view extension, description, pattern;
  };
  static constexpr Known kKnown[] = {
      {"pov", "POV Files (*.POV)", "*.pov"},
      {"pi", "Polyray Files (*.PI)", "*.pi"},
      {"v", "Vivid Files (*.V)", "*.v"},
      {"r", "Rayce Files (*.R)", "*.r"},
      {"asc", "3DS ASCII Files (*.ASC)", "*.asc"},
      {"dxf", "Drawing Interchange File (*.DXF)", "*.dxf"},
  };
  for (const Known &known : kKnown) {
    if (known.extension == extension)
      return platform::FileFilter{std::string(known.description),
                                  std::string(known.pattern)};
  }
  return std::nullopt;
}

bool MakeDirectory(const std::string &directory) {
  if (directory.empty())
    return true;
  std::error_code error;
  fs::create_directories(directory, error);
  return fs::is_directory(directory, error);
}

std::string_view ProgramTitle() { return platform::kAppTitle; }

// The camera that export uses, or null when ExportCamera names none.
Camera *ExportedCamera(const Scene &scene) {
  return scene.ExportCamera < scene.Cameras.Count()
             ? scene.Cameras.Get(scene.ExportCamera)
             : nullptr;
}

struct CameraFrame {
  Vector3 location, x, y, z;
  double xLength, yLength, zLength;
};

CameraFrame FrameOf(const Camera &camera) {
  CameraFrame frame;
  camera.GetFrame(frame.location, frame.x, frame.y, frame.z);
  frame.xLength = Length(frame.x);
  frame.yLength = Length(frame.y);
  frame.zLength = Length(frame.z);
  return frame;
}

void WriteWorldComments(std::ostream &out, Scene &scene) {
  WriteComments(out, scene.World());
}

const std::string &Text(const std::array<std::string, kRendererCount> &texts,
                        RendererIndex renderer) {
  return texts[static_cast<std::size_t>(renderer)];
}

void WritePOVCamera(std::ostream &out, const Camera &camera) {
  out << "\ncamera \n{"
         "\n   right     < 1, 0, 0   >"
         "\n   up        < 0, 1, 0   >"
         "\n   direction < 0, 0, 0.5 >"
         "\n   location  < 0, 0, 0   >";
  WriteTransform(out, camera);
  out << "}\n";
}

void WritePolyrayCamera(std::ostream &out, const Camera &camera,
                        const RenderSettings &settings) {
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

void WriteRayceCamera(std::ostream &out, const Camera &camera) {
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
  out << "\noptions\n{\n   cutoff ";
  WriteNumber(out, settings.AntiAliasThreshold);
  out << "\n   depth ";
  WriteUnsigned(out, settings.MaxTraceLevel);
  out << "\n   tolerance ";
  WriteNumber(out, settings.ShadowTolerance);
  out << "\n   " << Text(scene.BackgroundText, RendererIndex::Rayce);
  // Adaptive, Jitter and Filter sample; None and Quick do not.
  if (settings.AntiAlias == 1 || settings.AntiAlias == 2 ||
      settings.AntiAlias == 4) {
    out << "\n   antialias ";
    WriteUnsigned(out, settings.AntiAliasSamples);
  }
  out << "\n}\n";
}

} // namespace

bool ChangeExtension(std::string &dest, std::string_view name,
                     std::string_view extension) {
  if (name.empty() || name.size() > kMaxSceneName)
    return false;
  const std::size_t dot = name.find('.');
  std::string result;
  if (dot != std::string_view::npos) {
    result.assign(name.substr(0, dot + 1));
  } else {
    if (name.size() > kMaxStemWithoutExtension)
      return false;
    result.assign(name);
    result += '.';
  }
  result += extension;
  dest = std::move(result);
  return true;
}

std::string ReplaceExtension(std::string_view name,
                             std::string_view extension) {
  const std::size_t dot = name.rfind('.');
  std::string result(
      dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
  result += '.';
  result += extension;
  return result;
}

bool ExportFileDialog(platform::WindowHandle owner, std::string &path,
                      std::string &title, std::string_view extension,
                      const RendererInfo &renderer) {
  platform::FileDialogRequest &request = ExportRequest();
  request.owner = owner;
  request.filterIndex = 1;
  if (std::optional<platform::FileFilter> filter = FilterOf(extension))
    request.filters = {*filter};
  std::string directory = renderer.ScenesDirectory();
  // The dialog opens where the scenes go, so that directory must exist.
  MakeDirectory(directory);
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  request.initialDirectory = directory;
  request.fileName = path;
  request.defaultExtension = std::string(extension);
  request.title.clear();
  request.flags = platform::OfnHideReadOnly | platform::OfnOverwritePrompt |
                  platform::OfnPathMustExist;
  const std::optional<platform::FileDialogResult> chosen =
      platform::GetSaveFileName(request);
  if (!chosen)
    return false;
  path = chosen->path;
  title = chosen->fileTitle;
  return true;
}

void WritePOVScene(std::ostream &out, Scene &scene,
                   const PovLanguage &language) {
  const RenderSettings &settings = scene.RenderSettings;
  out << "// Persistence of Vision data file created with a demo of "
      << ProgramTitle() << '\n';
  // POV-Ray 3.7 expects the version before anything else.
  if (!language.Classic())
    out << "#version " << language.version << ";\n";
  out << '\n';
  out << Text(scene.IncludeText, RendererIndex::POV) << '\n';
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
  out << '\n' << Text(scene.BackgroundText, RendererIndex::POV);
  if (scene.UseHaze)
    out << '\n' << Text(scene.HazeText, RendererIndex::POV);
  out << '\n';
  if (const Camera *camera = ExportedCamera(scene))
    WritePOVCamera(out, *camera);
  scene.World().ExportPOV(out, {});
}

void WritePolyrayScene(std::ostream &out, Scene &scene) {
  out << "// Polyray data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << Text(scene.IncludeText, RendererIndex::Polyray) << '\n';
  WriteWorldComments(out, scene);
  out << '\n' << Text(scene.BackgroundText, RendererIndex::Polyray);
  if (scene.UseHaze)
    out << '\n' << Text(scene.HazeText, RendererIndex::Polyray);
  out << '\n';
  if (const Camera *camera = ExportedCamera(scene))
    WritePolyrayCamera(out, *camera, scene.RenderSettings);
  scene.World().ExportPolyray(out, {});
}

void WriteVividScene(std::ostream &out, Scene &scene) {
  out << "// Vivid data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << Text(scene.IncludeText, RendererIndex::Vivid) << '\n';
  WriteWorldComments(out, scene);
  scene.World().ExportVivid(out, {});
}

void WriteRayceScene(std::ostream &out, Scene &scene) {
  out << "// Rayce data file created with a demo of " << ProgramTitle()
      << "\n\n";
  out << Text(scene.IncludeText, RendererIndex::Rayce) << '\n';
  WriteWorldComments(out, scene);
  if (const Camera *camera = ExportedCamera(scene))
    WriteRayceCamera(out, *camera);
  WriteRayceOptions(out, scene);
  scene.World().ExportRayce(out, {});
}

void WriteSceneText(std::ostream &out, Scene &scene, RendererIndex renderer) {
  switch (renderer) {
  case RendererIndex::POV:
    WritePOVScene(out, scene, ReadPovLanguage());
    break;
  case RendererIndex::Polyray:
    WritePolyrayScene(out, scene);
    break;
  case RendererIndex::Vivid:
    WriteVividScene(out, scene);
    break;
  case RendererIndex::Rayce:
    WriteRayceScene(out, scene);
    break;
  }
}

bool PreparePovDirectories(const RendererInfo &pov) {
  bool ready = InstallTavInclude();
  ready = WritePovOptionFile(pov.ScenesDirectory()) && ready;
  ready = MakeDirectory(pov.ImagesDirectory()) && ready;
  return ready;
}

bool ExportScene(Scene &scene, RendererTable &renderers, std::string &title) {
  const platform::WindowHandle owner = platform::MainWindow();
  const RendererInfo &info = renderers.RendererInfoFor(scene.Renderer);
  const std::string &extension = info.Extension();
  if (!ChangeExtension(title, scene.FileName, extension))
    title = "noname";
  std::string path = title;
  if (!ExportFileDialog(owner, path, title, extension, info))
    return false;
  CrlfTextFile file(path);
  WriteSceneText(file.Stream(), scene, scene.Renderer);
  if (const platform::SafeWriteResult written = file.Close(); !written) {
    platform::MessageBox(owner, written.Message(), ProgramTitle(),
                         platform::MbOk | platform::MbIconExclamation);
    return false;
  }
  if (scene.Renderer == RendererIndex::POV)
    PreparePovDirectories(info);
  return true;
}

bool ExportScene(std::string &title) {
  Scene *scene = TheScene();
  WorkSpace *workSpace = TheWorkSpace();
  if (scene == nullptr || workSpace == nullptr)
    return false;
  return ExportScene(*scene, workSpace->Renderers(), title);
}

} // namespace tav
