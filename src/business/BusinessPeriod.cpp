/*
 * Converts business amounts between yearly, monthly, two-week and weekly entry. Each period is
 * stored as a count of periods per year, written as a fraction, in a table indexed by the enum's
 * order. PeriodFactor divides two rows of that table. ScaleBusinessAmounts applies the factor to
 * every box amount and to the stored wage and pass-through totals. CanScaleBusinessAmounts runs
 * the same products beforehand against the amount limit, so the caller can refuse a switch before
 * any value changes.
 */
#include "business/BusinessPeriod.h"

#include <array>

#include "business/BusinessBoxes.h"
#include "platform/AmountLimit.h"
#include "platform/NumberText.h"

namespace business {

namespace {

// Periods in a year, as fractions numerator / denominator.
struct PerYear {
  double numerator, denominator;
};

// The rows follow the enum order Yearly, Monthly, SemiWeekly, Weekly: 1, 12, 365/14 and 365/7
// periods a year. Reordering the enum would break the lookup.
constexpr std::array<PerYear, 4> kPerYear = {{{1, 1}, {12, 1}, {365, 14}, {365, 7}}};

}  // namespace

// The same period returns exactly 1, so no floating-point error is introduced.
double PeriodFactor(BusinessPeriod from, BusinessPeriod to) {
  if (from == to) return 1.0;
  const PerYear& a = kPerYear[static_cast<std::size_t>(from)];
  const PerYear& b = kPerYear[static_cast<std::size_t>(to)];
  // (a periods a year) / (b periods a year), as one quotient of whole numbers.
  return (a.numerator * b.denominator) / (a.denominator * b.numerator);
}

QString PeriodCaption(BusinessPeriod period) {
  // Yearly breaks out of the switch to the final return, which also catches any value outside the
  // enum.
  switch (period) {
    case BusinessPeriod::Monthly: return QStringLiteral("MONTHLY");
    case BusinessPeriod::SemiWeekly: return QStringLiteral("SEMIWEEKLY");
    case BusinessPeriod::Weekly: return QStringLiteral("WEEKLY");
    case BusinessPeriod::Yearly: break;
  }
  return QStringLiteral("YEARLY");
}

QString PeriodName(BusinessPeriod period) {
  switch (period) {
    case BusinessPeriod::Monthly: return QStringLiteral("Monthly");
    case BusinessPeriod::SemiWeekly: return QStringLiteral("SemiWeekly");
    case BusinessPeriod::Weekly: return QStringLiteral("Weekly");
    case BusinessPeriod::Yearly: break;
  }
  return QStringLiteral("Yearly");
}

void ScaleBusinessAmounts(casevars::PartyBusiness& bus, double factor, BusinessPeriod to) {
  for (Box box : kBoxes)
    for (int column = 0; column < kColumns; ++column) {
      double& amount = BoxVar(bus, box, column);
      amount *= factor;
      // Rounding to the shown cents happens only on arrival at yearly entry. The other periods
      // keep full precision between switches.
      if (to == BusinessPeriod::Yearly) amount = platform::AsShown(amount, kAmountPattern);
    }
  // These totals are scaled without rounding.
  bus.YrBusTotalWages *= factor;
  bus.YrBusTotalWages1 *= factor;
  bus.YrBusTotalPass *= factor;
  bus.YrBusTotalPass1 *= factor;
}

// Checks the same product that ScaleBusinessAmounts would store, before any rounding. The four
// totals are not checked.
bool CanScaleBusinessAmounts(const casevars::PartyBusiness& bus, double factor) {
  for (Box box : kBoxes)
    for (int column = 0; column < kColumns; ++column)
      if (!platform::WithinAmountLimit(double(BoxVar(bus, box, column)) * factor)) return false;
  return true;
}

}  // namespace business
