/*
 * Supplies the wire base class with two constant tables, whose edges name vertices by position, so
 * reordering the vertices requires renumbering the edges.
 */
#include "representation/light_edge_rep.h"

#include <array>

namespace tav {

namespace {

constexpr std::array<Vector3, 12> kLightVertices{{{-1, -1, 0},
                                                  {1, -1, 0},
                                                  {1, 1, 0},
                                                  {-1, 1, 0},
                                                  {-1, 0, -1},
                                                  {1, 0, -1},
                                                  {1, 0, 1},
                                                  {-1, 0, 1},
                                                  {0, -1, -1},
                                                  {0, 1, -1},
                                                  {0, 1, 1},
                                                  {0, -1, 1}}};

// Each group of four vertices is a square in one plane (z = 0, y = 0, x = 0), and joining corners
// two apart gives its diagonals: 0-2 runs from (-1, -1, 0) to (1, 1, 0).
constexpr std::array<Edge, 6> kLightEdges{
    {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}}};

} // namespace

LightEdgeRep::LightEdgeRep()
    : B_REP_CONNECTIONLIST_WIRE(kLightVertices, kLightEdges) {}

} // namespace tav
