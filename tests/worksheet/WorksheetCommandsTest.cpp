/*
 * Tests the worksheet's Clear, Calculate and Preview commands through a ScriptedDialogs. The
 * ScriptedDialogs is given each message-box answer before the call and records the prompt, title
 * and buttons of every box shown. Each test starts from the sheet as designed and empty case
 * variables. Tahoma is registered once for the whole suite, so preview text runs report that face.
 * The tests check both the dialogs that appear and what the commands leave in the sheet and case
 * variables.
 */
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "platform/ScriptedDialogs.h"
#include "platform/document/TextSearch.h"
#include "prefs/Preferences.h"
#include "worksheet/WorksheetCommands.h"

using namespace worksheet;

namespace {

class WorksheetCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  platform::ScriptedDialogs dialogs;
  casevars::CaseVars vars;
  WorksheetSheet sheet = WorksheetSheet::AsDesigned();
};

TEST_F(WorksheetCommands, ClearSheetAsksAndResetsOnYesOnly) {
  sheet[Box::WSCourt] = "NINTH";
  // The No answer is queued before the click, so Clear_Click returns false and the court entry
  // survives.
  dialogs.AnswerMessageBox(platform::kAnswerNo);
  EXPECT_FALSE(Clear_Click(sheet, dialogs));
  EXPECT_EQ(sheet[Box::WSCourt], "NINTH");
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].prompt,
            "Are You Sure That You Want To Delete All Entries In This Worksheet?");
  EXPECT_EQ(dialogs.Calls()[0].title, "Warning");
  EXPECT_EQ(dialogs.Calls()[0].buttons, platform::kBoxYesNo);
  // With Yes, the same call returns true and empties the box. The first call's record is still
  // there, so the count is not checked again.
  dialogs.AnswerMessageBox(platform::kAnswerYes);
  EXPECT_TRUE(Clear_Click(sheet, dialogs));
  EXPECT_EQ(sheet[Box::WSCourt], "");
}

TEST_F(WorksheetCommands, CalculateShowsTheCheckMessageAndUsesThePreference) {
  // With no number of minor children entered, the calculation stops before any figure and hands
  // focus back to WSNumMinors. It shows exactly one OK-only entry error.
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  const CalculationOutcome stopped = CalculateWSCommand_Click(sheet, vars, false, dialogs);
  EXPECT_FALSE(stopped.completed);
  EXPECT_EQ(stopped.focus, Box::WSNumMinors);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].prompt, "Please Enter The Number Of Minor Children");
  EXPECT_EQ(dialogs.Calls()[0].title, "Entry Error");
  EXPECT_EQ(dialogs.Calls()[0].buttons, platform::kBoxOk);

  // The calculation copies the stored interpolation preference into vars.Support.InterpMethod.
  prefs::InterpDefault.write("Linear");
  sheet[Box::WSNumMinors] = "1";
  sheet[Box::WS1f] = "3025";
  sheet[Box::WS1m] = "2000";
  EXPECT_TRUE(CalculateWSCommand_Click(sheet, vars, false, dialogs).completed);
  EXPECT_EQ(vars.Support.InterpMethod, "Linear");
  EXPECT_DOUBLE_EQ(*vars.Worksheet.Values[23], 5025);
  EXPECT_EQ(dialogs.Calls().size(), 1u);
}

TEST_F(WorksheetCommands, PreviewInTheWorksheetFontWithThePreparersMargin) {
  // StartWorksheetValues resets the zoom to the Large state with factor 1.
  StartWorksheetValues(vars.Worksheet);
  EXPECT_EQ(vars.Worksheet.WSZoomState, "Large");
  EXPECT_DOUBLE_EQ(vars.Worksheet.WSZoomFactor, 1);
  // With the OneOneHalf margin, the first text run on page 2 starts at y 2160, as the document
  // test also expects for this setting.
  prefs::PreparerMargin.write("OneOneHalf");
  sheet[Box::WSNumMinors] = "1";
  // Formatted entries are parsed before drawing: "$ 1,250.50" lands in slot 2 as 1250.5.
  sheet[Box::WS1f] = "$ 1,250.50";
  sheet[Box::WS1m] = "$ 2,000";
  const WorksheetPreview preview = PreviewWorksheet(sheet, vars, false, dialogs);
  ASSERT_TRUE(preview.document.has_value());
  ASSERT_EQ(preview.document->pageCount(), 4);
  const auto runs = preview.document->pages[1].textRuns();
  EXPECT_EQ(runs.front()->font.name, "Tahoma");
  EXPECT_DOUBLE_EQ(runs.front()->position.y(), 2160);
  EXPECT_DOUBLE_EQ(*vars.Worksheet.Values[2], 1250.5);  // read before drawing
  EXPECT_TRUE(dialogs.Calls().empty());
}

// The preview reads and totals the sheet as Calculate Worksheet does: a
// total always prints beside the lines it adds up, and a sheet holding an
// entry its box refuses prints nothing.
TEST_F(WorksheetCommands, PreviewTotalsTheSheetFirstAndARefusedEntryPrintsNothing) {
  sheet[Box::WSNumMinors] = "1";
  sheet[Box::WS1f] = "3000";
  sheet[Box::WS1m] = "2000";
  ASSERT_TRUE(CalculateWSCommand_Click(sheet, vars, false, dialogs).completed);
  // The preview recalculates first, so WS1t becomes 4000 + 2000 = $ 6,000 rather than the stale $
  // 5,000.
  sheet[Box::WS1f] = "4000";  // edited after the calculation
  WorksheetPreview preview = PreviewWorksheet(sheet, vars, false, dialogs);
  ASSERT_TRUE(preview.document.has_value());
  EXPECT_EQ(sheet[Box::WS1t], "$ 6,000");
  EXPECT_TRUE(platform::FindText(*preview.document, "$ 6,000"));
  EXPECT_FALSE(platform::FindText(*preview.document, "$ 5,000"));

  sheet[Box::WS7cm] = "-50";
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  preview = PreviewWorksheet(sheet, vars, false, dialogs);
  EXPECT_FALSE(preview.document.has_value());
  EXPECT_EQ(preview.calculation.focus, Box::WS7cm);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].prompt, "This amount cannot be negative. Please enter an amount of $0 or more.");
  EXPECT_EQ(sheet[Box::WS7cm], "-50");
  EXPECT_EQ(sheet[Box::WS1t], "$ 6,000");  // no line written

  // A cleared sheet holds no figure: it prints as the blank form, asking nothing.
  dialogs.AnswerMessageBox(platform::kAnswerYes);
  // Clear's confirmation becomes the second recorded dialog. Previewing the blank sheet adds none,
  // so the count stays at two.
  ASSERT_TRUE(Clear_Click(sheet, dialogs));
  preview = PreviewWorksheet(sheet, vars, false, dialogs);
  ASSERT_TRUE(preview.document.has_value());
  EXPECT_EQ(dialogs.Calls().size(), 2u);
  EXPECT_FALSE(platform::FindText(*preview.document, "$ 6,000"));
}

}  // namespace
