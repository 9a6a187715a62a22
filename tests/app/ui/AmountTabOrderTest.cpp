// TabGoesFromAmountToAmount: figures typed down a section's amounts of an
// affidavit page, from a click into its first amount and Tab after each, or
// up from a click into its last amount and Shift+Tab after each, land on
// their own lines: every box of the form's two pages (captions, names and
// descriptions, amounts), the totals after "Calculate Financial Affidavit",
// the messages and the data file saved are those of the same figures typed
// after a click into each box. A row is a section whose rows hold a caption,
// name or description box beside the amount (or, in Section I, an entry
// between two lines), in both forms; together the rows hold every amount box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/FinDecSlots.h"
#include "affidavit/screens/PageRules.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "app/ui/CaseCommands.h"
#include "platform/ScriptedDialogs.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;
using affidavit::PageElement;

struct Section {
  const char* name;
  bool longForm;
  bool firstPage;
  const char* first;  // the section's first amount box and its last
  const char* last;
  std::size_t boxes;  // how many amount boxes it holds at the least
};
void PrintTo(const Section& s, std::ostream* out) { *out << s.name; }

const Section kSections[] = {
    {"LongFormIncome", true, true, "S1T(19)", "S1(16)", 23},
    {"LongFormDeductions", true, true, "S1(18)", "S1(38)", 10},
    {"LongFormExpenses", true, true, "S2(1)", "S2(103)", 100},
    {"LongFormAssets", true, false, "S3(0)", "S3R(62)", 189},
    {"LongFormDebts", true, false, "S4(0)", "S4R(26)", 81},
    {"LongFormContingentItems", true, false, "S4(28)", "S4R(38)", 30},
    {"ShortFormIncome", false, true, "S1(32)", "S1(16)", 21},
    {"ShortFormDeductions", false, true, "S1(18)", "S1(38)", 10},
    {"ShortFormExpenses", false, true, "S2(1)", "S2(101)", 44},
    {"ShortFormAssets", false, false, "S3(0)", "S3(17)", 18},
    {"ShortFormDebts", false, false, "S4(0)", "S4(17)", 18},
    {"ShortFormContingentItems", false, false, "S4(28)", "S4(38)", 10},
};

QString PageOf(const Section& s) {
  const affidavit::AffidavitMode form = s.longForm ? affidavit::kLongForm : affidavit::kShortForm;
  return s.firstPage ? affidavit::FirstPage(form) : affidavit::SecondPage(form);
}

QString Name(const PageElement& box) { return affidavit::ui::AffidavitPage::ElementName(box.array, box.index); }

// The section's amount boxes, in the page's order (the boxes the user fills
// in, as the data file's rules list them).
std::vector<PageElement> BoxesOf(const Section& s) {
  std::vector<PageElement> boxes;
  bool in = false;
  for (const PageElement& box : affidavit::AmountBoxesOf(PageOf(s))) {
    in = in || Name(box) == QLatin1String(s.first);
    if (in) boxes.push_back(box);
    if (Name(box) == QLatin1String(s.last)) break;
  }
  return boxes;
}

// A figure of its own for each line.
QString Figure(std::size_t k) {
  return QStringLiteral("%1.%2").arg(k + 1).arg(int(k * 37 % 100), 2, 10, QLatin1Char('0'));
}

enum class Way { Clicks, Tab, ShiftTab };

// What the figures left: every box of the form's pages after Calculate, the
// messages, the data file saved; where a key took the keyboard other than to
// the next amount.
struct Left {
  std::map<QString, QString> screen;
  QStringList messages;
  QByteArray file;
  std::string strayed;
};

struct Typist {
  Started& s;
  affidavit::ui::AffidavitPage& page;

  QLineEdit* Box(const PageElement& box) const {
    auto* edit = qobject_cast<QLineEdit*>(page.Element(box.array, box.index));
    EXPECT_TRUE(edit) << Name(box).toStdString();
    return edit;
  }

  // Into a box by a click, its old text typed over as a person does: the
  // figure after the "$" where the keyboard selects the figure, the whole
  // text where it selects the whole text (S2New, last year's incomes), so
  // that a click leaves for the figure what Tab leaves.
  void ClickInto(const PageElement& element) const {
    QLineEdit* box = Box(element);
    ASSERT_TRUE(box);
    s.Frame().Sheet->ensureWidgetVisible(box);
    if (affidavit::SelectsFigureOnEntry(page.Id(), element.array)) {
      ClickAndClearFigure(box);
    } else {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    ASSERT_EQ(QApplication::focusWidget(), box);
  }

  // Keys go where the keyboard is.
  static QWidget* Focus() {
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus) << "no control has the keyboard";
    return focus;
  }
};

// A program, the section's form opened from the Express screen (its page by
// the page button), the figures typed by `way`, then Calculate and Save.
Left Typed(const Section& section, Way way) {
  Left left;
  Started s;
  affidavit::ui::AffidavitPage* page = &OpenAffidavit(s, section.longForm, true);
  if (!section.firstPage) {
    QTest::mouseClick(page->Element(QStringLiteral("ButtonPlus1")), Qt::LeftButton);
    page = &s.Page(section.longForm ? affidavit::PageId::Form122 : affidavit::PageId::Form123);
  }
  InFront(s.Frame());
  const Typist t{s, *page};
  const std::vector<PageElement> boxes = BoxesOf(section);
  const std::size_t n = boxes.size();
  switch (way) {
    case Way::Clicks:
      for (std::size_t k = 0; k < n; ++k) {
        t.ClickInto(boxes[k]);
        QTest::keyClicks(t.Box(boxes[k]), Figure(k));
      }
      break;
    case Way::Tab:
    case Way::ShiftTab: {
      const bool down = way == Way::Tab;
      for (std::size_t step = 0; step < n; ++step) {
        const std::size_t k = down ? step : n - 1 - step;
        if (step == 0) {
          t.ClickInto(boxes[k]);
        } else {
          const PageElement& from = boxes[down ? k - 1 : k + 1];
          QTest::keyClick(Typist::Focus(), down ? Qt::Key_Tab : Qt::Key_Backtab,
                          down ? Qt::NoModifier : Qt::ShiftModifier);
          QWidget* focus = Typist::Focus();
          if (!focus) break;
          if (focus != t.Box(boxes[k]) && left.strayed.empty())
            left.strayed = (Name(from) + (down ? " Tab " : " Shift+Tab ") + focus->objectName() + ", not " +
                            Name(boxes[k])).toStdString();
        }
        if (::testing::Test::HasFatalFailure()) return left;
        QTest::keyClicks(Typist::Focus(), Figure(k));
      }
      break;
    }
  }
  QTest::mouseClick(s.Frame().CalculateFD, Qt::LeftButton);
  left.screen = Screen(s, {affidavit::FirstPage(section.longForm ? affidavit::kLongForm : affidavit::kShortForm),
                           affidavit::SecondPage(section.longForm ? affidavit::kLongForm : affidavit::kShortForm)});
  const QString file = s.Scratch(QStringLiteral("typed.FIN"));
  QFile::remove(file);
  s.dialogs.AnswerSaveDialog(file);
  page->MenuItem("SaveFinDec")->trigger();
  left.file = testenv::fileBytes(file);
  EXPECT_FALSE(left.file.isEmpty()) << "not saved";
  left.messages = MessagesSince(s, 0);
  return left;
}

// The data files' lines that differ, the first few.
std::string FileDifferences(const QByteArray& seen, const QByteArray& expected) {
  const QList<QByteArray> a = seen.split('\n'), b = expected.split('\n');
  std::string out;
  int shown = 0;
  for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown < 8; ++i) {
    const QByteArray x = a.value(i).trimmed(), y = b.value(i).trimmed();
    if (x == y) continue;
    out += "line " + std::to_string(i + 1) + ": \"" + x.toStdString() + "\", after clicks \"" + y.toStdString() + "\"\n";
    ++shown;
  }
  return out;
}

class TabGoesFromAmountToAmount : public ::testing::TestWithParam<Section> {};

TEST_P(TabGoesFromAmountToAmount, AsClicksIntoEachBox) {
  const Section& section = GetParam();
  const std::vector<PageElement> boxes = BoxesOf(section);
  ASSERT_GE(boxes.size(), section.boxes);
  ASSERT_EQ(Name(boxes.back()), QLatin1String(section.last));

  const Left clicks = Typed(section, Way::Clicks);
  ASSERT_FALSE(HasFatalFailure());
  // Each figure in its own box.
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const QString shown = clicks.screen.at(PageOf(section) + QLatin1Char('.') + Name(boxes[k]));
    EXPECT_TRUE(shown == Figure(k) || shown == QLatin1Char('$') + Figure(k))
        << Name(boxes[k]).toStdString() << " shows " << shown.toStdString();
  }
  for (Way way : {Way::Tab, Way::ShiftTab}) {
    SCOPED_TRACE(way == Way::Tab ? "typed down with Tab" : "typed up with Shift+Tab");
    const Left keys = Typed(section, way);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(keys.strayed, "");
    ExpectSameScreen(keys.screen, clicks.screen, "after clicks");
    EXPECT_EQ(keys.messages.join(u'\n').toStdString(), clicks.messages.join(u'\n').toStdString());
    EXPECT_EQ(FileDifferences(keys.file, clicks.file), "");
  }
}

std::string SectionName(const ::testing::TestParamInfo<Section>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sections, TabGoesFromAmountToAmount, ::testing::ValuesIn(kSections), SectionName);

// The sections hold every amount box the user fills in on either form.
TEST(TabGoesFromAmountToAmountSections, HoldEveryAmountBox) {
  for (const char* page : {"Form12", "Form122", "Form121", "Form123"}) {
    for (const PageElement& box : affidavit::AmountBoxesOf(QLatin1String(page))) {
      const bool held = std::any_of(std::begin(kSections), std::end(kSections), [&](const Section& s) {
        const std::vector<PageElement> boxes = BoxesOf(s);
        return PageOf(s) == box.page && std::find(boxes.begin(), boxes.end(), box) != boxes.end();
      });
      EXPECT_TRUE(held) << page << " " << Name(box).toStdString() << " lies in no section";
    }
  }
}

}  // namespace
