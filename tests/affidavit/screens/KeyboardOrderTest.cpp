// The keyboard's order of the affidavit pages (KeyboardOrder), without a
// window: every entry once, the page buttons at its ends, Tab from an amount
// to the next amount of its block down the page (the amounts of a row left
// to right), the block's other entries after its last amount, its totals
// last. The pages' windows apply it; AmountTabOrderTest drives it with keys.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstddef>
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

// A control's top on the page (one in a frame stands within it).
double TopOnPage(const PageDesign& d, const PageControl& c) {
  double top = c.top;
  for (const PageControl* in = &c; !in->container.isEmpty();) {
    in = d.Find(in->container);
    if (!in) break;
    top += in->top;
  }
  return top;
}

bool IsEntryAmount(const PageControl& c) { return c.kind == ControlKind::Amount && !c.locked; }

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

// Two amounts the keyboard takes one after the other stand in reading
// order: the second on a lower row, or on the same row to the right.
TEST(AffidavitKeyboardOrder, AmountsFollowOneAnotherInReadingOrder) {
  for (PageId page : kAllPages) {
    const PageDesign& d = Design(page);
    SCOPED_TRACE(d.name.toStdString());
    const std::vector<const PageControl*> stops = Stops(page);
    int pairs = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) {
      const PageControl& a = *stops[i - 1];
      const PageControl& b = *stops[i];
      if (!IsEntryAmount(a) || !IsEntryAmount(b)) continue;
      ++pairs;
      const double down = TopOnPage(d, b) - TopOnPage(d, a);
      EXPECT_TRUE(down >= 150 || (down > -150 && b.left > a.left)) << Name(a) << " then " << Name(b);
    }
    EXPECT_GT(pairs, 15);
  }
}

struct Step {
  PageId page;
  const char* from;
  const char* to;  // where Tab goes from `from`, and Shift+Tab from `to` back
  const char* why;
};
void PrintTo(const Step& s, std::ostream* out) { *out << PageName(s.page).toStdString() << " " << s.from; }

class AffidavitTabStep : public ::testing::TestWithParam<Step> {};

TEST_P(AffidavitTabStep, TabAndShiftTab) {
  const Step& step = GetParam();
  const std::vector<const PageControl*> stops = Stops(step.page);
  const auto at = [&](const char* name) {
    return std::find_if(stops.begin(), stops.end(), [&](const PageControl* c) { return Name(*c) == name; });
  };
  const auto from = at(step.from);
  const auto to = at(step.to);
  ASSERT_NE(from, stops.end()) << step.from;
  ASSERT_NE(to, stops.end()) << step.to;
  ASSERT_NE(from + 1, stops.end()) << step.from << " is the last stop";
  EXPECT_EQ(Name(**(from + 1)), step.to) << step.why;
  ASSERT_NE(to, stops.begin()) << step.to << " is the first stop";
  EXPECT_EQ(Name(**(to - 1)), step.from) << step.why;
}

const Step kSteps[] = {
    // The long form's first page.
    {PageId::Form12, "ButtonPlus1", "S0T(1)", "the top page button, then the court's caption"},
    {PageId::Form12, "S1T(17)", "S1T(19)", "the employer's telephone, then last year's income"},
    {PageId::Form12, "S1(33)", "S1(2)", "line 1b, then line 2 past line 1's total"},
    {PageId::Form12, "S1(15)", "S1(16)", "line 15, then line 16 past the sources' names"},
    {PageId::Form12, "S1(16)", "S1T(18)", "the income's last amount, then its other entries: the year"},
    {PageId::Form12, "S1T(22)", "S1(1)", "the income's entries, then its totals"},
    {PageId::Form12, "S1(17)", "S1(18)", "the income's last total, then the deductions' first amount"},
    {PageId::Form12, "S1(18)", "S1(19)", "line 18, then 19 past the filing status and the dependents"},
    {PageId::Form12, "S1(38)", "S1FileOp(0)", "the deductions' last amount, then the filing status"},
    {PageId::Form12, "S2(26)", "S2New(3)", "line 28 (gasoline), then line 29 past its caption"},
    {PageId::Form12, "S2New(3)", "S2(27)", "line 29, then line 30 (repairs)"},
    {PageId::Form12, "S2(24)", "S2(26)", "line 26, then 28 past the subtotal and the automobiles' count"},
    {PageId::Form12, "S2(68)", "S2(70)", "line 78, then 80 past the subtotal"},
    {PageId::Form12, "S2(103)", "Text1(3)", "the last creditor's payment, then Section II's first count"},
    {PageId::Form12, "S2N(64)", "S2T(12)", "line 100's caption, then line 101's"},
    {PageId::Form12, "S2T(28)", "S2(25)", "the last creditor, then Section II's first subtotal"},
    {PageId::Form12, "S2(109)", "Command2", "the deficit, then the bottom page button"},
    // The long form's second page: the rows' amount columns left to right.
    {PageId::Form122, "ButtonPlus1", "S3(0)", "the top page button, then the first asset's value"},
    {PageId::Form122, "S3(0)", "S3P(0)", "column B, then C's petitioner"},
    {PageId::Form122, "S3P(0)", "S3R(0)", "C's petitioner, then its respondent"},
    {PageId::Form122, "S3R(0)", "S3(1)", "the row's last column, then the next row's B"},
    {PageId::Form122, "S3R(62)", "S3c(0)", "the assets' last amount, then the first row's check box"},
    {PageId::Form122, "S3c(0)", "S3T(0)", "the check box, then the description"},
    {PageId::Form122, "S3T(0)", "S3O(0)", "the description, then the title owner"},
    {PageId::Form122, "S3O(62)", "S3T(63)", "the assets' last entry, then their totals"},
    {PageId::Form122, "S3(64)", "S4(0)", "the assets' last total, then the first debt's amount"},
    {PageId::Form122, "S4R(26)", "S4c(0)", "the debts' last amount, then the first row's check box"},
    {PageId::Form122, "S4D(0)", "S4Cr(0)", "the debtor, then the creditor"},
    {PageId::Form122, "S4R(32)", "S4(34)", "the contingent assets' last amount, then the liabilities'"},
    {PageId::Form122, "S4R(38)", "S4c(28)", "the contingent items' last amount, then their entries"},
    {PageId::Form122, "S4(45)", "S5op(1)", "the contingent items' last total, then the worksheet statement"},
    {PageId::Form122, "S5T(0)", "Command2", "the second certificate's date, then the bottom page button"},
    // The short form.
    {PageId::Form121, "S2(8)", "S2(26)", "the household's last line, then the gasoline past the subtotal"},
    {PageId::Form121, "S2(26)", "S2(27)", "the gasoline, then the repairs past their caption"},
    {PageId::Form121, "S2(101)", "S2N(0)", "the last creditor's payment, then Section II's first caption"},
    {PageId::Form121, "S2T(26)", "S2(25)", "the last creditor, then Section II's first subtotal"},
    {PageId::Form123, "S3(0)", "S3(1)", "an asset's value, then the next"},
    {PageId::Form123, "S3(17)", "S3c(0)", "the assets' last value, then the first row's entries"},
    {PageId::Form123, "S3T(0)", "s3ch(0)", "the description, then the nonmarital marks"},
    {PageId::Form123, "S4(32)", "S4(34)", "the contingent assets' last value, then the liabilities'"},
};

std::string StepName(const ::testing::TestParamInfo<Step>& info) {
  std::string name = PageName(info.param.page).toStdString() + "_" + info.param.from;
  std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, AffidavitTabStep, ::testing::ValuesIn(kSteps), StepName);

}  // namespace
