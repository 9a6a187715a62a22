// A text box shows a figure too wide for it whole in smaller type, or, past
// the smallest type, from its start; at its own size while the user works in
// it; and the fitting and font commands see the box's own size.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/Fonts.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/Form.h"
#include "support/ui/Layout.h"
#include "support/Hang.h"

using namespace platform::ui;

namespace {

// A window with two boxes 1200 twips wide in Tahoma 9.75, shown and active.
struct BoxTextFitTest : ::testing::Test {
  static void SetUpTestSuite() { platform::RegisterTahomaIfMissing(); }
  BoxTextFitTest() {
    window.SetDesignedByClientArea(true);
    Place(&window, 0, 0, 6000, 1500);
    for (QLineEdit* box : {first, second}) SetFontSize(box, 9.75);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
    second->setFocus();
  }
  Form window{QStringLiteral("FormTest")};
  QLineEdit* first = window.add<QLineEdit>(QStringLiteral("First"), nullptr, 120, 120, 1200, 300);
  QLineEdit* second = window.add<QLineEdit>(QStringLiteral("Second"), nullptr, 120, 600, 1200, 300);
};

TEST_F(BoxTextFitTest, AFigureTooWideIsShownWholeInSmallerTypeAndAtTheBoxsSizeWhileTypedIn) {
  first->setText(QStringLiteral("$ 5,000"));
  EXPECT_EQ(first->font().pointSizeF(), 9.75);  // it fits: the box's size
  first->setText(QStringLiteral("$ 150,000,001,234"));
  EXPECT_LT(first->font().pointSizeF(), 9.75);
  EXPECT_GE(first->font().pointSizeF(), BoxTextFit::kSmallestPoints);
  EXPECT_TRUE(testenv::ShowsWhole(first));

  // Tab into the box: its own size, the caret where the user types.
  QTest::keyClick(second, Qt::Key_Backtab);
  ASSERT_TRUE(first->hasFocus());
  EXPECT_EQ(first->font().pointSizeF(), 9.75);
  first->end(false);
  QTest::keyClicks(first, "5");
  EXPECT_EQ(first->text(), "$ 150,000,001,2345");
  EXPECT_EQ(first->font().pointSizeF(), 9.75);
  // Left: smaller again, whole.
  QTest::keyClick(first, Qt::Key_Tab);
  ASSERT_TRUE(second->hasFocus());
  EXPECT_LT(first->font().pointSizeF(), 9.75);
  EXPECT_TRUE(testenv::CutTexts(window).isEmpty()) << testenv::CutTexts(window).join("\n").toStdString();
}

// A figure the smallest type cannot hold is set narrower at that size, and
// shown whole; typed in, it is at the box's own size and width again.
TEST_F(BoxTextFitTest, AFigureTooWideForTheSmallestTypeIsSetNarrower) {
  const QString figure = QStringLiteral("$ 166,666,666,666.67");
  SetFontSize(first, 6);
  first->setText(figure);
  EXPECT_EQ(first->font().pointSizeF(), BoxTextFit::kSmallestPoints);
  EXPECT_LT(first->font().stretch(), 100);
  EXPECT_NE(first->font().stretch(), QFont::AnyStretch);
  EXPECT_TRUE(testenv::ShowsWhole(first));
  first->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(first->font().stretch(), QFont::AnyStretch);
  second->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(testenv::ShowsWhole(first));
  // A face set on a copy of the narrow font shown keeps the box's width.
  QFont face = first->font();
  face.setFamily(QStringLiteral("DejaVu Sans"));
  first->setFont(face);
  first->setText(QStringLiteral("$ 5"));
  EXPECT_EQ(first->font().stretch(), QFont::AnyStretch);
}

TEST_F(BoxTextFitTest, ATextTooLongForTheSmallestTypeShowsItsStart) {
  const QString text = QStringLiteral("Harbor Auto Finance and Leasing Company of the Western District");
  first->setText(text);
  EXPECT_EQ(first->font().pointSizeF(), BoxTextFit::kSmallestPoints);
  EXPECT_EQ(first->cursorPosition(), 0);
  first->setText(text);  // set again unchanged: the caret would go to its end
  EXPECT_EQ(first->cursorPosition(), 0);
  // Typed at its end and left, it shows its start again.
  first->setFocus(Qt::TabFocusReason);
  first->end(false);
  QTest::keyClicks(first, " Inc");
  EXPECT_EQ(first->cursorPosition(), first->text().size());
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(first->cursorPosition(), 0);
}

// The fitting and the sheets' size and font commands read and set the box's
// own size, never the smaller one shown, so no step makes a box smaller for
// good.
TEST_F(BoxTextFitTest, TheFittingSeesTheBoxsOwnSize) {
  first->setText(QStringLiteral("$ 150,000,001"));
  SetFontSize(first, 14);
  EXPECT_EQ(FontSize(first), 14);
  const double shown = first->font().pointSizeF();
  ASSERT_LT(shown, 14);
  SetFontSize(first, 1.5 * FontSize(first));  // a fit to a larger screen
  EXPECT_EQ(FontSize(first), 21);
  EXPECT_LT(first->font().pointSizeF(), 21);
  // A face set on a copy of the font shown keeps the box's size.
  QFont face = first->font();
  face.setFamily(QStringLiteral("DejaVu Sans"));
  first->setFont(face);
  EXPECT_EQ(FontSize(first), 21);
  EXPECT_EQ(first->font().family(), "DejaVu Sans");
  EXPECT_TRUE(testenv::ShowsWhole(first));
  EXPECT_GT(first->font().pointSizeF(), BoxTextFit::kSmallestPoints);
  // Another size set on the box is its size from then on.
  QFont small = first->font();
  small.setPointSizeF(8);
  first->setFont(small);
  EXPECT_EQ(FontSize(first), 8);
}

}  // namespace
