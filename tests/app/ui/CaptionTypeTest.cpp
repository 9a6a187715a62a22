// Captions in their window's type: a caption that runs on in a leader of dots
// keeps the type of the captions beside it, its leader cut at its box's edge;
// a command button of the frame's bars that cannot show its caption on one
// line breaks it, in the type of the buttons beside it. As the program shows
// the windows after its start-up fit, on the screens it is laid out for; type
// heights measured with Qt's font metrics.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "app/ui/StartupLayout.h"
#include "business/ui/BusinessWindow.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Fonts.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/TabControl.h"
#include "support/ui/Layout.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/Pictures.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

std::string SizeName(const shell::ScreenInfo& s) {
  return std::to_string(int(s.widthPx)) + "x" + std::to_string(int(s.heightPx));
}

// The height of a control's type.
double TypeHeight(const QWidget* control) { return QFontMetricsF(control->font()).height(); }

class CaptionType : public ::testing::TestWithParam<shell::ScreenInfo>, public ProgramFixture {
 protected:
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  void SetUp() override {
    program.PinScreen(GetParam());
    app::FitStartupWindows(program);
  }
  express::Form1& Express() { return *program.Find<express::Form1>(QStringLiteral("Form1")); }
  void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
  }
};

// Both income windows' Adjustments tab, opened by the Express screen's
// buttons, for a party with business income: the self-employed captions ("SEP, SIMPLE, KEOGH ...",
// "Self-employed Yearly Health Insurance ...") stand in the type of the
// tab's other row captions, full width, their words whole and their leader
// running on to the box's edge.
TEST_P(CaptionType, SelfEmployedCaptionsKeepTheirWindowsCaptionType) {
  for (const bool claim : {true, false}) {
    SCOPED_TRACE(claim ? "claimant" : "other party");
    ShowActive(Express());
    bool seen = false;
    const auto modal = testenv::WhenModal<income::IncomeWindow>([&](income::IncomeWindow& w) {
      seen = true;
      // Business income, which the self-employed adjustments are for.
      const auto modal = testenv::WhenModal<business::BusinessWindow>([](business::BusinessWindow& b) {
        auto* wages = qobject_cast<QLineEdit*>(b.Control(QStringLiteral("BWages(0)")));
        ASSERT_NE(wages, nullptr);
        wages->setFocus();
        QTest::keyClicks(wages, QStringLiteral("2500"));
        b.close();
      });
      QTest::mouseClick(w.Business, Qt::LeftButton);
      QTabBar* tabs = w.SSTab1->Bar();
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
      EXPECT_EQ(w.SSTab1->Tab(), 1);
      QCoreApplication::processEvents();
      const auto* ira = qobject_cast<QLabel*>(w.Control(claim ? QStringLiteral("IRADeductLabel") : QStringLiteral("Label19")));
      const auto* other = qobject_cast<QLabel*>(w.Control(QStringLiteral("OtherDeductLabel")));
      ASSERT_TRUE(ira && other);
      EXPECT_DOUBLE_EQ(TypeHeight(ira), TypeHeight(other));
      for (QLineEdit* caption : {w.Text3, w.Text2}) {
        EXPECT_TRUE(caption->isVisible());
        SCOPED_TRACE(caption->text().section(QLatin1Char('.'), 0, 0).toStdString());
        EXPECT_DOUBLE_EQ(TypeHeight(caption), TypeHeight(ira));
        EXPECT_TRUE(caption->font().stretch() == QFont::AnyStretch || caption->font().stretch() == QFont::Unstretched)
            << caption->font().stretch();
        QString words = caption->text();
        while (words.endsWith(QLatin1Char('.'))) words.chop(1);
        const QFontMetrics shown(caption->font());
        EXPECT_LE(shown.horizontalAdvance(words) + 1, testenv::TextRoom(caption));
        EXPECT_GT(shown.horizontalAdvance(caption->text()), testenv::TextRoom(caption));  // the leader runs on
        EXPECT_EQ(caption->cursorPosition(), 0);  // shown from its start
      }
      if (claim && GetParam().widthPx <= 1024) {
        EXPECT_TRUE(testenv::SavePicture(w.SSTab1->grab().toImage(),
                                         QStringLiteral("income-window-adjustments-%1.png")
                                             .arg(QString::fromStdString(SizeName(GetParam())))));
      }
      w.close();
    });
    QTest::mouseClick(claim ? Express().EnterClaimIncome : Express().EnterPayerIncome, Qt::LeftButton);
    EXPECT_TRUE(seen);
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The affidavit bar, shown by the Express screen's affidavit commands, and
// the worksheet bar: every button's caption in the type of its neighbours,
// shown whole within its button (broken between words where one line does
// not hold it).
TEST_P(CaptionType, FrameBarButtonsShowTheirCaptionsInOneType) {
  auto& frame = *program.Find<worksheet::ui::MDIForm1>(QStringLiteral("MDIForm1"));
  const auto check = [&](QWidget* bar) {
    ASSERT_TRUE(bar->isVisible());
    double tallest = 0;
    const auto buttons = bar->findChildren<platform::ui::ButtonPlus*>();
    for (const auto* b : buttons) tallest = std::max(tallest, TypeHeight(b));
    for (const auto* b : buttons) {
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_DOUBLE_EQ(TypeHeight(b), tallest);
      // Within the area the button draws its caption in.
      QStyleOptionButton option;
      option.initFrom(b);
      const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
      const QRect caption = b->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, b->DisplayedCaption());
      EXPECT_LE(caption.width(), room.width()) << b->DisplayedCaption().toStdString();
      EXPECT_LE(caption.height(), room.height()) << b->DisplayedCaption().toStdString();
    }
  };
  ShowActive(Express());
  QTest::mouseClick(Express().RunAffadavit, Qt::LeftButton);
  ASSERT_TRUE(frame.isVisible());
  frame.resize(int(GetParam().widthPx), int(GetParam().heightPx));
  QCoreApplication::processEvents();
  check(frame.Picture5);
  if (GetParam().widthPx <= 1024) {
    EXPECT_TRUE(testenv::SavePicture(frame.Picture5->grab().toImage(),
                                     QStringLiteral("affidavit-bar-%1.png").arg(QString::fromStdString(SizeName(GetParam())))));
  }
  QTest::mouseClick(frame.Command4, Qt::LeftButton);  // Return To Express Form
  ShowActive(Express());
  QTest::mouseClick(Express().RunWaWs, Qt::LeftButton);
  ASSERT_TRUE(frame.isVisible());
  check(frame.Picture1);
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionType, testenv::LayoutScreens(), testenv::ScreenName);

}  // namespace
