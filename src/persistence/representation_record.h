#pragma once

#include <cstdint>
#include <memory>

namespace tav {

class B_REP;
class SceneReader;
class SceneWriter;

// The representations the scene file stores: the evaluated containers, whose
// contents nothing else can rebuild (and the triangles of a polyhedral
// surface).
bool IsStoredRepresentation(std::uint16_t type);
// Whether an object's representation goes into its record, so that it comes
// back with the object (null for none).
bool HasStoredRepresentation(const B_REP *representation);

// vertexCount u32 and the vertices, then for an EdgeContainer (401) the edge
// count u32 and two u32 indices per edge, for a PolyhedralContainer (520)
// the triangle count u32 and three u32 indices plus one unused u32 per
// triangle. Counts beyond the remaining bytes and indices beyond the
// vertices are damage; null then.
std::unique_ptr<B_REP> ReadRepresentationRecord(SceneReader &in,
                                                std::uint16_t type);

// The record of an EdgeContainer or PolyhedralContainer; nothing for any
// other representation.
void WriteRepresentationRecord(SceneWriter &out, const B_REP &representation);

} // namespace tav
