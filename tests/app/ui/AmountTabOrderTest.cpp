// The keyboard on the affidavit pages, driven with real keys:
// - TabGoesFromAmountToAmount: figures typed down a section's amounts, from
//   a click into its first amount and Tab after each, or up from a click
//   into its last amount and Shift+Tab after each, land on their own lines:
//   every box of the form's two pages (captions, names and descriptions,
//   amounts), the totals after "Calculate Financial Affidavit", the messages
//   and the data file saved are those of the same figures typed after a click
//   into each box. A row is a section whose rows hold a caption, name or
//   description box beside the amount (or, in Section I, an entry between two
//   lines), in both forms; together the rows hold every amount box.
// - RowTypedAcrossKeepsItsFigure: a row typed across as the form reads (its
//   caption, name or description, the entries after it, each after Tab, then
//   Tab and a figure) puts the figure on the row's amount, and the totals
//   count it. Line 15's source, on the row under line 15's amount, is read
//   with that amount.
// - TabFromEveryAmountReachesAnAmount: Tab from every amount box goes to the
//   next amount (after the page's last, the bottom page button), Shift+Tab
//   to the one before (before the first, the top page button), in view.
// - CtrlTabWalksEveryEntry: Ctrl+Tab walks every entry of a page in reading
//   order (line 15's source just before line 15's amount), a group of
//   options at its chosen option, and Ctrl+Shift+Tab back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <ostream>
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

affidavit::PageId PageIdOf(const Section& s) {
  using affidavit::PageId;
  return s.longForm ? (s.firstPage ? PageId::Form12 : PageId::Form122)
                    : (s.firstPage ? PageId::Form121 : PageId::Form123);
}
QString PageOf(const Section& s) { return affidavit::PageName(PageIdOf(s)); }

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

  QLineEdit* Box(const QString& name) const {
    auto* edit = qobject_cast<QLineEdit*>(page.Element(name));
    EXPECT_TRUE(edit) << name.toStdString();
    return edit;
  }
  QLineEdit* Box(const PageElement& box) const { return Box(Name(box)); }

  // Into a box by a click, its old text typed over as a person does: the
  // figure after the "$" where the keyboard selects the figure, the whole
  // text where it selects the whole text (S2New, last year's incomes, every
  // caption, name and description), so that a click leaves for the figure
  // what Tab leaves.
  void ClickInto(const PageElement& element) const { ClickInto(Name(element)); }
  void ClickInto(const QString& name) const {
    QLineEdit* box = Box(name);
    ASSERT_TRUE(box);
    s.Frame().Sheet->ensureWidgetVisible(box);
    if (affidavit::SelectsFigureOnEntry(page.Id(), name.section(u'(', 0, 0))) {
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

// The form of `id` opened from the Express screen for the claimant, the
// page shown (the second by the first page's button), the frame in front.
affidavit::ui::AffidavitPage& OpenPage(Started& s, affidavit::PageId id) {
  affidavit::ui::AffidavitPage* page = &OpenAffidavit(s, affidavit::IsLongForm(id), true);
  if (!affidavit::IsFirstPage(id)) {
    QTest::mouseClick(page->Element(QStringLiteral("ButtonPlus1")), Qt::LeftButton);
    page = &s.Page(id);
  }
  InFront(s.Frame());
  return *page;
}

// Both pages of the form `id` belongs to, as Screen names them.
QStringList FormPages(affidavit::PageId id) {
  const affidavit::AffidavitMode form = affidavit::IsLongForm(id) ? affidavit::kLongForm : affidavit::kShortForm;
  return {affidavit::FirstPage(form), affidavit::SecondPage(form)};
}

// A program, the section's form opened from the Express screen (its page by
// the page button), the figures typed by `way`, then Calculate and Save.
Left Typed(const Section& section, Way way) {
  Left left;
  Started s;
  affidavit::ui::AffidavitPage* page = &OpenPage(s, PageIdOf(section));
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
  left.screen = Screen(s, FormPages(PageIdOf(section)));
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

// ---- A row typed across ----

struct Entry {
  const char* box;
  const char* typed;
};
struct Row {
  const char* name;
  affidavit::PageId page;
  std::vector<Entry> entries;  // the row's entries as the form reads them, its amount last
};
void PrintTo(const Row& r, std::ostream* out) { *out << r.name; }

// What typing a row across left on the form's two pages after "Calculate
// Financial Affidavit", and where a Tab went other than to the row's next
// entry.
struct Across {
  std::map<QString, QString> screen;
  std::string strayed;
};

// The row typed from a click at the end of its first entry, each next
// entry reached by Tab (`tab`) or by a click into it, its text typed over as
// Tab leaves it selected.
Across TypedAcross(const Row& row, bool tab) {
  Across across;
  Started s;
  affidavit::ui::AffidavitPage& page = OpenPage(s, row.page);
  const Typist t{s, page};
  for (std::size_t k = 0; k < row.entries.size(); ++k) {
    const QString name = QLatin1String(row.entries[k].box);
    QLineEdit* box = t.Box(name);
    if (!box) return across;
    if (k == 0) {
      s.Frame().Sheet->ensureWidgetVisible(box);
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::keyClick(box, Qt::Key_End);
    } else if (tab) {
      QTest::keyClick(Typist::Focus(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus != box && across.strayed.empty())
        across.strayed = std::string("Tab from ") + row.entries[k - 1].box + " went to " +
                         (focus ? focus->objectName() : QStringLiteral("nothing")).toStdString() + ", not " +
                         row.entries[k].box;
    } else {
      t.ClickInto(name);
    }
    if (::testing::Test::HasFatalFailure() || !Typist::Focus()) return across;
    QTest::keyClicks(Typist::Focus(), QLatin1String(row.entries[k].typed));
  }
  QTest::mouseClick(s.Frame().CalculateFD, Qt::LeftButton);
  across.screen = Screen(s, FormPages(row.page));
  return across;
}

class RowTypedAcrossKeepsItsFigure : public ::testing::TestWithParam<Row> {};

TEST_P(RowTypedAcrossKeepsItsFigure, AsClicksIntoEachEntry) {
  const Row& row = GetParam();
  const Across clicks = TypedAcross(row, false);
  ASSERT_FALSE(HasFatalFailure());
  const Entry& amount = row.entries.back();
  EXPECT_EQ(clicks.screen.at(affidavit::PageName(row.page) + QLatin1Char('.') + QLatin1String(amount.box)),
            QLatin1Char('$') + QLatin1String(amount.typed));
  const Across keys = TypedAcross(row, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(keys.strayed, "");
  ExpectSameScreen(keys.screen, clicks.screen, "after clicks");
}

const std::vector<Row>& RowsTypedAcross() {
  using affidavit::PageId;
  static const std::vector<Row> rows = {
      // Section II: an expense line's caption, line 38's "Other" (its name).
      {"LongFormExpenseCaption", PageId::Form12, {{"S2N(12)", " and storage"}, {"S2(13)", "45"}}},
      {"ShortFormHouseholdOther", PageId::Form121, {{"S2N(7)", "storage"}, {"S2(8)", "45"}}},
      {"LongFormOtherLine", PageId::Form12, {{"S2T(5)", "Ride share"}, {"S2(34)", "25"}}},
      // Section I's other income: line 15's source (on the row under its
      // amount), then line 15; line 16's source, then line 16.
      {"LongFormLine15Source", PageId::Form12, {{"S1T(21)", "Rental"}, {"S1(15)", "45"}}},
      {"ShortFormLine15Source", PageId::Form121, {{"S1T(21)", "Rental"}, {"S1(15)", "45"}}},
      {"LongFormLine16Source", PageId::Form12, {{"S1T(22)", "Book royalties"}, {"S1(16)", "310"}}},
      {"ShortFormLine16Source", PageId::Form121, {{"S1T(22)", "Book royalties"}, {"S1(16)", "310"}}},
      // Section III: an asset (description, title owner), a liability
      // (description, date, creditor), contingent items.
      {"LongFormAsset", PageId::Form122, {{"S3T(2)", "Credit union 1234"}, {"S3O(2)", "H"}, {"S3(2)", "5200"}}},
      {"ShortFormAsset", PageId::Form123, {{"S3T(2)", "Credit union 1234"}, {"S3(2)", "5200"}}},
      {"LongFormLiability",
       PageId::Form122,
       {{"S4T(1)", "Car loan"}, {"S4D(1)", "3/2024"}, {"S4Cr(1)", "Bank A"}, {"S4(1)", "8800"}}},
      {"ShortFormLiability", PageId::Form123, {{"S4T(3)", "Car loan"}, {"S4(3)", "8800"}}},
      {"LongFormContingentAsset", PageId::Form122, {{"S4T(28)", "Lawsuit"}, {"S4D(28)", "2025"}, {"S4(28)", "1500"}}},
      {"LongFormContingentLiability",
       PageId::Form122,
       {{"S4T(34)", "Guarantee"}, {"S4D(34)", "2025"}, {"S4Cr(34)", "Bank B"}, {"S4(34)", "700"}}},
      {"ShortFormContingentItem", PageId::Form123, {{"S4T(28)", "Lawsuit"}, {"S4(28)", "1500"}}},
  };
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rows, RowTypedAcrossKeepsItsFigure, ::testing::ValuesIn(RowsTypedAcross()), RowName);

// ---- Every amount, every entry ----

struct PagePart {
  const char* name;
  affidavit::PageId page;
  std::size_t amounts;  // how many amount boxes it holds at the least
  const char* start;    // a box near its top
};
void PrintTo(const PagePart& p, std::ostream* out) { *out << p.name; }

const PagePart kPageParts[] = {
    {"LongFormFirstPage", affidavit::PageId::Form12, 133, "S0T(1)"},
    {"LongFormSecondPage", affidavit::PageId::Form122, 300, "S3T(0)"},
    {"ShortFormFirstPage", affidavit::PageId::Form121, 75, "S0T(1)"},
    {"ShortFormSecondPage", affidavit::PageId::Form123, 46, "S3T(0)"},
};

std::string PagePartName(const ::testing::TestParamInfo<PagePart>& info) { return info.param.name; }

// Where a control stands on its page's sheet.
QRect OnSheet(const affidavit::ui::AffidavitPage& page, const QWidget& control) {
  return {control.mapTo(page.Sheet, QPoint(0, 0)), control.size()};
}

// Where an entry is read on its page's sheet: where it stands, but a text
// the page's table declares read with an amount of another row
// (affidavit::ReadWith) just before that amount.
QRect ReadOnSheet(const affidavit::ui::AffidavitPage& page, const QWidget& control) {
  const affidavit::PageDesign& d = affidavit::Design(page.Id());
  for (const affidavit::PageControl& c : d.controls) {
    if (page.Element(c.array, c.index) != &control) continue;
    if (const affidavit::PageControl* amount = affidavit::ReadWith(d, c))
      if (const QWidget* w = page.Element(amount->array, amount->index)) return OnSheet(page, *w).translated(-1, 0);
  }
  return OnSheet(page, control);
}

// Whether the whole of `control` shows in the frame.
bool InView(Started& s, const QWidget& control) {
  const QWidget* viewport = s.Frame().Sheet->viewport();
  return viewport->rect().contains(QRect(control.mapTo(viewport, QPoint(0, 0)), control.size()));
}

QString NameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("nothing"); }

class TabFromEveryAmountReachesAnAmount : public ::testing::TestWithParam<PagePart> {};

TEST_P(TabFromEveryAmountReachesAnAmount, NextOrPrevious) {
  const PagePart& part = GetParam();
  Started s;
  affidavit::ui::AffidavitPage& page = OpenPage(s, part.page);
  const Typist t{s, page};
  // The page's amount boxes the user fills in (the table lists them in
  // reading order).
  const std::vector<PageElement> amounts = affidavit::AmountBoxesOf(affidavit::PageName(part.page));
  ASSERT_GE(amounts.size(), part.amounts);
  const std::size_t n = amounts.size();
  QStringList wrong;
  for (std::size_t k = 0; k < n; ++k) {
    for (const bool next : {true, false}) {
      QWidget* expected = next ? (k + 1 < n ? t.Box(amounts[k + 1]) : page.Element(QStringLiteral("Command2")))
                               : (k > 0 ? t.Box(amounts[k - 1]) : page.Element(QStringLiteral("ButtonPlus1")));
      t.ClickInto(amounts[k]);
      if (HasFatalFailure()) return;
      QTest::keyClick(Typist::Focus(), next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
      QWidget* focus = QApplication::focusWidget();
      if (focus != expected || !InView(s, *focus))
        wrong << Name(amounts[k]) + (next ? QStringLiteral(" Tab: ") : QStringLiteral(" Shift+Tab: ")) + NameOf(focus) +
                     (focus == expected ? QStringLiteral(", out of view") : QStringLiteral(", not ") + NameOf(expected));
    }
  }
  EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << 2 * n << " keys, the first:\n"
                               << wrong.mid(0, 12).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, TabFromEveryAmountReachesAnAmount, ::testing::ValuesIn(kPageParts), PagePartName);

class CtrlTabWalksEveryEntry : public ::testing::TestWithParam<PagePart> {};

// Ctrl+Tab (or Ctrl+Shift+Tab) from the control with the keyboard until it
// reaches `to` or moves no more; the controls it went through, the first
// where it started.
std::vector<QWidget*> CtrlTabs(QWidget* to, bool next) {
  std::vector<QWidget*> stops = {QApplication::focusWidget()};
  for (int left = 3000; stops.back() && stops.back() != to && left > 0; --left) {
    QTest::keyClick(stops.back(), next ? Qt::Key_Tab : Qt::Key_Backtab,
                    next ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    if (QApplication::focusWidget() == stops.back()) break;
    stops.push_back(QApplication::focusWidget());
  }
  return stops;
}

TEST_P(CtrlTabWalksEveryEntry, InReadingOrderAndBack) {
  const PagePart& part = GetParam();
  Started s;
  affidavit::ui::AffidavitPage& page = OpenPage(s, part.page);
  QWidget* top = page.Element(QStringLiteral("ButtonPlus1"));
  QWidget* bottom = page.Element(QStringLiteral("Command2"));
  Typist{s, page}.ClickInto(QLatin1String(part.start));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(NameOf(CtrlTabs(top, false).back()), NameOf(top)) << "Ctrl+Shift+Tab up from " << part.start;
  const std::vector<QWidget*> down = CtrlTabs(bottom, true);
  ASSERT_EQ(NameOf(down.back()), NameOf(bottom)) << "Ctrl+Tab down from the top page button";
  std::vector<QWidget*> up = CtrlTabs(top, false);
  std::reverse(up.begin(), up.end());
  EXPECT_TRUE(up == down) << "Ctrl+Shift+Tab back up goes another way";

  // Every entry once; of a group of options (the options of one container)
  // one, the chosen where one is.
  std::map<const QWidget*, int> times;
  for (const QWidget* w : down) ++times[w];
  std::map<const QWidget*, std::vector<const QRadioButton*>> groups;
  for (const QWidget* c : page.findChildren<QWidget*>()) {
    if (!c->isVisibleTo(&page) || !c->isEnabled()) continue;
    if (const auto* option = qobject_cast<const QRadioButton*>(c)) {
      groups[option->parentWidget()].push_back(option);
    } else if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractButton*>(c)) {
      EXPECT_EQ(times[c], 1) << c->objectName().toStdString();
    }
  }
  for (const auto& [container, options] : groups) {
    std::vector<const QRadioButton*> reached;
    for (const QRadioButton* o : options)
      if (times[o] > 0) reached.push_back(o);
    ASSERT_EQ(reached.size(), 1u) << "options of " << container->objectName().toStdString();
    const bool chosen = std::any_of(options.begin(), options.end(), [](const QRadioButton* o) { return o->isChecked(); });
    EXPECT_EQ(reached.front()->isChecked(), chosen) << reached.front()->objectName().toStdString();
  }
  // Down the page, and left to right along a row (a text read with an
  // amount of another row, just before that amount).
  for (std::size_t k = 1; k < down.size(); ++k) {
    const QRect a = ReadOnSheet(page, *down[k - 1]), b = ReadOnSheet(page, *down[k]);
    const int drop = b.center().y() - a.center().y();
    const bool sameRow = std::abs(drop) < std::min(a.height(), b.height()) / 2;
    EXPECT_TRUE(sameRow ? b.left() > a.left() : drop > 0)
        << NameOf(down[k - 1]).toStdString() << " then " << NameOf(down[k]).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, CtrlTabWalksEveryEntry, ::testing::ValuesIn(kPageParts), PagePartName);

}  // namespace
