#pragma once

#include "scene/wire.h"

namespace tav {

// A straight wire between two world points. A new line has no display
// polyline; it is shown by its box until a caller builds one.
class Line : public WIRE {
public:
  static constexpr std::uint16_t kTypeId = 500;
  static constexpr std::string_view kClassName = "Line";

  Line(const Vector3 &start, const Vector3 &end);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::int16_t WireKind() const override { return 1; }
  // Evenly spaced points from start to end.
  void EvaluateCurve(std::span<Vector3> points) const override;

  const Vector3 &Start() const { return start; }
  const Vector3 &End() const { return end; }

private:
  Vector3 start;
  Vector3 end;
};

} // namespace tav
