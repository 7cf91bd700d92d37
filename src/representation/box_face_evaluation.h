#pragma once

namespace tav {

class B_REP;
class Box;

// The evaluated CSG display of a box, face by face: each of the six faces
// becomes a temporary four-cornered polygon (corners from the box's world
// SpeedBrep, subdivided by the steps of the box's piecewise block) that
// stands in the box's place in its group while it is evaluated; the faces'
// results are appended to the container in face order. Only faces 1 to 5
// show isoparametric edges, so that in edge form each of the twelve box
// edges is drawn once: the sides P0-P1 and P0-P3 of faces 1 to 4 and all
// four sides of face 5.
void EvaluateBoxFaces(Box &box, B_REP &container);

} // namespace tav
