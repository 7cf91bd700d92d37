#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/render_settings.h"
#include "platform/window.h"

namespace tav {

class Camera;
class Scene;

// What the Render, Render Quality Settings and Advanced Scene Settings
// dialogs do with their fields, apart from the windows: the checks with
// their messages and what is stored. The dialogs hand over the texts of
// their fields and put the focus on the field a check names.

// A field read "as an unsigned number": optional blanks around decimal
// digits, at most 65535. Nothing for any other text.
std::optional<std::uint16_t> ReadUnsignedField(std::string_view text);

// A field read as a decimal floating-point number (at most the first 14
// characters); text that is no number gives 0.
float ReadFloatField(std::string_view text);

// The shared range check: the field as an unsigned 16-bit number, accepted
// only when lower < value < upper (both strict). Otherwise the message is
// shown (caption "Error", exclamation icon) and nothing is returned.
std::optional<std::uint16_t> RangeCheck(platform::WindowHandle owner,
                                        std::string_view text, int lower,
                                        int upper, std::string_view message);

// Render dialog.
struct RenderDialogFields {
  std::string width;
  std::string height;
  bool useHaze = false;
  std::string haze;
  std::string background;
};
enum class RenderDialogField { None, Width, Height };
// Applies the fields in order: width, height, the haze flag, the haze and
// background texts of the current renderer. Stops at the first field that
// is no number, after its message, and names it; what was stored before
// stays stored.
RenderDialogField ApplyRenderDialog(platform::WindowHandle owner, Scene &scene,
                                    const RenderDialogFields &fields);

// The labels of the View group for a camera, and its aspect ratio |X| / |Y|.
struct CameraLabels {
  float aspectRatio = 1.0f;
  std::string aspect;        // "Aspect ratio: %1.3f"
  std::string limitedFocus;  // "Limited focus: On" or "... Off"
  std::string aperture;      // "Aperture: %1.3f"
  std::string focalDistance; // "Focal distance: %1.2f"
};
CameraLabels LabelsOf(const Camera &camera);

// "^^^": the width for the height field; "vvv": the height for the width
// field; both to the nearest pixel, at most 65535. A field that is no number
// counts as 0. A ratio of 0 (or none at all: a camera without height gives
// infinity or NaN) changes nothing.
std::optional<std::uint16_t> WidthForHeight(std::string_view height,
                                            float aspectRatio);
std::optional<std::uint16_t> HeightForWidth(std::string_view width,
                                            float aspectRatio);

// Render Quality Settings dialog.
struct QualityDialogFields {
  std::string samples;
  std::string threshold;
  // The working masks, as the buttons set them.
  std::uint16_t shadingOptions = 0;
  std::uint16_t renderMethod = 0;
  std::uint16_t antiAlias = 0;
  std::uint16_t bitsPerPixel = 0;
};
// The fields shown when the dialog opens.
QualityDialogFields OpenQualityDialog(const RenderSettings &settings);
// Which option groups the renderer can use: the render method, shading
// and depth groups are for Polyray only; anti-aliasing is for every one.
bool QualityGroupsEnabled(const Scene &scene);
// OK: false after "Not a valid value in max samples entry field" (caption
// "Error", no icon) with nothing stored; otherwise stores the samples (low 8
// bits), the threshold rounded to the step and the four masks.
bool ApplyQualityDialog(platform::WindowHandle owner, RenderSettings &settings,
                        const QualityDialogFields &fields);

// Advanced Scene Settings dialog.
struct AdvancedDialogFields {
  std::string maxRecursion;
  std::string maxQueue;
  std::string shadowTolerance;
};
enum class AdvancedDialogField {
  None,
  MaxRecursion,
  MaxQueue,
  ShadowTolerance
};
AdvancedDialogFields OpenAdvancedDialog(const RenderSettings &settings);
// OK: checks and stores the three fields in order, stopping at the first
// one refused (named in the result) after its message; values stored before
// it stay stored.
AdvancedDialogField ApplyAdvancedDialog(platform::WindowHandle owner,
                                        RenderSettings &settings,
                                        const AdvancedDialogFields &fields);

} // namespace tav
