#include "export/render_command.h"

#include <cmath>

#include "document/renderer_table.h"
#include "document/scene.h"
#include "export/command_builder.h"
#include "export/number_forms.h"
#include "export/renderer_dialect.h"
#include "export/scene_export.h"
#include "platform/safe_write.h"

namespace tav {

std::string DecimalText(unsigned value) {
  std::string text;
  AppendUnsigned(text, value);
  return text;
}

std::string ThresholdText(float value) {
  std::string text;
  AppendComponent(text, value);
  return text;
}

float RoundToThresholdStep(float value) {
  const float q = static_cast<float>(value / 0.001);
  double whole = std::trunc(q);
  const double fraction = q - whole;
  // Only a fraction beyond one half rounds away from zero.
  if (fraction > 0.5)
    whole += 1.0;
  else if (fraction < -0.5)
    whole -= 1.0;
  return static_cast<float>(whole * 0.001);
}

RenderCommand BuildRenderCommand(const RenderSettings &settings,
                                 RendererIndex renderer,
                                 const RendererInfo &info,
                                 std::string_view title) {
  return BuildRenderCommand(settings, renderer, info, title,
                            info.ScenesDirectory());
}

RenderCommand BuildRenderCommand(const RenderSettings &settings,
                                 RendererIndex renderer,
                                 const RendererInfo &info,
                                 std::string_view title,
                                 std::string_view sceneDirectory) {
  RenderCommand result;
  result.program = info.ExecutableDirectory() + info.ExecutableName();
  result.workingDirectory = info.ScenesDirectory();
  CommandBuilder command(result);
  command.Program(result.program);

  // A number no renderer has gets the plain form and no options.
  const RendererDialect *dialect = FindDialect(renderer);
  const std::string scene = std::string(sceneDirectory) + std::string(title);
  if (dialect != nullptr && dialect->inputOption) {
    command.Option("-i" + scene);
  } else {
    command.Text(" ");
    command.Argument(scene);
  }
  std::string image;
  // Names longer than a DOS name still get their image of the same name.
  if (!ChangeExtension(image, title, "tga"))
    image = ReplaceExtension(title, "tga");
  result.image = info.ImagesDirectory() + image;
  command.Option("-o" + result.image);
  command.Text(" ");

  if (dialect != nullptr && dialect->addRenderOptions != nullptr)
    dialect->addRenderOptions(command, settings);
  return result;
}

std::string BuildCommandLine(const Scene &scene, const RendererTable &renderers,
                             std::string_view title) {
  return BuildRenderCommand(scene.RenderSettings, scene.Renderer,
                            renderers.RendererInfoFor(scene.Renderer), title)
      .text;
}

platform::SafeWriteResult WriteTraceBat(const RenderCommand &command,
                                        const RendererInfo &info) {
  const std::string path = info.ScenesDirectory() + "trace.bat";
  if (!command.batchProblem.empty())
    return {false, path, command.batchProblem};
  return platform::SafeWrite(path, command.text);
}

std::string BatchRefusalMessage(const RenderCommand &command,
                                const RendererInfo &info) {
  return "The batch file " + info.ScenesDirectory() +
         "trace.bat was not written: " + command.batchProblem + ".";
}

platform::SafeWriteResult WriteRenderBatch(const Scene &scene,
                                           const RendererTable &renderers,
                                           std::string_view title) {
  const RendererInfo &info = renderers.RendererInfoFor(scene.Renderer);
  return WriteTraceBat(
      BuildRenderCommand(scene.RenderSettings, scene.Renderer, info, title),
      info);
}

platform::StartResult StartRenderer(const RenderCommand &command) {
  return platform::StartProgram(command.program, command.arguments,
                                command.workingDirectory);
}

} // namespace tav
