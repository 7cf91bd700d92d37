#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tav {

// The program's help is a set of HTML pages in the folder "help" next to
// the executable. The help file names the program asks for are mapped onto
// them: "tav.hlp" opens its contents page or the page of a keyword,
// "winhelp.hlp" (how to use help) its own page.
struct HelpTopic {
  std::string_view keyword; // as the dialogs ask for it
  std::string_view page;    // file name in the help folder
};

inline constexpr std::string_view kHelpContentsPage = "index.html";
inline constexpr std::string_view kUsingHelpPage = "using_help.html";
inline constexpr std::string_view kUsingHelpFile = "winhelp.hlp";

// Every keyword the program's menus and Help buttons ask for.
std::span<const HelpTopic> HelpTopics();

// The page for a help file and keyword (keywords compare without regard to
// case); the contents page for an empty or unknown keyword.
std::string_view HelpPageFor(std::string_view file, std::string_view keyword);

// The help folder of the executable at the given path: "help" beside it,
// else "../share/tav/help" (an installed program), else "../help" (a build
// directory inside the source tree), else the pages of the source tree the
// program was built from; the first that holds the contents page, with a
// trailing '/'. Empty when none does.
std::string FindHelpDirectory(std::string_view executablePath);

} // namespace tav
