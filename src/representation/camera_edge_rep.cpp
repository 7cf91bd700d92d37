/*
 * Supplies a fixed wire symbol, a pyramid with an arrow, by handing two constant tables to the
 * base constructor, which copies them.
 */
#include "representation/camera_edge_rep.h"

#include <array>

namespace tav {

namespace {

// Corners 0 to 3 form a square at z = 1, reaching 1 to each side of the axis, so the pyramid's
// side planes open at 45 degrees. Point 4 is the apex, 5 the arrow tip, and 6 and 7 the ends of
// its barbs, 0.1 behind the tip.
constexpr std::array<Vector3, 8> kCameraVertices{{{-1, -1, 1},
                                                  {1, -1, 1},
                                                  {1, 1, 1},
                                                  {-1, 1, 1},
                                                  {0, 0, 0},
                                                  {0, 0, 1},
                                                  {0.1f, 0, 0.9f},
                                                  {-0.1f, 0, 0.9f}}};

// The square comes first, then its corners joined to the apex, then the shaft 4-5 and the two
// barbs.
constexpr std::array<Edge, 11> kCameraEdges{{{0, 1},
                                             {1, 2},
                                             {2, 3},
                                             {3, 0},
                                             {0, 4},
                                             {1, 4},
                                             {2, 4},
                                             {3, 4},
                                             {4, 5},
                                             {5, 6},
                                             {5, 7}}};

} // namespace

CameraEdgeRep::CameraEdgeRep()
    : B_REP_CONNECTIONLIST_WIRE(kCameraVertices, kCameraEdges) {}

} // namespace tav
