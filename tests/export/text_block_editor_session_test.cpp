#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/text_block_editor_session.h"
#include "include_directory_fixture.h"
#include "platform/message_box.h"

namespace tav {
namespace {

using Names = std::vector<std::string>;

class TextBlockEditorSessionTest : public test::IncludeDirectoryFixture {
protected:
  TextBlockEditorSession Open(std::string_view selection) {
    TextBlockEditorSession session(libraries_, POV(), nullptr);
    session.ScanLibraries(selection);
    return session;
  }
  platform::ScopedMessageBoxRecorder boxes_;
};

TEST_F(TextBlockEditorSessionTest, OpeningShowsTheCallersBlock) {
  TextBlockEditorSession session = Open("B2");
  EXPECT_EQ(session.LibraryNames(), (Names{"a.tex", "b.inc", "C.TEX"}));
  EXPECT_EQ(session.SelectedLibrary(), 1u);
  EXPECT_EQ(session.BlockNames(), (Names{"B1", "B2"}));
  EXPECT_EQ(session.SelectedBlock(), 1u);
  EXPECT_EQ(session.Definition(), "texture { t2 }\r\n\r\n");

  const TextBlockEditorSession unknown = Open("Nothing");
  EXPECT_EQ(unknown.SelectedLibrary(), 0u);
  EXPECT_EQ(unknown.SelectedBlock(), 0u);
  EXPECT_EQ(unknown.Definition(), "texture { t1 }\r\n\r\n");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(TextBlockEditorSessionTest,
       ReopeningReusesTheLibrariesAndRescanRereads) {
  Open("");
  Write("a.tex", "#declare A9 = texture { t9 }\n");
  TextBlockEditorSession session = Open("A2");
  EXPECT_EQ(session.BlockNames(), (Names{"A1", "A2"}));
  EXPECT_EQ(session.SelectedBlock(), 1u);

  Write("b.inc", "#declare B0 = texture { t0 }\n#declare B2 = finish { f }\n");
  session.SelectLibrary(1);
  session.Rescan("B2");
  EXPECT_EQ(session.SelectedLibrary(), 1u);
  EXPECT_EQ(session.BlockNames(), (Names{"B0", "B2"}));
  EXPECT_EQ(session.SelectedBlock(), 1u);
  EXPECT_EQ(session.Definition(), "finish { f }\r\n\r\n");
  session.SelectLibrary(0);
  EXPECT_EQ(session.BlockNames(), (Names{"A9"}));
}

TEST_F(TextBlockEditorSessionTest,
       TypedTextIsKeptOnlyWhenAnotherBlockIsChosen) {
  TextBlockEditorSession session = Open("A1");
  session.DefinitionChanged();
  session.DefinitionChanged();
  ASSERT_EQ(boxes_.Records().size(), 2u);
  for (const auto &box : boxes_.Records()) {
    EXPECT_EQ(box.text, "Editing of this definition is not yet implemented,"
                        "\n\rin the mean time: use Notepad and the Rescan "
                        "button.");
    EXPECT_EQ(box.caption, "Sorry");
    EXPECT_EQ(box.Icon(), platform::MbIconInformation);
  }
  session.SelectBlock(1, "typed");
  session.SelectBlock(0, "ignored");
  EXPECT_EQ(session.Definition(), "typed");

  session.DefinitionChanged();
  std::string selection = "before";
  EXPECT_TRUE(session.Accept(1, selection));
  EXPECT_EQ(selection, "A2");
  const TextBlockEditorSession reopened = Open("A2");
  EXPECT_EQ(reopened.Definition(), "pigment { p2 }\r\n\r\n");
}

TEST_F(TextBlockEditorSessionTest, ReportsWhatCannotBeChosen) {
  std::filesystem::remove_all(dir_);
  TextBlockEditorSession session = Open("A1");
  EXPECT_TRUE(session.LibraryNames().empty());
  EXPECT_TRUE(session.BlockNames().empty());
  std::string selection = "kept";
  EXPECT_FALSE(session.Accept(std::nullopt, selection));
  EXPECT_EQ(selection, "kept");
  session.SelectLibrary(std::nullopt);

  ASSERT_EQ(boxes_.Records().size(), 2u);
  EXPECT_EQ(boxes_.Records()[0].text, "No text block found or selected");
  EXPECT_EQ(boxes_.Records()[0].caption, "TAV: The Demo");
  EXPECT_EQ(boxes_.Records()[1].text,
            "Accessing non-existing library, please contact author.");
  EXPECT_EQ(boxes_.Records()[1].caption, "Error");
  EXPECT_EQ(boxes_.Records()[1].Icon(), platform::MbIconStop);
}

} // namespace
} // namespace tav
