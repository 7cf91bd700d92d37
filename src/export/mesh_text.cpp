#include "export/mesh_text.h"

#include <cmath>
#include <ostream>

namespace tav {

char *TriangleText::Reserve() {
  if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_) <
      kMaxLine)
    Flush();
  return end_;
}

void TriangleText::Flush() {
  out_.write(buffer_.data(), end_ - buffer_.data());
  end_ = buffer_.data();
}

VertexTexts::VertexTexts(std::span<const Vector3> vertices) {
  starts_.reserve(vertices.size() + 1);
  // About the length of a vector of short numbers; more is added as
  // needed.
  text_.reserve(vertices.size() * 32);
  for (const Vector3 &v : vertices) {
    nonFinite_ = nonFinite_ || !std::isfinite(v.x) || !std::isfinite(v.y) ||
                 !std::isfinite(v.z);
    starts_.push_back(text_.size());
    char vector[NumberText::kCapacity];
    text_.append(vector, FormatVector(vector, v.x, v.y, v.z));
  }
  starts_.push_back(text_.size());
}

void WriteTriangleList(std::ostream &out, const Polyhedral &mesh) {
  TriangleText text(out);
  ForEachTriangle(out, mesh,
                  [&](const VertexTexts &vertex, std::uint32_t a,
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

} // namespace tav
