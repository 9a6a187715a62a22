// The worksheet window's fit, sheet size, font and menu commands.

#include <QLineEdit>

#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/ShowBox.h"
#include "shell/ui/Fitting.h"
#include "shell/ui/FormVS.h"
#include "shell/ui/Program.h"
#include "shell/ui/ShellDialogs.h"
#include "worksheet/GuidelinesText.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/ui/ExpressLinks.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace worksheet::ui {

namespace {

// Each control's place and size, plus its font size, or 0 for a control without a font;
// SizeSheetFonts treats 0 as "leave the font alone".
ControlGeometry GeometryOf(const QWidget* c) {
  return {platform::ui::Left(c), platform::ui::Top(c), platform::ui::Width(c), platform::ui::Height(c),
          platform::ui::HasFont(c) ? platform::ui::FontSize(c) : 0};
}

}  // namespace

// The snapshot that the sheet-size and font commands scale from. fitted_ is matched to Controls()
// by position, so the control order must stay the same after this runs.
void Form9::RememberFittedLayout() {
  fitted_.clear();
  for (QWidget* c : Controls()) fitted_.push_back(GeometryOf(c));
  fittedLines_ = L;
  fittedWidth_ = platform::ui::Width(this);
  fittedHeight_ = platform::ui::Height(this);
}

// The window is fitted to the screen before the font, rule lines and count boxes are fitted. The
// caption fit and the snapshot come last, so the snapshot records the finished start-up layout.
void Form9::FitWorksheetWindow() {
  program_.FitFormToScreen(*this);
  const shell::ScreenFactors factors = program_.State.Screen;
  platform::ui::SetLeft(this, 0);
  platform::ui::SetTop(this, 0);
  StartWorksheetValues(program_.Case.Worksheet);
  shell::FitOwnFont(*this, program_.Case.Worksheet.WSFontName, factors);
  for (LineEnds& line : L) line = FitLine(line, factors);
  // Only these three count boxes get a left edge moved by FitCountBoxLeft. Their tops and sizes
  // are left to the window fit.
  for (Box b : {Box::WSFatherDays, Box::WSMotherDays, Box::WSNumMinors}) {
    QLineEdit* box = BoxControl(b);
    platform::ui::SetLeft(box, FitCountBoxLeft(float(platform::ui::Left(box)), factors));
  }
  // Load creates the frame if it is not open yet, so the frame adopts the sheet even on the first
  // fit.
  if (auto* frame = program_.Load<MDIForm1>(QStringLiteral("MDIForm1"))) {
    frame->Adopt(*this);
    frame->FitFrame(factors);
  }
  platform::ui::FitCaptionFonts(Controls());  // sizes scaled in points may not scale their text alike
  RememberFittedLayout();
  update();
}

// --- sheet size ---------------------------------------------------------------

void Form9::ZoomIn_Click() {
  // The layout is redone only when ZoomIn reports a change. This holds for ZoomOut below too.
  if (worksheet::ZoomIn(program_.Case.Worksheet, program_.State.Screen)) ScaleWorksheet();
}

void Form9::ZoomOut_Click() {
  if (worksheet::ZoomOut(program_.Case.Worksheet, program_.State.Screen)) ScaleWorksheet();
}

// Each size is worked out from the fitted snapshot, not from the current layout, so repeated zooms
// don't build up rounding.
void Form9::ScaleWorksheet() {
  // Laid out again where it stands, never hidden: a hidden box would be left,
  // so the box with the keyboard keeps it, its text and caret as they were.
  setUpdatesEnabled(false);
  const double scale = SheetScale(program_.Case.Worksheet);
  const std::vector<QWidget*>& controls = Controls();
  // The loop stops at the shorter of the two lists. Controls added after the snapshot keep their
  // current geometry.
  for (size_t i = 0; i < controls.size() && i < fitted_.size(); ++i) {
    const ControlGeometry g = SheetGeometry(fitted_[i], scale);
    platform::ui::Place(controls[i], g.left, g.top, g.width, g.height);
  }
  for (size_t i = 0; i < L.size(); ++i) L[i] = SheetLine(fittedLines_[i], scale);
  // For example, a fitted height of 37335 twips at scale 0.5 gives 18667.5.
  platform::ui::Place(this, 0, 0, fittedWidth_ * scale, fittedHeight_ * scale);
  SizeSheetFonts();  // sizes scaled in points may not scale their text alike
  platform::ui::SetTop(this, 0);
  setUpdatesEnabled(true);
  if (auto* frame = program_.Find<MDIForm1>(QStringLiteral("MDIForm1"))) frame->ShowLaidOutAgain(*this);
  update();
}

// --- font -----------------------------------------------------------------------

void Form9::ChangeFont_Click() {
  // The dialog opens at the current face and size 10. A cancelled dialog changes nothing.
  auto& ws = program_.Case.Worksheet;
  const std::optional<platform::FontChoice> choice =
      program_.Dialogs.ShowFontDialog(platform::FaceOnlyFontRequest(ws.WSFontName, 10));
  if (!choice) return;
  // The printer gets the same face and size, so printed output matches the sheet.
  program_.Printer.SetFontName(choice->face);
  ws.WSFontName = choice->face;
  ws.WSFontSize = choice->size;
  program_.Printer.SetFontSize(choice->size);
  ApplyWorksheetFace(choice->face);
}

// Only the family is changed here. SizeSheetFonts then sets each size from the snapshot, which
// undoes any size change the new face brought.
void Form9::ApplyWorksheetFace(const QString& face) {
  for (QWidget* c : Controls()) {
    QFont f = c->font();
    f.setFamily(face);
    c->setFont(f);
  }
  SizeSheetFonts();
}

void Form9::SizeSheetFonts() {
  const double scale = SheetScale(program_.Case.Worksheet);
  const std::vector<QWidget*>& controls = Controls();
  for (size_t i = 0; i < controls.size() && i < fitted_.size(); ++i) {
    // The point size comes from the control's fitted font size at the current scale. Controls
    // recorded with 0 are skipped.
    const double points = SheetGeometry(fitted_[i], scale).fontSize;
    if (points > 0) platform::ui::SetFontSize(controls[i], points);
  }
  platform::ui::FitCaptionFonts(controls);
}

// --- entries the commands read ----------------------------------------------------

QString Form9::BoxPlace(Box box) const {
  return platform::ui::ControlPlace(QStringLiteral("Worksheet"), BoxControl(box));
}

// Boxes are checked in sheet order, except that the focused box goes first.
bool Form9::RefuseHeldEntry() {
  // The box the user is typing in first: focusing another would leave it.
  std::vector<Box> order(EntryBoxes().begin(), EntryBoxes().end());
  // stable_partition moves the focused box to the front and keeps the rest in order. With focus in
  // the third box, the order is third, first, second, and so on.
  std::stable_partition(order.begin(), order.end(), [&](Box b) { return window()->focusWidget() == BoxControl(b); });
  for (Box box : order) {
    platform::ui::AmountLimitGuard* guard = platform::ui::AmountLimitGuard::Of(BoxControl(box));
    // Boxes with no guard, or with an accepted text, are passed over. Only the first refused box
    // is reported.
    if (!guard || !guard->HoldsRefusedEntry()) continue;
    guard->Refuse();
    return true;
  }
  return false;
}

void Form9::FocusBox(Box box) { platform::ui::ShowBox(BoxControl(box)); }

// --- preview, help, quit ---------------------------------------------------------

void Form9::PreviewPrintWS_Click() {
  if (RefuseHeldEntry()) return;
  WorksheetSheet sheet = Sheet();
  // The preview may rewrite the copied sheet.
  WorksheetPreview preview = PreviewWorksheet(sheet, program_.Case, SharedPossession(program_), program_.Dialogs);
  // The sheet is written back even when no document results, so the calculated values still show.
  SetSheet(sheet);
  if (!preview.document) {
    FocusBox(preview.calculation.focus);
    return;
  }
  program_.State.PreviewReportKind = QStringLiteral("WS");
  if (auto* frame = program_.Find<MDIForm1>(QStringLiteral("MDIForm1"))) {
    frame->Picture4->hide();
    frame->Picture1->hide();
  }
  hide();
  // The preview gets the document by move, because the document isn't needed here again.
  if (auto* vs = program_.Load<shell::FormVS>(QStringLiteral("FormVS"))) vs->ShowDocument(std::move(*preview.document));
}

void Form9::FinAff_Click() {
  // If Form12 can't be loaded, the worksheet stays shown.
  QWidget* page = program_.Load(QStringLiteral("Form12"));
  if (!page) return;
  page->show();
  platform::ui::SetTop(page, 0);
  hide();
  if (auto* frame = program_.Find<MDIForm1>(QStringLiteral("MDIForm1"))) frame->ShowWorksheetBar(false);
}

void Form9::WSInstructions_Click() {
  program_.State.PreviewReportKind = QStringLiteral("Form9");
  if (auto* preview = program_.Load<shell::FormVS>(QStringLiteral("FormVS")))
    preview->ShowDocument(GuidelinesTextDocument(program_.ProgramFolder));
}

void Form9::Quit_Click() { program_.QuitProgram(); }

void Form9::Form_Unload() {
  // A quit that is already confirmed (QuitConfirmed == 1) is not asked about again.
  if (program_.State.QuitConfirmed == 1) return;
  program_.QuitProgram();
}

void Form9::ChangeMargin_Click() { shell::OpenPreparerDialog(program_); }

void Form9::SaveWorksheet_Click() { program_.Commands.SaveCase(); }
void Form9::OpenWorksheet_Click() { program_.Commands.OpenCase(/*showExpressScreen=*/false); }

}  // namespace worksheet::ui
