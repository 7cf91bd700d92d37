#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "geometry/matrix4.h"
#include "representation/canvas.h"
#include "representation/grid_surface.h"

namespace tav::test {

// An orthographic canvas that drops z, shifted by an offset, which records
// every segment it is asked to draw. hitAt makes the n-th DrawLine (counted
// from 1) answer a hit.
class RecordingCanvas : public CANVAS {
public:
  struct Segment {
    ViewPoint a, b;
  };

  explicit RecordingCanvas(std::int16_t slot = 0, float dx = 0.0f) : dx_(dx) {
    index = slot;
  }

  std::uint8_t DrawLine(const ViewPoint &a, const ViewPoint &b) override {
    segments.push_back({a, b});
    return hitAt != 0 && segments.size() == hitAt ? 1 : 0;
  }

  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool inPlace) override {
    ++projectCalls;
    CANVAS::ProjectPoints(points, out, flags, count, inPlace);
  }

  ViewPoint Project(const Vector3 &p) override { return {p.x + dx_, p.y}; }

  std::vector<Segment> segments;
  std::size_t hitAt = 0;
  int projectCalls = 0;

private:
  float dx_;
};

// The same projection, counting lines only (for large representations).
class CountingCanvas : public CANVAS {
public:
  std::uint8_t DrawLine(const ViewPoint &, const ViewPoint &) override {
    ++lines;
    return 0;
  }
  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool) override {
    for (std::uint32_t i = 0; i < count; ++i) {
      out[i] = {points[i].x, points[i].y};
      flags[i] = IsOutsideDrawableRange(out[i]) ? OUT_OF_RANGE : 0;
    }
  }
  ViewPoint Project(const Vector3 &p) override { return {p.x, p.y}; }

  std::uint64_t lines = 0;
};

// A surface whose grid point for (u, v) is (u, v, 1) (in local coordinates),
// placed by a given matrix; it counts the grid evaluations.
class PlaneSurface : public GridSurface {
public:
  explicit PlaneSurface(const Matrix4 &lcs = Matrix4{}, bool freeLcs = false)
      : lcs_(lcs), freeLcs_(freeLcs) {}

  void EvaluateGrid(std::span<Vector3> points, std::span<const float> u,
                    std::span<const float> v) const override {
    ++evaluations;
    for (std::size_t i = 0; i < u.size(); ++i)
      for (std::size_t j = 0; j < v.size(); ++j)
        points[i * v.size() + j] = {u[i], v[j], 1.0f};
  }
  bool HasFreeLcs() const override { return freeLcs_; }
  Matrix4 GetLcs() const override { return lcs_; }

  mutable int evaluations = 0;

private:
  Matrix4 lcs_;
  bool freeLcs_;
};

} // namespace tav::test
