/*
 * Prints the income report from both income windows. ReportPrinter holds two replaceable
 * callbacks, one for the printer setup and one for the printing, and PrintOn calls them around the
 * drawing. PrintPopup_Click gathers both windows' state and asks the Dialogs for a printer. It
 * then hands PrintIncomePopups to PrintOn on the shared cursor.
 */
#include "income/ui/IncomeReportCommand.h"

#include <QCheckBox>
#include <QRadioButton>

#include "income/IncomeReport.h"
#include "income/ui/IncomeWindow.h"
#include "platform/ui/DocumentPrinter.h"

namespace income {

using casevars::Party;

namespace {

IncomeReportParty ReportPartyOf(const IncomeWindow& window, const ExpressLink& express) {
  // The joint-filing option comes from the Express screen, while the itemized and EIC check states
  // come from the window itself.
  return {express.Filing(window.WhichParty()).MFJ, window.ItemizedDeduction->isChecked(),
          window.EICCheck->isChecked()};
}

}  // namespace

ReportPrinter ReportPrinter::ChosenPrinter() {
  return {[](const platform::PrinterChoice& choice) { return platform::PrinterSetupFor(choice); },
          [](const platform::Document& doc, const platform::PrinterChoice& choice) {
            return platform::PrintDocument(doc, choice);
          }};
}

platform::OutputResult ReportPrinter::PrintOn(platform::DrawingCursor& printer,
                                              const platform::PrinterChoice& choice,
                                              const std::function<void(platform::DrawingCursor&)>& draw) const {
  // An unset setupFor leaves the cursor's earlier printer setup in place; an unset print still
  // draws, then returns a default OutputResult.
  if (setupFor) printer.SetPrinterSetup(setupFor(choice));
  draw(printer);
  return print ? print(printer.document(), choice) : platform::OutputResult{};
}

bool PrintPopup_Click(IncomeReportCommand& c) {
  // Nothing is printed from a box that shows what it refuses; the windows
  // are closed, so the message names the window and the box.
  for (IncomeWindow* w : {&c.claim, &c.payer})
    if (w->StopsOnRefusedEntry()) return false;
  c.claim.AssignPopUpVars();
  c.payer.AssignPopUpVars();
  // The report prints yearly amounts: both windows to yearly, as a run does.
  for (IncomeWindow* w : {&c.claim, &c.payer}) {
    w->AddIncomeVars();
    // The claimant's window is switched first, and the first refused switch ends the command
    // before anything is printed.
    if (!w->Yearly_Click()) return false;  // the window has said why
    // Deductions are recomputed after the switch, when the boxes hold yearly figures.
    w->AssignDeductVars();
  }

  platform::PrintRequest request;
  request.noSelection = true;
  const std::optional<platform::PrinterChoice> choice = c.dialogs.ShowPrintDialog(request);
  if (!choice) return false;

  IncomeReportInputs inputs;
  inputs.caseName = c.express.CaseName();
  inputs.parties.Claim = ReportPartyOf(c.claim, c.express);
  inputs.parties.Payer = ReportPartyOf(c.payer, c.express);
  const platform::OutputResult result = c.printer.PrintOn(
      c.cursor, *choice, [&](platform::DrawingCursor& printer) { PrintIncomePopups(printer, c.vars.Income, inputs); });
  if (!result.ok()) {
    // The failure text goes into a box titled after the menu command.
    c.dialogs.ShowMessageBox(result.error, platform::kBoxOk, QStringLiteral("Print Income Popups"));
    return false;
  }
  return true;
}

}  // namespace income
