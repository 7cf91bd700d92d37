#pragma once

namespace tav {

class B_REP;
class HAS_TEXTURE;

// Fills a freshly made evaluated container with the piece's share of the
// surface of the CSG group (or trimmed surface) it belongs to, as its parent
// group decides point by point: triangles for a PolyhedralContainer, edges
// for an EdgeContainer; any other representation is left alone. A piece
// without a parent loses nothing.
void EvaluatePiece(HAS_TEXTURE &piece, B_REP &container);

} // namespace tav
