#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/triangle_collection.h"
#include "scene/copy_object.h"
#include "scene/object_cast.h"
#include "scene/polyhedral.h"
#include "scene/triangle_file_reader.h"

namespace tav {
namespace {

using Status = TriangleFileResult::Status;

TriangleFileResult Read(const std::string &text) {
  std::istringstream in(text);
  return ReadTriangleFile(in);
}

// Two triangles sharing the edge (1, 0, 0) - (0, 1, 0).
constexpr const char *kTwoTriangles = "0 0 0 1 0 0 0 1 0\n"
                                      "1 0 0 1 1 2 0 1 0\n";

// The merge of the file format: three vertices per triangle, then every
// vertex equal to an earlier one replaced by it and the array compacted.
TriangleMesh ReferenceMerge(const std::vector<Vector3> &corners) {
  TriangleMesh mesh;
  std::vector<std::uint32_t> index(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3 &p = corners[i];
    std::size_t j = 0;
    while (j < i &&
           !(corners[j].x == p.x && corners[j].y == p.y && corners[j].z == p.z))
      ++j;
    if (j == i) {
      index[i] = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(p);
    } else {
      index[i] = index[j];
    }
  }
  for (std::size_t t = 0; t + 2 < corners.size(); t += 3)
    mesh.triangles.push_back({index[t], index[t + 1], index[t + 2]});
  mesh.bounds = BoundsOf(corners);
  return mesh;
}

TEST(TriangleFile, MergesTheSharedEdgeOfTwoTriangles) {
  const TriangleFileResult result = Read(kTwoTriangles);
  EXPECT_EQ(result.status, Status::kComplete);
  ASSERT_EQ(result.mesh.vertices.size(), 4u);
  EXPECT_EQ(result.mesh.vertices[3], (Vector3{1.0f, 1.0f, 2.0f}));
  EXPECT_EQ(result.mesh.triangles,
            (std::vector<Triangle>{{0, 1, 2}, {1, 3, 2}}));
  EXPECT_EQ(result.mesh.bounds,
            (BoundingBox{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f}}));
}

TEST(TriangleFile, MergeEqualsThePairwiseMerge) {
  // Corners drawn from a few values, so that most repeat; -0 and 0 are
  // equal and merge like any other pair.
  const float values[] = {0.0f, -0.0f, 1.5f, -2.25f, 1e-3f, 3.0f};
  std::uint32_t seed = 7;
  std::vector<Vector3> corners;
  std::ostringstream text;
  for (int t = 0; t < 600; ++t) {
    for (int k = 0; k < 9; ++k) {
      seed = seed * 1664525u + 1013904223u;
      const float c = values[(seed >> 16) % 6];
      text << c << (k == 8 ? '\n' : ' ');
      if (k % 3 == 0)
        corners.push_back({c, 0.0f, 0.0f});
      else if (k % 3 == 1)
        corners.back().y = c;
      else
        corners.back().z = c;
    }
  }
  const TriangleMesh expected = ReferenceMerge(corners);
  const TriangleFileResult result = Read(text.str());
  EXPECT_EQ(result.status, Status::kComplete);
  ASSERT_EQ(result.mesh.vertices.size(), expected.vertices.size());
  for (std::size_t i = 0; i < expected.vertices.size(); ++i) {
    // Bit for bit: the first occurrence is the one kept.
    const Vector3 &got = result.mesh.vertices[i];
    const Vector3 &want = expected.vertices[i];
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::signbit(got.x), std::signbit(want.x));
    EXPECT_EQ(std::signbit(got.y), std::signbit(want.y));
    EXPECT_EQ(std::signbit(got.z), std::signbit(want.z));
  }
  EXPECT_EQ(result.mesh.triangles, expected.triangles);
  EXPECT_EQ(result.mesh.bounds, expected.bounds);
}

TEST(TriangleFile, LastLineWithoutLineBreakIsNotRead) {
  const TriangleFileResult result =
      Read("0 0 0 1 0 0 0 1 0\n1 0 0 1 1 2 0 1 0");
  EXPECT_EQ(result.status, Status::kComplete);
  EXPECT_EQ(result.mesh.triangles.size(), 1u);
  EXPECT_EQ(result.mesh.vertices.size(), 3u);
}

TEST(TriangleFile, AcceptsTheUsualNumberForms) {
  const struct {
    const char *line;
    Vector3 first;
  } cases[] = {
      {"1 2 3 0 0 0 0 0 0", {1.0f, 2.0f, 3.0f}},
      {"-1.5   +2.25\t3e2 0 0 0 0 0 0", {-1.5f, 2.25f, 300.0f}},
      {".5 5. -.25E-1 0 0 0 0 0 0", {0.5f, 5.0f, -0.025f}},
      {"  1 2 3 0 0 0 0 0 0  \r", {1.0f, 2.0f, 3.0f}},
      {"1e-50 -0 123456 0 0 0 0 0 0", {0.0f, -0.0f, 123456.0f}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const TriangleFileResult result = Read(std::string(c.line) + "\n");
    EXPECT_EQ(result.status, Status::kComplete);
    ASSERT_EQ(result.mesh.triangles.size(), 1u);
    EXPECT_EQ(result.mesh.vertices[0], c.first);
  }
  // Blank lines hold no triangle and are passed over.
  const TriangleFileResult blanks =
      Read("\n0 0 0 1 0 0 0 1 0\r\n  \r\n1 0 0 1 1 2 0 1 0\r\n\n");
  EXPECT_EQ(blanks.status, Status::kComplete);
  EXPECT_EQ(blanks.mesh.triangles.size(), 2u);
}

TEST(TriangleFile, StopsAtALineThatIsNoTriangle) {
  const char *bad[] = {
      "1 2 3 4 5 6 7 8",     "1 2 3 4 5 6 7 8 9 10",  "1 2 3 4 x 6 7 8 9",
      "1 2 3 4 5 6 7 8 9x",  "1,2 3 4 5 6 7 8 9 0",   "inf 2 3 4 5 6 7 8 9",
      "nan 2 3 4 5 6 7 8 9", "1e999 2 3 4 5 6 7 8 9", "- 2 3 4 5 6 7 8 9",
      "1 2 3 4 5 6 7 8 --9", "0x1 2 3 4 5 6 7 8 9",
  };
  for (const char *line : bad) {
    SCOPED_TRACE(line);
    const TriangleFileResult result =
        Read(std::string(kTwoTriangles) + line + "\n" + "5 5 5 6 6 6 7 7 7\n");
    EXPECT_EQ(result.status, Status::kBadLine);
    EXPECT_EQ(result.badTriangle, 3u);
    EXPECT_EQ(result.mesh.triangles.size(), 2u);
    EXPECT_EQ(result.mesh.vertices.size(), 4u);
  }
}

TEST(TriangleFile, ReadsAcrossBlockBoundaries) {
  // Lines of varying length so that lines straddle the read blocks, one of
  // them as long as a line may be.
  std::string text;
  std::uint32_t lines = 0;
  while (text.size() < 3'500'000) {
    const std::string pad(lines % 37, ' ');
    text += std::to_string(lines) + pad + " 0 0 1 0 0 0 1 " +
            std::to_string(lines % 5) + "\n";
    ++lines;
    if (lines == 20000) {
      const std::string start = "7 7 7", end = "8 8 8 9 9 9";
      text +=
          start +
          std::string(kMaxTriangleLineLength - start.size() - end.size(), ' ') +
          end + "\n";
    }
  }
  const TriangleFileResult result = Read(text);
  EXPECT_EQ(result.status, Status::kComplete);
  ASSERT_EQ(result.mesh.triangles.size(), lines + 1);
  EXPECT_EQ(result.mesh.vertices[result.mesh.triangles[20000].a],
            (Vector3{7.0f, 7.0f, 7.0f}));
  EXPECT_EQ(result.mesh.vertices[result.mesh.triangles.back().a],
            (Vector3{static_cast<float>(lines - 1), 0.0f, 0.0f}));
}

// Endless characters without a line break; counts what was asked of it.
class EndlessLine : public std::streambuf {
public:
  std::size_t delivered = 0;

protected:
  int_type underflow() override {
    block_.assign(64 * 1024, '1');
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    delivered += block_.size();
    return traits_type::to_int_type('1');
  }

private:
  std::string block_;
};

// A line longer than a triangle can need stops the reading there, even
// when the line never ends: the reader does not hold more than a block.
TEST(TriangleFile, ALineTooLongForATriangleIsABadLine) {
  const std::string padded = "1 2 3 4 5 6 7 8 9";
  for (const std::string &line :
       {padded + std::string(kMaxTriangleLineLength + 1 - padded.size(), ' '),
        std::string(kMaxTriangleLineLength + 1, ' '),
        std::string(3'000'000, '5')}) {
    SCOPED_TRACE(line.size());
    const TriangleFileResult result =
        Read(std::string(kTwoTriangles) + line + "\n" + kTwoTriangles);
    EXPECT_EQ(result.status, Status::kBadLine);
    EXPECT_EQ(result.badTriangle, 3u);
    EXPECT_EQ(result.mesh.triangles.size(), 2u);
  }
  // The last line without a line break is refused as well once it is too
  // long.
  const TriangleFileResult last =
      Read(std::string(kTwoTriangles) + std::string(5000, '1'));
  EXPECT_EQ(last.status, Status::kBadLine);
  EXPECT_EQ(last.badTriangle, 3u);

  EndlessLine endless;
  std::istream in(&endless);
  const TriangleFileResult result = ReadTriangleFile(in);
  EXPECT_EQ(result.status, Status::kBadLine);
  EXPECT_EQ(result.badTriangle, 1u);
  EXPECT_LE(endless.delivered, std::size_t{2} << 20);
}

// The bits of a vertex, so that -0 and 0 differ.
std::array<std::uint32_t, 4> Bits(const Vector3 &v) {
  return std::bit_cast<std::array<std::uint32_t, 4>>(v);
}

TEST(TriangleFile, SharingOutTheParseKeepsTheFileOrder) {
  // Files of a few thousand triangles whose corners repeat near and far,
  // read by one thread in one piece and by several threads in pieces of a
  // few lines or less: the same mesh, bit for bit, and the same stop.
  const float values[] = {0.0f, -0.0f, 1.5f, -2.25f, 1e-3f, 3.0f, 7.0f};
  std::uint32_t seed = 11;
  std::vector<std::string> lines;
  for (int t = 0; t < 3000; ++t) {
    std::ostringstream line;
    for (int k = 0; k < 9; ++k) {
      seed = seed * 1664525u + 1013904223u;
      line << values[(seed >> 16) % 7] << (k == 8 ? "" : " ");
    }
    lines.push_back(line.str());
  }
  const auto file = [&](std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i)
      text += lines[i] + '\n';
    return text;
  };
  const std::string whole = file(0, lines.size());
  const std::string longest =
      "1 2 3 4 5 6 7 8 9" + std::string(kMaxTriangleLineLength - 17, ' ');
  const struct {
    const char *what;
    std::string text;
    std::uint32_t badTriangle; // 0: read to the end
    std::size_t triangles;
  } cases[] = {
      {"whole", whole, 0, 3000},
      {"blank and CRLF lines",
       "\n\r\n" + file(0, 900) + "  \r\n\n" + file(900, 3000) + "\n", 0, 3000},
      {"a bad line", file(0, 2222) + "1 2 3\n" + file(2222, 3000), 2223, 2222},
      {"a line as long as may be",
       file(0, 1500) + longest + "\n" + file(1500, 3000), 0, 3001},
      {"a line too long", file(0, 1700) + longest + " \n" + file(1700, 3000),
       1701, 1700},
      {"a last line without its break", whole + lines[5], 0, 3000},
  };
  const TriangleFileReading alone{1, std::size_t{1} << 20};
  const TriangleFileReading shared[] = {{2, 1}, {3, 37}, {8, 200}, {0, 4096}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    const TriangleFileResult expected = ReadTriangleFile(in, alone);
    EXPECT_EQ(expected.badTriangle, c.badTriangle);
    EXPECT_EQ(expected.mesh.triangles.size(), c.triangles);
    for (const TriangleFileReading &reading : shared) {
      SCOPED_TRACE(reading.threads * 100000 + reading.pieceBytes);
      std::istringstream again(c.text);
      const TriangleFileResult got = ReadTriangleFile(again, reading);
      EXPECT_EQ(got.status, expected.status);
      EXPECT_EQ(got.badTriangle, expected.badTriangle);
      EXPECT_EQ(got.mesh.triangles, expected.mesh.triangles);
      EXPECT_EQ(got.mesh.bounds, expected.mesh.bounds);
      ASSERT_EQ(got.mesh.vertices.size(), expected.mesh.vertices.size());
      for (std::size_t i = 0; i < got.mesh.vertices.size(); ++i)
        EXPECT_EQ(Bits(got.mesh.vertices[i]), Bits(expected.mesh.vertices[i]))
            << i;
    }
  }
  // The single thread itself merges as the pairwise merge does.
  std::vector<Vector3> corners;
  for (const std::string &line : lines) {
    std::istringstream numbers(line);
    for (int k = 0; k < 3; ++k) {
      Vector3 v;
      numbers >> v.x >> v.y >> v.z;
      corners.push_back(v);
    }
  }
  std::istringstream in(whole);
  const TriangleMesh reference = ReferenceMerge(corners);
  const TriangleFileResult single = ReadTriangleFile(in, alone);
  EXPECT_EQ(single.mesh.triangles, reference.triangles);
  EXPECT_EQ(single.mesh.vertices.size(), reference.vertices.size());
}

TEST(Polyhedral, IsTheMergedMeshWithItsFrameAtTheCentre) {
  platform::ScopedMessageBoxRecorder boxes;
  std::istringstream file(kTwoTriangles);
  Polyhedral mesh(file, "TWO.RAW", "two");
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(mesh.GetName(), "two");
  EXPECT_EQ(mesh.MeshFile(), "TWO.RAW");
  EXPECT_EQ(mesh.GetRepresentationUse(), kUseRepresentation);

  ASSERT_NE(mesh.GetRepresentation(), nullptr);
  B_REP_CONNECTIONLIST_SURFACE *triangles =
      mesh.GetRepresentation()->AsSurfaceList();
  ASSERT_NE(triangles, nullptr);
  EXPECT_EQ(mesh.GetRepresentation()->TypeId(), kRepPolyhedralContainer);
  EXPECT_EQ(triangles->VertexCount(), 4u);
  EXPECT_EQ(triangles->TriangleCount(), 2u);

  const BoundingBox box{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f}};
  EXPECT_TRUE(mesh.IsWorldBoxValid());
  EXPECT_EQ(mesh.MaxExtent(), box);
  ASSERT_NE(mesh.GetSpeedBrep(), nullptr);
  EXPECT_EQ(mesh.GetSpeedBrep()->TypeId(), kRepBBox);
  EXPECT_EQ(BoundsOf(mesh.GetSpeedBrep()->Vertices()), box);
  EXPECT_EQ(mesh.GetLocation(), (Vector3{0.5f, 0.5f, 1.0f}));
  // The mesh itself stays where it is.
  EXPECT_EQ(triangles->Vertices()[3], (Vector3{1.0f, 1.0f, 2.0f}));
  EXPECT_EQ(mesh.LocalBounds(),
            (BoundingBox{{-0.5f, -0.5f, -1.0f}, {0.5f, 0.5f, 1.0f}}));

  // The triangles are what the hidden-surface picture collects.
  TriangleCollection counts;
  mesh.Evaluate(counts);
  EXPECT_EQ(counts.vertexCount, 4u);
  EXPECT_EQ(counts.triangleCount, 2u);

  // Nothing could build the mesh again, so it is never dropped.
  mesh.DeleteRepresentation();
  mesh.BuildRepresentation();
  mesh.UpdateRepresentation();
  EXPECT_EQ(mesh.GetRepresentation(), triangles);

  const auto copy = CopyObject(mesh);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetRepresentation(), nullptr);
  EXPECT_NE(copy->GetRepresentation(), mesh.GetRepresentation());
  EXPECT_EQ(copy->GetRepresentation()->AsSurfaceList()->TriangleCount(), 2u);
  EXPECT_EQ(copy->MaxExtent(), box);
  EXPECT_EQ(ObjectAs<Polyhedral>(*copy)->MeshFile(), "TWO.RAW");
}

// Coordinates near the float range: their midpoint is no infinity.
TEST(Polyhedral, TheCentreOfAHugeMeshIsFinite) {
  std::istringstream file("3e38 -3.4e38 0 3.4e38 3e38 0 0 0 1\n");
  Polyhedral mesh(file, "HUGE.RAW", "huge");
  const Vector3 centre = mesh.GetLocation();
  EXPECT_FLOAT_EQ(centre.x, 1.7e38f);
  EXPECT_FLOAT_EQ(centre.y, -2e37f);
  EXPECT_FLOAT_EQ(centre.z, 0.5f);
}

TEST(Polyhedral, WithoutTrianglesShowsTheUnitCube) {
  platform::ScopedMessageBoxRecorder boxes;
  std::ifstream missing("no such directory/no such file.raw");
  std::istringstream empty("");
  std::istringstream unterminated("0 0 0 1 0 0 0 1 0");
  std::istream *files[] = {&missing, &empty, &unterminated};
  for (std::istream *file : files) {
    Polyhedral mesh(*file, "MESH.RAW", "mesh");
    EXPECT_EQ(mesh.GetRepresentation(), nullptr);
    EXPECT_EQ(mesh.GetRepresentationUse(), kUseSpeedBrep);
    ASSERT_NE(mesh.GetSpeedBrep(), nullptr);
    EXPECT_EQ(mesh.GetSpeedBrep()->TypeId(), kRepBBox);
    EXPECT_EQ(mesh.MaxExtent(), BoundingBox{});
    EXPECT_EQ(mesh.GetLocation(), kOrigin);
    EXPECT_EQ(mesh.LocalBounds(), BoundingBox{});
  }
  EXPECT_EQ(Polyhedral(missing, "M", "m").ReadStatus(), Status::kUnreadable);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST(Polyhedral, TellsWhichTriangleCouldNotBeRead) {
  platform::ScopedMessageBoxRecorder boxes;
  std::istringstream file(std::string(kTwoTriangles) + "1 2 3\n" +
                          "5 5 5 6 6 6 7 7 7\n");
  Polyhedral mesh(file, "BROKEN.TRI", "broken");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Could not read triangle 3 of BROKEN.TRI");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
  EXPECT_EQ(mesh.ReadStatus(), Status::kBadLine);
  // The triangles before the bad line are kept.
  ASSERT_NE(mesh.GetRepresentation(), nullptr);
  EXPECT_EQ(mesh.GetRepresentation()->AsSurfaceList()->TriangleCount(), 2u);
  EXPECT_EQ(mesh.GetRepresentationUse(), kUseRepresentation);

  // A bad first line leaves no triangle at all.
  std::istringstream first("x\n0 0 0 1 0 0 0 1 0\n");
  Polyhedral none(first, "X.RAW", "x");
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].text, "Could not read triangle 1 of X.RAW");
  EXPECT_EQ(none.GetRepresentation(), nullptr);
  EXPECT_EQ(none.GetRepresentationUse(), kUseSpeedBrep);
}

} // namespace
} // namespace tav
