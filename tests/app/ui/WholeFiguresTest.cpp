// No figure or text is shown cut in its box: with the largest figures in
// every box (the amount limit typed, totals past it), every box the user is
// not working in shows its figure whole, in smaller type where need be, or a
// text too long for the smallest type from its start; on every screen the
// program is laid out for, on every sheet size and in a wider face.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/StartupLayout.h"
#include "calculators/ui/Form7.h"
#include "express/ui/Form1.h"
#include "platform/AmountLimit.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/TabControl.h"
#include "support/ui/Layout.h"
#include "support/ui/Pictures.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"
#include "worksheet/ui/OpenWorksheet.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>

#include "prefs/Preferences.h"
#include "income/ui/AmountBox.h"
#include "income/ui/IncomeWindow.h"
#include "platform/document/TextMetrics.h"
#include "results/ui/Form5.h"
#include "results/ui/PictureBox.h"
#include "support/TestEnvironment.h"
#include "support/Hang.h"

namespace {

using worksheet::Box;
using worksheet::BoxKind;

// The largest amount a box takes, as its widest typing writes it (with its
// commas and cents); a free text longer than any box.
const QString kLargestTyped = QStringLiteral("999,999,999,999.00");
const QString kLongText = QStringLiteral("Harbor Auto Finance and Leasing Company of the Western District, Suite 1200");

// The sheets as the user may see them: as fitted, reduced ("Reduce Sheet
// Size") and in a face wider than Tahoma.
enum class Sheet { FullSize, Reduced, WideFace };

struct Screen {
  shell::ScreenInfo screen;
  Sheet sheet;
};

std::string NameOf(const Screen& s) {
  const char* sheets[] = {"", "Reduced", "WideFace"};
  return "At" + std::to_string(int(s.screen.widthPx)) + "x" + std::to_string(int(s.screen.heightPx)) +
         sheets[int(s.sheet)];
}
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) { return NameOf(info.param); }
void PrintTo(const Screen& s, std::ostream* out) { *out << NameOf(s); }

auto Screens() {
  std::vector<Screen> screens;
  for (const shell::ScreenInfo& s :
       {shell::ScreenInfo{800, 600, 15, 15}, shell::ScreenInfo{1024, 768, 15, 15}, shell::ScreenInfo{1920, 1080, 15, 15}})
    for (Sheet sheet : {Sheet::FullSize, Sheet::Reduced, Sheet::WideFace}) screens.push_back({s, sheet});
  return ::testing::ValuesIn(screens);
}

// Types `text` over what a box holds, as the user does.
void TypeOver(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// The program fitted to a pinned screen at start-up, as it opens.
struct WholeFigures : ProgramFixture {
  void Start(const shell::ScreenInfo& screen) {
    screen_ = screen;
    program.PinScreen(screen);
    app::FitStartupWindows(program);
  }
  worksheet::ui::MDIForm1& Frame() { return *program.Find<worksheet::ui::MDIForm1>(QStringLiteral("MDIForm1")); }
  // A window shown in front and active, as large as the screen where it is the frame.
  void ShowActive(QWidget& window) {
    if (&window == &Frame()) window.resize(int(screen_.widthPx), int(screen_.heightPx));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
  }
  // `text` (the largest amount) typed into every amount box of the window the
  // user can type in (every page of its tabs), the focus then put on `rest`.
  static void TypeAmounts(platform::ui::Form& window, QWidget* rest, const QString& text = kLargestTyped) {
    for (int page = 0; page < std::max(1, TabPages(window)); ++page) {
      ShowTabPage(window, page);
      for (QWidget* c : window.Controls()) {
        auto* box = qobject_cast<QLineEdit*>(c);
        auto* entry = qobject_cast<platform::ui::EntryBox*>(c);
        const bool amount = platform::ui::AmountLimitGuard::Of(box) || (entry && entry->IsAmountBox());
        if (box && amount && box->isVisibleTo(&window) && box->isEnabled() && !box->isReadOnly())
          TypeOver(box, text);
      }
    }
    rest->setFocus();
  }
  // A command button of the window, where the focus rests off the boxes.
  static QWidget* RestOf(platform::ui::Form& window) {
    QWidget* rest = nullptr;
    for (QWidget* c : window.Controls())
      if (qobject_cast<QAbstractButton*>(c) && c->isVisibleTo(&window) && c->isEnabled()) rest = c;
    return rest;
  }
  // What the window shows cut, on every page of its tabs.
  static QStringList CutTexts(platform::ui::Form& window) {
    QStringList cut;
    for (int page = 0; page < std::max(1, TabPages(window)); ++page) {
      ShowTabPage(window, page);
      cut << testenv::CutTexts(window);
    }
    return cut;
  }
  static platform::ui::TabControl* Tabs(platform::ui::Form& window) {
    return window.findChild<platform::ui::TabControl*>();
  }
  static int TabPages(platform::ui::Form& window) { return Tabs(window) ? Tabs(window)->Tabs() : 0; }
  static void ShowTabPage(platform::ui::Form& window, int page) {
    if (Tabs(window)) Tabs(window)->SetTab(page);
  }
  express::Form1& Express() { return *program.Find<express::Form1>(QStringLiteral("Form1")); }
  // A custodial case of two children that the runs and the transfers take,
  // both parties earning `earned` a year, typed as the user types it.
  void TypeCase(const QString& earned) {
    for (const char* name : {"Form13", "Form14"}) {
      auto& income = *program.Find<income::IncomeWindow>(QLatin1String(name));
      ShowActive(income);
      TypeOver(income.Box("Earned"), earned);
      ASSERT_TRUE(income.Form_Unload());  // the user closes the window
    }
    express::Form1& e = Express();
    ShowActive(e);
    const std::pair<QLineEdit*, const char*> entries[] = {
        {e.ClaimantName, "Smith v. Smith"}, {e.NumChild, "2"}, {e.MinChild, "2"}, {e.ClaimDepend17, "1"},
        {e.PayerDepend17, "1"}, {e.ClaimNumCare, "0"}, {e.OtherNumCare, "0"}, {e.ClaimDayCare, "0"},
        {e.OtherDayCare, "0"}, {e.ClaimHealthCare, "0"}, {e.OtherHealthCare, "0"}, {e.ClaimSpecial, "0"},
        {e.OtherSpecial, "0"}, {e.ClaimAge, "44"}, {e.YrsMarriage, "15"}, {e.EdSkillScore, "9"}};
    for (const auto& [box, text] : entries) TypeOver(box, QLatin1String(text));
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             e.CustodialOption, e.CharOption[0], e.ClaimFiling[0], e.PayerFiling[1]})
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    e.NumChild->setFocus();
  }
  QStringList Prompts() const {
    QStringList prompts;
    for (const auto& call : dialogs.CallsOf(platform::DialogKind::MessageBox)) prompts << call.prompt;
    return prompts;
  }

  shell::ScreenInfo screen_;
};

// The sheets on the screens the program is laid out for.
class WholeFiguresOnSheets : public ::testing::TestWithParam<Screen>, public WholeFigures {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  void SetUp() override { Start(GetParam().screen); }
};

// The windows without sheet sizes on the screens the program is laid out for.
class WholeFiguresOnScreens : public ::testing::TestWithParam<shell::ScreenInfo>, public WholeFigures {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  void SetUp() override { Start(GetParam()); }
};

TEST_P(WholeFiguresOnSheets, WorksheetShowsEveryFigureWholeOrItsTextFromItsStart) {
  worksheet::ui::OpenWorksheet(program);
  auto* sheet = program.Find<worksheet::ui::Form9>(QStringLiteral("Form9"));
  ASSERT_NE(sheet, nullptr);
  ShowActive(Frame());
  if (GetParam().sheet == Sheet::Reduced) sheet->ZoomIn->trigger();
  if (GetParam().sheet == Sheet::WideFace) {
    dialogs.AnswerFontDialog(platform::FontChoice{QStringLiteral("DejaVu Sans"), 10});
    sheet->ChangeFont->trigger();
  }
  for (int i = 0; i < worksheet::kBoxCount; ++i) {
    const Box b = static_cast<Box>(i);
    QLineEdit* box = sheet->BoxControl(b);
    if (!box || !box->isVisibleTo(sheet)) continue;
    if (worksheet::KindOf(b) == BoxKind::Entry) TypeOver(box, kLargestTyped);
    if (worksheet::KindOf(b) == BoxKind::Text && !box->isReadOnly()) box->setText(kLongText);  // as a case opened
  }
  TypeOver(sheet->BoxControl(Box::WSNumMinors), QStringLiteral("3"));
  QTest::mouseClick(Frame().CalculateWSCommand, Qt::LeftButton);
  EXPECT_TRUE(sheet->BoxControl(Box::WS1t)->text().startsWith(QStringLiteral("$ 1,999,999,999,99")))
      << sheet->BoxControl(Box::WS1t)->text().toStdString();
  for (const QString& cut : testenv::CutTexts(*sheet)) ADD_FAILURE() << cut.toStdString();

  // A click into a figure shown in smaller type puts the caret at the
  // character it fell on, the figure at the box's own size.
  QLineEdit* total = sheet->BoxControl(Box::WS1t);
  Frame().Sheet->ensureWidgetVisible(total);
  QCoreApplication::processEvents();  // drawn as the user sees it
  if (GetParam().screen.widthPx == 800 && GetParam().sheet == Sheet::Reduced) {
    EXPECT_TRUE(testenv::SavePicture(Frame().grab().toImage(), QStringLiteral("worksheet-largest-figures-800x600.png")));
  }
  const QPoint nearItsEnd(total->width() - 6, total->height() / 2);
  const int clicked = total->cursorPositionAt(nearItsEnd);
  EXPECT_GT(clicked, 10);
  QTest::mouseClick(total, Qt::LeftButton, {}, nearItsEnd);
  ASSERT_TRUE(total->hasFocus());
  EXPECT_EQ(total->font().pointSizeF(), platform::ui::FontSize(total));
  EXPECT_EQ(total->cursorPosition(), clicked);
  for (const QString& cut : testenv::CutTexts(*sheet)) ADD_FAILURE() << cut.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}


// The income windows' boxes take the largest amount; their totals, and the
// gross incomes they hand the Express screen, pass it. Every cost and
// transfer of the Express screen holds the largest amount too.
TEST_P(WholeFiguresOnScreens, IncomeWindowsAndExpressScreenShowEveryFigureWhole) {
  auto& express = *program.Find<express::Form1>(QStringLiteral("Form1"));
  for (const char* name : {"Form13", "Form14"}) {
    SCOPED_TRACE(name);
    auto* window = program.Load<platform::ui::Form>(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr);
    ShowActive(*window);
    ShowTabPage(*window, 0);
    TypeAmounts(*window, Tabs(*window));
    for (const QString& cut : CutTexts(*window)) ADD_FAILURE() << cut.toStdString();
    window->hide();
  }
  ShowActive(express);
  EXPECT_TRUE(express.ClaimGrossInc->text().startsWith(QStringLiteral("$ 1,"))) << express.ClaimGrossInc->text().toStdString();
  TypeAmounts(express, express.NumChild);
  express.ClaimantName->setText(kLongText);  // as a case opened
  express.ChildSupport->setText(platform::Format(platform::kLargestAmount, "$###,##0"));  // as a run writes it
  for (const QString& cut : CutTexts(express)) ADD_FAILURE() << cut.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The business windows, the calculators and the result windows' boxes.
TEST_P(WholeFiguresOnScreens, OtherWindowsShowEveryFigureWhole) {
  for (const char* name : {"Form26", "Form27", "FormFin", "Form7", "Form72t", "Form5"}) {
    SCOPED_TRACE(name);
    auto* window = program.Load<platform::ui::Form>(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr);
    if (!window->Fitted) program.FitFormToScreen(*window);
    ShowActive(*window);
    QWidget* rest = RestOf(*window);  // a control of the window that takes no figure
    ASSERT_NE(rest, nullptr);
    TypeAmounts(*window, rest);
    for (const QString& cut : CutTexts(*window)) ADD_FAILURE() << cut.toStdString();
    window->hide();
  }
  // The alimony window's award (its present-value boxes keep bounds of their own).
  auto& alimony = *program.Load<platform::ui::Form>(QStringLiteral("Form3"));
  ShowActive(alimony);
  TypeOver(qobject_cast<QLineEdit*>(alimony.Control(QStringLiteral("NewAward"))), kLargestTyped);
  alimony.Control(QStringLiteral("CaseScore"))->setFocus();
  for (const QString& cut : CutTexts(alimony)) ADD_FAILURE() << cut.toStdString();
  alimony.hide();

  // The pension calculator's report of the largest pension: its figures are
  // captions, shown whole.
  auto& pension = *program.Load<calculators::ui::Form7>(QStringLiteral("Form7"));
  ShowActive(pension);
  TypeOver(pension.CurrentAgeYrs, QStringLiteral("40"));
  TypeOver(pension.CurrentAgeMos, QStringLiteral("0"));
  TypeOver(pension.AgePayableYrs, QStringLiteral("65"));
  TypeOver(pension.AgePayableMos, QStringLiteral("0"));
  QTest::mouseClick(pension.ModelGenderOnly, Qt::LeftButton, {}, QPoint(6, pension.ModelGenderOnly->height() / 2));
  QTest::mouseClick(pension.SexMale, Qt::LeftButton, {}, QPoint(6, pension.SexMale->height() / 2));
  TypeOver(pension.PensionAmount, kLargestTyped);
  TypeOver(pension.DiscountRate, QStringLiteral(".05"));
  TypeOver(pension.TaxRate, QStringLiteral(".2"));
  QTest::mouseClick(pension.RunDBReport, Qt::LeftButton);
  EXPECT_TRUE(pension.Picture1->text().startsWith(QStringLiteral(" $34,17"))) << pension.Picture1->text().toStdString();
  for (const QString& cut : CutTexts(pension) + testenv::CutControls(pension)) ADD_FAILURE() << cut.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The affidavit pages: every amount typed at the limit, every description
// typed as long as the page lets it be, the totals calculated.
TEST_P(WholeFiguresOnSheets, AffidavitPagesShowEveryFigureWholeAndEveryTextFromItsStart) {
  using affidavit::PageId;
  for (const bool longForm : {true, false}) {
    SCOPED_TRACE(longForm ? "long form" : "short form");
    affidavit::ui::RunAffidavit(program, longForm);
    ShowActive(Frame());
    const PageId first = longForm ? PageId::Form12 : PageId::Form121;
    const PageId second = longForm ? PageId::Form122 : PageId::Form123;
    if (GetParam().sheet == Sheet::Reduced && longForm) affidavit::ui::Page(program, first)->ZoomIn_Click();
    if (GetParam().sheet == Sheet::WideFace) {
      dialogs.AnswerFontDialog(platform::FontChoice{QStringLiteral("DejaVu Sans"), 9});
      affidavit::ui::Page(program, first)->ChangeFont_Click();
    }
    for (const PageId id : {first, second}) {
      affidavit::ui::ShowPage(program, id);
      affidavit::ui::AffidavitPage& page = *affidavit::ui::Page(program, id);
      QWidget* creditor = longForm ? affidavit::ui::Page(program, second)->Element(QStringLiteral("S4Cr"), 0) : nullptr;
      for (QWidget* c : page.Controls()) {
        auto* box = qobject_cast<QLineEdit*>(c);
        if (!box || !box->isVisibleTo(&page) || box->isReadOnly() || platform::ui::AmountLimitGuard::Of(box) ||
            box == creditor)
          continue;
        TypeOver(box, kLongText);  // the page stops the text where its printed blank ends
      }
      TypeAmounts(page, Frame().CalculateFD);
    }
    // The creditor's name and the line 60 caption, as the printed form shows them whole.
    if (longForm) {
      TypeOver(qobject_cast<QLineEdit*>(affidavit::ui::Page(program, second)->Element(QStringLiteral("S4Cr"), 0)),
               QStringLiteral("Harbor Auto"));
      affidavit::ui::Page(program, first)->SetText(QStringLiteral("S2N"), 47,
          QStringLiteral(" Cost required to exercise time-sharing (supervised visitation, travel, lodging)"));
    }
    QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton);
    for (const PageId id : {first, second}) {
      affidavit::ui::ShowPage(program, id);
      SCOPED_TRACE(affidavit::PageName(id).toStdString());
      for (const QString& cut : testenv::CutTexts(*affidavit::ui::Page(program, id))) ADD_FAILURE() << cut.toStdString();
    }
    if (longForm && GetParam().sheet == Sheet::FullSize) {
      affidavit::ui::ShowPage(program, second);
      auto* creditor = qobject_cast<QLineEdit*>(affidavit::ui::Page(program, second)->Element(QStringLiteral("S4Cr"), 0));
      EXPECT_TRUE(testenv::ShowsWhole(creditor)) << creditor->font().pointSizeF();
      if (GetParam().screen.widthPx == 1024) {
        Frame().Sheet->ensureWidgetVisible(creditor, 50, 300);
        QCoreApplication::processEvents();
        EXPECT_TRUE(testenv::SavePicture(Frame().grab().toImage(), QStringLiteral("affidavit-largest-figures-1024x768.png")));
      }
    }
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// Figures the program writes into the boxes (a case opened, the transfers
// between the affidavit, the worksheet and the Express screen, the runs) are
// shown as typed ones are: whole, in smaller type where need be, and a short
// one at the box's own size whatever the box showed before; at monitor
// adjustment 1 and 0.8.
class WrittenFigures : public ::testing::TestWithParam<const char*>, public WholeFigures {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  void SetUp() override {
    prefs::MonAdj.write(QString::fromLatin1(GetParam()));
    Start(shell::ScreenInfo{1024, 768, 15, 15});
  }
  platform::ui::Form& Window(const char* name) { return *program.Load<platform::ui::Form>(QString::fromLatin1(name)); }
  worksheet::ui::Form9& Worksheet() { return *program.Find<worksheet::ui::Form9>(QStringLiteral("Form9")); }
  QString Scratch(const char* name) const { return QDir(testenv::scratchFolder()).filePath(QLatin1String(name)); }

  // `text` typed into every amount box of the case's windows: the Express
  // screen, both income and business windows, the worksheet's entries.
  void TypeIntoTheCase(const QString& text) {
    for (const char* name : {"Form13", "Form14", "Form26", "Form27"}) {
      platform::ui::Form& window = Window(name);
      ShowActive(window);
      TypeAmounts(window, Tabs(window) ? static_cast<QWidget*>(Tabs(window)) : RestOf(window), text);
      window.hide();
    }
    ShowActive(Express());
    TypeAmounts(Express(), Express().NumChild, text);
    worksheet::ui::OpenWorksheet(program);
    ShowActive(Frame());
    for (int i = 0; i < worksheet::kBoxCount; ++i) {
      QLineEdit* box = Worksheet().BoxControl(static_cast<Box>(i));
      if (box && box->isVisibleTo(&Worksheet()) && worksheet::KindOf(static_cast<Box>(i)) == BoxKind::Entry)
        TypeOver(box, text);
    }
    QTest::mouseClick(Frame().Return, Qt::LeftButton);
  }
  void SaveAs(const QString& path) {
    dialogs.AnswerSaveDialog(path);
    if (QFile::exists(path)) dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace it
    Express().MenuItem("Save")->trigger();
  }
  void Open(const QString& path) {
    dialogs.AnswerOpenDialog(path);
    Express().MenuItem("Open")->trigger();
  }
  // What the window shows cut or needlessly small, shown as the user sees
  // it (the focus off its boxes), every page of its tabs.
  QStringList Shown(platform::ui::Form& window) {
    ShowActive(window);
    if (QWidget* rest = RestOf(window)) rest->setFocus();
    QStringList wrong;
    for (int page = 0; page < std::max(1, TabPages(window)); ++page) {
      ShowTabPage(window, page);
      wrong << testenv::CutTexts(window) << testenv::NeedlesslySmall(window);
    }
    if (&window != &Express()) window.hide();
    return wrong;
  }
  QStringList ShownCase() {
    QStringList wrong;
    for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27"}) {
      const QStringList shown = Shown(Window(name));
      for (const QString& w : shown) wrong << QString::fromLatin1(name) + QStringLiteral(": ") + w;
    }
    worksheet::ui::OpenWorksheet(program);
    ShowActive(Frame());
    Frame().Return->setFocus();
    for (const QString& w : testenv::CutTexts(Worksheet()) + testenv::NeedlesslySmall(Worksheet()))
      wrong << QStringLiteral("Form9: ") + w;
    QTest::mouseClick(Frame().Return, Qt::LeftButton);
    return wrong;
  }
};

// File > Open writes every box of the case: a case of the largest figures
// opened over one of short figures shows them whole, and the short figures
// opened over the largest show at each box's own size.
TEST_P(WrittenFigures, AnOpenedCaseShowsEveryFigureWholeAndShortOnesAtTheBoxsSize) {
  TypeIntoTheCase(QStringLiteral("12000"));
  SaveAs(Scratch("Short.PVX"));
  TypeIntoTheCase(kLargestTyped);
  SaveAs(Scratch("Largest.PVX"));
  ASSERT_TRUE(QFile::exists(Scratch("Short.PVX")) && QFile::exists(Scratch("Largest.PVX")));

  Open(Scratch("Short.PVX"));
  EXPECT_EQ(Express().ClaimDayCare->text(), QStringLiteral("12000"));
  for (const QString& wrong : ShownCase()) ADD_FAILURE() << "short over largest: " << wrong.toStdString();
  Open(Scratch("Largest.PVX"));
  EXPECT_EQ(Express().ClaimDayCare->text(), kLargestTyped);
  for (const QString& wrong : ShownCase()) ADD_FAILURE() << "largest over short: " << wrong.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The affidavit's Get Data From Express Form and Transfer Data To Express
// Form, and the worksheet's Get Data From Express Form, each way with the
// largest figures and with short ones.
TEST_P(WrittenFigures, TheTransfersShowEveryFigureWholeAndShortOnesAtTheBoxsSize) {
  TypeCase(kLargestTyped);
  TypeOver(Express().ClaimDayCare, kLargestTyped);
  Express().NumChild->setFocus();
  affidavit::ui::RunAffidavit(program, true);
  ShowActive(Frame());
  affidavit::ui::AffidavitPage& page = *affidavit::ui::Page(program, affidavit::PageId::Form12);
  const auto line = [&](const char* array, int index) {
    return qobject_cast<QLineEdit*>(page.Element(QLatin1String(array), index));
  };
  dialogs.AnswerMessageBox(platform::kAnswerNo);  // both affidavits kept
  QTest::mouseClick(Frame().Command2, Qt::LeftButton);
  EXPECT_EQ(line("S2", 36)->text(), kLargestTyped);  // the claimant's day care
  for (const QString& cut : testenv::CutTexts(page)) ADD_FAILURE() << "affidavit: " << cut.toStdString();

  // Short figures to the Express screen and the income window, which show
  // the largest ones in smaller type.
  TypeOver(line("S1", 32), QStringLiteral("2500"));  // line 1a, a month's wages
  TypeOver(line("S2", 36), QStringLiteral("50"));
  Frame().CalculateFD->setFocus();
  QTest::mouseClick(Frame().Command3, Qt::LeftButton);
  EXPECT_EQ(Express().ClaimDayCare->text(), QStringLiteral("50"));
  for (const char* name : {"Form1", "Form13"})
    for (const QString& wrong : Shown(Window(name))) ADD_FAILURE() << "short, " << name << ": " << wrong.toStdString();
  // The largest again (the most a month holds that a year can).
  affidavit::ui::ShowPage(program, affidavit::PageId::Form12);
  ShowActive(Frame());
  TypeOver(line("S1", 32), QStringLiteral("83333333333"));
  TypeOver(line("S2", 36), kLargestTyped);
  Frame().CalculateFD->setFocus();
  QTest::mouseClick(Frame().Command3, Qt::LeftButton);
  EXPECT_EQ(Express().ClaimDayCare->text(), kLargestTyped);
  for (const char* name : {"Form1", "Form13"})
    for (const QString& wrong : Shown(Window(name))) ADD_FAILURE() << "largest, " << name << ": " << wrong.toStdString();

  // The worksheet takes the Express screen's figures, the largest then short ones.
  for (const QString& figure : {kLargestTyped, QStringLiteral("50")}) {
    ShowActive(Express());
    TypeOver(Express().ClaimDayCare, figure);
    Express().NumChild->setFocus();
    worksheet::ui::OpenWorksheet(program);
    ShowActive(Frame());
    QTest::mouseClick(Frame().GetDataFromCommand, Qt::LeftButton);
    Frame().Return->setFocus();
    for (const QString& wrong : testenv::CutTexts(Worksheet()) + testenv::NeedlesslySmall(Worksheet()))
      ADD_FAILURE() << "worksheet, " << figure.toStdString() << ": " << wrong.toStdString();
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The child support and alimony runs with the largest incomes: the result
// windows' boxes, a net typed with its cents, the award and the Express
// screen's transfers they write.
TEST_P(WrittenFigures, TheRunsShowEveryFigureWhole) {
  TypeCase(QStringLiteral("12000"));
  ShowActive(Express());
  QTest::mouseClick(Express().ChildSupportButton, Qt::LeftButton);
  auto* support = program.Find<results::ui::Form5>(QStringLiteral("Form5"));
  ASSERT_TRUE(support && support->isVisible()) << dialogs.Failures().join("\n").toStdString();
  ShowActive(*support);
  TypeOver(support->NewClaimNet, QStringLiteral("999,999,999,999.00"));
  QTest::mouseClick(support->ChangeClaimant, Qt::LeftButton);
  EXPECT_EQ(program.Case.Results.ManualNetState, 2);
  support->ChangeClaimant->setFocus();
  for (const QString& cut : testenv::CutTexts(*support)) ADD_FAILURE() << "child support: " << cut.toStdString();
  QTest::mouseClick(support->ReturnToDataCommand, Qt::LeftButton);
  for (const QString& wrong : Shown(Express())) ADD_FAILURE() << "after child support: " << wrong.toStdString();

  QTest::mouseClick(Express().AlimonyButton, Qt::LeftButton);
  auto* alimony = program.Find<platform::ui::Form>(QStringLiteral("Form3"));
  ASSERT_TRUE(alimony && alimony->isVisible()) << dialogs.Failures().join("\n").toStdString();
  for (const QString& wrong : Shown(*alimony)) ADD_FAILURE() << "alimony: " << wrong.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The child support result window's panels: every figure whole within its
// panel and a blank's width at least apart from the words before it, in
// smaller type in that panel where need be; short figures in the panel's own
// type. On the screens the program is laid out for, and at monitor
// adjustment 0.8.
struct PanelScreen {
  shell::ScreenInfo screen;
  const char* monAdj;
};
void PrintTo(const PanelScreen& s, std::ostream* out) { *out << int(s.screen.widthPx) << " " << s.monAdj; }

class ResultPanels : public ::testing::TestWithParam<PanelScreen>, public WholeFigures {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  void SetUp() override {
    prefs::MonAdj.write(QString::fromLatin1(GetParam().monAdj));
    Start(GetParam().screen);
  }
  // The Express screen's Run Child Support Calculation: the result window shown.
  results::ui::Form5* Run() {
    ShowActive(Express());
    QTest::mouseClick(Express().ChildSupportButton, Qt::LeftButton);
    auto* result = program.Find<results::ui::Form5>(QStringLiteral("Form5"));
    if (!result || !result->isVisible()) return nullptr;
    ShowActive(*result);
    result->ReturnToDataCommand->setFocus();
    return result;
  }
  static std::vector<results::ui::PictureBox*> Panels(results::ui::Form5& window) {
    std::vector<results::ui::PictureBox*> panels;
    for (auto* p : window.findChildren<results::ui::PictureBox*>())
      if (p->isVisibleTo(&window) && p->Canvas()) panels.push_back(p);
    return panels;
  }
  // A panel's texts that run past its edge, and figures set less than a
  // blank's width after the words before them (a text placed, not one
  // going on where the one before it ended), measured as the panel draws them.
  static QStringList Crowded(results::ui::Form5& window) {
    QStringList crowded;
    const double twips = window.TwipsPerPixelX();
    for (results::ui::PictureBox* p : Panels(window)) {
      const QRect inside = p->contentsRect();
      const std::vector<platform::TextRun>& runs = p->Canvas()->Runs();
      const auto metrics = [](const platform::TextRun& r) {
        return QFontMetricsF(platform::QtFontFor(r.font), platform::TwipPaintDevice());
      };
      const auto wordsEnd = [&](const platform::TextRun& r) {
        QString words = r.text;
        while (words.endsWith(u' ')) words.chop(1);
        return r.position.x() + metrics(r).horizontalAdvance(words);
      };
      for (size_t i = 0; i < runs.size(); ++i) {
        const platform::TextRun& r = runs[i];
        const QString where = QStringLiteral("%1 \"%2\"").arg(p->objectName(), r.text);
        if (r.position.x() < 0 || wordsEnd(r) > inside.width() * twips)
          crowded << QStringLiteral("%1 runs from %2 to %3 of %4 twips").arg(where).arg(r.position.x())
                         .arg(wordsEnd(r)).arg(inside.width() * twips);
        if (r.position.y() + r.size.height() > inside.height() * twips)
          crowded << QStringLiteral("%1 runs past the foot").arg(where);
        if (i == 0 || runs[i - 1].position.y() != r.position.y()) continue;
        const platform::TextRun& before = runs[i - 1];
        const double goesOn = before.position.x() + metrics(before).horizontalAdvance(before.text);
        if (std::abs(r.position.x() - goesOn) < 0.5) continue;
        qsizetype blanks = 0;
        while (blanks < r.text.size() && r.text[blanks] == u' ') ++blanks;
        const double gap = r.position.x() + metrics(r).horizontalAdvance(r.text.left(blanks)) - wordsEnd(before);
        if (gap < metrics(r).horizontalAdvance(QStringLiteral(" ")))
          crowded << QStringLiteral("%1 stands %2 twips after \"%3\"").arg(where).arg(gap).arg(before.text);
      }
    }
    return crowded;
  }
  // Panels showing a text in smaller type than their own.
  static QStringList Smaller(results::ui::Form5& window) {
    QStringList smaller;
    for (results::ui::PictureBox* p : Panels(window))
      for (const platform::TextRun& r : p->Canvas()->Runs())
        if (r.font.size < platform::ui::FontSize(p) - 1e-6)
          smaller << QStringLiteral("%1 \"%2\" in %3 points, its own %4").arg(p->objectName(), r.text)
                         .arg(r.font.size).arg(platform::ui::FontSize(p));
    return smaller;
  }
  QString PictureName(const char* figures) const {
    const PanelScreen& s = GetParam();
    return QStringLiteral("child-support-result-%1-%2x%3%4.png")
        .arg(QLatin1String(figures)).arg(int(s.screen.widthPx)).arg(int(s.screen.heightPx))
        .arg(QLatin1String(s.monAdj) == QLatin1String("1") ? QString() : QStringLiteral("-monitor-") + QLatin1String(s.monAdj));
  }
  // What the panels show, the tiers too.
  QStringList Shown(results::ui::Form5& window) {
    QStringList wrong = Crowded(window);
    QTest::mouseClick(window.ButtonPlus1, Qt::LeftButton);  // Show/Hide Tier
    wrong << Crowded(window);
    QTest::mouseClick(window.ButtonPlus1, Qt::LeftButton);
    wrong.removeDuplicates();
    return wrong;
  }
};

TEST_P(ResultPanels, EveryFigureIsWholeAndApartFromItsLabel) {
  TypeCase(QStringLiteral("12000"));
  results::ui::Form5* result = Run();
  ASSERT_NE(result, nullptr) << dialogs.Failures().join("\n").toStdString();
  for (const QString& wrong : Shown(*result) + Smaller(*result)) ADD_FAILURE() << "short figures: " << wrong.toStdString();
  QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);

  // A month's day care at the limit.
  TypeOver(Express().ClaimNumCare, QStringLiteral("1"));
  TypeOver(Express().ClaimDayCare, kLargestTyped);
  result = Run();
  ASSERT_NE(result, nullptr) << dialogs.Failures().join("\n").toStdString();
  EXPECT_TRUE(result->Picture2->Canvas()->Lines().join(u'|').contains(QStringLiteral("$999,999,999,999")))
      << result->Picture2->Canvas()->Lines().join(u'|').toStdString();
  for (const QString& wrong : Shown(*result)) ADD_FAILURE() << "day care: " << wrong.toStdString();
  if (GetParam().screen.widthPx == 1024) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(testenv::SavePicture(result->grab().toImage(), PictureName("day-care")));
  }
  QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);

  // Every figure at the limit: the incomes and the costs.
  TypeCase(kLargestTyped);
  express::Form1& e = Express();
  TypeOver(e.ClaimNumCare, QStringLiteral("1"));  // the children live with the claimant
  for (QLineEdit* cost : {e.ClaimDayCare, e.ClaimHealthCare, e.OtherHealthCare, e.ClaimSpecial, e.OtherSpecial})
    TypeOver(cost, kLargestTyped);
  result = Run();
  ASSERT_NE(result, nullptr) << dialogs.Failures().join("\n").toStdString();
  for (const QString& wrong : Shown(*result)) ADD_FAILURE() << "every figure at the limit: " << wrong.toStdString();
  QTest::mouseClick(result->ReturnToDataCommand, Qt::LeftButton);

  // Short figures again: the panels' own type.
  TypeCase(QStringLiteral("12000"));
  result = Run();
  ASSERT_NE(result, nullptr) << dialogs.Failures().join("\n").toStdString();
  for (const QString& wrong : Shown(*result) + Smaller(*result)) ADD_FAILURE() << "short again: " << wrong.toStdString();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeFiguresOnSheets, Screens(), ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, WholeFiguresOnScreens, testenv::LayoutScreens(), testenv::ScreenName);
INSTANTIATE_TEST_SUITE_P(MonitorAdjustments, WrittenFigures, ::testing::Values("1", "0.8"),
                         [](const auto& info) { return info.index == 0 ? "AtFullSize" : "AtEightTenths"; });
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultPanels,
    ::testing::Values(PanelScreen{{800, 600, 15, 15}, "1"}, PanelScreen{{1024, 768, 15, 15}, "1"},
                      PanelScreen{{1920, 1080, 15, 15}, "1"}, PanelScreen{{1024, 768, 15, 15}, "0.8"}),
    [](const auto& info) {
      const PanelScreen& s = info.param;
      return "At" + std::to_string(int(s.screen.widthPx)) + "x" + std::to_string(int(s.screen.heightPx)) +
             (std::string(s.monAdj) == "1" ? "" : "AtEightTenths");
    });

}  // namespace
