/*
 * Sums an income column and converts a party's amounts between entry periods. The AmountFields
 * table drives every loop: its income and column flags choose what ColumnTotal sums, and its
 * rescaled flag chooses what a period change multiplies. Rescale checks nothing itself, so
 * CanRescale is the test run before it. YearlyTotalAsShown runs Rescale on a copy and leaves the
 * caller's amounts as they are.
 */
#include "income/IncomeTotals.h"

#include <cmath>
#include <vector>

#include "income/AmountText.h"
#include "platform/AmountLimit.h"
#include "platform/NumberText.h"

namespace income {

using casevars::PartyIncome;

double ColumnTotal(const PartyIncome& in, Column column) {
  double sum = 0;
  for (const AmountField& f : AmountFields())
    if (f.income && f.column == column) sum += in.*f.variable;
  return sum;
}

namespace {

const std::vector<double PartyIncome::*>& RescaledVariables() {
  // Built once on first use from the rescaled fields' variables, plus YrAGIBase, which is added
  // outside the table.
  static const std::vector<double PartyIncome::*> vars = [] {
    std::vector<double PartyIncome::*> v;
    for (const AmountField& f : AmountFields())
      if (f.rescaled) v.push_back(f.variable);
    v.push_back(&PartyIncome::YrAGIBase);
    return v;
  }();
  return vars;
}

// The business income boxes are filled by the business window, not typed.
bool IsEntered(const AmountField& f) {
  return !f.total && f.variable != &PartyIncome::YrSelf && f.variable != &PartyIncome::YrSelf1;
}

}  // namespace

bool CanRescale(const PartyIncome& in, double factor) {
  for (auto v : RescaledVariables())
    if (!std::isfinite(in.*v * factor)) return false;
  for (const AmountField& f : AmountFields())
    if (f.rescaled && IsEntered(f) && !platform::WithinAmountLimit(in.*f.variable * factor)) return false;
  return true;
}

void Rescale(PartyIncome& in, double factor, IncomePeriod to) {
  for (auto v : RescaledVariables()) in.*v *= factor;
  if (to != IncomePeriod::Yearly) return;
  for (const AmountField& f : AmountFields())
    if (f.rescaled && IsEntered(f)) in.*f.variable = platform::AsShown(in.*f.variable, kIncomePattern);
}

double YearlyTotalAsShown(const PartyIncome& in, double toYearly) {
  PartyIncome yearly = in;
  Rescale(yearly, toYearly, IncomePeriod::Yearly);
  return ColumnTotal(yearly, Column::Party);
}

}  // namespace income
