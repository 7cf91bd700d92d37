#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/help_topics.h"
#include "document/program_directories.h"

namespace tav {
namespace {

std::string ReadFile(const std::filesystem::path &path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HelpTopicsTest, KeywordsFindTheirPages) {
  EXPECT_EQ(HelpPageFor("tav.hlp", ""), kHelpContentsPage);
  EXPECT_EQ(HelpPageFor("tav.hlp", "Accelerators"), "accelerators.html");
  EXPECT_EQ(HelpPageFor("TAV.HLP", "renderer MODE"), "renderer_mode.html");
  EXPECT_EQ(HelpPageFor("tav.hlp", "Grid and Snap size"),
            "grid_and_snap_size.html");
  EXPECT_EQ(HelpPageFor("tav.hlp", "no such topic"), kHelpContentsPage);
  EXPECT_EQ(HelpPageFor("winhelp.hlp", ""), kUsingHelpPage);
}

// The pages are installed with the program: every page a keyword names
// exists, has a title, and every page it links to exists too.
TEST(HelpTopicsTest, EveryPageAndLinkExists) {
  const std::string directory = FindHelpDirectory(RunningExecutablePath());
  ASSERT_FALSE(directory.empty());
  std::set<std::string> pages = {std::string(kHelpContentsPage),
                                 std::string(kUsingHelpPage)};
  for (const HelpTopic &topic : HelpTopics())
    pages.insert(std::string(topic.page));
  const std::regex link("href=\"([a-z_]+\\.html)(#[a-z_]+)?\"");
  std::set<std::string> checked;
  while (!pages.empty()) {
    const std::string page = *pages.begin();
    pages.erase(pages.begin());
    if (!checked.insert(page).second)
      continue;
    const std::string text = ReadFile(std::filesystem::path(directory) / page);
    ASSERT_FALSE(text.empty()) << page;
    EXPECT_NE(text.find("<title>"), std::string::npos) << page;
    for (std::sregex_iterator it(text.begin(), text.end(), link), end;
         it != end; ++it)
      pages.insert((*it)[1].str());
  }
  // The contents page leads to every topic.
  const std::string contents =
      ReadFile(std::filesystem::path(directory) / kHelpContentsPage);
  for (const HelpTopic &topic : HelpTopics())
    EXPECT_NE(contents.find(std::string(topic.page)), std::string::npos)
        << topic.page;
}

TEST(HelpTopicsTest, FindsThePagesBesideTheProgram) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / "tav-help-topics-test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "bin" / "help");
  std::ofstream(root / "bin" / "help" / "index.html") << "<title>x</title>";
  EXPECT_EQ(FindHelpDirectory((root / "bin" / "tav").string()),
            (root / "bin" / "help/").string());
  std::filesystem::remove_all(root);
}

} // namespace
} // namespace tav
