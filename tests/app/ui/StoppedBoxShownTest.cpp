// A command or a refusal that stops on a box holding an entry its rule
// refuses shows the box, wherever it stands out of the user's sight (the
// sheet or page scrolled away, on another tab, its window hidden or behind
// another): the message names the box, its window comes to the front, the
// box lies within the viewport of every scroll area around it, has the focus
// and its text is selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>

#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/ElementCaptions.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/StartupLayout.h"
#include "business/ui/BusinessWindow.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "platform/AmountLimit.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/TabControl.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"
#include "worksheet/ui/OpenWorksheet.h"

namespace {

using platform::DialogKind;
using worksheet::Box;

struct StoppedBoxShownTest : ::testing::Test, ProgramFixture {
  void SetUp() override { app::FitStartupWindows(program); }

  express::Form1& Express() { return *program.Find<express::Form1>("Form1"); }
  worksheet::ui::Form9& Sheet() { return *program.Load<worksheet::ui::Form9>("Form9"); }
  worksheet::ui::MDIForm1& Frame() { return *program.Load<worksheet::ui::MDIForm1>("MDIForm1"); }
  income::IncomeWindow& Income(const char* name) { return *program.Find<income::IncomeWindow>(name); }
  business::BusinessWindow& Business(const char* name) { return *program.Find<business::BusinessWindow>(name); }
  QLineEdit* BusinessBox(const char* window, const char* name) {
    return qobject_cast<QLineEdit*>(Business(window).Control(QString::fromLatin1(name)));
  }

  static void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
  }
  // A text placed in the box by the program, as an opened file places it.
  static void Place(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }
  // Typed into the box as the user types, over what it holds.
  static void TypeOver(QLineEdit* box, const char* text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  // The sheet of the frame scrolled as far from the box as it goes.
  void ScrollAwayFrom(QLineEdit* box) {
    QScrollBar* bar = Frame().Sheet->verticalScrollBar();
    const int y = box->mapTo(Frame().Children, QPoint(0, 0)).y();
    bar->setValue(y > Frame().Children->height() / 2 ? 0 : bar->maximum());
    ASSERT_FALSE(InViewports(box));
  }

  // Whether the whole box lies within the viewport of every scroll area around it.
  static bool InViewports(const QLineEdit* box) {
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(w)) {
        const QRect at(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
        if (!area->viewport()->rect().contains(at)) return false;
      }
    return true;
  }

  std::vector<platform::DialogCall> Messages() const { return dialogs.CallsOf(DialogKind::MessageBox); }

  // The box as a stop leaves it, after `told` messages in all, the last
  // naming it (by `place`; when none is given, by its window's title and a
  // caption) and what is wrong with `text`.
  void ExpectShown(QLineEdit* box, const char* text, std::size_t told, const QString& place = {}) {
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), told);
    EXPECT_EQ(messages.back().title, "Entry Error");
    const QString wrong = platform::RefusalMessage(
        platform::ReadAmount(QString::fromLatin1(text), platform::AmountSign::NotNegative));
    if (!place.isEmpty()) {
      EXPECT_EQ(messages.back().prompt.toStdString(), (place + ": " + wrong).toStdString());
    } else {
      EXPECT_TRUE(messages.back().prompt.startsWith(box->window()->windowTitle() + ", ") &&
                  messages.back().prompt.endsWith(": " + wrong))
          << messages.back().prompt.toStdString();
    }
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(box->window(), testenv::kHangMs)) << box->window()->objectName().toStdString();
    EXPECT_TRUE(InViewports(box));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QString::fromLatin1(text));
    EXPECT_EQ(box->selectedText(), QString::fromLatin1(text));
  }
};

// The worksheet: a refused text placed low on the sheet while the Express
// screen is in front, File > Save there: the frame comes to the front with
// the box in view. A text typed high on the sheet, the sheet then scrolled
// to its foot and a box there clicked: the box left is named and brought
// back into view.
TEST_F(StoppedBoxShownTest, WorksheetBoxScrolledAwayOrBehindTheExpressScreen) {
  QLineEdit* low = Sheet().BoxControl(Box::WS16cm);
  Place(low, "12O");
  ShowActive(Express());
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  Express().MenuItem("Save")->trigger();
  ExpectShown(low, "12O", 1, Sheet().BoxPlace(Box::WS16cm));
  EXPECT_TRUE(dialogs.CallsOf(DialogKind::SaveFile).empty());
  Place(low, "$");

  QLineEdit* high = Sheet().BoxControl(Box::WS1f);
  Frame().Sheet->ensureWidgetVisible(high);
  TypeOver(high, "3,OOO");
  ScrollAwayFrom(high);
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  QTest::mouseClick(low, Qt::LeftButton);
  ExpectShown(high, "3,OOO", 2, Sheet().BoxPlace(Box::WS1f));
}

// An affidavit page: a text typed into an amount box, the page scrolled away
// and a button of the affidavit bar clicked: the box, as it is left, is
// named by page and caption and brought back into view; the command does not run.
TEST_F(StoppedBoxShownTest, AffidavitBoxScrolledAwayWhenABarButtonIsClicked) {
  affidavit::ui::RunAffidavit(program, /*longForm=*/true);
  ShowActive(Frame());
  // The first amount box of the first page, the last of the second.
  for (const auto& [pageName, first] : {std::pair{"Form12", true}, std::pair{"Form122", false}}) {
    SCOPED_TRACE(pageName);
    const std::vector<affidavit::PageElement> boxes = affidavit::AmountBoxesOf(QString::fromLatin1(pageName));
    ASSERT_FALSE(boxes.empty());
    const affidavit::PageElement& element = first ? boxes.front() : boxes.back();
    auto* page = program.Find<affidavit::ui::AffidavitPage>(element.page);
    ASSERT_NE(page, nullptr);
    affidavit::ui::HideAllPages(program);
    affidavit::ui::ShowPage(program, page->Id());
    auto* box = qobject_cast<QLineEdit*>(page->Element(element.array, element.index));
    ASSERT_NE(box, nullptr);
    Frame().Sheet->ensureWidgetVisible(box);
    const std::size_t before = Messages().size();
    const QString shown = box->text();
    TypeOver(box, "5OO");
    ScrollAwayFrom(box);
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton);
    ExpectShown(box, "5OO", before + 1,
                affidavit::ElementCaption(affidavit::ui::ProgramAffidavitPages(program), element));
    Place(box, shown.toLatin1().constData());
  }
}

// The Express screen hidden behind the frame: the worksheet's Get Data From
// Express Form and the affidavit's Estimate Taxes stop on its box holding a
// refused text and bring the screen forward.
TEST_F(StoppedBoxShownTest, ExpressBoxBehindTheFrame) {
  QLineEdit* box = Express().ClaimDayCare;
  Place(box, "-50");
  struct Command {
    const char* name;
    std::size_t notes;  // messages the command shows before its check
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Get Data From Express Form", 0,
       [&] {
         worksheet::ui::OpenWorksheet(program);
         ShowActive(Frame());
         QTest::mouseClick(Frame().GetDataFromCommand, Qt::LeftButton);
       }},
      {"Estimate Taxes", 1,
       [&] {
         affidavit::ui::RunAffidavit(program, /*longForm=*/true);
         ShowActive(Frame());
         QTest::mouseClick(Frame().EstimateTaxes, Qt::LeftButton);
       }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    ShowActive(Express());
    const std::size_t before = Messages().size();
    for (std::size_t i = 0; i <= command.notes; ++i) dialogs.AnswerMessageBox(platform::kAnswerOk);
    command.run();
    ExpectShown(box, "-50", before + command.notes + 1, platform::ui::ControlPlace(Express().windowTitle(), box));
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// The income and business windows, closed when File > Save stops on their
// box: the income window opens as its button opens it (the business window
// over it), on the box's tab, the box focused with its text selected, and
// nothing told twice. Opened by their buttons while a box holds such a text,
// their own message names the box.
TEST_F(StoppedBoxShownTest, IncomeAndBusinessBoxesOfClosedWindows) {
  express::Form1& e = Express();
  e.ClaimFiling[1]->click();
  e.PayerFiling[1]->click();
  struct Row {
    const char* window;
    const char* income;  // the income window it is reached through
    const char* box;
  };
  for (const Row& row : {Row{"Form13", "Form13", "ClaimDues"}, Row{"Form14", "Form14", "PayerIRADeduct"},
                         Row{"Form26", "Form13", "BWages(0)"}, Row{"Form27", "Form14", "PayerATips(0)"}}) {
    SCOPED_TRACE(row.box);
    const bool business = row.window != std::string_view(row.income);
    income::IncomeWindow& income = Income(row.income);
    auto* box = business ? BusinessBox(row.window, row.box)
                         : qobject_cast<QLineEdit*>(income.Control(QString::fromLatin1(row.box)));
    ASSERT_NE(box, nullptr);
    if (!business) {
      ASSERT_NE(income.SSTab1->PageOf(box), 0);
    }
    auto* window = qobject_cast<platform::ui::Form*>(box->window());
    Place(box, "42,17O");
    const QString named =
        (business ? Business(row.window).RefusedEntry() : income.RefusedEntry()).section(": ", 0, 0);
    ASSERT_TRUE(named.startsWith(window->windowTitle() + ", ")) << named.toStdString();
    ShowActive(e);
    std::size_t told = Messages().size() + 1;

    // File > Save: its message, then the window with the box.
    bool seen = false;
    const QString place = named;  // Save names the box as its window does
    auto check = [&] {
      seen = true;
      ExpectShown(box, "42,17O", told, place);
      window->hide();
    };
    // A business window comes forward over its income window, which follows.
    std::optional<testenv::ModalAct<business::BusinessWindow>> inBusiness;
    std::optional<testenv::ModalAct<income::IncomeWindow>> inIncome;
    if (business) {
      inBusiness.emplace([&](business::BusinessWindow&) {
        check();
        inIncome.emplace([](income::IncomeWindow& w) { w.hide(); });
      });
    } else {
      inIncome.emplace([&](income::IncomeWindow&) { check(); });
    }
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    e.MenuItem("Save")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(dialogs.CallsOf(DialogKind::SaveFile).empty());

    // Opened by the user: the window's own message names the box.
    told = Messages().size() + 1;
    seen = false;
    ShowActive(e);
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    const auto modal = testenv::WhenModal<income::IncomeWindow>([&](income::IncomeWindow& w) {
      if (!business) return check();
      const auto inBusiness = testenv::WhenModal<business::BusinessWindow>([&](business::BusinessWindow&) { check(); });
      QTest::mouseClick(w.Business, Qt::LeftButton);
      w.hide();
    });
    QTest::mouseClick(row.income == std::string_view("Form13") ? e.EnterClaimIncome : e.EnterPayerIncome,
                      Qt::LeftButton);
    EXPECT_TRUE(seen);
    Place(box, "$");
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

}  // namespace

namespace {

// An income window closed while a box of its business window holds a text
// the box refuses: the close waits for it, and the business window comes
// forward as its button brings it, naming the box with the text selected.
TEST_F(StoppedBoxShownTest, IncomeWindowClosedWhileItsBusinessWindowHoldsARefusedEntry) {
  express::Form1& e = Express();
  e.ClaimFiling[1]->click();
  QLineEdit* box = BusinessBox("Form26", "BWages(0)");
  ASSERT_NE(box, nullptr);
  Place(box, "42,17O");
  const QString named = Business("Form26").RefusedEntry().section(": ", 0, 0);
  ShowActive(e);
  bool seen = false;
  const auto modal = testenv::WhenModal<income::IncomeWindow>([&](income::IncomeWindow& w) {
    const auto modal = testenv::WhenModal<business::BusinessWindow>([&](business::BusinessWindow& b) {
      seen = true;
      ExpectShown(box, "42,17O", 1, named);
      Place(box, "$ 2,500");
      b.close();
    });
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    w.close();
    EXPECT_TRUE(w.isVisible());  // the close waited
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  QTest::mouseClick(e.EnterClaimIncome, Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_DOUBLE_EQ(program.Case.Income.Claim.YrSelf, 2500);
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

}  // namespace
