/*
 * Carries out the affidavit's menu and toolbar commands: saving and opening the data file,
 * clearing, calculating, moving figures to and from the express screen, estimating taxes,
 * previewing and printing. Each command that reads the pages first calls StopsOnRefusedEntry. If
 * an amount box of the form in use holds a text its rule refuses, that box is shown and refused
 * and the command does nothing more. Save and Open go through one FinDecSession built from the
 * program's form type and font settings; on open, its applyLayout callback copies settings into
 * the program and applies the opened form. Printing fills an AffidavitPrintRun over a
 * DrawingCursor document, which then goes to the preview form or to the printer services.
 */
#include "affidavit/screens/ui/AffidavitCommands.h"

#include <QLineEdit>
#include <QPushButton>

#include "affidavit/calc/AffidavitCalc.h"
#include "affidavit/calc/AffidavitTaxEstimate.h"
#include "affidavit/calc/ClearAffidavit.h"
#include "affidavit/calc/ExpressTransfers.h"
#include "affidavit/commands/FinDecCommands.h"
#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/DesignState.h"
#include "affidavit/print/AffidavitPrinters.h"
#include "affidavit/screens/PageRules.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/WindowCaseFields.h"
#include "express/ExpressScreen.h"
#include "platform/Dialogs.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/ButtonPlus.h"
#include "prefs/Preferences.h"
#include "shell/ui/FormVS.h"
#include "shell/ui/Program.h"
#include "worksheet/ui/MDIForm1.h"

namespace affidavit::ui {

namespace {

// Every affidavit page of both forms; ApplyOpenedForm gives the file's face to each of them that
// Page finds.
constexpr PageId kAllPages[] = {PageId::Form12, PageId::Form122, PageId::Form121, PageId::Form123};

std::int16_t FormInUse(const shell::Program& program) { return program.State.FinDecFormType; }

PageId FirstPageInUse(const shell::Program& program) {
  // A form type equal to kLongForm starts at Form12; any other value starts at Form121, the short
  // form's first page.
  return FormInUse(program) == kLongForm ? PageId::Form12 : PageId::Form121;
}

// The program's affidavit font and form as the data file carries them.
FinDecSettings SettingsOf(const shell::Program& program) {
  const auto& font = program.Case.AffidavitPages;
  FinDecSettings settings;
  settings.formType = FormInUse(program);
  settings.font = {font.FDFontName, font.FDFontSizePoints};
  settings.printFontSize = font.FDFontSize;
  return settings;
}

// The reverse of SettingsOf: the form type goes back to program state and the three font values
// back to the case's page variables.
void TakeSettings(shell::Program& program, const FinDecSettings& settings) {
  auto& font = program.Case.AffidavitPages;
  program.State.FinDecFormType = settings.formType;
  font.FDFontName = settings.font.name;
  font.FDFontSizePoints = settings.font.size;
  font.FDFontSize = settings.printFontSize;
}

QString CaseName(shell::Program& program) {
  // The name is empty when Form1 is not found or is not an express screen.
  auto* express = express::AsExpressScreen(program.Find(QStringLiteral("Form1")));
  return express ? express->CaseName() : QString();
}

// An opened file's form put in use: full size, the menus of the form, the
// file's face on every page, page 1 of the form shown.
void ApplyOpenedForm(shell::Program& program, AffidavitMode mode) {
  // An opened file always lands at full size: a reduced view is set back to "Large" and its sheets
  // restored before the form's layout is applied.
  if (program.State.FDZoomState == QLatin1String("Small")) {
    program.State.FDZoomState = QStringLiteral("Large");
    RestoreAffidavitSheets(program, PageId::Form12);
  }
  const bool longForm = mode == kLongForm;
  ApplyFormLayout(program, longForm);
  const QString face = program.Case.AffidavitPages.FDFontName;
  // ApplyFont with no sizes and fullSize true changes only the face; each control takes back its
  // recorded full-size font size.
  for (PageId page : kAllPages)
    if (AffidavitPage* p = Page(program, page)) p->ApplyFont(face, std::nullopt, std::nullopt, true);
  HideAllPages(program);
  ShowPage(program, longForm ? PageId::Form12 : PageId::Form121);
}

// Save when open is false, open otherwise. The result is whether SaveTheFinDec or OpenTheFinDec
// reported success.
bool WithFinDecSession(shell::Program& program, bool open) {
  ProgramAffidavitPages pages(program);
  FinDecSettings settings = SettingsOf(program);
  FinDecSession session{pages, program.Dialogs, settings, program.State.DataFolder, CaseName(program),
                        program.Case.Affidavit};
  if (!open) return SaveTheFinDec(session);
  session.applyLayout = [&](AffidavitMode mode) {
    TakeSettings(program, settings);
    ApplyOpenedForm(program, mode);
    settings = SettingsOf(program);  // the layout's form and font sizes stand
  };
  const bool opened = OpenTheFinDec(session);
  if (opened) {
    // Only a successful open moves the session's settings into program state; a failed one leaves
    // the program's settings as they were.
    TakeSettings(program, settings);
  } else {
    // Cancelled, unreadable or refused: the pages as they were, page 1 of the
    // form in use in front.
    HideAllPages(program);
    ShowPage(program, FirstPageInUse(program));
  }
  return opened;
}

// Bundles what the print routines work from. The margin preference is read on each call, and the
// closing lambda turns the printer's bold and italic off.
AffidavitPrintRun PrintRun(shell::Program& program, platform::DrawingCursor& vs, AffidavitPages& pages,
                           casevars::AffidavitValues& values) {
  return AffidavitPrintRun{vs,
                           pages,
                           values,
                           program.Case.AffidavitPages,
                           prefs::PreparerMargin.read(),
                           program.State.BlankFAPrint,
                           [&program] {
                             program.Printer.SetFontBold(false);
                             program.Printer.SetFontItalic(false);
                           }};
}

// The transfer and estimate commands share this context: the pages, the case windows, the case and
// the form type in use.
TransferContext Transfer(shell::Program& program, AffidavitPages& pages, casefile::CaseFields& windows) {
  return TransferContext{pages, windows, program.Case, FormInUse(program)};
}

// A command that reads the pages first stops on the first amount box of the
// form in use that holds a text its rule refuses, however the text got there
// (typed and never left, as before a menu command; opened from a file): the
// box's page is shown in the frame, the box refused as leaving it is (its
// guard's Refuse: scrolled into view, the Entry Error naming page and
// caption, the focus in the box with its text selected). True when it
// stopped.
bool StopsOnRefusedEntry(shell::Program& program) {
  ProgramAffidavitPages pages(program);
  const std::vector<PageElement> refused = RefusedEntries(pages, FormInUse(program));
  if (refused.empty()) return false;
  const PageElement& box = refused.front();
  // The box records its page by design name; DesignOf turns that into the PageId used to find and
  // show the page.
  const PageId id = DesignOf(box.page)->id;
  AffidavitPage* page = Page(program, id);
  auto* field = qobject_cast<QLineEdit*>(page->Element(box.array, box.index));
  // Pages are switched only when the box's page is hidden; a page already in front stays as it is.
  if (!page->isVisible()) {
    HideAllPages(program);
    ShowPage(program, id);
  }
  if (auto* guard = platform::ui::AmountLimitGuard::Of(field)) guard->Refuse();
  return true;
}

}  // namespace

bool SaveFinDecCommand(shell::Program& program) {
  // Save checks for a refused box before any dialog appears, and the && skips the session when one
  // is found. Open runs with no such check.
  return !StopsOnRefusedEntry(program) && WithFinDecSession(program, false);
}
bool OpenFinDecCommand(shell::Program& program) { return WithFinDecSession(program, true); }

bool ClearFinDec_Click(shell::Program& program) {
  ProgramAffidavitPages pages(program);
  // Clears only the form in use; the result is what ClearFormCommand returns.
  return ClearFormCommand(pages, program.Dialogs, FormInUse(program));
}

void CalculateFD_Click(shell::Program& program) {
  if (StopsOnRefusedEntry(program)) return;
  ProgramAffidavitPages pages(program);
  // The pages are read into program.Case.Affidavit first; CalculateFinDec then runs on the same
  // pages, form and values.
  AssignFDVars(pages, FormInUse(program), program.Case.Affidavit);
  CalculateFinDec(pages, FormInUse(program), program.Case.Affidavit);
}

void GetDataFromExpress_Click(shell::Program& program) {
  if (StopsOnRefusedEntry(program)) return;
  ProgramAffidavitPages pages(program);
  casefile::ui::WindowCaseFields windows(program);
  TransferContext context = Transfer(program, pages, windows);
  GetDataFromExpressForm(context, program.Dialogs);
}

void TransferDataToExpress_Click(shell::Program& program) {
  if (StopsOnRefusedEntry(program)) return;
  ProgramAffidavitPages pages(program);
  casefile::ui::WindowCaseFields windows(program);
  TransferContext context = Transfer(program, pages, windows);
  TransferDataToExpressForm(context, program.Dialogs);
}

bool EstimateTaxes_Click(shell::Program& program) {
  if (StopsOnRefusedEntry(program)) return false;
  // Form1 is loaded, not merely looked up, because the estimate needs the express screen's fields
  // and prompts. Without it the command returns false.
  auto* express = express::AsExpressScreen(program.Load(QStringLiteral("Form1")));
  if (!express) return false;
  ProgramAffidavitPages pages(program);
  casefile::ui::WindowCaseFields windows(program);
  TransferContext context = Transfer(program, pages, windows);
  TaxEstimateLinks links{express->Fields(), express->Prompts()};
  auto* claim = program.Load<business::BusinessWindow>(QStringLiteral("Form26"));
  auto* payer = program.Load<business::BusinessWindow>(QStringLiteral("Form27"));
  // The business deduction link is set only when both Form26 and Form27 load; otherwise the links
  // go without it.
  if (claim && payer) links.getBusinessDeduction = business::BusinessDeductionService(*claim, *payer);
  return EstimateAffidavitTaxes(context, links);
}

void ConnectAffidavitBar(shell::Program& program, worksheet::ui::MDIForm1& frame) {
  // Each button's clicked signal runs its command with the program. The frame is the connection's
  // context, so the connection ends with it. Results of commands that return bool are dropped.
  auto on = [&](QPushButton* button, auto command) {
    QObject::connect(button, &QPushButton::clicked, &frame, [&program, command] { command(program); });
  };
  on(frame.ClearFinDec, ClearFinDec_Click);
  on(frame.Command3, TransferDataToExpress_Click);
  on(frame.Command2, GetDataFromExpress_Click);
  on(frame.CalculateFD, CalculateFD_Click);
  on(frame.EstimateTaxes, EstimateTaxes_Click);
}

void PreviewAffidavit(shell::Program& program, PageId from, bool longForm) {
  if (StopsOnRefusedEntry(program)) return;
  // Marks the preview as the affidavit's, ahead of loading FormVS.
  program.State.PreviewReportKind = QStringLiteral("FD");
  ProgramAffidavitPages pages(program);
  // The pages are read into the case's affidavit values before the print run draws from them.
  ReadForPrinting(pages, FormInUse(program), program.Case.Affidavit);
  if (auto* frame = program.Find<worksheet::ui::MDIForm1>(QStringLiteral("MDIForm1"))) {
    frame->Picture5->hide();
    frame->Picture1->hide();
  }
  // PreviewHides names further windows to hide for this page and form; names not found are
  // skipped.
  for (const QString& name : PreviewHides(from, longForm))
    if (QWidget* w = program.Find(name)) w->hide();
  platform::DrawingCursor vs;
  vs.BeginDocument();
  AffidavitPrintRun run = PrintRun(program, vs, pages, program.Case.Affidavit);
  // The long form draws pages 1 to 13, the short form pages 1 to 6.
  if (longForm) PrintLongFinDec(run, 1, 13);
  else PrintShortFinDec(run, 1, 6);
  vs.EndDocument();
  if (auto* preview = program.Load<shell::FormVS>(QStringLiteral("FormVS"))) preview->ShowDocument(vs.TakeDocument());
}

// Prints the short form empty. The pages are a FakeAffidavitPages holding only the design state,
// and the values are default-constructed. The print dialog offers pages 1 to 6 with no selection.
bool PrintBlankShortForm(shell::Program& program) {
  AffidavitServices& services = Services(program);
  platform::PrintRequest request;
  request.minPage = 1;
  request.maxPage = 6;
  request.fromPage = 1;
  request.toPage = 6;
  request.noSelection = true;
  std::optional<platform::PrinterChoice> choice = program.Dialogs.ShowPrintDialog(request);
  if (!choice) return false;  // Cancel changes nothing
  // When the dialog names neither printer nor file, the printer chosen in Printer Setup is used,
  // if any.
  if (choice->printerName.isEmpty() && choice->outputFile.isEmpty() && services.ChosenPrinter)
    choice->printerName = services.ChosenPrinter->printerName;
  // All pages gives 1 to 6; a range of 2 to 4 prints pages 2, 3 and 4.
  const int first = choice->allPages ? 1 : choice->fromPage;
  const int last = choice->allPages ? 6 : choice->toPage;

  FakeAffidavitPages blank;
  FillDesignState(blank);
  casevars::AffidavitValues none;
  platform::DrawingCursor vs;
  // BlankFAPrint is 1 while PrintRun takes it and the document is drawn. It is set back to 0
  // before printing.
  program.State.BlankFAPrint = 1;
  vs.BeginDocument();
  AffidavitPrintRun run = PrintRun(program, vs, blank, none);
  PrintShortFinDec(run, first, last);
  vs.EndDocument();
  program.State.BlankFAPrint = 0;

  // Without a SendToPrinter service the result carries an error text, which the message box below
  // shows.
  const platform::OutputResult printed =
      services.SendToPrinter ? services.SendToPrinter(vs.document(), *choice)
                             : platform::OutputResult{QStringLiteral("No printer is available.")};
  if (!printed.ok())
    program.Dialogs.ShowMessageBox(printed.error, platform::kBoxExclamation, QStringLiteral("Print A Blank Short Form"));
  // Whether printing worked or failed, page 1 of the form in use ends up in front.
  HideAllPages(program);
  ShowPage(program, FirstPageInUse(program));
  return printed.ok();
}

void AffidavitPrinterSetup(shell::Program& program) {
  // Only a printer actually chosen replaces the stored one; a cancelled setup keeps the earlier
  // choice.
  if (const auto choice = program.SetUpPrinter()) Services(program).ChosenPrinter = *choice;
}

}  // namespace affidavit::ui
