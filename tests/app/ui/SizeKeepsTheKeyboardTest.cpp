// SizeKeepsTheKeyboard: the Size commands of the worksheet and the affidavit
// ("Reduce Sheet Size", "Full Size") lay the sheet out again with the
// keyboard left in the box that had it, its text and caret as they were,
// and the box brought into view whole: a figure typed into a box near the
// sheet's foot (which the sheet's top left does not show at either size),
// the command chosen from the menu (with the mouse, or with the keys after
// Alt), then a digit goes on the figure as if no command had come between.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QTest>

#include <ostream>
#include <string>

#include "affidavit/screens/PageTables.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "express/ui/Form1.h"
#include "platform/ui/Form.h"
#include "worksheet/WorksheetBoxes.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;

enum class Sheet { Worksheet, Affidavit };

struct SizeRow {
  std::string name;
  Sheet sheet;
  bool fullSize;  // Full Size after the sheet was reduced; else Reduce Sheet Size
  bool keys;      // chosen with the keys after Alt; else with the mouse
};
void PrintTo(const SizeRow& row, std::ostream* out) { *out << row.name; }

class SizeKeepsTheKeyboard : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SizeKeepsTheKeyboard, InTheBoxWithItsTextAndCaret) {
  const SizeRow& row = GetParam();
  Started s;
  s.Type(kY);
  QLineEdit* box = nullptr;
  QAction* reduce = nullptr;
  QAction* fullSize = nullptr;
  if (row.sheet == Sheet::Worksheet) {
    QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
    QTest::mouseClick(s.Frame().GetDataFromCommand, Qt::LeftButton);
    auto& sheet = *s.program.Find<worksheet::ui::Form9>("Form9");
    box = sheet.BoxControl(worksheet::Box::WS16cm);  // line 16c, the right-hand column, the last entry
    reduce = sheet.ZoomIn;
    fullSize = sheet.ZoomOut;
  } else {
    affidavit::ui::AffidavitPage& page = OpenAffidavit(s, true, true);
    box = qobject_cast<QLineEdit*>(page.Element(QStringLiteral("S2(103)")));  // the last creditor's amount
    reduce = page.MenuItem("ZoomIn");
    fullSize = page.MenuItem("ZoomOut");
  }
  ASSERT_TRUE(box && reduce && fullSize);
  InFront(s.Frame());
  QMenuBar* bar = s.Frame().MenuBar();
  if (row.fullSize) ChooseWithTheMouse(bar, reduce);
  ASSERT_FALSE(HasFatalFailure());
  // Whether the frame's view shows the whole box: scrolled as it stands
  // (`from` its viewport), or at the sheet's top left (`from` the sheet).
  QScrollArea& area = *s.Frame().Sheet;
  const auto shownWhole = [&](const QWidget* from) {
    return area.viewport()->rect().contains(QRect(box->mapTo(from, QPoint(0, 0)), box->size()));
  };
  ASSERT_FALSE(shownWhole(area.widget())) << "the sheet's top left shows the box before the command";
  area.ensureWidgetVisible(box);
  ClickAndClearFigure(box);
  QTest::keyClicks(box, QStringLiteral("5000"));
  QTest::keyClick(box, Qt::Key_Left);  // the caret inside the figure
  const QString text = box->text();
  const int caret = box->cursorPosition();
  const int width = box->width();

  if (row.keys) {
    QTest::keyClick(box, Qt::Key_Alt);
    ChooseWithTheKeys(bar, row.fullSize ? fullSize : reduce);
  } else {
    ChooseWithTheMouse(bar, row.fullSize ? fullSize : reduce);
  }
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(box->width(), width) << "the sheet was not laid out again";
  ASSERT_EQ(QApplication::focusWidget(), box) << "the keyboard left the box for "
                                              << (QApplication::focusWidget()
                                                      ? QApplication::focusWidget()->objectName().toStdString()
                                                      : std::string("nothing"));
  EXPECT_EQ(box->text(), text);
  EXPECT_EQ(box->cursorPosition(), caret);
  EXPECT_FALSE(box->hasSelectedText());
  ASSERT_FALSE(shownWhole(area.widget())) << "the sheet's top left shows the box after the command";
  EXPECT_TRUE(shownWhole(area.viewport())) << "the box with the keyboard is not in view whole";
  QTest::keyClicks(box, QStringLiteral("7"));
  QString typed = text;
  typed.insert(caret, QLatin1Char('7'));
  EXPECT_EQ(box->text(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    SizeCommands, SizeKeepsTheKeyboard,
    ::testing::Values(SizeRow{"WorksheetReduce", Sheet::Worksheet, false, false},
                      SizeRow{"WorksheetReduceByKeys", Sheet::Worksheet, false, true},
                      SizeRow{"WorksheetFullSize", Sheet::Worksheet, true, false},
                      SizeRow{"WorksheetFullSizeByKeys", Sheet::Worksheet, true, true},
                      SizeRow{"AffidavitReduce", Sheet::Affidavit, false, false},
                      SizeRow{"AffidavitReduceByKeys", Sheet::Affidavit, false, true},
                      SizeRow{"AffidavitFullSize", Sheet::Affidavit, true, false},
                      SizeRow{"AffidavitFullSizeByKeys", Sheet::Affidavit, true, true}),
    [](const ::testing::TestParamInfo<SizeRow>& info) { return info.param.name; });

}  // namespace
