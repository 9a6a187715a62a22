#pragma once

// The amount boxes of both affidavit forms in parts, a row each, for the
// tables that walk every amount box (so that each part is a test of its own,
// run beside the others): each form's income (S1), expenses (S2), assets (S3)
// and debts with the contingent items (S4).
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "affidavit/datafile/AffidavitPages.h"
#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/FinDecSlots.h"

namespace affidavittest {

struct AmountBoxPart {
  const char* name;  // the test's name
  affidavit::AffidavitMode mode;
  bool first;          // on the form's first page, else its second
  const char* arrays;  // the start of its boxes' array names
  int boxes;           // how many amount boxes it holds at the least

  QString Page() const { return first ? affidavit::FirstPage(mode) : affidavit::SecondPage(mode); }
};

inline constexpr AmountBoxPart kAmountBoxParts[] = {
    {"LongFormIncome", affidavit::kLongForm, true, "S1", 30},
    {"LongFormExpenses", affidavit::kLongForm, true, "S2", 100},
    {"LongFormAssets", affidavit::kLongForm, false, "S3", 180},
    {"LongFormDebtsAndContingentItems", affidavit::kLongForm, false, "S4", 100},
    {"ShortFormIncome", affidavit::kShortForm, true, "S1", 30},
    {"ShortFormExpenses", affidavit::kShortForm, true, "S2", 45},
    {"ShortFormAssets", affidavit::kShortForm, false, "S3", 15},
    {"ShortFormDebtsAndContingentItems", affidavit::kShortForm, false, "S4", 25},
};

// The forms hold over 400 amount boxes between them.
static_assert([] {
  int boxes = 0;
  for (const AmountBoxPart& p : kAmountBoxParts) boxes += p.boxes;
  return boxes > 400;
}());

inline std::string AmountBoxPartName(const ::testing::TestParamInfo<AmountBoxPart>& info) { return info.param.name; }

// The amount boxes of `part`, in its page's order. Every amount box of the
// page lies in one part of the table (else the test fails), so the table
// walks every box of both forms.
inline std::vector<affidavit::PageElement> AmountBoxesOf(const AmountBoxPart& part) {
  const auto holds = [](const AmountBoxPart& p, const affidavit::PageElement& box) {
    return box.array.startsWith(QLatin1String(p.arrays));
  };
  std::vector<affidavit::PageElement> boxes;
  for (const affidavit::PageElement& box : affidavit::AmountBoxesOf(part.Page())) {
    const bool inAPart = std::any_of(std::begin(kAmountBoxParts), std::end(kAmountBoxParts), [&](const AmountBoxPart& p) {
      return p.mode == part.mode && p.first == part.first && holds(p, box);
    });
    EXPECT_TRUE(inAPart) << affidavit::ElementLabel(box).toStdString() << " lies in no part of the table";
    if (holds(part, box)) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace affidavittest
