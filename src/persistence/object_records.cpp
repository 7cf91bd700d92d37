// The parts every object record starts with: BASE3D, REAL_OBJECT and
// HAS_TEXTURE.

#include <cmath>
#include <string>

#include "persistence/representation_record.h"
#include "persistence/scene_reader.h"
#include "persistence/scene_writer.h"
#include "representation/b_rep.h"
#include "scene/base3d.h"
#include "scene/has_texture.h"
#include "scene/real_object.h"
#include "scene/texture.h"

namespace tav {

namespace {

// The comments length is a 16-bit count in front of the text.
constexpr std::size_t kMaxComments = 0xFFFF;

bool IsFinite(const Vector3 &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
         std::isfinite(v.w);
}

// The boxes are caches: one that is not finite (the bounds of an extreme
// transform) is stored as not valid, with the unit box in its place, and is
// computed again when it is needed.
void WriteBoxCache(SceneWriter &out, bool valid, const BoundingBox &box) {
  const bool finite = IsFinite(box.min) && IsFinite(box.max);
  out.Bool(valid && finite);
  out.WriteBoundingBox(finite ? box : BoundingBox{});
}

} // namespace

void BASE3D::Write(SceneWriter &out) const {
  // A state keeps no caches: the object computes them again once read.
  const bool caches = !out.ForState();
  out.WriteMatrix4(Lcs);
  out.Bool(InverseValid && caches);
  if (InverseValid && caches)
    out.WriteDiscardedMatrix4(LcsInverse);
  WriteBoxCache(out, LocalBoxValid && caches,
                caches ? LocalBox : BoundingBox{});
  WriteBoxCache(out, WorldBoxValid && caches,
                caches ? WorldBox : BoundingBox{});
  out.U8(RepresentationUse);
  auto type = static_cast<std::uint16_t>(
      Representation ? Representation->TypeId() : kRepAbstract);
  // The reader rebuilds every representation but the stored containers.
  if (!caches && !IsStoredRepresentation(type))
    type = kRepAbstract;
  out.U16(type);
  if (Representation && IsStoredRepresentation(type))
    WriteRepresentationRecord(out, *Representation);
}

void BASE3D::ReadBase3D(SceneReader &in) {
  Lcs = in.ReadMatrix4();
  if (in.Bool())
    in.SkipMatrix4();
  // The inverse is computed again when it is needed.
  InverseValid = false;
  LcsInverse = Matrix4::Identity();
  LocalBoxValid = in.Bool();
  LocalBox = in.ReadBoundingBox();
  WorldBoxValid = in.Bool();
  WorldBox = in.ReadBoundingBox();
  RepresentationUse = in.U8();
  const std::uint16_t type = in.U16();
  Representation = ReadRepresentationRecord(in, type);
}

void REAL_OBJECT::Write(SceneWriter &out) const {
  BASE3D::Write(out);
  out.String(Name, kMaxNameLength);
  const std::string_view comments = StorableText(Comments, Comments.size());
  if (comments.size() > kMaxComments) {
    out.Refuse("The comments of the object \"" + Name +
               "\" are longer than 65535 characters.");
  }
  out.U16(static_cast<std::uint16_t>(comments.size()));
  out.String(comments, kMaxComments);
  out.Bool(Hidden);
  out.U16(static_cast<std::uint16_t>(StaticDetail.level));
  out.U16(static_cast<std::uint16_t>(StaticDetail.step));
  out.U16(Level);
}

void REAL_OBJECT::ReadRealObject(SceneReader &in) {
  ReadBase3D(in);
  SetName(in.String(kMaxNameLength));
  const std::uint16_t commentsLength = in.U16();
  Comments = in.String(commentsLength);
  Hidden = in.Bool();
  StaticDetail.level = static_cast<std::int16_t>(in.U16());
  StaticDetail.step = static_cast<std::int16_t>(in.U16());
  Level = in.U16();
}

void HAS_TEXTURE::Write(SceneWriter &out) const {
  REAL_OBJECT::Write(out);
  out.String(texture_.Name(), Texture::kMaxLength);
}

void HAS_TEXTURE::ReadTextured(SceneReader &in) {
  ReadRealObject(in);
  SetTexture(in.String(Texture::kMaxLength));
}

} // namespace tav
