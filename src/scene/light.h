#pragma once

#include <cstdint>

#include "scene/special.h"

namespace tav {

// The base of the light sources: a position (row 3 of Lcs) and a colour.
// Lights are drawn and picked by their symbol only and have no display
// representation.
class LIGHT : public SPECIAL {
public:
  struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
  };

  LIGHT *AsLight() override { return this; }
  // The REAL_OBJECT part, then the colour (with a fourth, unused byte) and
  // LightSpare.
  void Write(SceneWriter &out) const override;
  // Its record fields by name, for the scene info (src/persistence).
  void WriteInfoFields(JsonWriter &json) const;

  Vector3 Position() const { return GetLocation(); }

  // 0..255 per channel; white for a new light.
  Rgb Colour;
  // Stored in the scene file and copied; no other use.
  std::int16_t LightSpare = 0;

protected:
  LIGHT() { RepresentationUse = kUseSpeedBrep; }
  LIGHT(const LIGHT &other) = default;
  // The REAL_OBJECT part, the colour and LightSpare from the scene file.
  void ReadLight(SceneReader &in);
};

} // namespace tav
