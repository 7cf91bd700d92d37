#include "export/render_dialog_logic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "document/scene.h"
#include "export/render_command.h"
#include "export/renderer_dialect.h"
#include "platform/message_box.h"
#include "scene/camera.h"

namespace tav {
namespace {

constexpr std::size_t kMaxNumberField = 14;
constexpr std::size_t kMaxHazeField = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void ShowError(platform::WindowHandle owner, std::string_view text,
               unsigned icon) {
  platform::MessageBox(owner, text, "Error", platform::MbOk | icon);
}

std::string Printf(const char *format, double value) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format, value);
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u);
}

} // namespace

std::optional<std::uint16_t> ReadUnsignedField(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first]))
    ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1]))
    --last;
  const std::string_view digits = text.substr(first, last - first);
  if (digits.empty())
    return std::nullopt;
  unsigned value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size() ||
      value > 0xFFFF)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

float ReadFloatField(std::string_view text) {
  text = text.substr(0, kMaxNumberField);
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first]))
    ++first;
  if (first < text.size() && text[first] == '+')
    ++first;
  float value = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data() + first, text.data() + text.size(), value);
  return error == std::errc{} ? value : 0.0f;
}

std::optional<std::uint16_t> RangeCheck(platform::WindowHandle owner,
                                        std::string_view text, int lower,
                                        int upper, std::string_view message) {
  const std::optional<std::uint16_t> value = ReadUnsignedField(text);
  if (value && lower < *value && *value < upper)
    return value;
  ShowError(owner, message, platform::MbIconExclamation);
  return std::nullopt;
}

RenderDialogField ApplyRenderDialog(platform::WindowHandle owner, Scene &scene,
                                    const RenderDialogFields &fields) {
  const std::optional<std::uint16_t> width = ReadUnsignedField(fields.width);
  if (!width) {
    ShowError(owner, "Not a valid value in image width entry field",
              platform::MbIconExclamation);
    return RenderDialogField::Width;
  }
  scene.RenderSettings.ImageWidth = *width;
  const std::optional<std::uint16_t> height = ReadUnsignedField(fields.height);
  if (!height) {
    ShowError(owner, "Not a valid value in image height entry field",
              platform::MbIconExclamation);
    return RenderDialogField::Height;
  }
  scene.RenderSettings.ImageHeight = *height;
  scene.UseHaze = fields.useHaze;
  scene.SetHazeText(std::string_view(fields.haze).substr(0, kMaxHazeField));
  scene.SetBackgroundText(fields.background);
  return RenderDialogField::None;
}

CameraLabels LabelsOf(const Camera &camera) {
  CameraLabels labels;
  labels.aspectRatio =
      static_cast<float>(camera.FilmWidth() / camera.FilmHeight());
  labels.aspect = Printf("Aspect ratio: %1.3f", labels.aspectRatio);
  labels.limitedFocus =
      std::string("Limited focus: ") + (camera.UseFocus ? "On" : "Off");
  labels.aperture = Printf("Aperture: %1.3f", camera.Aperture);
  labels.focalDistance = Printf("Focal distance: %1.2f", camera.FocalDistance);
  return labels;
}

namespace {

// The nearest pixel count (halves up) within the 16-bit field; nothing for
// a ratio that fits no side to the other.
std::optional<std::uint16_t> FittedSide(double side) {
  if (!std::isfinite(side))
    return std::nullopt;
  return static_cast<std::uint16_t>(
      std::clamp(std::floor(side + 0.5), 0.0, 65535.0));
}

bool IsUsableAspect(float aspectRatio) {
  return std::isfinite(aspectRatio) && aspectRatio > 0.0f;
}

} // namespace

std::optional<std::uint16_t> WidthForHeight(std::string_view height,
                                            float aspectRatio) {
  if (!IsUsableAspect(aspectRatio))
    return std::nullopt;
  const double h = ReadUnsignedField(height).value_or(0);
  return FittedSide(h * aspectRatio);
}

std::optional<std::uint16_t> HeightForWidth(std::string_view width,
                                            float aspectRatio) {
  if (!IsUsableAspect(aspectRatio))
    return std::nullopt;
  const double w = ReadUnsignedField(width).value_or(0);
  return FittedSide(w / aspectRatio);
}

QualityDialogFields OpenQualityDialog(const RenderSettings &settings) {
  QualityDialogFields fields;
  fields.samples = std::to_string(settings.AntiAliasSamples);
  fields.threshold =
      ThresholdText(RoundToThresholdStep(settings.AntiAliasThreshold));
  fields.shadingOptions = settings.ShadingOptions;
  fields.renderMethod = settings.RenderMethod;
  fields.antiAlias = settings.AntiAlias;
  fields.bitsPerPixel = settings.BitsPerPixel;
  return fields;
}

bool QualityGroupsEnabled(const Scene &scene) {
  const RendererDialect *dialect = FindDialect(scene.Renderer);
  return dialect != nullptr && dialect->qualityOptions;
}

bool ApplyQualityDialog(platform::WindowHandle owner, RenderSettings &settings,
                        const QualityDialogFields &fields) {
  const std::optional<std::uint16_t> samples =
      ReadUnsignedField(fields.samples);
  if (!samples) {
    ShowError(owner, "Not a valid value in max samples entry field", 0);
    return false;
  }
  settings.AntiAliasSamples = static_cast<std::uint8_t>(*samples & 0xFF);
  settings.AntiAliasThreshold =
      RoundToThresholdStep(ReadFloatField(fields.threshold));
  settings.ShadingOptions = fields.shadingOptions;
  settings.RenderMethod = fields.renderMethod;
  settings.AntiAlias = fields.antiAlias;
  settings.BitsPerPixel = fields.bitsPerPixel;
  return true;
}

AdvancedDialogFields OpenAdvancedDialog(const RenderSettings &settings) {
  return {std::to_string(settings.MaxTraceLevel),
          std::to_string(settings.MaxIntersections),
          ThresholdText(settings.ShadowTolerance)};
}

AdvancedDialogField ApplyAdvancedDialog(platform::WindowHandle owner,
                                        RenderSettings &settings,
                                        const AdvancedDialogFields &fields) {
  const std::optional<std::uint16_t> depth =
      RangeCheck(owner, fields.maxRecursion, 1, 256,
                 "Invalid entry in Max. recursion\n\rValue must lie between 1 "
                 "and 256");
  if (!depth)
    return AdvancedDialogField::MaxRecursion;
  settings.MaxTraceLevel = *depth;
  const std::optional<std::uint16_t> queue =
      RangeCheck(owner, fields.maxQueue, 1, 256,
                 "Invalid entry in Max. queue size\n\rValue must lie between 1 "
                 "and 256");
  if (!queue)
    return AdvancedDialogField::MaxQueue;
  settings.MaxIntersections = *queue;
  const float tolerance = ReadFloatField(fields.shadowTolerance);
  if (!(tolerance > 0.0f)) {
    ShowError(owner,
              "Invalid entry in Shadow tolerance.\n\rValue must be greater "
              "than zero.",
              platform::MbIconExclamation);
    return AdvancedDialogField::ShadowTolerance;
  }
  settings.ShadowTolerance = tolerance;
  return AdvancedDialogField::None;
}

} // namespace tav
