#include <array>
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

#include "document/renderer_description.h"
#include "document/scene.h"
#include "persistence/scene_info.h"
#include "scene/group.h"
#include "scene/has_texture.h"
#include "scene/world.h"

namespace tav {

namespace {

std::string RendererName(RendererIndex renderer) {
  if (const RendererDescription *description = FindDescription(renderer))
    return std::string(description->name);
  return "unknown (" + std::to_string(static_cast<std::size_t>(renderer)) + ")";
}

// A text on one line: quoted, with line breaks, quotes, backslashes and
// other control or 8-bit characters escaped.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (byte < 0x20 || byte >= 0x7F) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
      } else {
        out += c;
      }
    }
  }
  out += '"';
  return out;
}

std::string Number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void WriteObject(std::ostream &out, REAL_OBJECT &object, int depth) {
  out << std::string(static_cast<std::size_t>(2 * depth), ' ')
      << object.ClassName() << ' ' << Quoted(object.GetName());
  if (HAS_TEXTURE *textured = object.AsHasTexture())
    out << " texture " << Quoted(textured->GetTexture().Name());
  if (object.IsHidden())
    out << " hidden";
  const Vector3 at = object.GetLocation();
  out << " at (" << Number(at.x) << ", " << Number(at.y) << ", " << Number(at.z)
      << ")\n";
  if (GROUP *group = object.AsGroup()) {
    for (REAL_OBJECT *child : group->Children())
      WriteObject(out, *child, depth + 1);
  }
}

} // namespace

void WriteSceneInfoText(std::ostream &out, Scene &scene) {
  const RenderSettings &s = scene.RenderSettings;
  out << "File name: " << Quoted(scene.FileName) << '\n'
      << "Renderer: " << RendererName(scene.Renderer) << '\n'
      << "Image size: " << s.ImageWidth << " x " << s.ImageHeight << '\n';
  const auto perRenderer =
      [&](std::string_view label,
          const std::array<std::string, kRendererCount> &texts) {
        for (const RendererDescription &description : RendererDescriptions())
          out << label << " (" << description.name << "): "
              << Quoted(texts[static_cast<std::size_t>(description.index)])
              << '\n';
      };
  perRenderer("Include text", scene.IncludeText);
  out << "Use haze: " << (scene.UseHaze ? "yes" : "no") << '\n';
  perRenderer("Haze text", scene.HazeText);
  perRenderer("Background text", scene.BackgroundText);
  out << "Render settings: shading options " << s.ShadingOptions << " of "
      << int{s.ShadingOptionCount} << ", render method " << s.RenderMethod
      << " of " << int{s.RenderMethodCount} << ", anti-alias " << s.AntiAlias
      << " of " << int{s.AntiAliasCount} << ", bits per pixel "
      << s.BitsPerPixel << " of " << int{s.BitsPerPixelCount}
      << ", anti-alias threshold " << Number(s.AntiAliasThreshold)
      << ", anti-alias samples " << int{s.AntiAliasSamples}
      << ", max trace level " << s.MaxTraceLevel << ", max intersections "
      << s.MaxIntersections << ", shadow tolerance "
      << Number(s.ShadowTolerance) << '\n';
  out << "Objects:\n";
  WriteObject(out, scene.World(), 0);
}

} // namespace tav
