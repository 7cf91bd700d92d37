/*
 * Runs the text-block editor and the Edit String dialog with real clicks and keys, and checks what
 * they return and what they leave in the records. Each test queues its script first and then calls
 * the function that opens the dialog; that call runs the script and returns once the dialog has
 * ended. The editor's lists and definitions are checked against include files on disk, and the
 * chosen name against the state. Message boxes and help requests are recorded, so their number and
 * wording can be checked too.
 */
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/edit_string_dialog.h"
#include "app/text_block_editor.h"
#include "app/text_block_editor_dialog.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "document/work_space.h"
#include "export/include_directory_fixture.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/template_dialog.h"
#include "shown_dialog.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using Editor = TextBlockEditorDialog;
using Names = std::vector<std::string>;
using platform::qt::TemplateDialog;

// The editor on the include files of the fixture, for POV-Ray, whose
// textures come from "tex" and "inc" files. Each script gets the dialog
// shown, so that clicks and keys reach its real controls.
class TextBlockEditorWindowTest : public test::IncludeDirectoryFixture {
protected:
  // Every renderer gets the fixture's directory, with a closing slash, so the files are found
  // whichever renderer is current; POV is then chosen for its textures.
  TextBlockEditorWindowTest() {
    for (int i = 0; i < kRendererCount; ++i)
      records.TheWorkSpace()
          .RendererInfoFor(static_cast<RendererIndex>(i))
          .SetIncludeDirectory(dir_.string() + "/");
    records.TheScene().Renderer = RendererIndex::POV;
  }

  void Script(std::function<void(TemplateDialog &)> script) {
    test::AddShownScript(scripts, std::move(script));
  }

  // The cast is unchecked, so the id must name one of the two combo boxes, kLibraries or kBlocks.
  static QListWidget *ListOf(TemplateDialog &dialog, int id) {
    return static_cast<platform::qt::SimpleComboBox *>(dialog.Item(id))->List();
  }
  static Names Lines(TemplateDialog &dialog, int id) {
    Names lines;
    for (int row = 0; row < dialog.ItemCount(id); ++row)
      lines.push_back(dialog.ItemString(id, row));
    return lines;
  }
  static std::string Selected(TemplateDialog &dialog, int id) {
    return dialog.ItemString(id, dialog.CurrentSelection(id));
  }
  // The text must match exactly one line in full. The click goes to the list's viewport because
  // visualItemRect gives coordinates there, not in the list widget. A failed assertion leaves only
  // this helper; the script goes on.
  static void ClickLine(TemplateDialog &dialog, int id,
                        const std::string &text) {
    QListWidget *list = ListOf(dialog, id);
    const auto found =
        list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
  }
  static void CtrlClickLine(TemplateDialog &dialog, int id, int row) {
    QListWidget *list = ListOf(dialog, id);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(row)).center());
  }
  static void Click(TemplateDialog &dialog, int id) {
    QTest::mouseClick(dialog.Item(id), Qt::LeftButton);
  }
  // Replaces the definition's text by typing, key by key.
  static void TypeDefinition(TemplateDialog &dialog, const QString &text) {
    // The keys go straight to the edit without a click on it first. Ctrl+A selects the old text,
    // so the first character replaces it.
    QWidget *edit = dialog.Item(Editor::kDefinition);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  // Counts only boxes whose text, caption and icon all match; comparing the result with the number
  // of records shows whether another box came up.
  std::size_t SorryBoxes() const {
    std::size_t count = 0;
    for (const auto &box : boxes.Records())
      count += box.text == kEditingNotImplementedMessage &&
               box.caption == "Sorry" &&
               box.Icon() == platform::MbIconInformation;
    return count;
  }

  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
};

TEST_F(TextBlockEditorWindowTest, OkReturnsTheClickedBlockAndCancelNothing) {
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Text-block editor");
    // Case counts neither for the extension nor for the order: "C.TEX" is listed, and comes after
    // "b.inc".
    EXPECT_EQ(Lines(dialog, Editor::kLibraries),
              (Names{"a.tex", "b.inc", "C.TEX"}));
    // With no name given, the editor starts on the first file and its first block, A1.
    EXPECT_EQ(Selected(dialog, Editor::kLibraries), "a.tex");
    EXPECT_EQ(Lines(dialog, Editor::kBlocks), (Names{"A1", "A2"}));
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition),
              "texture { t1 }\r\n\r\n");
    for (int id : {Editor::kNew, Editor::kRename, Editor::kCopy, Editor::kMove,
                   Editor::kDelete, Editor::kPreview})
      EXPECT_FALSE(dialog.IsItemEnabled(id)) << id;

    ClickLine(dialog, Editor::kLibraries, "b.inc");
    // Choosing a file refills the blocks and selects the first, so the definition checked below is
    // B1's.
    EXPECT_EQ(Lines(dialog, Editor::kBlocks), (Names{"B1", "B2"}));
    // As in any combo box, the chosen line cannot be cleared.
    CtrlClickLine(dialog, Editor::kLibraries, 1);
    EXPECT_EQ(Selected(dialog, Editor::kLibraries), "b.inc");
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition), "finish { f1 }\r\n\r\n");
    ClickLine(dialog, Editor::kBlocks, "B2");
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition),
              "texture { t2 }\r\n\r\n");
    Click(dialog, platform::kIdOk);
  });
  // The steps above run inside this call. OK returns the chosen name and also stores it in the
  // state.
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Textures, ""), "B2");
  EXPECT_EQ(records.TheState().TextBlockSelection, "B2");

  // Opened on the caller's name; Cancel leaves it as the caller set it.
  Script([](TemplateDialog &dialog) {
    // The block's name alone is enough for the editor to find the file that holds it and select
    // both.
    EXPECT_EQ(Selected(dialog, Editor::kLibraries), "b.inc");
    EXPECT_EQ(Selected(dialog, Editor::kBlocks), "B2");
    ClickLine(dialog, Editor::kBlocks, "B1");
    Click(dialog, platform::kIdCancel);
  });
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Textures, "B2"), "");
  EXPECT_EQ(records.TheState().TextBlockSelection, "B2");
  EXPECT_EQ(scripts.Waiting(), 0u);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(TextBlockEditorWindowTest, RescanRereadsTheFilesAndKeepsTheBlock) {
  Script([this](TemplateDialog &dialog) {
    EXPECT_EQ(Selected(dialog, Editor::kBlocks), "B2");
    // The files change under the open dialog: B1 gives way to B0, B2 gets a new definition and
    // d.tex is added. Rescan has to bring in all three while B2 stays selected.
    Write("b.inc", "#declare B0 = texture { t0 }\n"
                   "#declare B2 = finish { f }\n");
    Write("d.tex", "#declare D1 = texture { d }\n");
    Click(dialog, Editor::kRescan);
    EXPECT_EQ(Lines(dialog, Editor::kLibraries),
              (Names{"a.tex", "b.inc", "C.TEX", "d.tex"}));
    EXPECT_EQ(Selected(dialog, Editor::kLibraries), "b.inc");
    EXPECT_EQ(Lines(dialog, Editor::kBlocks), (Names{"B0", "B2"}));
    EXPECT_EQ(Selected(dialog, Editor::kBlocks), "B2");
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition), "finish { f }\r\n\r\n");

    ClickLine(dialog, Editor::kLibraries, "d.tex");
    ClickLine(dialog, Editor::kBlocks, "D1");
    // Return does the work of OK, as the result "D1" shows.
    QTest::keyClick(dialog.Widget(), Qt::Key_Return);
  });
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Textures, "B2"), "D1");
}

TEST_F(TextBlockEditorWindowTest,
       TypedTextStaysInMemoryWhenAnotherBlockIsChosen) {
  Script([this](TemplateDialog &dialog) {
    // Each typed character brings one box, so "ab" makes two; Ctrl+A brings none.
    TypeDefinition(dialog, "ab");
    EXPECT_EQ(SorryBoxes(), 2u);
    // Moving to another block is what keeps the text: back on A1 the edit shows "ab", without the
    // line ends that follow a definition read from a file.
    ClickLine(dialog, Editor::kBlocks, "A2");
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition),
              "pigment { p2 }\r\n\r\n");
    ClickLine(dialog, Editor::kBlocks, "A1");
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition), "ab");

    // Typed and then taken with OK: not kept.
    TypeDefinition(dialog, "c");
    Click(dialog, platform::kIdOk);
  });
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Textures, "A1"), "A1");
  EXPECT_EQ(SorryBoxes(), 3u);
  EXPECT_EQ(boxes.Records().size(), 3u);

  // A new dialog still shows "ab", so the kept text outlives the dialog it was typed in, while the
  // "c" taken with OK is gone.
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.GetItemText(Editor::kDefinition), "ab");
    Click(dialog, platform::kIdCancel);
  });
  app::RunTextBlockEditor(TextBlockCategory::Textures, "A1");
}

TEST_F(TextBlockEditorWindowTest,
       WithoutBlocksOkReportsAndKeepsTheCallersName) {
  std::filesystem::remove_all(dir_);
  platform::ScopedHelpRecorder help;
  Script([](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.ItemCount(Editor::kLibraries), 0);
    EXPECT_EQ(dialog.ItemCount(Editor::kBlocks), 0);
    Click(dialog, platform::kIdHelp);
    Click(dialog, platform::kIdOk);
  });
  // OK reports the missing block yet still ends the dialog, for no Cancel follows. The result is
  // empty, the caller's "Mine" stays in the state, and the category becomes Shapes all the same.
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Shapes, "Mine"), "");
  EXPECT_EQ(records.TheState().TextBlockSelection, "Mine");
  EXPECT_EQ(records.TheWorkSpace().CurrentCategory(),
            TextBlockCategory::Shapes);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "No text block found or selected");
  EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
  EXPECT_EQ(help.Records(),
            (std::vector<platform::RecordingHelpHandler::Record>{
                {"tav.hlp", "Text-block editor"}}));
}

TEST_F(TextBlockEditorWindowTest, EditStringTakesFortyAndStoresThirtyNine) {
  State &state = records.TheState();
  state.EditStringText = "test";
  // Five characters more than the field takes, so typing has to stop at 40.
  const QString typed(45, QLatin1Char('x'));
  Script([&](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Edit String");
    EXPECT_EQ(dialog.GetItemText(EditStringDialog::kText), "test");
    QWidget *edit = dialog.Item(EditStringDialog::kText);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    EXPECT_EQ(dialog.GetItemText(EditStringDialog::kText),
              std::string(40, 'x'));
    Click(dialog, platform::kIdCancel);
  });
  EXPECT_FALSE(RunEditStringDialog(nullptr, state));
  EXPECT_EQ(state.EditStringText, "test");

  Script([&](TemplateDialog &dialog) {
    QWidget *edit = dialog.Item(EditStringDialog::kText);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    Click(dialog, platform::kIdOk);
  });
  EXPECT_TRUE(RunEditStringDialog(nullptr, state));
  // Storing cuts one more character: 45 typed, 40 in the field, 39 kept.
  EXPECT_EQ(state.EditStringText, std::string(39, 'x'));
}

} // namespace
} // namespace tav
