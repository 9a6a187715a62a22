/*
 * Builds and runs the parenting-time window: seven group frames laid out in twips, six per-child
 * rows and a read-only average row, each with nights and share boxes for the claimant and the
 * other party. Edits in a child row, the copy button and closing the window all call express
 * functions with the same three things: the window's FormFields, the Express screen's fields, and
 * the case's Express variables. Closing only hides the window, and the next show snaps its width
 * back to the design width times the screen scale. Printing runs the three tier steps before it
 * draws the report.
 */
#include "express/ui/Form16.h"

#include <QAction>
#include <QMenu>

#include "express/ParentingTimeReport.h"
#include "income/ui/IncomeReportCommand.h"
#include "prefs/Preferences.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <cmath>
#include <tuple>
#include <utility>

#include "express/ui/Form1.h"
#include "express/ui/TimeBoxEdits.h"
#include "express/ParentingTime.h"
#include "express/TierValues.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ButtonPlus.h"
#include "shell/ui/Program.h"

namespace express {

namespace {

// Background of the average row's boxes, which are read-only because their values are computed.
constexpr platform::OleColor kLockedBack = platform::Rgb(192, 255, 255);
// font() returns a copy, so only the weight changes and the family and size stay as set.
void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

}  // namespace

Form16::Form16(shell::Program& program, QWidget* parent)
    : Form(QStringLiteral("Form16"), parent), program_(program), prompter_(program.Dialogs, [] { platform::ui::Beep(); }) {
  setWindowTitle(QStringLiteral("Parenting Time - Based On Overnight Possession Of Children"));
  QMenu* print = addMenu(QStringLiteral("Print16"), QStringLiteral("Print"));
  QAction* printTime = addMenuItem(QStringLiteral("PrintParentingTime"), QStringLiteral("Print Parenting Time"), print);
  connect(printTime, &QAction::triggered, this, [this] { PrintParentingTime_Click(); });
  // May be empty; the print handler checks it before sending.
  SendToPrinter = income::ReportPrinter::ChosenPrinter().print;
  // The design gives the client area below the menu bar, so that the frame
  // and title bar of a window manager never cut the average row.
  SetDesignedByClientArea(true);
  // The design size, in twips, of the client area.
  platform::ui::Place(this, 0, 0, kDesignWidth, kDesignHeight);

  for (int i = 0; i < kRows; ++i) {
    const bool average = i == kRows - 1;
    // Two columns of three child frames, with the average frame below them across the full width:
    // row 0 sits at (60, 90), row 3 at (4380, 1680), row 4 at (60, 3300) and row 6 at (90, 4920).
    const double left = average ? 90 : (i % 2 == 0 ? 60 : 4380);
    const double top = average ? 4920 : (i < 2 ? 90 : i < 4 ? 1680 : 3300);
    const QString caption =
        average ? QStringLiteral("All Children - Average") : QStringLiteral("Child %1").arg(i + 1);
    ShareFrame[size_t(i)] = add<QGroupBox>(QStringLiteral("ShareFrame(%1)").arg(i), nullptr, left, top,
                                           average ? 8550 : 4260, 1530, caption);
    // The wider average frame gets its columns further right and wider than a child frame's.
    if (average) BuildRow(i, ShareFrame[size_t(i)], 3180, 945, 4530, 795);
    else BuildRow(i, ShareFrame[size_t(i)], 2400, 645, 3390, 495);
  }
  // ShareFrame[6] is the average frame, since kRows - 1 is 6.
  CopyTime = add<platform::ui::ButtonPlus>(QStringLiteral("CopyTime"), ShareFrame[6], 5460, 630, 3000, 615,
                                           QStringLiteral("Copy Parenting Time Of Youngest Child\nTo Other Children"));
  platform::ui::SetTag(CopyTime, QStringLiteral("1000"));
  SetBold(CopyTime, false);
  connect(CopyTime, &QPushButton::clicked, this,
          [this] { CopyTime_Click(fields_, ExpressScreen(), program_.Case.Express, prompter_); });
}

// Every control name ends in "(row)", so FormFields finds it as the element of a control array at
// that index.
void Form16::BuildRow(int row, QWidget* frame, double nightsLeft, double nightsWidth, double sharesLeft,
                      double sharesWidth) {
  const bool average = row == kRows - 1;
  const QString n = QString::number(row);
  auto heading = [&](const QString& name, double left, double width, const QString& text) {
    auto* l = add<QLabel>(name + QStringLiteral("(%1)").arg(n), frame, left, 210, width, 390, text);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  };
  // Headings overhang their box on both sides so they centre over it; for a child row the nights
  // box at 2400, 645 wide, gets a heading at 2250, 945 wide.
  heading(QStringLiteral("NightsHeading"), nightsLeft - 150, nightsWidth + 300, QStringLiteral("As Nights\nPer Year"));
  heading(QStringLiteral("ShareHeading"), sharesLeft - 270, sharesWidth + 540, QStringLiteral("% of Time\nAs a Decimal"));
  const QString claimText = average ? QStringLiteral("Average Time That All Children Are In Claimant's Possession")
                                    : QStringLiteral("Claimant's Average Parenting Time For This Child");
  const QString payerText = average ? QStringLiteral("Average Time That All Children Are In Other's Possession")
                                    : QStringLiteral("Other's Average Parenting Time For This Child");
  for (const auto& [name, top, text] : {std::tuple{QStringLiteral("ClaimLabel"), 600.0, claimText},
                                        std::tuple{QStringLiteral("PayerLabel"), 1050.0, payerText}}) {
    // The label fills the space left of the nights box with a 120-twip margin: for a child row it
    // runs from 120 to 2280, and the box starts at 2400.
    auto* l = add<QLabel>(name + QStringLiteral("(%1)").arg(n), frame, 120, top, nightsLeft - 240, 390, text);
    l->setWordWrap(true);
  }
  auto box = [&](const char* name, double left, double top, double width) {
    auto* b = add<QLineEdit>(QStringLiteral("%1(%2)").arg(QLatin1String(name), n), frame, left, top, width, 300);
    // Only the average row is locked, because its values come from the children's rows.
    if (average) {
      b->setReadOnly(true);
      platform::ui::SetBackColor(b, kLockedBack);
    }
    return b;
  };
  ClaimDays[size_t(row)] = box("ClaimDays", nightsLeft, 630, nightsWidth);
  PercentOfTimeValue[size_t(row)] = box("PercentOfTimeValue", sharesLeft, 630, sharesWidth);
  PayerDays[size_t(row)] = box("PayerDays", nightsLeft, 1080, nightsWidth);
  PayerPerCent[size_t(row)] = box("PayerPerCent", sharesLeft, 1080, sharesWidth);

  // Frame captions bold; in the average frame its labels and boxes too.
  SetBold(frame, true);
  // Runs after all four boxes exist. Setting bold off explicitly gives each child widget its own
  // font, so a child row's labels and boxes do not take on the frame's bold caption font.
  for (QObject* child : frame->children())
    if (auto* w = qobject_cast<QWidget*>(child)) SetBold(w, average);
  // The average row has no edit handler, so it never converts.
  if (average) return;

  // The handler passes which of the four boxes was edited, and the row fixes which child's
  // variables change.
  OnTimeBoxEdited(this, ClaimDays[size_t(row)], PayerDays[size_t(row)], PercentOfTimeValue[size_t(row)],
                  PayerPerCent[size_t(row)], [this, row](TimeBox kind) {
                    ConvertChildTime(fields_, ExpressScreen(), program_.Case.Express, prompter_, row, kind);
                  });
}

// With no Form1 loaded, calls write to the scratch fields, so every caller still gets a reference.
ExpressFields& Form16::ExpressScreen() {
  auto* express = program_.Find<Form1>(QStringLiteral("Form1"));
  return express ? express->Fields() : static_cast<ExpressFields&>(noExpressScreen_);
}

void Form16::AssignTierVars() { express::AssignTierVars(fields_, program_.Case.Express); }

void Form16::CalculateAvTime() { express::CalculateAvTime(fields_, ExpressScreen(), program_.Case.Express, prompter_); }

void Form16::CalculateTierTotal() {
  express::CalculateTierTotal(fields_, ExpressScreen(), program_.Case.Express, prompter_);
}

// The flag keeps the resize this call triggers from running the snap check again.
void Form16::SetFittedWidth() {
  snapping_ = true;
  platform::ui::SetWidth(this, kDesignWidth * program_.State.Screen.ScaleFactorX);
  snapping_ = false;
}

void Form16::showEvent(QShowEvent* event) {
  // Undoes the maximized state that closeEvent leaves, so the width can be set.
  setWindowState(Qt::WindowNoState);
  SetFittedWidth();
  Form::showEvent(event);
}

void Form16::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  // Only a user resize of a visible, normal-state window is snapped back.
  if (snapping_ || !isVisible() || windowState() != Qt::WindowNoState) return;
  const double fitted = kDesignWidth * program_.State.Screen.ScaleFactorX;
  // Drift under one pixel is tolerated: at a scale of 1 and 15 twips per pixel, a width of 8880 is
  // 15 off the fitted 8865, so it snaps.
  if (std::abs(platform::ui::Width(this) - fitted) >= TwipsPerPixelX()) SetFittedWidth();
}

void Form16::closeEvent(QCloseEvent* event) {
  // The window is hidden rather than destroyed, so its boxes keep their values for the next
  // opening.
  event->ignore();
  ParentingTimeClose(fields_, ExpressScreen(), program_.Case.Express, prompter_);
  hide();
  setWindowState(Qt::WindowMaximized);
}

void Form16::PrintParentingTime_Click() {
  platform::PrintRequest request;
  request.noSelection = true;
  // An empty result means the dialog was cancelled, and nothing prints.
  const std::optional<platform::PrinterChoice> choice = program_.Dialogs.ShowPrintDialog(request);
  if (!choice) return;
  // PrinterSetupOf is optional; without it the printer keeps its current setup.
  if (program_.PrinterSetupOf) program_.Printer.SetPrinterSetup(program_.PrinterSetupOf(*choice));
  PrintTime();
  if (SendToPrinter) SendToPrinter(program_.Printer.document(), *choice);
}

void Form16::PrintTime() {
  // The same order as the income runs use: tier variables from the boxes, then the average time,
  // then the tier total.
  AssignTierVars();
  CalculateAvTime();
  CalculateTierTotal();
  ParentingTimeHeader header;
  header.caseName = ExpressScreen().Text(QStringLiteral("ClaimantName"));
  header.preparerName = prefs::PreparerName.read();
  header.preparerOffice = prefs::PreparerOffice.read();
  header.nameCheck = prefs::NameCheck.read();
  header.officeCheck = prefs::OfficeCheck.read();
  header.dateCheck = prefs::DateCheck.read();
  header.today = QDate::currentDate();
  express::PrintTime(program_.Printer, program_.Case.Express, header);
}

}  // namespace express
