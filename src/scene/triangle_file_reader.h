#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

#include "geometry/bounding_box.h"
#include "geometry/vector3.h"
#include "representation/b_rep.h"

namespace tav {

// A triangle mesh with shared vertices.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<Triangle> triangles;
  // The box of the vertices; the empty box at the origin without any.
  BoundingBox bounds{kOrigin, kOrigin};
};

// Merges equal vertices as they come: a vertex exactly equal in x, y and z to
// an earlier one (0 and -0 count as equal) gets that one's index, so the kept
// vertices are the first occurrences in the order of their first appearance.
// A flat open-addressing table keyed on the coordinates' bit patterns keeps
// this linear in the number of vertices.
class VertexMerger {
public:
  // The index of the vertex equal to p, appending p when it is new. Throws
  // std::bad_alloc when the memory cannot be had; the vertices kept so far
  // stay as they were.
  std::uint32_t Add(const Vector3 &p);
  // Add for each point in turn, the indices into indices (of the same size).
  // Faster for long runs: the table slots of later points are fetched while
  // earlier ones are looked up.
  void AddAll(std::span<const Vector3> points,
              std::span<std::uint32_t> indices);

  // Makes room for count vertices in all, when the memory can be had.
  void ReserveVertices(std::size_t count);

  std::span<const Vector3> Vertices() const { return vertices_; }
  const BoundingBox &Bounds() const { return bounds_; }
  // Hands over the vertices and their box; the merger is empty afterwards.
  void MoveInto(TriangleMesh &mesh);

private:
  struct Slot {
    std::uint32_t x, y, z;
    std::uint32_t index; // kEmpty for a free slot
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

  struct Key {
    std::uint32_t x, y, z;
    friend bool operator==(const Key &, const Key &) = default;
  };
  static Key KeyOf(const Vector3 &p);
  std::size_t SlotOf(const Key &key) const;
  // Makes room for count more vertices at the load the table keeps.
  void Reserve(std::size_t count);
  void Grow();
  // The index of the vertex of the key, probing from slot, appending p when
  // the key is new.
  std::uint32_t Insert(const Key &key, std::size_t slot, const Vector3 &p);

  std::vector<Slot> slots_;
  // 64 - log2 of the slot count; the table is made on the first Add.
  int shift_ = 64;
  std::vector<Vector3> vertices_;
  BoundingBox bounds_{kOrigin, kOrigin};
};

// How a triangle file was read.
struct TriangleFileResult {
  enum class Status {
    kComplete,   // every line was read
    kUnreadable, // the stream could not be read at all
    kBadLine,    // a line did not hold nine numbers or was too long;
                 // reading stopped there
    kOutOfMemory // the mesh could not grow; reading stopped there
  };

  Status status = Status::kComplete;
  // The number (from 1) of the triangle that could not be read (kBadLine).
  std::uint32_t badTriangle = 0;
  // The triangles read before any stop, with merged vertices.
  TriangleMesh mesh;
};

// The longest line a triangle file may hold, without its line break: nine
// numbers never need more.
inline constexpr std::size_t kMaxTriangleLineLength = 4096;

// How the reading of a triangle file is shared out: the text is cut at line
// breaks into pieces of about pieceBytes, which `threads` threads parse
// side by side (0: as many as the machine has, at most 8; 1: the reading
// thread alone) while the reading thread merges the pieces before them one
// after another in the file's order. The result is the same for any
// values.
struct TriangleFileReading {
  unsigned threads = 0;
  std::size_t pieceBytes = std::size_t{64} << 10;
};

// Reads a triangle file (".TRI" or ".RAW" text): one triangle a line, nine
// decimal numbers separated by blanks, the x, y and z of its first, second
// and third corner. Lines of blanks only are passed over; a line longer than
// kMaxTriangleLineLength is a bad line. The file is expected to end with a
// line break: a last line without one is not read.
// Equal vertices are merged as VertexMerger does, in the order of the
// file. The stream is read in batches of a few pieces for each thread, so
// the file is never held in memory as a whole.
TriangleFileResult ReadTriangleFile(std::istream &in);
TriangleFileResult ReadTriangleFile(std::istream &in,
                                    const TriangleFileReading &reading);

} // namespace tav
