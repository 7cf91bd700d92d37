#include "scene/stl_file_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "mesh_test_support.h"

namespace tav {
namespace {

MeshFileResult Read(const std::string &bytes) {
  std::istringstream in(bytes);
  return ReadStlFile(in);
}

void Put32(std::string &out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A binary STL file of the triangles (nine coordinates each) whose header
// counts `count` of them; the header text starts with headerText.
std::string Binary(const std::vector<std::array<float, 9>> &triangles,
                   std::uint32_t count, const std::string &headerText = "") {
  std::string out = headerText;
  out.resize(80, ' ');
  Put32(out, count);
  for (const auto &t : triangles) {
    for (int i = 0; i < 3; ++i)
      Put32(out, 0); // the normal
    for (float f : t)
      Put32(out, std::bit_cast<std::uint32_t>(f));
    out += std::string(2, '\0');
  }
  return out;
}

const std::array<float, 9> kA{0, 0, 0, 1, 0, 0, 0, 1, 0};
const std::array<float, 9> kB{1, 0, 0, 1, 1, 0, 0, 1, 0};

const char kFacet[] = "facet normal 0 0 1\n outer loop\n"
                      "  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n"
                      " endloop\nendfacet\n";

std::string Solid(const std::string &name, int facets) {
  std::string out = "solid " + name + "\n";
  for (int i = 0; i < facets; ++i)
    out += kFacet;
  return out + "endsolid " + name + "\n";
}

TEST(StlFileReader, FilesGiveTheirTrianglesOrTheOffsetAndReason) {
  struct Case {
    const char *name;
    std::string bytes;
    std::size_t meshes;
    std::size_t triangles;
    const char *error;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::string two = Binary({kA, kB}, 2);
  const Case cases[] = {
      {"binary", two, 1, 2, ""},
      {"binary whose header starts with solid",
       Binary({kA, kB}, 2, "solid made by a binary writer"), 1, 2, ""},
      {"binary without triangles", Binary({}, 0), 0, 0, ""},
      {"text", Solid("part", 2), 1, 2, ""},
      {"text, several solids", Solid("a", 1) + Solid("b", 3), 2, 4, ""},
      {"text quad facet",
       "solid q\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
       "vertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid q\n",
       1, 2, ""},
      {"binary cut in a triangle", two.substr(0, two.size() - 7), 0, 0,
       "byte 177: the file is truncated; its header counts 2 triangles, "
       "which need 184 bytes"},
      {"binary cut in the header", two.substr(0, 40), 0, 0,
       "byte 40: the file ends within the 84-byte header"},
      {"binary header counting too many", Binary({kA}, 0xFFFFFFFFu), 0, 0,
       "byte 134: the file is truncated"},
      {"binary with bytes after", two + "xyz", 0, 0,
       "byte 184: 3 bytes follow"},
      {"binary NaN", Binary({kA, {0, 0, 0, nan, 0, 0, 0, 1, 0}}, 2), 0, 0,
       "byte 158: triangle 2 has a coordinate that is not a finite number"},
      {"binary infinity", Binary({{0, 0, inf, 1, 0, 0, 0, 1, 0}}, 1), 0, 0,
       "byte 96: triangle 1"},
      {"text NaN", "solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 NaN\n",
       0, 0, "line 4: a vertex needs three finite numbers"},
      {"text without endsolid", "solid x\n" + std::string(kFacet), 0, 0,
       "line 8: the file ends within a solid"},
      {"text facet of two vertices",
       "solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
       "endloop\n",
       0, 0, "line 6: a facet needs at least three vertices"},
      {"text out of place", "solid x\nvertex 0 0 0\n", 0, 0,
       "line 2: \"vertex\" where \"facet\" or \"endsolid\" belongs"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const MeshFileResult result = Read(c.bytes);
    if (*c.error == '\0')
      EXPECT_EQ(result.error, "");
    else
      EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    EXPECT_EQ(result.meshes.size(), c.meshes);
    std::size_t triangles = 0;
    for (const NamedMesh &mesh : result.meshes)
      triangles += mesh.mesh.triangles.size();
    EXPECT_EQ(triangles, c.triangles);
  }
}

TEST(StlFileReader, SolidsKeepTheirNamesAndBinaryCornersAreExact) {
  const MeshFileResult text = Read(Solid("lid", 1) + Solid("", 1));
  ASSERT_EQ(text.meshes.size(), 2u);
  EXPECT_EQ(text.meshes[0].name, "lid");
  EXPECT_EQ(text.meshes[1].name, "");
  const MeshFileResult binary = Read(Binary({kA, kB}, 2));
  ASSERT_EQ(binary.meshes.size(), 1u);
  EXPECT_EQ(binary.meshes[0].mesh.vertices.size(), 4u);
  EXPECT_EQ(testing::CornersOf(binary.meshes[0].mesh),
            (std::vector<testing::CornerTriangle>{kA, kB}));
}

} // namespace
} // namespace tav
