#include "scene/stl_file_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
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

constexpr std::uint64_t kHeaderBytes = 84;
constexpr std::uint64_t kFacetBytes = 50;
// The facets read from the stream at a time.
constexpr std::size_t kFacetsPerStep = 1 << 14;

std::uint32_t LittleEndian32(const std::uint8_t *p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
         std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

float FloatAt(const std::uint8_t *p) {
  return std::bit_cast<float>(LittleEndian32(p));
}

MeshFileResult Refused(std::string error) {
  MeshFileResult result;
  result.error = std::move(error);
  return result;
}

MeshFileResult ReadBinary(std::istream &in, std::uint64_t fileBytes) {
  std::array<std::uint8_t, kHeaderBytes> header{};
  in.read(reinterpret_cast<char *>(header.data()), kHeaderBytes);
  if (fileBytes < kHeaderBytes || in.gcount() != kHeaderBytes)
    return Refused("byte " + std::to_string(fileBytes) +
                   ": the file ends within the 84-byte header");
  const std::uint32_t count = LittleEndian32(header.data() + 80);
  const std::uint64_t needed = kHeaderBytes + kFacetBytes * count;
  if (fileBytes < needed)
    return Refused("byte " + std::to_string(fileBytes) +
                   ": the file is truncated; its header counts " +
                   std::to_string(count) + " triangles, which need " +
                   std::to_string(needed) + " bytes");
  if (fileBytes > needed)
    return Refused("byte " + std::to_string(needed) + ": " +
                   std::to_string(fileBytes - needed) +
                   " bytes follow the triangles the header counts");
  MeshFileResult result;
  NamedMesh named;
  VertexMerger merger;
  std::vector<std::uint8_t> step;
  try {
    merger.ReserveVertices(std::min<std::uint64_t>(count, 1u << 26) / 2 + 3);
    named.mesh.triangles.reserve(std::min<std::uint64_t>(count, 1u << 26));
    std::uint64_t offset = kHeaderBytes;
    for (std::uint32_t done = 0; done < count;) {
      const std::size_t facets =
          std::min<std::uint64_t>(kFacetsPerStep, count - done);
      step.resize(facets * kFacetBytes);
      in.read(reinterpret_cast<char *>(step.data()),
              static_cast<std::streamsize>(step.size()));
      if (static_cast<std::size_t>(in.gcount()) != step.size())
        return Refused("byte " +
                       std::to_string(offset + std::uint64_t(in.gcount())) +
                       ": the file ends before its last triangle");
      for (std::size_t f = 0; f < facets; ++f) {
        const std::uint8_t *p = step.data() + f * kFacetBytes + 12;
        std::uint32_t corner[3];
        for (int k = 0; k < 3; ++k) {
          Vector3 v{FloatAt(p), FloatAt(p + 4), FloatAt(p + 8)};
          if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return Refused(
                "byte " +
                std::to_string(offset + f * kFacetBytes + 12 + 12 * k) +
                ": triangle " + std::to_string(done + f + 1) +
                " has a coordinate that is not a finite number");
          corner[k] = merger.Add(v);
          p += 12;
        }
        named.mesh.triangles.push_back({corner[0], corner[1], corner[2]});
      }
      done += static_cast<std::uint32_t>(facets);
      offset += step.size();
    }
  } catch (const std::bad_alloc &) {
    return Refused("not enough memory for the triangles");
  }
  merger.MoveInto(named.mesh);
  if (!named.mesh.triangles.empty())
    result.meshes.push_back(std::move(named));
  return result;
}

class TextStlReader {
public:
  explicit TextStlReader(std::istream &in) : lines_(in) {}
  MeshFileResult Read();

private:
  // Each false with the reason in error_.
  bool Line(std::string_view line);
  bool EndLoop();
  void EndSolid();

  enum class Place { kOutside, kSolid, kFacet, kLoop, kLoopEnded };

  MeshLineReader lines_;
  Place place_ = Place::kOutside;
  NamedMesh solid_;
  VertexMerger merger_;
  std::vector<Vector3> loop_;
  std::vector<std::uint32_t> corners_;
  std::vector<std::uint32_t> triangles_;
  MeshFileResult result_;
  std::string error_;
};

bool TextStlReader::EndLoop() {
  if (loop_.size() < 3) {
    error_ = "a facet needs at least three vertices";
    return false;
  }
  corners_.resize(loop_.size());
  for (std::size_t i = 0; i < loop_.size(); ++i)
    corners_[i] = static_cast<std::uint32_t>(i);
  triangles_.clear();
  TriangulatePolygon(loop_, corners_, triangles_);
  for (std::size_t k = 0; k + 2 < triangles_.size(); k += 3)
    solid_.mesh.triangles.push_back({merger_.Add(loop_[triangles_[k]]),
                                     merger_.Add(loop_[triangles_[k + 1]]),
                                     merger_.Add(loop_[triangles_[k + 2]])});
  loop_.clear();
  return true;
}

void TextStlReader::EndSolid() {
  merger_.MoveInto(solid_.mesh);
  if (!solid_.mesh.triangles.empty())
    result_.meshes.push_back(std::move(solid_));
  solid_ = NamedMesh{};
  merger_ = VertexMerger{};
}

bool TextStlReader::Line(std::string_view line) {
  std::string_view rest = line;
  const std::string_view keyword = NextWord(rest);
  if (keyword.empty())
    return true;
  auto expected = [&](std::string_view what) {
    error_ = "\"" + std::string(keyword) + "\" where " + std::string(what) +
             " belongs";
    return false;
  };
  switch (place_) {
  case Place::kOutside:
    if (keyword != "solid")
      return expected("\"solid\"");
    solid_.name = std::string(Trimmed(rest));
    place_ = Place::kSolid;
    return true;
  case Place::kSolid:
    if (keyword == "endsolid") {
      EndSolid();
      place_ = Place::kOutside;
      return true;
    }
    if (keyword != "facet")
      return expected("\"facet\" or \"endsolid\"");
    place_ = Place::kFacet;
    return true;
  case Place::kFacet:
    if (keyword != "outer" || NextWord(rest) != "loop")
      return expected("\"outer loop\"");
    place_ = Place::kLoop;
    return true;
  case Place::kLoop:
    if (keyword == "endloop") {
      place_ = Place::kLoopEnded;
      return EndLoop();
    }
    if (keyword != "vertex")
      return expected("\"vertex\" or \"endloop\"");
    {
      Vector3 v;
      if (!ParseFinite(NextWord(rest), v.x) ||
          !ParseFinite(NextWord(rest), v.y) ||
          !ParseFinite(NextWord(rest), v.z)) {
        error_ = "a vertex needs three finite numbers";
        return false;
      }
      if (loop_.size() == 10000) {
        error_ = "a facet has more than 10000 vertices";
        return false;
      }
      loop_.push_back(v);
    }
    return true;
  case Place::kLoopEnded:
    if (keyword != "endfacet")
      return expected("\"endfacet\"");
    place_ = Place::kSolid;
    return true;
  }
  return true;
}

MeshFileResult TextStlReader::Read() {
  std::string_view line;
  try {
    while (lines_.Next(line))
      if (!Line(line))
        return Refused("line " + std::to_string(lines_.LineNumber()) + ": " +
                       error_);
  } catch (const std::bad_alloc &) {
    return Refused("line " + std::to_string(lines_.LineNumber()) +
                   ": not enough memory");
  }
  if (lines_.TooLong())
    return Refused("line " + std::to_string(lines_.LineNumber()) +
                   ": the line is longer than " +
                   std::to_string(MeshLineReader::kMaxLineLength) + " bytes");
  if (place_ != Place::kOutside)
    return Refused("line " + std::to_string(lines_.LineNumber()) +
                   ": the file ends within a solid");
  return std::move(result_);
}

bool StartsWithSolid(std::span<const std::uint8_t> start) {
  std::size_t i = 0;
  while (i < start.size() && mesh_text::IsBlank(static_cast<char>(start[i])))
    ++i;
  return start.size() - i >= 5 &&
         std::memcmp(start.data() + i, "solid", 5) == 0;
}

} // namespace

bool IsBinaryStl(std::span<const std::uint8_t> start, std::uint64_t fileBytes) {
  if (start.size() < kHeaderBytes)
    return false;
  return kHeaderBytes + kFacetBytes * LittleEndian32(start.data() + 80) ==
         fileBytes;
}

MeshFileResult ReadStlFile(std::istream &in) {
  // The size tells a binary file that starts with "solid" from a text one.
  const StreamStart start = PeekStreamStart(in, kHeaderBytes);
  if (start.size < 0)
    return Refused("the file's size cannot be told");
  const auto fileBytes = static_cast<std::uint64_t>(start.size);
  const std::span<const std::uint8_t> head(start.bytes);
  if (StartsWithSolid(head) && !IsBinaryStl(head, fileBytes))
    return TextStlReader(in).Read();
  return ReadBinary(in, fileBytes);
}

} // namespace tav
