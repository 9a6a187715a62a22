/*
 * Builds and runs one party's business income window (Form26 for the claimant, Form27 for the
 * other party). It has a party column and a new-spouse column of amount boxes for each business
 * row, service-trade checkboxes, a REIT row, locked totals and an entry-period menu. Each edit
 * writes straight into the party's PartyBusiness variables. AddBusinessVars reformats the boxes,
 * recomputes the totals and hands the business income to the income window through Links. A period
 * switch reads the boxes, checks the amount limit and any refused entries, then scales and
 * redisplays. Closing returns the window to yearly entry and fills the income window's business
 * boxes.
 */
#include "business/ui/BusinessWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "business/BusinessTotals.h"
#include "platform/ui/EntryBox.h"
#include "business/ui/FormBus.h"
#include "platform/AmountLimit.h"
#include "platform/NumberText.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ui/Fitting.h"

namespace business {

using casevars::Party;
using platform::Format;
using platform::ui::Place;

namespace {

// Light cyan of the locked totals, light grey of the wage and asset boxes.
constexpr platform::OleColor kLockedBack = 0x00FFFFC0;
constexpr platform::OleColor kLimitBoxBack = 0x00E0E0E0;

// The income window's business income boxes take this pattern on closing.
constexpr const char* kSelfBoxPattern = "$###,##0.00";

// The client area is 11775 twips wide, and the layout values below are twips as well.
constexpr double kClientWidth = 11775;
constexpr double kBoxHeight = 285;
// The band at the top of a frame that its caption takes: the New Spouse frame
// and the column headings start below it, so none covers the caption.
constexpr double kCaptionBand = 225;
// Where the New Spouse frames stand in their business frames.
constexpr double kSpouseFrameLeft = 5940;
constexpr double kSpouseFrameWidth = 5640;
// How much taller the REIT frame is than the caption band, its headings and
// its boxes would need without the band (the window grows by as much).
constexpr double kReitGrowth = 165;

// Builds a control name such as "REIT(0)" for the party's REIT box or "REIT(1)" for the new
// spouse's.
QString ElementName(const QString& name, int column) {
  return QStringLiteral("%1(%2)").arg(name).arg(column);
}

// The texts of one window.
struct Captions {
  QString window, heading, serviceTradeHeading, abFrame, income, share, reitLabel;
  double clientHeight;
};

// The client height is 7455 + 165 = 7620 twips for the claimant and 7425 + 165 = 7590 for the
// other party.
Captions CaptionsOf(Party party) {
  if (party == Party::Claim)
    return {QStringLiteral("Claimant's Business Income"),
            QStringLiteral("Income and Wages from Business Entities in which Claimant Has Ownership "
                           "(May Qualify for 20% Tax Deduction)"),
            QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, "
                           "athletics, financial, accounting, brokerage, trading) Subject to "
                           "Deduction Phase-out"),
            QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Business Income Is "
                           "Subject to SE Taxes Payable by the Individual"),
            QStringLiteral("Claimant's Business Income"),
            QStringLiteral("Claimant's Allocable Share Of"),
            QStringLiteral("Claimant"),
            7455 + kReitGrowth};
  return {QStringLiteral("Other Party's Business Income"),
          QStringLiteral("Income and Wages from Business Entities in which Other Party Has "
                         "Ownership (May Qualify for 20% Tax Deduction)"),
          QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, "
                         "athletics, accounting, financial, brokerage, trading) Subject to "
                         "Deduction Phase-out"),
          QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as "
                         "Earned Wages Subject to SE taxes Payable by the Individual"),
          QStringLiteral("Other's Business Income"),
          QStringLiteral("Other's Allocable Share Of"),
          QStringLiteral("Other Party"),
          7425 + kReitGrowth};
}

// Where one column's controls stand in a frame: the left edges of the four
// box columns, their width, the left edge and width of the label column, and
// how far the column's container lies below the business frame's top.
struct ColumnPlace {
  QWidget* container;
  std::array<double, 4> x;
  double width;
  double labelX, labelWidth;
  // dy is subtracted from tops that are measured in the business frame, giving tops in the
  // container. A new-spouse box at 1215 therefore stands at 990 inside its frame.
  double dy;
};

}  // namespace

BusinessWindow::BusinessWindow(casevars::CaseVars& vars, Party party, QWidget* parent)
    : Form(party == Party::Claim ? QStringLiteral("Form26") : QStringLiteral("Form27"), parent),
      vars_(vars),
      party_(party) {
  // With Qt::Window the form is its own top-level window, not a child drawn inside its parent.
  if (parent) setWindowFlag(Qt::Window);
  build();
}

BusinessWindow::~BusinessWindow() {
  // Deletes the help window only if one is still held.
  if (help_) delete help_.data();
}

void BusinessWindow::build() {
  const Captions text = CaptionsOf(party_);
  setWindowTitle(text.window);
  buildMenus();
  // The menu bar's pixel height is converted to twips and added, so the client area below the menu
  // keeps its designed height.
  const double menuTwips = MenuBar()->sizeHint().height() * TwipsPerPixelY();
  SetDesignedByClientArea(true);
  Place(this, 0, 0, kClientWidth, text.clientHeight + menuTwips);

  // Automatic label names count up as Label1, Label2 and so on. They skip the five names that are
  // given explicitly to the new-spouse headings, so that SetNewSpouseColumnVisible finds those
  // headings by name through Control().
  int labelNumber = 0;
  const auto label = [&](QWidget* container, const QString& caption, double left, double top,
                         double width, double height, const char* name = nullptr) {
    QString n;
    if (name) {
      n = QString::fromLatin1(name);
    } else {
      do n = QStringLiteral("Label%1").arg(++labelNumber);
      while (n == "Label16" || n == "Label17" || n == "Label26" || n == "Label27" || n == "Label38");
    }
    QLabel* l = add<QLabel>(n, container, left, top, width, height);
    l->setText(caption);
    return l;
  };
  const auto centred = [](QLabel* l) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
  };
  const auto frame = [&](const char* name, QWidget* container, const QString& caption, double left,
                         double top, double width, double height) {
    QGroupBox* f = add<QGroupBox>(QString::fromLatin1(name), container, left, top, width, height);
    f->setTitle(caption);
    return f;
  };

  QLabel* heading = label(nullptr, text.heading, 120, 30, 10080, 210);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  label(nullptr, text.serviceTradeHeading, 120, 240, 11535, 210);
  // The caption starts as "YEARLY" and follows the period in SwitchTo.
  PTimeLabel = label(nullptr, QStringLiteral("YEARLY"), 10260, 30, 1395, 210, "PTimeLabel");
  PTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PTimeLabel->setFont(bold);

  const QString newSpouse = QStringLiteral("New Spouse");
  const QString spouseShare = QStringLiteral("Spouse's Allocable Share Of");

  // Where a box stands, as a refused entry names it.
  const auto place = [&](AmountBox* box, int column, const QString& row, const QString& heading) {
    // This builds the location that error messages name, for example: window title, "Business A",
    // the quoted heading with its line breaks turned into spaces, and then " (New Spouse)" for
    // column 1.
    QString where = QStringLiteral("%1, %2").arg(text.window, row);
    if (!heading.isEmpty()) where += QStringLiteral(", \"%1\"").arg(QString(heading).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (column == 1) where += QStringLiteral(" (New Spouse)");
    places_[box] = where;
  };
  // Creates the boxes of one business row of a column.
  const auto boxRow = [&](const ColumnPlace& p, int column, std::array<Box, 4> boxes, double top,
                          const QString& row, const std::array<QString, 4>& headings) {
    for (std::size_t k = 0; k < 4; ++k) {
      BoxPair& pair = Boxes(boxes[k]);
      pair[column] = add<AmountBox>(ElementName(BoxName(boxes[k], party_), column), p.container,
                                    p.x[k], top - p.dy, p.width, kBoxHeight);
      // The third and fourth boxes of a row, employee W-2 wages and depreciable assets, are shaded
      // grey.
      if (k >= 2) platform::ui::SetBackColor(pair[column], kLimitBoxBack);
      connectBox(boxes[k], column);
      place(pair[column], column, row, headings[k]);
    }
  };
  const auto tradeBox = [&](CheckPair& pair, const char* name, const ColumnPlace& p, int column,
                            double top) {
    pair[column] =
        add<QCheckBox>(ElementName(QString::fromLatin1(name), column), p.container, p.labelX,
                       top - p.dy, p.labelWidth + 300, 240, QStringLiteral("Service Trade"));
  };
  const auto tipsLine = [&](Box box, const ColumnPlace& p, int column, const QString& caption,
                            double top, const QString& row) {
    // The tips caption starts after the Service Trade box that shares its line.
    const double left = p.labelX + p.labelWidth + 330;
    QLabel* l = label(p.container, caption, left, top - p.dy - 60, p.x[3] - left - 60, 420);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Boxes(box)[column] = add<AmountBox>(ElementName(BoxName(box, party_), column), p.container,
                                        p.x[3], top - p.dy, p.width, kBoxHeight);
    connectBox(box, column);
    // The heading recorded for error messages is the tips caption with its dot leader removed.
    place(Boxes(box)[column], column, row, QString(caption).remove(QLatin1Char('.')).trimmed());
  };
  const auto captionsOver = [&](const ColumnPlace& p, std::array<QString, 4> captions,
                                std::array<int, 4> lines, double bottom) {
    // Each heading is 195 twips per line and ends at `bottom`. Four lines over a bottom of 1200
    // start at 1200 − 780 = 420.
    for (std::size_t k = 0; k < 4; ++k)
      centred(label(p.container, captions[k], p.x[k], bottom - p.dy - 195.0 * lines[k], p.width,
                    195.0 * lines[k]));
  };

  // A business frame with its New Spouse frame, the column headings and the
  // row labels; gives the places of the party's and the new spouse's columns.
  const auto businessFrame = [&](QGroupBox*& outer, const char* outerName, QGroupBox*& inner,
                                 const char* innerName, const QString& caption, double top,
                                 double height, const char* spouseShareName,
                                 const std::array<QString, 4>& captions, std::array<int, 4> lines,
                                 double captionBottom, std::array<const char*, 2> rows,
                                 std::array<double, 2> rowTops) {
    outer = frame(outerName, nullptr, caption, 60, top, 11655, height);
    // The New Spouse frame starts below the outer frame's caption band and ends 60 twips above the
    // outer frame's bottom.
    inner = frame(innerName, outer, newSpouse, kSpouseFrameLeft, kCaptionBand, kSpouseFrameWidth,
                  height - kCaptionBand - 60);
    // The party's boxes stand in the outer frame with dy 0. The spouse's boxes stand in the inner
    // frame, whose top lies kCaptionBand below, so that column's dy is kCaptionBand.
    const std::array<ColumnPlace, 2> places = {
        ColumnPlace{outer, {1320, 2490, 3660, 4830}, 1110, 120, 1140, 0},
        ColumnPlace{inner, {1200, 2280, 3360, 4440}, 1050, 90, 1050, kCaptionBand}};
    // The headings stand on one line with the New Spouse frame's caption.
    centred(label(outer, text.income, 1320, kCaptionBand, 2280, 195));
    centred(label(outer, text.share, 3660, kCaptionBand, 2280, 195));
    // This heading is named Label26 or Label27 so that hiding the new-spouse column hides it as
    // well.
    centred(label(inner, spouseShare, 3360, 0, 2130, 195, spouseShareName));
    for (const ColumnPlace& p : places) captionsOver(p, captions, lines, captionBottom);
    for (std::size_t k = 0; k < 2; ++k)
      label(outer, QString::fromLatin1(rows[k]), 120, rowTops[k] + 30, 1140, 225);
    return places;
  };

  // Businesses A and B.
  const std::array<QString, 4> abHeadings = {
      QStringLiteral("Net Income\nSubject to SE\nAnd Qualified\nFor Deduction"),
      QStringLiteral("Net Income\nSubject to SE\nNot Qualified\nFor Deduction"),
      QStringLiteral("Employee\nW-2 Wages"), QStringLiteral("Depreciable\nAssets")};
  // The A and B frame runs from top 450 and is 2835 high. Its four headings take 4, 4, 2 and 2
  // lines above 1200, the row of Business A.
  const std::array<ColumnPlace, 2> ab =
      businessFrame(Frame1, "Frame1", Frame2, "Frame2", text.abFrame, 450, 2835, "Label26", abHeadings,
                    {4, 4, 2, 2}, 1200, {"Business A", "Business B"}, {1215, 2025});
  const QString selfEmployed =
      QStringLiteral("Qualified Tips (not listed above) Received as Self-Employed ..........");
  const QString selfEmployed1 =
      QStringLiteral("Qualified Tips (not above) Received as Self-Employed ..........");
  for (int column = 0; column < kColumns; ++column) {
    const ColumnPlace& p = ab[column];
    const QString& tips = column == 0 ? selfEmployed : selfEmployed1;
    const QString a = QStringLiteral("Business A"), b = QStringLiteral("Business B");
    boxRow(p, column, {Box::AWages, Box::ANot, Box::AW2, Box::ACap}, 1215, a, abHeadings);
    // The trade box at 1530 and the tips line at 1575 share one line below the Business A boxes;
    // the same pattern repeats for B.
    tradeBox(ATrade, "ATrade", p, column, 1530);
    tipsLine(Box::ATips, p, column, tips, 1575, a);
    boxRow(p, column, {Box::BWages, Box::BNot, Box::BW2, Box::BCap}, 2025, b, abHeadings);
    tradeBox(BTrade, "BTrade", p, column, 2340);
    tipsLine(Box::BTips, p, column, tips, 2385, b);
  }

  // S-corporations C and D.
  const std::array<QString, 4> cdHeadings = {
      QStringLiteral("W-2 Wages"), QStringLiteral("Pass-thru\nDistributions"),
      QStringLiteral("Employee\nW-2 Wages"), QStringLiteral("Depreciable\nAssets")};
  const std::array<ColumnPlace, 2> cd = businessFrame(
      Frame4, "Frame4", Frame3, "Frame3",
      QStringLiteral("S-Corp Where Earned Wages Are Subject to FICA Payable at the Corporate "
                     "Level and Profit Is Passed Through to the Individual"),
      3315, 2265, "Label27", cdHeadings, {1, 2, 2, 2}, 810, {"Business C", "Business D"}, {825, 1635});
  for (int column = 0; column < kColumns; ++column) {
    const ColumnPlace& p = cd[column];
    const QString c = QStringLiteral("Business C"), d = QStringLiteral("Business D");
    boxRow(p, column, {Box::CWages, Box::CPass, Box::CW2, Box::CCap}, 825, c, cdHeadings);
    tradeBox(CTrade, "CTrade", p, column, 1140);
    tipsLine(Box::CTips, p, column,
             column == 0
                 ? QStringLiteral("Qualified Tips (not listed above) Received as Employee ..........")
                 : QStringLiteral("Qualified Tips (not above) Received as Employee .........."),
             1185, c);
    boxRow(p, column, {Box::DWages, Box::DPass, Box::DW2, Box::DCap}, 1635, d, cdHeadings);
    // Business D has a trade box but no tips line; only Business C's row gets one in this frame.
    tradeBox(DTrade, "DTrade", p, column, 1950);
  }

  // REIT, cooperative and publicly traded partnership income.
  Frame6 = frame("Frame6", nullptr,
                 QStringLiteral("REIT Dividends, Cooperative Dividends, and Publicly Traded "
                                "Partnership Income"),
                 60, 5610, 11655, 840 + kReitGrowth);
  // Unlike the business frames, the REIT New Spouse frame has a fixed height of 750.
  Frame7 = frame("Frame7", Frame6, newSpouse, kSpouseFrameLeft, kCaptionBand, kSpouseFrameWidth, 750);
  const QString passThru = QStringLiteral("Pass-thru\nDistributions");
  centred(label(Frame6, passThru, 2490, kCaptionBand, 1110, 390));
  centred(label(Frame7, passThru, 2280, 0, 1050, 390));
  // The party's REIT row stands in the outer frame, so its tops are offset by the caption band.
  // The spouse's row stands in Frame7 and is not offset.
  label(Frame6, text.reitLabel, 1320, kCaptionBand + 435, 1110, 225)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label(Frame7, QStringLiteral("Spouse"), 1200, 435, 1020, 225, "Label38")
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The REIT boxes are created outside boxRow, so they are connected and given their places
  // separately below.
  REIT[0] = add<AmountBox>(ElementName(QStringLiteral("REIT"), 0), Frame6, 2490, kCaptionBand + 405, 1110,
                           kBoxHeight);
  REIT[1] = add<AmountBox>(ElementName(QStringLiteral("REIT"), 1), Frame7, 2280, 405, 1050, kBoxHeight);
  connectBox(Box::REIT, 0);
  connectBox(Box::REIT, 1);
  for (int column = 0; column < kColumns; ++column)
    place(REIT[column], column, QStringLiteral("REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income"), passThru);

  // Totals.
  const QString totalWagesCaption = QStringLiteral("Business Income\nSubject to SE\nand/or FICA");
  const std::array<double, 2> wagesX = {1380, 7200};
  const std::array<double, 2> passX = {2880, 8700};
  // The totals row stands at 7080 + 165 = 7245 twips.
  const double totalsTop = 7080 + kReitGrowth;
  label(nullptr, QStringLiteral("Totals"), 180, totalsTop + 30, 1080, 225);
  centred(label(nullptr, totalWagesCaption, wagesX[0] - 270, totalsTop - 600, 1650, 585));
  centred(label(nullptr, passThru, passX[0] - 120, totalsTop - 405, 1350, 390));
  // The spouse column's total headings are named Label16 and Label17 so that they hide with that
  // column.
  centred(label(nullptr, totalWagesCaption, wagesX[1] - 270, totalsTop - 600, 1650, 585, "Label16"));
  centred(label(nullptr, passThru, passX[1] - 120, totalsTop - 405, 1350, 390, "Label17"));
  for (int column = 0; column < kColumns; ++column) {
    const double width = column == 0 ? 1110 : 1050;
    TotalWages[column] = add<AmountBox>(ElementName(QStringLiteral("TotalWages"), column), nullptr,
                                        wagesX[column], totalsTop, width, kBoxHeight);
    TotalPass[column] = add<AmountBox>(ElementName(QStringLiteral("TotalPass"), column), nullptr,
                                       passX[column], totalsTop, width, kBoxHeight);
    for (AmountBox* total : {TotalWages[column], TotalPass[column]}) {
      // The totals are read-only and connected to nothing. Because they are not in the Boxes
      // table, loops over kBoxes never read them, and they change only through ShowTotals.
      total->SetAmountBox(true);
      total->setReadOnly(true);
      platform::ui::SetBackColor(total, kLockedBack);
    }
  }
}

void BusinessWindow::buildMenus() {
  Time = addMenu(QStringLiteral("Time"), QStringLiteral("Entry Time Period"));
  // A null handler leaves the item unconnected; Hourly is created this way.
  const auto item = [&](const char* name, const char* caption, bool (BusinessWindow::*handler)()) {
    QAction* a = addMenuItem(QString::fromLatin1(name), QString::fromLatin1(caption), Time);
    a->setCheckable(true);
    if (handler)
      connect(a, &QAction::triggered, this, [this, handler] {
        // A checkable action flips its own mark before this runs. If a used box still holds a
        // refused entry, no switch happens and the marks are reset to the current period.
        if (RefuseHeldEntry()) ShowPeriodMarks();  // the item has moved its own mark
        // The box holding the focus shows a new text: what is typed next replaces its figure.
        else if ((this->*handler)()) platform::ui::SelectRewrittenFocus(*this);
      });
    return a;
  };
  Yearly = item("Yearly", "Yearly", &BusinessWindow::Yearly_Click);
  Monthly = item("Monthly", "Monthly", &BusinessWindow::Monthly_Click);
  SemiWeekly = item("SemiWeekly", "SemiWeekly", &BusinessWindow::SemiWeekly_Click);
  Weekly = item("Weekly", "Weekly", &BusinessWindow::Weekly_Click);
  // Hourly exists but stays hidden and disabled, and ShowPeriodMarks always unchecks it.
  Hourly = item("Hourly", "Hourly", nullptr);
  Hourly->setVisible(false);
  Hourly->setEnabled(false);
  ShowPeriodMarks();

  const bool claim = party_ == Party::Claim;
  // Exit and Help are indented by 11 spaces in the claimant's window and by 5 in the other
  // party's.
  const QString indent(claim ? 11 : 5, QLatin1Char(' '));
  ExitOut = addMenuItem(QStringLiteral("ExitOut"), indent + QStringLiteral("Exit"));
  HelpBus = addMenuItem(claim ? QStringLiteral("HelpBus") : QStringLiteral("Bus"),
                        indent + QStringLiteral("Help With Business Deduction"));
  connect(ExitOut, &QAction::triggered, this, [this] { ExitOut_Click(); });
  connect(HelpBus, &QAction::triggered, this, [this] { HelpBus_Click(); });
}

void BusinessWindow::connectBox(Box box, int column) {
  AmountBox* b = Boxes(box)[column];
  b->SetAmountBox(true);
  // Both a too-large amount and a refused entry are reported through the window's EntryError link.
  b->TooLarge = [this](const QString& message) { EntryError(message); };
  b->SetAmountSign(SignOf(box));
  b->Refused = [this](const QString& message) { EntryError(message); };
  // Place gives the location recorded by place(), or an empty string for a box that was never
  // given one.
  b->Place = [this, b] {
    const auto it = places_.find(b);
    return it == places_.end() ? QString() : it->second;
  };
  b->GotFocus = [this, box, column] { Box_GotFocus(box, column); };
  b->KeyPress = [this, box, column](std::int16_t& key) { Box_KeyPress(box, column, key); };
  b->KeyUp = [this, box, column](int code, Qt::KeyboardModifiers shift) {
    Box_KeyUp(box, column, code, shift);
  };
  b->Edited = [this, box, column] { Box_Change(box, column); };
  b->LostFocus = [this, box, column] { Box_LostFocus(box, column); };
}

BusinessWindow::BoxPair& BusinessWindow::Boxes(Box box) {
  // The table is indexed by the Box value, so its order must match the Box enum exactly.
  static constexpr std::array<BoxPair BusinessWindow::*, kBoxCount> kMembers = {
      &BusinessWindow::AWages, &BusinessWindow::BWages, &BusinessWindow::CWages,
      &BusinessWindow::DWages, &BusinessWindow::CPass,  &BusinessWindow::DPass,
      &BusinessWindow::REIT,   &BusinessWindow::AW2,    &BusinessWindow::BW2,
      &BusinessWindow::CW2,    &BusinessWindow::DW2,    &BusinessWindow::ACap,
      &BusinessWindow::BCap,   &BusinessWindow::CCap,   &BusinessWindow::DCap,
      &BusinessWindow::ANot,   &BusinessWindow::BNot,   &BusinessWindow::ATips,
      &BusinessWindow::BTips,  &BusinessWindow::CTips,
  };
  return this->*kMembers[static_cast<std::size_t>(box)];
}

const BusinessWindow::BoxPair& BusinessWindow::Boxes(Box box) const {
  // The const overload reuses the non-const lookup and changes nothing.
  return const_cast<BusinessWindow*>(this)->Boxes(box);
}

// ---------------------------------------------------------------------------
// Showing and closing

void BusinessWindow::SetNewSpouseColumnVisible(bool visible) {
  // These are the named spouse headings, the three New Spouse frames (which carry their own
  // boxes), the spouse totals and some spouse boxes; all are shown or hidden together.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Frame2, Frame3, Frame7, Control("Label16"), Control("Label17"), Control("Label26"),
           Control("Label27"), Control("Label38"), AWages[1], BWages[1], CWages[1], DWages[1],
           CPass[1], DPass[1], TotalWages[1], TotalPass[1]})
    w->setVisible(visible);
}

// Form_Activate is handed to the base class's modal show as the step to run when the window comes
// up.
void BusinessWindow::ShowModal() { Form::ShowModal([this] { Form_Activate(); }); }

void BusinessWindow::Form_Activate() {
  // The opening period follows the income window's monthly check. Either click reads the boxes and
  // converts them, and both columns are then recomputed and the focused box's figure is selected.
  if (Links.MonthlyDataChecked && Links.MonthlyDataChecked()) Monthly_Click();
  else Yearly_Click();
  AddBusinessVars(0);
  AddBusinessVars(1);
  platform::ui::SelectRewrittenFocus(*this);
}

void BusinessWindow::showEvent(QShowEvent* event) {
  KeepProportions();
  Form::showEvent(event);
}

void BusinessWindow::KeepProportions() {
  using platform::ui::Left;
  using platform::ui::SetWidth;
  using platform::ui::Width;
  // Compares how far Frame2's left edge and its width have been scaled from the design. If the
  // width has grown more than the position, every control and the window are narrowed by positions
  // / widths. For example, with positions 1.2 and widths 1.5 the factor is 0.8, which brings
  // Frame2 back to 1.2 times its designed width.
  const double positions = Left(Frame2) / kSpouseFrameLeft;
  const double widths = Width(Frame2) / kSpouseFrameWidth;
  // Nothing is narrowed when there is no layout yet or when the widths have not outgrown the
  // positions by more than 0.01%.
  if (positions <= 0 || widths <= positions * 1.0001) return;
  const double factor = positions / widths;
  for (QWidget* c : Controls())
    if (platform::ui::HasGeometry(c)) SetWidth(c, Width(c) * factor);
  SetWidth(this, Width(this) * factor);
}

void BusinessWindow::closeEvent(QCloseEvent* event) {
  // Form_Unload leaves cancel at 1 on every path. The close event is therefore always ignored, and
  // at most the window is hidden, keeping its boxes and variables.
  std::int16_t cancel = 0;
  Form_Unload(cancel);
  if (cancel) event->ignore();
  else event->accept();
}

void BusinessWindow::Form_Unload(std::int16_t& cancel) {
  cancel = 1;
  // The window stays open while a used box holds a refused entry, or while the switch back to
  // yearly is refused.
  if (isVisible() && RefuseHeldEntry()) return;
  if (!Yearly_Click()) return;
  // The income window comes to yearly too, is handed the business income
  // and takes it into its totals and deductions. One that refuses keeps its
  // period, and is handed the business income in that period
  // (HandBusinessIncome): never a yearly figure in a window of another period.
  const bool incomeYearly = !Links.IncomeYearly_Click || Links.IncomeYearly_Click();
  // HandBusinessIncome, run inside AddBusinessVars, reads the income window's period factor. It
  // therefore runs after the first IncomeYearly_Click, and the second click lets the income window
  // take the new YrSelf.
  AddBusinessVars(0);
  AddBusinessVars(1);
  if (incomeYearly && Links.IncomeYearly_Click) Links.IncomeYearly_Click();
  if (Links.SetIncomeSelfBox) {
    const casevars::PartyIncome& income = vars_.Income[party_];
    // The income window's business boxes get the handed figures formatted as "$###,##0.00".
    Links.SetIncomeSelfBox(0, Format(income.YrSelf, kSelfBoxPattern));
    Links.SetIncomeSelfBox(1, Format(income.YrSelf1, kSelfBoxPattern));
  }
  hide();
}

void BusinessWindow::ExitOut_Click() {
  // The starting value of cancel does not matter, because Form_Unload sets it first.
  std::int16_t cancel = 1;
  Form_Unload(cancel);
}

FormBus* BusinessWindow::LoadHelpWindow() {
  // Without a registry, a fresh, unregistered help window is created. With one, the factory is
  // registered and the window is loaded by name. A window of another type casts to null, and
  // HelpBus_Click then does nothing.
  if (!Links.Registry) return new FormBus();
  const QString name = QStringLiteral("FormBus");
  Links.Registry->SetFactory(name, [] { return std::make_unique<FormBus>(); });
  return qobject_cast<FormBus*>(Links.Registry->Load(name));
}

void BusinessWindow::HelpBus_Click() {
  if (!help_) {
    help_ = LoadHelpWindow();
    if (!help_) return;
    // The help window is fitted to the screen once, on first load. The window's own screen data
    // stands in when Links.Screen is absent.
    shell::FitFormToScreen(*help_, Links.Screen ? *Links.Screen : ownScreen_);
  }
  const double scale = (Links.Screen ? *Links.Screen : ownScreen_).ScaleFactorMin;
  // Sets the text to 10 points times the smallest screen scale factor on every showing.
  help_->SetTextSize(10 * scale);
  help_->setWindowModality(Qt::ApplicationModal);
  help_->show();
  // A local event loop holds the click until the help window is destroyed. Form_Activate then
  // re-reads the opening period and redraws both columns.
  QEventLoop loop;
  connect(help_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  Form_Activate();
}

FormBus* BusinessWindow::HelpWindow() const { return help_.data(); }

// ---------------------------------------------------------------------------
// Column methods

void BusinessWindow::AssignBusinessVars(int column) {
  // Stores only the texts that ReadAmount accepts; any other text leaves its variable as it was.
  const int c = ColumnOf(column);
  for (Box box : kBoxes)
    if (const std::optional<double> v = ReadAmount(Boxes(box)[c]->text(), SignOf(box))) BoxVar(bus(), box, c) = *v;
}

void BusinessWindow::AddBusinessVars(int column) {
  const int c = ColumnOf(column);
  // A figure typed into the focused box but not yet left is taken first, so that it counts.
  TakeFocusedBox();
  for (Box box : kBoxes) {
    AmountBox* b = Boxes(box)[c];
    double& var = BoxVar(bus(), box, c);
    const platform::AmountReading r = b->Reading();
    // A refused entry keeps its text for correction and counts as 0 in the totals.
    if (r.refused()) {
      // Left as it stands, for the user to correct; while it stands it
      // counts as nothing in the totals.
      var = 0;
      continue;
    }
    // A readable amount is rewritten from its variable in the box's pattern. Any other reading
    // blanks the box and zeroes the variable.
    if (r.isAmount()) {
      ShowAmount(b, var);
    } else {
      SetBoxText(b, QString());
      var = 0;
    }
  }
  // The totals are computed from the variables before they are shown, so the two always agree.
  HandBusinessIncome();
  ShowTotals();
}

void BusinessWindow::HandBusinessIncome() {
  // Without the link the factor is 1, so YrSelf is the business income in the window's own period.
  const double toIncomePeriod = Links.IncomePeriodFactor ? Links.IncomePeriodFactor(period_) : 1.0;
  ComputeBusinessTotals(bus(), vars_.Income[party_], toIncomePeriod);
}

void BusinessWindow::AssignNewVars() { business::AssignNewVars(bus(), vars_.Income[party_]); }

void BusinessWindow::ShowAmount(AmountBox* box, double amount) {
  SetBoxText(box, Format(amount, kAmountPattern));
}

// Text given to a box from code leaves the caret at its start, the "$" and
// the leading digits in sight; the box holding the focus selects its figure
// once the command that rewrote it ends (a period chosen from the menu,
// Form_Activate: SelectRewrittenFocus).
void BusinessWindow::SetBoxText(AmountBox* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

void BusinessWindow::ShowTotals() {
  const casevars::PartyBusiness& b = bus();
  ShowAmount(TotalWages[0], b.YrBusTotalWages);
  ShowAmount(TotalWages[1], b.YrBusTotalWages1);
  ShowAmount(TotalPass[0], b.YrBusTotalPass);
  ShowAmount(TotalPass[1], b.YrBusTotalPass1);
}

void BusinessWindow::ClearBusinessVars() { business::ClearBusinessVars(vars_, party_); }

// ---------------------------------------------------------------------------
// Deduction

ServiceTradeFlags BusinessWindow::ServiceTrades() const {
  ServiceTradeFlags flags;
  for (int column = 0; column < kColumns; ++column) {
    const std::array<QCheckBox*, 4> boxes = {ATrade[column], BTrade[column], CTrade[column],
                                             DTrade[column]};
    for (std::size_t k = 0; k < 4; ++k)
      flags.Value[column][k] = boxes[k]->checkState() == Qt::Unchecked ? 0 : 1;
  }
  return flags;
}

tax::BusinessDeduction BusinessWindow::ComputeDeduction(double yrAGI) const {
  return ComputeBusinessDeduction(vars_, party_, yrAGI, ServiceTrades());
}

void BusinessWindow::GetBusinessDeduction(double yrAGI) {
  const tax::BusinessDeduction d = ComputeDeduction(yrAGI);
  bus().YrBusDeduction = d.YrBusDeduction;
  bus().YrBusLossCarryover = d.YrBusLossCarryover;
}

tax::BusinessDeductionFn BusinessDeductionService(const BusinessWindow& claimWindow,
                                                  const BusinessWindow& payerWindow) {
  // The function keeps references to both windows, so the windows must outlive it.
  return [&claimWindow, &payerWindow](Party party, double yrAGI) {
    return (party == Party::Claim ? claimWindow : payerWindow).ComputeDeduction(yrAGI);
  };
}

// ---------------------------------------------------------------------------
// Entry period

bool BusinessWindow::Yearly_Click() { return SwitchTo(BusinessPeriod::Yearly); }
bool BusinessWindow::Monthly_Click() { return SwitchTo(BusinessPeriod::Monthly); }
bool BusinessWindow::SemiWeekly_Click() { return SwitchTo(BusinessPeriod::SemiWeekly); }
bool BusinessWindow::Weekly_Click() { return SwitchTo(BusinessPeriod::Weekly); }

bool BusinessWindow::SwitchTo(BusinessPeriod period) {
  // Both columns are read first, so the conversion works on the figures currently shown.
  AddBusinessVars(0);
  AddBusinessVars(1);
  // For example, from Yearly to Monthly the factor is 1/12.
  const double factor = PeriodFactor(period_, period);
  // The limit is checked before refused entries, and neither check changes any amount.
  if (!CanScaleBusinessAmounts(bus(), factor)) {
    ShowPeriodMarks();  // a menu click may have moved a check mark
    EntryError(platform::ConversionTooLargeMessage(PeriodName(period)));
    return false;
  }
  if (const QString refused = RefusedEntry(); !refused.isEmpty()) {
    // Converting would write over an entry a box refuses: the user corrects it first.
    ShowPeriodMarks();
    // While the window is visible, RefuseHeldEntry deals with the held entry itself; the message
    // is shown only when it did not.
    if (!isVisible() || !RefuseHeldEntry()) EntryError(refused);
    return false;
  }
  // BusinessTimeAdjust reads the factor from the case variables. Switching to the same period
  // gives 1, which still rounds yearly figures to cents.
  vars_.Business.BusinessPeriodFactor = factor;
  if (period != period_) {
    period_ = period;
    PTimeLabel->setText(PeriodCaption(period));
  }
  // A menu item toggles its own mark when chosen; the marks follow the period.
  ShowPeriodMarks();
  BusinessTimeAdjust();
  return true;
}

void BusinessWindow::EntryError(const QString& prompt) {
  if (Links.EntryError) Links.EntryError(prompt);
}

void BusinessWindow::ShowPeriodMarks() {
  Yearly->setChecked(period_ == BusinessPeriod::Yearly);
  Monthly->setChecked(period_ == BusinessPeriod::Monthly);
  SemiWeekly->setChecked(period_ == BusinessPeriod::SemiWeekly);
  Weekly->setChecked(period_ == BusinessPeriod::Weekly);
  Hourly->setChecked(false);
}

void BusinessWindow::BusinessTimeAdjust() {
  ScaleBusinessAmounts(bus(), vars_.Business.BusinessPeriodFactor, period_);
  HandBusinessIncome();  // the totals and the business income of the converted figures
  // A text a box refuses is no figure to convert: it stays as it stands (a
  // switch gets here only when no box the case uses holds one).
  for (Box box : kBoxes)
    for (int column = 0; column < kColumns; ++column)
      if (!Boxes(box)[column]->Reading().refused()) ShowAmount(Boxes(box)[column], BoxVar(bus(), box, column));
  ShowTotals();
}

// ---------------------------------------------------------------------------
// Amount boxes

// Entered by Tab, Shift+Tab, Enter down the column or a command's focus:
// the figure selected, so that a figure typed at once replaces it (a click
// selects it too, EntryBox).
void BusinessWindow::Box_GotFocus(Box box, int index) {
  platform::ui::SelectFigure(*Boxes(box)[ColumnOf(index)]);
}

void BusinessWindow::Box_KeyPress(Box, int, std::int16_t& keyAscii) {
  // Enter is swallowed on key press; Box_KeyUp then moves the focus.
  if (keyAscii == AmountBox::kEnter) keyAscii = 0;
}

void BusinessWindow::Box_Change(Box box, int index) {
  const int c = ColumnOf(index);
  // Every edit whose text reads as an amount updates the variable immediately. Unreadable text
  // keeps the last good value.
  if (const std::optional<double> v = ReadAmount(Boxes(box)[c]->text(), SignOf(box))) BoxVar(bus(), box, c) = *v;
}

// A key changes the figure only through the text it edits (Box_Change): one
// that leaves the text as it was leaves the figure too, also where the box
// shows the window's conversion of it into another period.
void BusinessWindow::Box_KeyUp(Box box, int index, int keyCode, Qt::KeyboardModifiers) {
  // Enter moves the focus to the box EnterMovesTo names, in the same column.
  if (keyCode == AmountBox::kEnter) Boxes(EnterMovesTo(box))[ColumnOf(index)]->setFocus(Qt::TabFocusReason);
}

void BusinessWindow::Box_LostFocus(Box box, int index) {
  // The text is taken first, then only this column is recomputed and redrawn.
  TakeBoxText(box, ColumnOf(index));
  AddBusinessVars(index);
}

void BusinessWindow::TakeBoxText(Box box, int column) {
  const AmountBox* b = Boxes(box)[column];
  double& var = BoxVar(bus(), box, column);
  const QString text = b->text();
  // A text that still matches the formatted variable keeps the variable's full precision.
  // Converting monthly 1000 to weekly shows $230.14 while the variable keeps 230.1369863. Leaving
  // the box does not round it.
  if (text == Format(var, kAmountPattern)) return;
  if (const std::optional<double> v = ReadAmount(text, SignOf(box))) var = *v;
}

std::optional<std::pair<Box, int>> BusinessWindow::BoxAt(const QWidget* control) const {
  // This is a linear search over every box in both columns. Totals and other controls give
  // nullopt.
  for (Box box : kBoxes)
    for (int column = 0; column < kColumns; ++column)
      if (Boxes(box)[column] == control) return std::pair{box, column};
  return std::nullopt;
}

bool BusinessWindow::UsesBox(const QWidget* box) const {
  const auto at = BoxAt(box);
  if (!at) return false;
  // The party column is always in use. The spouse column is in use when the JointFiler link says
  // so; without that link, it is in use when it is visible.
  if (at->second == 0) return true;
  return Links.JointFiler ? Links.JointFiler() : box->isVisibleTo(this);
}

bool BusinessWindow::IsNewSpouseBox(const QWidget* box) const {
  const auto at = BoxAt(box);
  return at && at->second == 1;
}

std::vector<AmountBox*> BusinessWindow::UsedBoxes() const {
  std::vector<AmountBox*> boxes;
  for (Box box : kBoxes)
    for (int column = 0; column < kColumns; ++column)
      if (UsesBox(Boxes(box)[column])) boxes.push_back(Boxes(box)[column]);
  return boxes;
}

// Only boxes in use are checked, so a refused text in a hidden spouse column blocks nothing.
bool BusinessWindow::RefuseHeldEntry() { return platform::ui::EntryBox::RefuseHeldEntry(UsedBoxes()); }

QString BusinessWindow::RefusedEntry() const {
  const AmountBox* box = RefusedBox();
  // places_.at requires the refused box to have a place. Every box in the Boxes table gets one in
  // build.
  return box ? platform::RefusalMessage(box->Reading(), places_.at(box)) : QString();
}

AmountBox* BusinessWindow::RefusedBox() const {
  // Returns the first refused box in kBoxes order, the party's column before the spouse's.
  for (AmountBox* box : UsedBoxes())
    if (box->HoldsRefusedEntry()) return box;
  return nullptr;
}

void BusinessWindow::TakeFocusedBox() {
  // The focused widget is taken only while the window is visible; a hidden window takes no focused
  // text.
  const QWidget* focused = isVisible() ? focusWidget() : nullptr;
  if (const auto at = focused ? BoxAt(focused) : std::nullopt) TakeBoxText(at->first, at->second);
}

// ---------------------------------------------------------------------------

Form26::Form26(casevars::CaseVars& vars, QWidget* parent) : BusinessWindow(vars, Party::Claim, parent) {}

double Form26::BusDeduction(double taxableIncome, double qualifiedIncome, double w2Wages, double property,
                           const QString& filingStatus, std::int16_t serviceTrade) {
  // This passes the arguments unchanged to the business deduction function.
  return business::BusDeduction(taxableIncome, qualifiedIncome, w2Wages, property, filingStatus,
                                serviceTrade);
}

Form27::Form27(casevars::CaseVars& vars, QWidget* parent) : BusinessWindow(vars, Party::Payer, parent) {}

}  // namespace business
