#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tav::test {

// The SVG that wmf2svg makes of a metafile. The converter needs a font even
// for pictures without text; a Ghostscript font map naming any TrueType font
// of the system satisfies it. skipReason is set when the tool or a font is
// missing, error when the conversion itself failed.
struct SvgConversion {
  std::string svg;
  std::string skipReason;
  std::string error;
};

inline std::filesystem::path AnyTrueTypeFont() {
  std::error_code ec;
  std::filesystem::path found;
  for (auto it = std::filesystem::recursive_directory_iterator(
           "/usr/share/fonts", ec);
       !ec && it != std::filesystem::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->path().extension() != ".ttf")
      continue;
    if (found.empty() || it->path().filename() == "DejaVuSans.ttf")
      found = it->path();
  }
  return found;
}

inline SvgConversion ConvertWithWmf2Svg(const std::filesystem::path &wmf) {
  SvgConversion result;
  if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0) {
    result.skipReason = "wmf2svg is not installed (package libwmf-bin)";
    return result;
  }
  const std::filesystem::path font = AnyTrueTypeFont();
  if (font.empty()) {
    result.skipReason = "no TrueType font for wmf2svg";
    return result;
  }
  const std::filesystem::path dir = wmf.parent_path();
  const std::filesystem::path fontmap = dir / "Fontmap";
  {
    std::ofstream map(fontmap);
    for (const char *name :
         {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic",
          "Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
          "Helvetica-BoldOblique", "Courier", "Courier-Oblique", "Courier-Bold",
          "Courier-BoldOblique", "Symbol", "ZapfDingbats"})
      map << "/" << name << " (" << font.string() << ") ;\n";
  }
  const std::filesystem::path svg = dir / (wmf.stem().string() + ".svg");
  const std::filesystem::path log = dir / "wmf2svg.log";
  const std::string command = "wmf2svg --wmf-gs-fontmap='" + fontmap.string() +
                              "' -o '" + svg.string() + "' '" + wmf.string() +
                              "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::stringstream text;
  if (status != 0) {
    text << std::ifstream(log).rdbuf();
    result.error = "wmf2svg failed: " + text.str();
    return result;
  }
  text << std::ifstream(svg).rdbuf();
  result.svg = text.str();
  return result;
}

// How often an element such as "<line" or "<polygon" occurs.
inline std::size_t CountElements(std::string_view svg, std::string_view tag) {
  std::size_t count = 0;
  for (std::size_t at = svg.find(tag); at != std::string_view::npos;
       at = svg.find(tag, at + tag.size())) {
    const char next = at + tag.size() < svg.size() ? svg[at + tag.size()] : ' ';
    if (next == ' ' || next == '\n' || next == '\t')
      ++count;
  }
  return count;
}

} // namespace tav::test
