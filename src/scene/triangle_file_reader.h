#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/safe_read.h"
#include "scene/vertex_merger.h"

namespace tav {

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

// The most bytes a triangle file may hold. The file is read a piece at a
// time, so the limit is not the memory; it keeps the mesh's triangles well
// within the 32-bit counts of the scene file and refuses what no mesh
// is (a disk image chosen by mistake).
inline constexpr std::uint64_t kMaxTriangleFileBytes = std::uint64_t{4} << 30;

// How a triangle file is opened: a regular file of at most
// kMaxTriangleFileBytes, read as a stream (platform::SafeReadStream).
inline constexpr platform::SafeReadRules kTriangleFileReadRules{
    kMaxTriangleFileBytes, "a triangle file", {}};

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
