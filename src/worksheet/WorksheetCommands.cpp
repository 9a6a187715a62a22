#include "worksheet/WorksheetCommands.h"

#include "platform/AmountLimit.h"
#include "prefs/Preferences.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/WorksheetDocument.h"

namespace worksheet {

void StartWorksheetValues(casevars::WorksheetVars& ws) {
  ws.WSFontName = QStringLiteral("Tahoma");
  ws.WSFontSize = 10;
  ws.WSZoomState = kZoomLarge;
  ws.WSZoomFactor = 1;
}

bool Clear_Click(WorksheetSheet& sheet, platform::Dialogs& dialogs) {
  return ClearSheet(
      sheet, dialogs.ShowMessageBox(kClearSheetPrompt, platform::kBoxYesNo, kClearSheetTitle));
}

CalculationOutcome CalculateWSCommand_Click(WorksheetSheet& sheet, casevars::CaseVars& vars,
                                            bool sharedOption, platform::Dialogs& dialogs) {
  const CalculationOutcome outcome =
      CalculateWS(sheet, vars.Worksheet.Values, vars.Support.InterpMethod,
                  {sharedOption, prefs::InterpDefault.read()});
  if (!outcome.completed)
    dialogs.ShowMessageBox(outcome.message, platform::kBoxOk, kEntryErrorTitle);
  return outcome;
}

namespace {

// A sheet with no figure in any amount, line or count box (as Clear Sheet
// leaves it): a blank form to fill in by hand, with no total to bring up to date.
bool HoldsNoFigure(const WorksheetSheet& sheet) {
  for (int i = 0; i < kBoxCount; ++i) {
    const Box box = static_cast<Box>(i);
    const BoxKind kind = KindOf(box);
    if ((kind == BoxKind::Entry || kind == BoxKind::Computed || kind == BoxKind::Count) &&
        !platform::ReadAmount(sheet[box]).blank)
      return false;
  }
  return true;
}

}  // namespace

WorksheetPreview PreviewWorksheet(WorksheetSheet& sheet, casevars::CaseVars& vars, bool sharedOption,
                                  platform::Dialogs& dialogs) {
  WorksheetPreview preview{{}, std::nullopt};
  if (HoldsNoFigure(sheet))
    preview.calculation.completed = true;
  else
    preview.calculation = CalculateWSCommand_Click(sheet, vars, sharedOption, dialogs);
  if (!preview.calculation.completed) return preview;
  WorksheetPrintSettings settings;
  if (!vars.Worksheet.WSFontName.isEmpty()) settings.fontName = vars.Worksheet.WSFontName;
  settings.preparerMargin = prefs::PreparerMargin.read();
  preview.document = BuildWorksheetDocument(sheet, vars.Worksheet.Values, sharedOption, settings);
  return preview;
}

}  // namespace worksheet
