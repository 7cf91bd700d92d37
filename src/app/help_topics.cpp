#include "app/help_topics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "document/program_directories.h"

namespace tav {
namespace {

constexpr HelpTopic kTopics[] = {
    {"Accelerators", "accelerators.html"},
    {"Renderer mode", "renderer_mode.html"},
    {"Include files", "include_files.html"},
    {"Directories", "directories.html"},
    {"Render", "render.html"},
    {"Render quality", "render_quality.html"},
    {"Advanced render settings", "advanced_render_settings.html"},
    {"Text-block editor", "text_block_editor.html"},
    {"Object properties", "object_properties.html"},
    {"B-rep", "b_rep.html"},
    {"Object static detail", "object_static_detail.html"},
    {"Object dragging detail", "object_dragging_detail.html"},
    {"Viewport change detail", "viewport_change_detail.html"},
    {"Show objects", "show_objects.html"},
    {"Grid and Snap size", "grid_and_snap_size.html"},
    {"Manipulators", "manipulators.html"},
    {"Hierarchy", "hierarchy.html"},
};

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

} // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

std::string_view HelpPageFor(std::string_view file, std::string_view keyword) {
  if (SameText(file, kUsingHelpFile))
    return kUsingHelpPage;
  for (const HelpTopic &topic : kTopics)
    if (SameText(topic.keyword, keyword))
      return topic.page;
  return kHelpContentsPage;
}

std::string FindHelpDirectory(std::string_view executablePath) {
  const std::string programDirectory = ProgramDirectoryOf(executablePath);
  std::vector<std::filesystem::path> candidates;
  for (const char *relative : {"help/", "../share/tav/help/", "../help/"})
    candidates.emplace_back(programDirectory + relative);
  // A program run from any build directory finds the pages of the source
  // tree it was built from.
  const std::filesystem::path source(__FILE__);
  if (source.is_absolute())
    candidates.push_back(source.parent_path().parent_path().parent_path() /
                         "help/");
  for (const std::filesystem::path &directory : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(directory / kHelpContentsPage, error))
      return directory.lexically_normal().string();
  }
  return {};
}

} // namespace tav
