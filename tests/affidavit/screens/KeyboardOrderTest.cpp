// The keyboard's order of the affidavit pages without a window: the page's
// reading order (KeyboardOrder: every entry once, the page buttons at its
// ends, row by row down the page and left to right along a row, so that a
// row's caption, name or description comes before its amounts, and a text
// read with an amount of another row just before that amount), and Tab
// from an amount (TabFromAmount) to the next amount, past every other entry.
// The pages' windows apply both; AmountTabOrderTest drives them with keys.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "affidavit/screens/PageRules.h"

using namespace affidavit;

namespace {

constexpr PageId kAllPages[] = {PageId::Form12, PageId::Form122, PageId::Form121, PageId::Form123};

std::string Name(const PageControl& c) {
  return (c.index < 0 ? c.array : QStringLiteral("%1(%2)").arg(c.array).arg(c.index)).toStdString();
}

bool TakesFocus(const PageControl& c) {
  switch (c.kind) {
    case ControlKind::Text:
    case ControlKind::Amount:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::Button: return true;
    default: return false;
  }
}

// The stops a person meets: the order without the hidden and disabled
// controls, which the keyboard passes by.
std::vector<const PageControl*> Stops(PageId page) {
  std::vector<const PageControl*> stops = KeyboardOrder(Design(page));
  std::erase_if(stops, [](const PageControl* c) { return c->hidden || c->disabled; });
  return stops;
}

// Where a control stands on the page (one in a frame stands within it).
struct Place {
  double left;
  double top;
};
Place OnPage(const PageDesign& d, const PageControl& c) {
  Place at{c.left, c.top};
  for (const PageControl* in = &c; !in->container.isEmpty();) {
    in = d.Find(in->container);
    if (!in) break;
    at.left += in->left;
    at.top += in->top;
  }
  return at;
}

TEST(AffidavitKeyboardOrder, EveryEntryOnceThePageButtonsAtItsEnds) {
  for (PageId page : kAllPages) {
    const PageDesign& d = Design(page);
    SCOPED_TRACE(d.name.toStdString());
    const std::vector<const PageControl*> order = KeyboardOrder(d);
    std::size_t entries = 0;
    for (const PageControl& c : d.controls) {
      if (!TakesFocus(c)) continue;
      ++entries;
      EXPECT_EQ(std::count(order.begin(), order.end(), &c), 1) << Name(c);
    }
    EXPECT_EQ(order.size(), entries) << "controls that take no keyboard in the order";
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(Name(*order.front()), "ButtonPlus1");
    EXPECT_EQ(Name(*order.back()), "Command2");
  }
}

// On the same row: tops less than half a row apart (rows stand 300 twips
// apart and more; a check box stands a little lower than the boxes beside it).
bool SameRow(const Place& a, const Place& b) { return std::abs(b.top - a.top) < 150; }
bool SameRow(const PageDesign& d, const PageControl& a, const PageControl& b) {
  return SameRow(OnPage(d, a), OnPage(d, b));
}

// Where a stop is read: where it stands, but a text the table declares read
// with an amount of another row (ReadWith) just before that amount.
Place ReadAt(const PageDesign& d, const PageControl& c) {
  const PageControl* amount = ReadWith(d, c);
  if (!amount) return OnPage(d, c);
  Place at = OnPage(d, *amount);
  at.left -= 1;
  return at;
}

// Each stop a person meets stands after the one before it as the page is
// read: on a lower row, or on the same row further right.
TEST(AffidavitKeyboardOrder, FollowsTheReadingOrder) {
  for (PageId page : kAllPages) {
    const PageDesign& d = Design(page);
    SCOPED_TRACE(d.name.toStdString());
    const std::vector<const PageControl*> stops = Stops(page);
    for (std::size_t i = 1; i < stops.size(); ++i) {
      const PageControl& a = *stops[i - 1];
      const PageControl& b = *stops[i];
      const Place at = ReadAt(d, a), bt = ReadAt(d, b);
      EXPECT_TRUE(SameRow(at, bt) ? bt.left > at.left : bt.top > at.top) << Name(a) << " then " << Name(b);
    }
  }
}

// A row's caption, name, description, title owner, date and creditor come
// before its amounts, so that Tab from them goes along the row to its
// figure.
TEST(AffidavitKeyboardOrder, ARowsTextsComeBeforeItsAmounts) {
  for (PageId page : kAllPages) {
    const PageDesign& d = Design(page);
    SCOPED_TRACE(d.name.toStdString());
    const std::vector<const PageControl*> stops = Stops(page);
    int rows = 0;
    for (auto text = stops.begin(); text != stops.end(); ++text) {
      if ((*text)->kind != ControlKind::Text) continue;
      for (auto amount = stops.begin(); amount != stops.end(); ++amount) {
        if (!IsEntryAmount(**amount) || !SameRow(d, **text, **amount)) continue;
        ++rows;
        EXPECT_LT(text - stops.begin(), amount - stops.begin()) << Name(**text) << " after " << Name(**amount);
      }
    }
    EXPECT_GT(rows, 15);
  }
}

enum class Key { Tab, ShiftTab };

struct Step {
  PageId page;
  const char* from;
  Key key;
  const char* to;  // where the key goes from `from`
  const char* why;
};
void PrintTo(const Step& s, std::ostream* out) { *out << PageName(s.page).toStdString() << " " << s.from; }

class AffidavitTabStep : public ::testing::TestWithParam<Step> {};

// Where the key goes as the page window takes it: from an amount by the
// amount rule, from any other entry to its neighbour among the stops.
TEST_P(AffidavitTabStep, GoesTo) {
  const Step& step = GetParam();
  const std::vector<const PageControl*> order = KeyboardOrder(Design(step.page));
  const std::vector<const PageControl*> stops = Stops(step.page);
  const auto from = std::find_if(stops.begin(), stops.end(), [&](const PageControl* c) { return Name(*c) == step.from; });
  ASSERT_NE(from, stops.end()) << step.from;
  const bool next = step.key == Key::Tab;
  const PageControl* to = TabFromAmount(order, **from, next, [](const PageControl& c) { return !c.hidden && !c.disabled; });
  if (!IsEntryAmount(**from)) {
    ASSERT_EQ(to, nullptr) << "the amount rule takes a key from " << step.from;
    ASSERT_TRUE(next ? from + 1 != stops.end() : from != stops.begin()) << step.from << " is at the end";
    to = next ? *(from + 1) : *(from - 1);
  }
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(Name(*to), step.to) << step.why;
}

constexpr Key kTab = Key::Tab;
constexpr Key kBack = Key::ShiftTab;

const Step kSteps[] = {
    // The long form's first page.
    {PageId::Form12, "ButtonPlus1", kTab, "S0T(1)", "the top page button, then the court's caption"},
    {PageId::Form12, "S1T(17)", kTab, "S1T(18)", "the employer's telephone, then last year's year"},
    {PageId::Form12, "S1T(18)", kTab, "S1T(19)", "the year, then last year's income on its row"},
    {PageId::Form12, "S1T(19)", kBack, "ButtonPlus1", "the page's first amount, then the top page button"},
    {PageId::Form12, "S1(33)", kTab, "S1(2)", "line 1b, then line 2 past line 1's total"},
    {PageId::Form12, "S1(15)", kTab, "S1(16)", "line 15, then line 16 past the sources' names"},
    {PageId::Form12, "S1T(21)", kTab, "S1(15)", "line 15's source, on the row under it, then line 15's amount"},
    {PageId::Form12, "S1(15)", kBack, "S1(14)", "line 15, back to 14 past its source"},
    {PageId::Form12, "S1T(22)", kTab, "S1(16)", "line 16's source, then its amount"},
    {PageId::Form12, "S1(16)", kTab, "S1(18)", "the income's last amount, then the deductions' first past the total"},
    {PageId::Form12, "S1(18)", kTab, "S1(19)", "line 18, then 19 past the filing status and the dependents"},
    {PageId::Form12, "S1(19)", kBack, "S1(18)", "line 19, back to 18 past the dependents and the filing status"},
    {PageId::Form12, "S1(38)", kTab, "S2(1)", "the deductions' last amount, then Section II's first"},
    {PageId::Form12, "S2N(0)", kTab, "S2(1)", "line 1's caption, then its amount"},
    {PageId::Form12, "S2(24)", kTab, "S2(26)", "line 26, then 28 past the subtotal, the count and the caption"},
    {PageId::Form12, "S2N(19)", kTab, "S2(26)", "line 28's caption (gasoline), then its amount"},
    {PageId::Form12, "S2(26)", kTab, "S2New(3)", "line 28, then line 29 past its caption"},
    {PageId::Form12, "S2New(3)", kBack, "S2(26)", "line 29, back to 28 past the caption"},
    {PageId::Form12, "S2T(5)", kTab, "S2(34)", "line 38's name, then its amount"},
    {PageId::Form12, "S2(34)", kTab, "S2(36)", "line 38, then 39 past the subtotal and the count of children"},
    {PageId::Form12, "S2T(28)", kTab, "S2(103)", "the last creditor, then the payment"},
    {PageId::Form12, "S2(103)", kTab, "Command2", "the page's last amount, then the bottom page button"},
    {PageId::Form12, "Command2", kBack, "S2(109)", "the bottom page button, back to the deficit"},
    // The long form's second page: check box, description, owner, columns.
    {PageId::Form122, "ButtonPlus1", kTab, "S3c(0)", "the top page button, then the first row's check box"},
    {PageId::Form122, "S3c(0)", kTab, "S3T(0)", "the check box, then the description"},
    {PageId::Form122, "S3T(0)", kTab, "S3O(0)", "the description, then the title owner"},
    {PageId::Form122, "S3O(0)", kTab, "S3(0)", "the title owner, then column B"},
    {PageId::Form122, "S3(0)", kTab, "S3P(0)", "column B, then C's petitioner"},
    {PageId::Form122, "S3P(0)", kTab, "S3R(0)", "C's petitioner, then its respondent"},
    {PageId::Form122, "S3R(0)", kTab, "S3(1)", "the row's last column, then the next row's B"},
    {PageId::Form122, "S3(1)", kBack, "S3R(0)", "a row's column B, back to the row before's last"},
    {PageId::Form122, "S3(0)", kBack, "ButtonPlus1", "the page's first amount, then the top page button"},
    {PageId::Form122, "S3R(62)", kTab, "S4(0)", "the assets' last amount, then the first debt's past the totals"},
    {PageId::Form122, "S4T(0)", kTab, "S4D(0)", "the debt's description, then its date"},
    {PageId::Form122, "S4D(0)", kTab, "S4Cr(0)", "the date, then the creditor"},
    {PageId::Form122, "S4Cr(0)", kTab, "S4(0)", "the creditor, then column B"},
    {PageId::Form122, "S4R(26)", kTab, "S4(28)", "the debts' last amount, then the contingent assets' first"},
    {PageId::Form122, "S4D(28)", kTab, "S4(28)", "a contingent asset's date, then its amount"},
    {PageId::Form122, "S4R(32)", kTab, "S4(34)", "the contingent assets' last amount, then the liabilities'"},
    {PageId::Form122, "S4R(38)", kTab, "Command2", "the page's last amount, then the bottom page button"},
    {PageId::Form122, "S4(45)", kTab, "S5op(1)", "the contingent items' last total, then the worksheet statement"},
    // The short form.
    {PageId::Form121, "S1T(21)", kTab, "S1(15)", "line 15's source, on the row under it, then line 15's amount"},
    {PageId::Form121, "S1(15)", kBack, "S1(14)", "line 15, back to 14 past its source"},
    {PageId::Form121, "S1T(22)", kTab, "S1(16)", "line 16's source, then its amount"},
    {PageId::Form121, "S2N(7)", kTab, "S2(8)", "the household's \"Other:\", then its amount"},
    {PageId::Form121, "S2(8)", kTab, "S2(26)", "the household's last line, then the gasoline past the subtotal"},
    {PageId::Form121, "S2(101)", kTab, "Command2", "the last creditor's payment, then the bottom page button"},
    {PageId::Form123, "S3T(0)", kTab, "S3(0)", "an asset's description, then its value"},
    {PageId::Form123, "S3(0)", kTab, "S3(1)", "an asset's value, then the next past the marks and the description"},
    {PageId::Form123, "s3ch(0)", kTab, "s3cw(0)", "a row's first nonmarital mark, then its second"},
    {PageId::Form123, "S3(17)", kTab, "S4(0)", "the assets' last value, then the first debt's"},
    {PageId::Form123, "S4(32)", kTab, "S4(34)", "the contingent assets' last value, then the liabilities'"},
    {PageId::Form123, "S4(38)", kTab, "Command2", "the page's last amount, then the bottom page button"},
};

std::string StepName(const ::testing::TestParamInfo<Step>& info) {
  std::string name = PageName(info.param.page).toStdString() + "_" + info.param.from +
                     (info.param.key == Key::Tab ? "_Tab" : "_ShiftTab");
  std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, AffidavitTabStep, ::testing::ValuesIn(kSteps), StepName);

}  // namespace
