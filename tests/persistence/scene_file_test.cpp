#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "document/scene.h"
#include "persistence/file_layout.h"
#include "persistence/sample_scene.h"
#include "persistence/scene_file.h"
#include "persistence/scene_writer.h"
#include "platform/message_box.h"
#include "representation/b_rep.h"
#include "representation/polyhedral_container.h"
#include "scene/object_cast.h"
#include "scene/polygon3d.h"
#include "scene/polyhedral.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FileOf(const Scene &scene) {
  std::string refusal;
  std::optional<Bytes> bytes = SceneFileBytes(scene, refusal);
  EXPECT_TRUE(bytes) << refusal;
  return bytes.value_or(Bytes{});
}

Bytes RecordOf(const REAL_OBJECT &object) {
  SceneWriter out;
  object.Write(out);
  return out.TakeBytes();
}

// Little-endian encoders for the expected bytes, written out by hand.
void PutU8(Bytes &b, std::uint8_t v) { b.push_back(v); }
void PutU16(Bytes &b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(Bytes &b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutF32(Bytes &b, float v) { PutU32(b, std::bit_cast<std::uint32_t>(v)); }
void PutF64(Bytes &b, double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  PutU32(b, static_cast<std::uint32_t>(bits));
  PutU32(b, static_cast<std::uint32_t>(bits >> 32));
}
void PutText(Bytes &b, std::string_view text) {
  b.insert(b.end(), text.begin(), text.end());
  b.push_back(0);
}
void PutIdentity(Bytes &b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      PutF64(b, r == c ? 1.0 : 0.0);
}
void PutUnitBox(Bytes &b) {
  for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f})
    PutF32(b, v);
}

// The empty scene by hand: the header, the 29 bytes of render settings, the
// renderer and the reserved word, then the world record with its count 0.
// A new world holds its inverse (the identity, 128 bytes behind the flag).
TEST(SceneFileFormat, TheEmptySceneByteByByte) {
  Scene scene;
  const Bytes bytes = FileOf(scene);

  Bytes expected;
  PutText(expected, "TAV 0.8 Beta");
  PutText(expected, "UNNAMED.TAV");
  std::size_t texts = 0;
  for (const std::string &t : scene.IncludeText)
    PutText(expected, t), texts += t.size() + 1;
  PutU8(expected, 0);
  for (const std::string &t : scene.HazeText)
    PutText(expected, t), texts += t.size() + 1;
  for (const std::string &t : scene.BackgroundText)
    PutText(expected, t), texts += t.size() + 1;
  const std::size_t settingsAt = expected.size();
  const RenderSettings &s = scene.RenderSettings;
  PutU16(expected, 320);
  PutU16(expected, 240);
  PutU8(expected, 5);
  PutU16(expected, 31);
  PutU8(expected, 4);
  PutU16(expected, 1);
  PutU8(expected, 5);
  PutU16(expected, 8);
  PutU8(expected, 5);
  PutU16(expected, 2);
  PutF32(expected, 0.15f);
  PutU8(expected, s.AntiAliasSamples);
  PutU16(expected, s.MaxTraceLevel);
  PutU16(expected, s.MaxIntersections);
  PutF32(expected, s.ShadowTolerance);
  EXPECT_EQ(expected.size() - settingsAt, 29u);
  PutU16(expected, static_cast<std::uint16_t>(scene.Renderer));
  PutU16(expected, 0);
  const std::size_t worldAt = expected.size();
  PutIdentity(expected); // Lcs
  PutU8(expected, 1);    // InverseValid
  PutIdentity(expected); // LcsInverse
  PutU8(expected, 0);
  PutUnitBox(expected);
  PutU8(expected, 0);
  PutUnitBox(expected);
  PutU8(expected, 0);  // RepresentationUse
  PutU16(expected, 0); // no representation
  PutText(expected, "Root");
  PutU16(expected, 0); // comments length
  PutText(expected, "");
  PutU8(expected, 0);  // Hidden
  PutU16(expected, 0); // StaticDetail: Full, step 3
  PutU16(expected, 3);
  PutU16(expected, 1); // Level
  PutText(expected, "shiny_red");
  PutU16(expected, 0); // no children
  EXPECT_EQ(expected.size() - worldAt, 353u);
  EXPECT_EQ(bytes.size(), 13 + 12 + texts + 1 + 29 + 4 + 353);
  EXPECT_EQ(bytes, expected);

  platform::ScopedMessageBoxRecorder boxes;
  SceneLoadResult loaded = LoadScene(bytes, "UNNAMED.TAV");
  EXPECT_TRUE(loaded.signatureValid);
  EXPECT_EQ(loaded.problem, SceneReadProblem::kNone);
  World &world = loaded.scene->World();
  EXPECT_EQ(world.GetName(), "Root");
  EXPECT_EQ(world.GetTexture().Name(), "shiny_red");
  EXPECT_EQ(world.ChildCount(), 0u);
  EXPECT_EQ(world.GetLcs(), Matrix4::Identity());
  EXPECT_TRUE(boxes.Records().empty());
}

// The Base3DPart: Lcs 128, InverseValid 1, [LcsInverse 128], LocalBoxValid
// 1, LocalBox 32, WorldBoxValid 1, WorldBox 32, RepresentationUse 1, the
// representation type 2: 198 bytes without the inverse.
constexpr std::size_t kBase3DWithoutInverse = 198;

TEST(SceneFileFormat, TheInverseTakes128BytesBehindItsFlag) {
  Sphere sphere;
  sphere.Translate({1.0f, 2.0f, 3.0f}); // keeps the inverse
  ASSERT_TRUE(sphere.IsInverseValid());
  const Bytes with = RecordOf(sphere);
  sphere.Shear(0, 0.5f, 0.5f); // drops it
  ASSERT_FALSE(sphere.IsInverseValid());
  const Bytes without = RecordOf(sphere);
  EXPECT_EQ(with.size(), without.size() + 128);
  EXPECT_EQ(with[128], 1);
  EXPECT_EQ(without[128], 0);
  // Behind the flag the records continue alike.
  EXPECT_TRUE(std::equal(without.begin() + 129, without.end(),
                         with.begin() + 129 + 128));
}

TEST(SceneFileFormat, AParametricMeshStoresItsTypeAndNoData) {
  Sphere sphere;
  sphere.Shear(0, 0.0f, 0.0f);
  sphere.GetBlock()->representation = ParametricSurfaceBlock::kSquareMesh;
  sphere.BuildRepresentation();
  ASSERT_EQ(sphere.GetRepresentation()->TypeId(), kRepParametricSurface);
  sphere.SetComments("");
  const Bytes record = RecordOf(sphere);
  const std::size_t typeAt = kBase3DWithoutInverse - 2;
  EXPECT_EQ(record[typeAt], 100);
  EXPECT_EQ(record[typeAt + 1], 0);
  // The name follows at once, then the empty comments as the length 0 and
  // one zero byte.
  const std::string_view next(reinterpret_cast<const char *>(record.data()) +
                                  kBase3DWithoutInverse,
                              10);
  EXPECT_EQ(next, std::string_view("NoName\0\0\0\0", 10));
  EXPECT_EQ(record[kBase3DWithoutInverse + 10], 0); // Hidden

  // Loaded, the sphere builds the mesh again from its settings.
  Scene scene;
  scene.World().Link(new Sphere(sphere));
  SceneLoadResult loaded = LoadScene(FileOf(scene), "MESH.TAV");
  B_REP *rep = loaded.scene->World().Child(0)->GetRepresentation();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->TypeId(), kRepParametricSurface);
  EXPECT_EQ(rep->VertexCount(), 15u * 10u);
}

TEST(SceneFileFormat, APolygonComesBackWithoutItsVertices) {
  Scene scene;
  auto *polygon = new Polygon3D;
  for (const Vector3 &p :
       {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 0, 1}, Vector3{0, 0, 1}})
    polygon->AddVertex(p);
  polygon->BuildRepresentation();
  polygon->Translate({5.0f, 6.0f, 7.0f});
  polygon->GetBlock()->isoEdges.uSteps = 33;
  scene.World().Link(polygon);
  SceneLoadResult loaded = LoadScene(FileOf(scene), "POLYGON.TAV");
  Polygon3D *read = ObjectAs<Polygon3D>(*loaded.scene->World().Child(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->VertexCount(), 0u);
  EXPECT_EQ(read->GetLcs(), polygon->GetLcs());
  EXPECT_EQ(read->Block().isoEdges, polygon->Block().isoEdges);
  EXPECT_EQ(read->GetRepresentation(), nullptr);
  // Its frame's box keeps it measurable in its group.
  EXPECT_NE(read->GetSpeedBrep(), nullptr);
}

TEST(SceneFileFormat, ASignatureOffByOneCharacterGivesANewScene) {
  Scene scene;
  scene.World().Link(new Sphere);
  scene.FileName = "CHANGED.TAV";
  const Bytes good = FileOf(scene);
  for (const std::size_t at : {0u, 4u, 11u, 12u}) {
    Bytes bad = good;
    bad[at] = 'x';
    platform::ScopedMessageBoxRecorder boxes;
    SceneLoadResult loaded = LoadScene(bad, "CHANGED.TAV");
    EXPECT_FALSE(loaded.signatureValid) << at;
    EXPECT_EQ(loaded.problem, SceneReadProblem::kNone) << at;
    EXPECT_EQ(loaded.scene->FileName, "UNNAMED.TAV") << at;
    EXPECT_EQ(loaded.scene->World().ChildCount(), 0u) << at;
    EXPECT_EQ(loaded.scene->World().GetName(), "Root") << at;
    EXPECT_TRUE(boxes.Records().empty()) << at;
  }
  for (const Bytes &nothing : {Bytes{}, Bytes{'T', 'A', 'V'}}) {
    SceneLoadResult loaded = LoadScene(nothing, "EMPTY.TAV");
    EXPECT_FALSE(loaded.signatureValid);
    EXPECT_EQ(loaded.scene->World().ChildCount(), 0u);
  }
}

TEST(SceneFileFormat, StreamsAndFilesCarryTheSameBytes) {
  Scene scene;
  scene.World().Link(new Sphere);
  const Bytes bytes = FileOf(scene);
  std::ostringstream out(std::ios::binary);
  std::string error;
  ASSERT_TRUE(SaveScene(scene, out, error)) << error;
  const std::string written = std::move(out).str();
  EXPECT_EQ(Bytes(written.begin(), written.end()), bytes);
  std::istringstream in(written, std::ios::binary);
  SceneLoadResult loaded = LoadScene(in, "STREAM.TAV");
  EXPECT_EQ(loaded.problem, SceneReadProblem::kNone);
  EXPECT_EQ(loaded.scene->World().ChildCount(), 1u);
}

// A stream of another kind is read no further than where its signature
// would end.
TEST(SceneFileFormat, AStreamWithoutTheSignatureIsReadNoFurther) {
  std::istringstream in(std::string(1 << 20, 'x'), std::ios::binary);
  SceneLoadResult loaded = LoadScene(in, "OTHER.TAV");
  EXPECT_FALSE(loaded.signatureValid);
  EXPECT_EQ(loaded.scene->World().ChildCount(), 0u);
  EXPECT_EQ(in.tellg(), std::streampos(kSceneSignature.size() + 1));
}

// A stream that cannot seek and hands out its bytes a few at a time, as a
// pipe does.
class TrickleBuffer : public std::streambuf {
public:
  explicit TrickleBuffer(const Bytes &bytes) : bytes_(bytes) {}

protected:
  int_type underflow() override {
    if (at_ >= bytes_.size())
      return traits_type::eof();
    const std::size_t n = std::min<std::size_t>(997, bytes_.size() - at_);
    char *begin = reinterpret_cast<char *>(
        const_cast<std::uint8_t *>(bytes_.data() + at_));
    setg(begin, begin, begin + n);
    at_ += n;
    return traits_type::to_int_type(*begin);
  }

private:
  const Bytes &bytes_;
  std::size_t at_ = 0;
};

TEST(SceneFileFormat, LoadingReadsToTheEndWhateverItKnowsOfTheSize) {
  // A file of several read blocks: a polyhedral surface of 150,000
  // vertices.
  std::vector<Vector3> vertices(150000);
  for (std::size_t i = 0; i < vertices.size(); ++i)
    vertices[i] = {static_cast<float>(i), 1.0f, -static_cast<float>(i)};
  auto container = std::make_unique<PolyhedralContainer>();
  container->Assign(vertices, std::vector<Triangle>{{0, 1, 2}, {149999, 0, 7}});
  std::istringstream none;
  auto mesh = std::make_unique<Polyhedral>(none, "grid.tri", "grid");
  mesh->SetRepresentation(std::move(container));
  mesh->SetRepresentationUse(kUseRepresentation);
  Scene scene;
  scene.World().Link(mesh.release());
  const Bytes bytes = FileOf(scene);
  ASSERT_GT(bytes.size(), 2u << 20);

  const std::filesystem::path dir = test::MakeTempDirectory();
  const std::filesystem::path path = dir / "GRID.TAV";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const std::string prefix = "read before";
  std::string prefixed = prefix;
  prefixed.append(bytes.begin(), bytes.end());

  // A file of known size, a stream read from where it stands, a stream
  // that tells nothing of its size.
  std::vector<Bytes> read;
  read.push_back(FileOf(*LoadSceneFile(path)->scene));
  {
    std::istringstream in(prefixed, std::ios::binary);
    std::string skipped(prefix.size(), '\0');
    in.read(skipped.data(), static_cast<std::streamsize>(skipped.size()));
    read.push_back(FileOf(*LoadScene(in, "GRID.TAV").scene));
  }
  {
    TrickleBuffer trickle(bytes);
    std::istream in(&trickle);
    read.push_back(FileOf(*LoadScene(in, "GRID.TAV").scene));
  }
  // Each gives the scene the bytes give.
  const Bytes expected = FileOf(*LoadScene(bytes, "GRID.TAV").scene);
  EXPECT_EQ(expected.size(), bytes.size());
  for (std::size_t k = 0; k < read.size(); ++k)
    EXPECT_TRUE(read[k] == expected) << k;
  std::filesystem::remove_all(dir);
}

TEST(SceneWriterTest, MeasuringCountsWhatWritingStores) {
  const Bytes bytes = FileOf(*test::MakeSampleScene());
  SceneWriter measure = SceneWriter::Measuring();
  test::MakeSampleScene()->Write(measure);
  EXPECT_FALSE(measure.Refused());
  EXPECT_EQ(measure.Size(), bytes.size());
  EXPECT_TRUE(measure.Extend(100).empty());
  EXPECT_TRUE(measure.TakeBytes().empty());
}

} // namespace
} // namespace tav
