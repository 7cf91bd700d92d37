// The shapes of the surfaces and of custom objects in the renderers'
// syntax. Patches and meshes keep world points, so their text holds the
// points as they are stored.

#include <array>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "export/number_forms.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "scene/bezier_patch.h"
#include "scene/custom.h"
#include "scene/height_field.h"
#include "scene/polyhedral.h"

namespace tav {
namespace {

// Meshes can hold millions of triangles: their lines are formatted into a
// block of memory and written a block at a time.
class TriangleText {
public:
  explicit TriangleText(std::ostream &out) : out_(out) {}
  ~TriangleText() { Flush(); }
  TriangleText(const TriangleText &) = delete;
  TriangleText &operator=(const TriangleText &) = delete;

  // Room for one line of any form: three vectors and the words around them.
  static constexpr std::size_t kMaxLine = 4 * NumberText::kCapacity;

  char *Reserve() {
    if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_) <
        kMaxLine)
      Flush();
    return end_;
  }
  void Commit(char *end) { end_ = end; }

  static char *Put(char *p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
  }

private:
  void Flush() {
    out_.write(buffer_.data(), end_ - buffer_.data());
    end_ = buffer_.data();
  }

  std::ostream &out_;
  std::array<char, 1 << 16> buffer_;
  char *end_ = buffer_.data();
};

// The vector form of every vertex of a mesh, made once: a vertex is shared
// by about six triangles of a closed mesh.
class VertexTexts {
public:
  explicit VertexTexts(std::span<const Vector3> vertices) {
    starts_.reserve(vertices.size() + 1);
    // About the length of a vector of short numbers; more is added as
    // needed.
    text_.reserve(vertices.size() * 32);
    for (const Vector3 &v : vertices) {
      starts_.push_back(text_.size());
      char vector[NumberText::kCapacity];
      text_.append(vector, FormatVector(vector, v.x, v.y, v.z));
    }
    starts_.push_back(text_.size());
  }

  char *Put(char *p, std::uint32_t vertex) const {
    const std::size_t start = starts_[vertex];
    const std::size_t size = starts_[vertex + 1] - start;
    std::memcpy(p, text_.data() + start, size);
    return p + size;
  }

private:
  std::string text_;
  std::vector<std::size_t> starts_;
};

// Calls f(texts, a, b, c) with the vertex numbers of every triangle of the
// mesh whose corners all exist.
template <typename F> void ForEachTriangle(const Polyhedral &mesh, F &&f) {
  B_REP *representation = mesh.GetRepresentation();
  B_REP_CONNECTIONLIST_SURFACE *list =
      representation != nullptr ? representation->AsSurfaceList() : nullptr;
  if (list == nullptr)
    return;
  const std::span<const Vector3> vertices = list->Vertices();
  const VertexTexts texts(vertices);
  const std::size_t count = vertices.size();
  for (const Triangle &t : list->Triangles()) {
    // A triangle naming a vertex beyond the list has no corners to write.
    if (t.a >= count || t.b >= count || t.c >= count)
      continue;
    f(texts, t.a, t.b, t.c);
  }
}

// "\n      triangle { " a ", " b ", " c " }" for every triangle (POV-Ray and
// Rayce).
void WriteTriangleList(std::ostream &out, const Polyhedral &mesh) {
  TriangleText text(out);
  ForEachTriangle(mesh, [&](const VertexTexts &vertex, std::uint32_t a,
                            std::uint32_t b, std::uint32_t c) {
    char *p = text.Reserve();
    p = TriangleText::Put(p, "\n      triangle { ");
    p = vertex.Put(p, a);
    p = TriangleText::Put(p, ", ");
    p = vertex.Put(p, b);
    p = TriangleText::Put(p, ", ");
    p = vertex.Put(p, c);
    p = TriangleText::Put(p, " }");
    text.Commit(p);
  });
}

// The triangles as Polyray polygons joined by '+'.
void WritePolygonList(std::ostream &out, const Polyhedral &mesh) {
  TriangleText text(out);
  bool first = true;
  ForEachTriangle(mesh, [&](const VertexTexts &vertex, std::uint32_t a,
                            std::uint32_t b, std::uint32_t c) {
    char *p = text.Reserve();
    p = TriangleText::Put(p, first ? "\n      object { polygon 3"
                                   : "\n    + object { polygon 3");
    first = false;
    for (const std::uint32_t corner : {a, b, c}) {
      p = TriangleText::Put(p, ", ");
      p = vertex.Put(p, corner);
    }
    p = TriangleText::Put(p, " }");
    text.Commit(p);
  });
}

// Control point P[j][i]: row j, column i.
const Vector3 &PatchPoint(const BezierPatch &patch, int j, int i) {
  return patch
      .ControlPoints()[static_cast<std::size_t>(j * BezierPatch::kColumns + i)];
}

} // namespace

void BezierPatch::ShapeToPOV(std::ostream &out) {
  out << "   bicubic_patch\n   {\n      type "
      << (PatchType() == 0 ? "1\n" : "0\n");
  out << "      flatness ";
  WriteNumber(out, Flatness());
  out << "\n      u_steps ";
  WriteUnsigned(out, PatchUSteps());
  out << "\n      v_steps ";
  WriteUnsigned(out, PatchVSteps());
  out << '\n';
  for (int i = 0; i < 4; ++i) {
    out << "      ";
    for (int j = 0; j < 4; ++j) {
      WriteVector(out, PatchPoint(*this, j, i));
      if (i != 3 || j != 3)
        out << ", ";
    }
    out << '\n';
  }
  out << "   }";
}

void BezierPatch::ShapeToPolyray(std::ostream &out) {
  out << "   bezier " << (PatchType() == 0 ? '2' : '1') << ", ";
  WriteNumber(out, Flatness());
  out << ", ";
  WriteUnsigned(out, PatchUSteps());
  out << ", ";
  WriteUnsigned(out, PatchVSteps());
  out << '\n';
  for (int i = 0; i < 4; ++i) {
    out << "   ";
    for (int j = 0; j < 4; ++j) {
      out << ", ";
      WriteVector(out, PatchPoint(*this, j, i));
    }
    out << '\n';
  }
}

void HeightField::ShapeToPOV(std::ostream &out) {
  out << "   height_field { tga \"" << ImageFile() << "\" }";
}

void HeightField::ShapeToPolyray(std::ostream &out) {
  out << (IsSmooth() ? "   smooth_height_field " : "   height_field ") << '"'
      << ImageFile() << '"';
}

void Polyhedral::ShapeToPOV(std::ostream &out) {
  out << "   union\n   {";
  WriteTriangleList(out, *this);
  out << "\n   }";
}

void Polyhedral::ShapeToPolyray(std::ostream &out) {
  out << "   object\n   {";
  WritePolygonList(out, *this);
  out << "\n   }";
}

void Polyhedral::ShapeToRayce(std::ostream &out) {
  out << "   composite\n   {";
  WriteTriangleList(out, *this);
  out << "\n   }";
}

void Custom::ShapeToPOV(std::ostream &out) { out << "   " << DefinitionName(); }
void Custom::ShapeToPolyray(std::ostream &out) { ShapeToPOV(out); }
void Custom::ShapeToRayce(std::ostream &out) { ShapeToPOV(out); }

} // namespace tav
