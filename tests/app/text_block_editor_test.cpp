#include <gtest/gtest.h>

#include <string>

#include "app/text_block_editor.h"
#include "document/program_records.h"
#include "document/state.h"
#include "document/work_space.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using Request = app::ScopedTextBlockEditorAnswer::Request;

TEST(TextBlockEditorTest, CallersGetTheAnswerAndTheExchangeIsSet) {
  ScopedRecordsWithoutViews records;
  State &state = records.TheState();
  {
    app::ScopedTextBlockEditorAnswer answer("Red_Marble");
    EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Shapes, "old"),
              "Red_Marble");
    EXPECT_EQ(state.TextBlockSelection, "Red_Marble");
    EXPECT_EQ(records.TheWorkSpace().CurrentCategory(),
              TextBlockCategory::Shapes);

    // Nothing chosen: the caller's name stays in the exchange, cut to what
    // it holds.
    answer.SetAnswer("");
    const std::string longName(50, 'n');
    EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Objects, longName),
              "");
    EXPECT_EQ(state.TextBlockSelection, std::string(40, 'n'));
    EXPECT_EQ(answer.Requests(),
              (std::vector<Request>{
                  {TextBlockCategory::Shapes, "old"},
                  {TextBlockCategory::Objects, std::string(40, 'n')}}));
  }
  // Without the answer the dialog runs; without windows it chooses nothing.
  EXPECT_EQ(app::RunTextBlockEditor(TextBlockCategory::Textures, "x"), "");
  EXPECT_EQ(state.TextBlockSelection, "x");
}

} // namespace
} // namespace tav
