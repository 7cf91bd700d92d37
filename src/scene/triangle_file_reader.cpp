#include "scene/triangle_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <istream>
#include <new>
#include <system_error>
#include <vector>

#include "platform/piece_workers.h"
#include "platform/remaining_bytes.h"
#include "scene/mesh_text_words.h"

namespace tav {

namespace {

// The file is read in steps of this size.
constexpr std::size_t kReadStep = std::size_t{1} << 20;
// The threads that parse a file at most: beyond them the merge, which
// follows the file's order on the reading thread, is what takes the time.
constexpr unsigned kMaxReadingThreads = 8;
// The pieces of a batch for every thread, and the largest batch.
constexpr std::size_t kPiecesPerThread = 2;
constexpr std::size_t kMaxBatchBytes = std::size_t{16} << 20;
// The most threads a caller may ask for.
constexpr unsigned kMaxAskedThreads = 64;
// The most triangles room is made for in advance.
constexpr std::size_t kMaxReservedTriangles = std::size_t{1} << 28;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SkipBlanks(const char *&p, const char *end) {
  while (p != end && IsBlank(*p))
    ++p;
}

enum class LineKind { kTriangle, kBlank, kBad };

// One line without its line break: nine numbers separated by blanks.
LineKind ParseLine(const char *p, const char *end, float (&values)[9]) {
  SkipBlanks(p, end);
  if (p == end)
    return LineKind::kBlank;
  for (int k = 0; k < 9; ++k) {
    if (k > 0) {
      if (p == end || !IsBlank(*p))
        return LineKind::kBad;
      SkipBlanks(p, end);
      if (p == end)
        return LineKind::kBad;
    }
    if (!mesh_text::ParseNumber(p, end, values[k]))
      return LineKind::kBad;
  }
  SkipBlanks(p, end);
  return p == end ? LineKind::kTriangle : LineKind::kBad;
}

} // namespace

namespace {

// Where the parse of a piece stopped.
enum class PieceStop { kEnd, kBadLine, kOutOfMemory };

// A run of whole lines of the file and the corners of its triangles, three
// a triangle; a bad line ends it.
struct Piece {
  const char *begin = nullptr;
  const char *end = nullptr;
  std::vector<Vector3> corners;
  PieceStop stop = PieceStop::kEnd;
};

void ParsePiece(Piece &piece) {
  piece.corners.clear();
  piece.stop = PieceStop::kEnd;
  try {
    float v[9];
    for (const char *p = piece.begin; p != piece.end;) {
      // Every line of a piece ends with its line break.
      const char *lineEnd = static_cast<const char *>(
          std::memchr(p, '\n', static_cast<std::size_t>(piece.end - p)));
      const LineKind kind = lineEnd - p > std::ptrdiff_t{kMaxTriangleLineLength}
                                ? LineKind::kBad
                                : ParseLine(p, lineEnd, v);
      if (kind == LineKind::kTriangle) {
        piece.corners.push_back({v[0], v[1], v[2]});
        piece.corners.push_back({v[3], v[4], v[5]});
        piece.corners.push_back({v[6], v[7], v[8]});
      } else if (kind == LineKind::kBad) {
        piece.stop = PieceStop::kBadLine;
        return;
      }
      p = lineEnd + 1;
    }
  } catch (const std::bad_alloc &) {
    piece.stop = PieceStop::kOutOfMemory;
  }
}

// The last line break in [begin, end), or null.
const char *LastLineBreak(const char *begin, const char *end) {
  for (const char *p = end; p != begin;)
    if (*--p == '\n')
      return p;
  return nullptr;
}

// The text of the whole lines [begin, end) cut into pieces of about
// pieceBytes, each ending after a line break.
void CutIntoPieces(const char *begin, const char *end, std::size_t pieceBytes,
                   std::vector<Piece> &pieces, std::size_t &count) {
  count = 0;
  for (const char *p = begin; p != end;) {
    const char *cut = end;
    if (static_cast<std::size_t>(end - p) > pieceBytes) {
      const char *found = static_cast<const char *>(
          std::memchr(p + pieceBytes, '\n',
                      static_cast<std::size_t>(end - p) - pieceBytes));
      cut = found != nullptr ? found + 1 : end;
    }
    if (count == pieces.size())
      pieces.emplace_back();
    pieces[count].begin = p;
    pieces[count].end = cut;
    ++count;
    p = cut;
  }
}

// A batch of the file's text: the unfinished line carried over from the
// batch before, then what was read after it; the whole lines cut into
// pieces.
struct Batch {
  std::vector<char> text;
  std::size_t size = 0;
  // The bytes up to and with the last line break.
  std::size_t whole = 0;
  std::vector<Piece> pieces;
  std::size_t pieceCount = 0;

  std::size_t Rest() const { return size - whole; }
};

// Fills the batch from the stream after the rest of the one before (if
// any), in steps; a step without a line break after a line already too
// long ends the filling, so that a file without line breaks never fills a
// batch. atEnd is set when the stream has no more.
void Fill(Batch &batch, const Batch *before, std::istream &in, bool &atEnd,
          std::size_t pieceBytes) {
  batch.size = 0;
  batch.whole = 0;
  if (before != nullptr) {
    batch.size = before->Rest();
    std::memcpy(batch.text.data(), before->text.data() + before->whole,
                batch.size);
  }
  while (!atEnd && batch.size < batch.text.size() &&
         batch.size - batch.whole <= kMaxTriangleLineLength) {
    const std::size_t want =
        std::min(batch.text.size() - batch.size, kReadStep);
    char *at = batch.text.data() + batch.size;
    in.read(at, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (const char *found = LastLineBreak(at, at + got))
      batch.whole = static_cast<std::size_t>(found - batch.text.data()) + 1;
    batch.size += got;
    if (got == 0 || !in)
      atEnd = true;
  }
  CutIntoPieces(batch.text.data(), batch.text.data() + batch.whole, pieceBytes,
                batch.pieces, batch.pieceCount);
}

// The triangles of a batch.
std::size_t TrianglesOf(const Batch &batch) {
  std::size_t corners = 0;
  for (std::size_t i = 0; i < batch.pieceCount; ++i)
    corners += batch.pieces[i].corners.size();
  return corners / 3;
}

// The triangles expected in a file of `remaining` bytes whose lines are as
// long as those of its first batch; 0 when that cannot be told.
std::size_t ExpectedTriangles(const Batch &first, std::uintmax_t remaining) {
  const std::size_t triangles = TrianglesOf(first);
  if (triangles == 0 || first.whole == 0 || remaining <= first.whole)
    return 0;
  const double expected = static_cast<double>(triangles) /
                          static_cast<double>(first.whole) *
                          static_cast<double>(remaining);
  return expected < static_cast<double>(kMaxReservedTriangles)
             ? static_cast<std::size_t>(expected)
             : 0;
}

// Room made in advance, a little more than expected: the arrays then do not
// grow by doubling, which holds them twice and leaves the memory of the
// smaller ones behind. Other lines only make them grow as they would anyway.
std::size_t WithMargin(std::size_t expected) {
  return expected + expected / 16 + 1024;
}

// Makes room for count elements when the memory can be had; otherwise
// the array grows as it goes.
template <class T>
void ReserveIfPossible(std::vector<T> &array, std::size_t count) {
  try {
    array.reserve(count);
  } catch (const std::bad_alloc &) {
  }
}

// Merges the pieces of a batch one after another; a piece that stopped
// stops the merge after its triangles before the stop.
PieceStop MergeBatch(const Batch &batch, VertexMerger &merger,
                     std::vector<Triangle> &triangles,
                     std::vector<std::uint32_t> &indices) {
  for (std::size_t i = 0; i < batch.pieceCount; ++i) {
    const Piece &piece = batch.pieces[i];
    indices.resize(piece.corners.size());
    merger.AddAll(piece.corners, indices);
    for (std::size_t k = 0; k < indices.size(); k += 3)
      triangles.push_back({indices[k], indices[k + 1], indices[k + 2]});
    if (piece.stop != PieceStop::kEnd)
      return piece.stop;
  }
  return PieceStop::kEnd;
}

} // namespace

TriangleFileResult ReadTriangleFile(std::istream &in) {
  return ReadTriangleFile(in, TriangleFileReading{});
}

TriangleFileResult ReadTriangleFile(std::istream &in,
                                    const TriangleFileReading &reading) {
  using Status = TriangleFileResult::Status;
  TriangleFileResult result;
  if (!in.good()) {
    result.status = Status::kUnreadable;
    return result;
  }
  std::vector<Triangle> &triangles = result.mesh.triangles;
  VertexMerger merger;
  const std::size_t pieceBytes =
      std::clamp<std::size_t>(reading.pieceBytes, 1, kMaxBatchBytes);
  const unsigned threads =
      reading.threads > 0
          ? std::min(reading.threads, kMaxAskedThreads)
          : platform::PieceWorkers::MachineThreads(kMaxReadingThreads);
  // A few pieces for every thread, and never less than two lines of the
  // longest length, so that a line too long shows within a batch.
  const std::size_t batchBytes = std::clamp<std::size_t>(
      std::size_t{threads} * kPiecesPerThread * pieceBytes,
      2 * (kMaxTriangleLineLength + 1), kMaxBatchBytes);
  const std::uintmax_t remaining = platform::RemainingBytes(in);
  const auto stopAtBadLine = [&] {
    result.status = Status::kBadLine;
    result.badTriangle = static_cast<std::uint32_t>(triangles.size() + 1);
  };
  try {
    // The workers parse a batch while this thread merges the batch before
    // in the file's order, so the vertices keep the order of their first
    // appearance. With one thread there are no workers: each batch is
    // parsed, then merged.
    Batch batches[2];
    for (Batch &batch : batches)
      batch.text.resize(batchBytes + kMaxTriangleLineLength + 1);
    Batch *parsing = &batches[0];
    const std::function<void(std::size_t)> parse[2] = {
        [&](std::size_t i) { ParsePiece(batches[0].pieces[i]); },
        [&](std::size_t i) { ParsePiece(batches[1].pieces[i]); }};
    // Made after what they work on, so that they are gone before it. A
    // file known to fit one batch is not worth starting threads for.
    const bool small = remaining > 0 && remaining <= batchBytes;
    platform::PieceWorkers workers(threads > 1 && !small ? threads : 0);
    std::vector<std::uint32_t> indices;
    const Batch *merging = nullptr;
    bool atEnd = false;
    bool more = true;
    for (;;) {
      if (more) {
        Fill(*parsing, merging, in, atEnd, pieceBytes);
        more = !atEnd && parsing->Rest() <= kMaxTriangleLineLength;
        workers.Start(parsing->pieceCount, parse[parsing - batches]);
      }
      if (merging != nullptr) {
        // The first batch tells how many triangles and vertices to expect.
        const std::size_t expected =
            triangles.empty() ? ExpectedTriangles(*merging, remaining) : 0;
        if (expected > 0)
          ReserveIfPossible(triangles, WithMargin(expected));
        const PieceStop stop = MergeBatch(*merging, merger, triangles, indices);
        if (stop == PieceStop::kBadLine) {
          workers.Wait();
          stopAtBadLine();
          merger.MoveInto(result.mesh);
          return result;
        }
        if (stop == PieceStop::kOutOfMemory)
          throw std::bad_alloc();
        if (expected > 0 && !triangles.empty())
          merger.ReserveVertices(WithMargin(static_cast<std::size_t>(
              static_cast<double>(merger.Vertices().size()) /
              static_cast<double>(triangles.size()) *
              static_cast<double>(expected))));
        // A line too long to be a triangle after the whole lines stops the
        // reading there, even the last one without a line break. What is
        // left after the last read is a last line without a line break,
        // which holds no triangle.
        if (merging->Rest() > kMaxTriangleLineLength) {
          stopAtBadLine();
          break;
        }
      }
      if (merging == parsing)
        break; // the last batch is merged
      workers.Wait();
      merging = parsing;
      if (more)
        parsing = parsing == &batches[0] ? &batches[1] : &batches[0];
    }
  } catch (const std::bad_alloc &) {
    result.status = Status::kOutOfMemory;
  }
  merger.MoveInto(result.mesh);
  return result;
}

} // namespace tav
