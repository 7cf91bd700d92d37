#pragma once

#include <cstdint>

namespace tav {

// How the scene is rendered: image size, the four option groups (each a bit
// mask over its options, with the number of options), anti-aliasing and the
// trace limits. Held by value in the scene and saved with it.
struct RenderSettings {
  std::uint16_t ImageWidth = 320;
  std::uint16_t ImageHeight = 240;
  std::uint8_t ShadingOptionCount = 5;
  std::uint16_t ShadingOptions = 31; // all five shading options
  std::uint8_t RenderMethodCount = 4;
  std::uint16_t RenderMethod = 1; // raytracing
  std::uint8_t AntiAliasCount = 5;
  std::uint16_t AntiAlias = 8; // none
  std::uint8_t BitsPerPixelCount = 5;
  std::uint16_t BitsPerPixel = 2; // 24 bits
  float AntiAliasThreshold = 0.15f;
  // The trace limits start at values the quality and advanced dialogs
  // accept (samples any byte, depth and queue 2 to 255, tolerance above 0),
  // so a new scene renders sensibly before the dialogs are ever opened.
  std::uint8_t AntiAliasSamples = 4;
  std::uint16_t MaxTraceLevel = 5;
  std::uint16_t MaxIntersections = 64;
  float ShadowTolerance = 0.001f;

  friend bool operator==(const RenderSettings &,
                         const RenderSettings &) = default;
};

} // namespace tav
