#include "representation/scale_control_edge_rep.h"

#include <array>

namespace tav {

namespace {

constexpr std::array<Edge, 7> kScaleEdges{
    {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {4, 2}}};

} // namespace

ScaleControlEdgeRep::ScaleControlEdgeRep(float shaftLength, float headSize) {
  UpdateScaleControl(shaftLength, headSize);
}

void ScaleControlEdgeRep::UpdateScaleControl(float shaftLength,
                                             float headSize) {
  if (vertices_.size() != 5 || edges_.size() != kScaleEdges.size()) {
    Allocate(5);
    edges_.assign(kScaleEdges.begin(), kScaleEdges.end());
  }
  const float L = shaftLength;
  const float a = 0.86f * headSize;
  const float b = 0.5f * headSize;
  vertices_[0] = {0, 0, 0};
  vertices_[1] = {0, L, 0};
  vertices_[2] = {a, L + a, -b};
  vertices_[3] = {0, L + a, a};
  vertices_[4] = {-a, L + a, -b};
  InvalidateProjections();
}

} // namespace tav
