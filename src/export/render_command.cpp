#include "export/render_command.h"

#include <cmath>

#include "app/scene.h"
#include "export/number_forms.h"
#include "export/pov_support.h"
#include "export/renderer_table.h"
#include "export/scene_export.h"
#include "platform/safe_write.h"

namespace tav {
namespace {

std::string Decimal(unsigned value) {
  std::string text;
  AppendUnsigned(text, value);
  return text;
}

// Builds the text and the argument vector together: each option is one
// argument, and the text is the options as the command line shows them.
class CommandBuilder {
public:
  explicit CommandBuilder(RenderCommand &command) : command_(command) {}

  // Adds text that is no argument of its own (separating blanks).
  void Text(std::string_view text) { command_.text += text; }
  // Adds an argument and its text.
  void Argument(std::string argument) {
    command_.text += argument;
    command_.arguments.push_back(std::move(argument));
  }
  // " " + argument, as most options are written.
  void Option(std::string argument) {
    Text(" ");
    Argument(std::move(argument));
  }
  // argument + " ", as the Polyray options are written.
  void TrailingOption(std::string argument) {
    Argument(std::move(argument));
    Text(" ");
  }

private:
  RenderCommand &command_;
};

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

void AddPolyrayOptions(CommandBuilder &command,
                       const RenderSettings &settings) {
  command.TrailingOption(
      std::string(PolyrayDepthOption(settings.BitsPerPixel)));
  command.TrailingOption(
      std::string(PolyrayMethodOption(settings.RenderMethod)));
  command.TrailingOption("-q" + Decimal(settings.ShadingOptions));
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
  command.TrailingOption("-S" + Decimal(settings.AntiAliasSamples));
}

} // namespace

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

std::vector<std::string> PovRenderOptions(const RenderSettings &settings) {
  std::vector<std::string> options;
  options.push_back("-w" + Decimal(settings.ImageWidth));
  options.push_back("-h" + Decimal(settings.ImageHeight));
  if (settings.AntiAlias == 1)
    options.push_back("+A" + ThresholdText(settings.AntiAliasThreshold));
  const unsigned samples =
      settings.AntiAliasSamples > 1 ? settings.AntiAliasSamples : 1u;
  options.push_back("-R" + Decimal(static_cast<unsigned>(std::sqrt(samples))));
  options.emplace_back(kPovOptionFileName);
  return options;
}

RenderCommand BuildRenderCommand(const RenderSettings &settings,
                                 RendererIndex renderer,
                                 const RendererInfo &info,
                                 std::string_view title) {
  RenderCommand result;
  result.program = info.ExecutableDirectory() + info.ExecutableName();
  result.workingDirectory = info.ScenesDirectory();
  result.text = result.program;
  CommandBuilder command(result);

  const bool inputOption =
      renderer == RendererIndex::POV || renderer == RendererIndex::Rayce;
  const std::string scene = info.ScenesDirectory() + std::string(title);
  if (inputOption) {
    command.Option("-i" + scene);
  } else {
    command.Text(" ");
    command.Argument(scene);
  }
  std::string image;
  // Names longer than a DOS name still get their image of the same name.
  if (!ChangeExtension(image, title, "tga"))
    image = ReplaceExtension(title, "tga");
  command.Option("-o" + info.ImagesDirectory() + image);
  command.Text(" ");

  switch (renderer) {
  case RendererIndex::POV:
    for (std::string &option : PovRenderOptions(settings))
      command.Option(std::move(option));
    break;
  case RendererIndex::Polyray:
    AddPolyrayOptions(command, settings);
    break;
  case RendererIndex::Rayce:
    command.Option("-w" + Decimal(settings.ImageWidth));
    command.Option("-h" + Decimal(settings.ImageHeight));
    break;
  default:
    break;
  }
  return result;
}

std::string BuildCommandLine(const Scene &scene, const RendererTable &renderers,
                             std::string_view title) {
  return BuildRenderCommand(scene.RenderSettings, scene.Renderer,
                            renderers.RendererInfoFor(scene.Renderer), title)
      .text;
}

bool WriteTraceBat(const std::string &command, const RendererInfo &info) {
  const std::string path = info.ScenesDirectory() + "trace.bat";
  return static_cast<bool>(platform::SafeWrite(path, command));
}

void WriteRenderBatch(const Scene &scene, const RendererTable &renderers,
                      std::string_view title) {
  WriteTraceBat(BuildCommandLine(scene, renderers, title),
                renderers.RendererInfoFor(scene.Renderer));
}

platform::StartResult StartRenderer(const RenderCommand &command) {
  return platform::StartProgram(command.program, command.arguments,
                                command.workingDirectory);
}

} // namespace tav
