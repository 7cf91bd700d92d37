/*
 * Builds a triangulated unit cube and can place it with a matrix. The base constructor copies the
 * constant tables, so TransformAll changes this object's vertices and leaves the shared cube as it
 * was.
 */
#include "representation/box_polyhedral_rep.h"

#include <array>

namespace tav {

namespace {

constexpr std::array<Vector3, 8> kUnitCube{{{0, 0, 0},
                                            {1, 0, 0},
                                            {1, 0, 1},
                                            {0, 0, 1},
                                            {0, 1, 0},
                                            {1, 1, 0},
                                            {1, 1, 1},
                                            {0, 1, 1}}};

// Each pair of triangles splits one face along a diagonal, which the inherited Draw also shows.
// The winding is uniform: by the right-hand rule the normals point into the cube, so {0, 2, 1} on
// the bottom face gives (0, 1, 0). Keep that order when editing the table.
constexpr std::array<Triangle, 12> kCubeTriangles{{{0, 2, 1},
                                                   {0, 3, 2},
                                                   {4, 5, 6},
                                                   {4, 6, 7},
                                                   {0, 1, 5},
                                                   {0, 5, 4},
                                                   {1, 2, 6},
                                                   {1, 6, 5},
                                                   {2, 3, 7},
                                                   {2, 7, 6},
                                                   {3, 0, 4},
                                                   {3, 4, 7}}};

} // namespace

BoxPolyhedralRep::BoxPolyhedralRep()
    : B_REP_CONNECTIONLIST_SURFACE(kUnitCube, kCubeTriangles) {}

BoxPolyhedralRep::BoxPolyhedralRep(const Matrix4 &lcs) : BoxPolyhedralRep() {
  TransformAll(lcs);
}

} // namespace tav
