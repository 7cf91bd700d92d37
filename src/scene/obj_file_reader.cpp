#include "scene/obj_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <istream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "scene/mesh_line_reader.h"
#include "scene/mesh_text_words.h"
#include "scene/polygon_triangulator.h"

namespace tav {

namespace {

using mesh_text::NextWord;
using mesh_text::ParseFinite;
using mesh_text::Trimmed;

// The most corners a face may have: ear clipping takes time with the square
// of the corners, and no modelled polygon comes near.
constexpr std::size_t kMaxFaceCorners = 10000;

// The mesh being read: its triangles merge their vertices apart from the
// other meshes'.
struct Group {
  std::string name;
  std::vector<std::string> materials;
  VertexMerger merger;
  std::vector<Triangle> triangles;
};

class ObjReader {
public:
  explicit ObjReader(std::istream &in) : lines_(in) {}
  MeshFileResult Read();

private:
  // Each false with the reason in error_.
  bool Vertex(std::string_view rest);
  bool Face(std::string_view rest);
  bool CornerIndex(std::string_view word, std::uint32_t &index);
  void StartGroup(std::string_view name);
  void EndGroup();

  MeshLineReader lines_;
  std::vector<Vector3> positions_;
  Group group_;
  std::vector<std::uint32_t> corners_;
  std::vector<std::uint32_t> triangleCorners_;
  MeshFileResult result_;
  std::string error_;
};

bool ObjReader::Vertex(std::string_view rest) {
  Vector3 p;
  if (!ParseFinite(NextWord(rest), p.x) || !ParseFinite(NextWord(rest), p.y) ||
      !ParseFinite(NextWord(rest), p.z)) {
    error_ = "a vertex needs three finite numbers";
    return false;
  }
  if (positions_.size() >= 0xFFFFFFF0u) {
    error_ = "too many vertices";
    return false;
  }
  positions_.push_back(p);
  return true;
}

bool ObjReader::CornerIndex(std::string_view word, std::uint32_t &index) {
  // Only the vertex index matters; the texture and normal indices after it
  // are passed over.
  const std::string_view vertex = word.substr(0, word.find('/'));
  std::int64_t value = 0;
  const char *end = vertex.data() + vertex.size();
  const auto parsed = std::from_chars(vertex.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end || vertex.empty()) {
    error_ = "\"" + std::string(word) + "\" is no face corner";
    return false;
  }
  const auto count = static_cast<std::int64_t>(positions_.size());
  const std::int64_t at = value < 0 ? count + value : value - 1;
  if (value == 0 || at < 0 || at >= count) {
    error_ = "face index " + std::to_string(value) + " is out of range (" +
             std::to_string(count) + " vertices so far)";
    return false;
  }
  index = static_cast<std::uint32_t>(at);
  return true;
}

bool ObjReader::Face(std::string_view rest) {
  corners_.clear();
  for (std::string_view word = NextWord(rest); !word.empty();
       word = NextWord(rest)) {
    std::uint32_t index = 0;
    if (!CornerIndex(word, index))
      return false;
    if (corners_.size() == kMaxFaceCorners) {
      error_ = "a face has more than " + std::to_string(kMaxFaceCorners) +
               " corners";
      return false;
    }
    corners_.push_back(index);
  }
  if (corners_.size() < 3) {
    error_ = "a face needs at least three corners";
    return false;
  }
  triangleCorners_.clear();
  TriangulatePolygon(positions_, corners_, triangleCorners_);
  for (std::size_t k = 0; k + 2 < triangleCorners_.size(); k += 3) {
    const std::uint32_t a = group_.merger.Add(positions_[triangleCorners_[k]]);
    const std::uint32_t b =
        group_.merger.Add(positions_[triangleCorners_[k + 1]]);
    const std::uint32_t c =
        group_.merger.Add(positions_[triangleCorners_[k + 2]]);
    group_.triangles.push_back({a, b, c});
  }
  return true;
}

void ObjReader::EndGroup() {
  if (group_.triangles.empty())
    return;
  NamedMesh named;
  named.name = std::move(group_.name);
  if (!group_.materials.empty()) {
    named.note = "Colour (usemtl):";
    for (const std::string &material : group_.materials)
      named.note += " " + material;
  }
  group_.merger.MoveInto(named.mesh);
  named.mesh.triangles = std::move(group_.triangles);
  result_.meshes.push_back(std::move(named));
  group_ = Group{};
}

void ObjReader::StartGroup(std::string_view name) {
  // A name for a group without faces yet renames it.
  EndGroup();
  group_.name = std::string(name);
}

MeshFileResult ObjReader::Read() {
  std::string_view line;
  try {
    while (lines_.Next(line)) {
      std::string_view rest = line;
      const std::string_view keyword = NextWord(rest);
      bool ok = true;
      if (keyword == "v")
        ok = Vertex(rest);
      else if (keyword == "f")
        ok = Face(rest);
      else if (keyword == "o" || keyword == "g")
        StartGroup(Trimmed(rest));
      else if (keyword == "usemtl") {
        const std::string material(Trimmed(rest));
        if (!material.empty() &&
            std::find(group_.materials.begin(), group_.materials.end(),
                      material) == group_.materials.end())
          group_.materials.push_back(material);
      }
      if (!ok) {
        result_ = MeshFileResult{};
        result_.error =
            "line " + std::to_string(lines_.LineNumber()) + ": " + error_;
        return std::move(result_);
      }
    }
  } catch (const std::bad_alloc &) {
    result_ = MeshFileResult{};
    result_.error =
        "line " + std::to_string(lines_.LineNumber()) + ": not enough memory";
    return std::move(result_);
  }
  if (lines_.TooLong()) {
    result_ = MeshFileResult{};
    result_.error = "line " + std::to_string(lines_.LineNumber()) +
                    ": the line is longer than " +
                    std::to_string(MeshLineReader::kMaxLineLength) + " bytes";
    return std::move(result_);
  }
  EndGroup();
  return std::move(result_);
}

} // namespace

MeshFileResult ReadObjFile(std::istream &in) { return ObjReader(in).Read(); }

} // namespace tav
