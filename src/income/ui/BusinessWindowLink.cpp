/*
 * Bridges the income windows and the business windows in both directions. BusinessWindowLink
 * answers BusinessLink calls by looking up the party's business window through `window_` on every
 * call. It gives the default answer when the callback is unset or returns null.
 * ConnectBusinessWindow fills the business window's Links with lambdas that look up the income
 * window afresh on each call, so neither side keeps a pointer to the other.
 */
#include "income/ui/BusinessWindowLink.h"

#include "business/BusinessPeriod.h"
#include "business/ui/BusinessWindow.h"
#include "income/IncomePeriod.h"
#include "income/ui/AmountBox.h"
#include "income/ui/IncomeWindow.h"

namespace income {

using casevars::Party;

namespace {

// A business window's entry period as the income window's of the same name.
IncomePeriod IncomePeriodOf(business::BusinessPeriod period) {
  // Each named business period maps to the income period of the same name; Yearly, and any value
  // outside the cases, falls through to Yearly.
  switch (period) {
    case business::BusinessPeriod::Monthly: return IncomePeriod::Monthly;
    case business::BusinessPeriod::SemiWeekly: return IncomePeriod::SemiWeekly;
    case business::BusinessPeriod::Weekly: return IncomePeriod::Weekly;
    case business::BusinessPeriod::Yearly: break;
  }
  return IncomePeriod::Yearly;
}

}  // namespace

BusinessWindowLink::BusinessWindowLink(casevars::CaseVars& vars,
                                       std::function<business::BusinessWindow*(Party)> window)
    : vars_(vars), window_(std::move(window)) {}

BusinessTips BusinessWindowLink::Tips(Party party) const {
  const casevars::PartyBusiness& b = vars_.Business[party];
  BusinessTips tips;
  tips.tips[0] = {b.YrATips, b.YrBTips, b.YrCTips};
  tips.tips[1] = {b.YrATips1, b.YrBTips1, b.YrCTips1};
  // The tip amounts come from the case variables whether or not a window exists; only the
  // service-trade flags need the window, and without one they stay as BusinessTips leaves them.
  if (business::BusinessWindow* w = window_ ? window_(party) : nullptr) {
    const business::ServiceTradeFlags trades = w->ServiceTrades();
    for (size_t column = 0; column < 2; ++column)
      for (size_t k = 0; k < 3; ++k) tips.serviceTrade[column][k] = trades.Value[column][k] != 0;
  }
  return tips;
}

void BusinessWindowLink::GetBusinessDeduction(Party party, double agiBase) {
  if (business::BusinessWindow* w = window_ ? window_(party) : nullptr) w->GetBusinessDeduction(agiBase);
}

void BusinessWindowLink::AssignNewVars(Party party) {
  if (business::BusinessWindow* w = window_ ? window_(party) : nullptr) w->AssignNewVars();
}

void BusinessWindowLink::HandBusinessIncome(Party party) {
  if (business::BusinessWindow* w = window_ ? window_(party) : nullptr) w->HandBusinessIncome();
}

void BusinessWindowLink::ShowBusinessWindow(Party party, bool jointFiler) {
  business::BusinessWindow* w = window_ ? window_(party) : nullptr;
  // With no business window nothing is shown, and the new-spouse columns are set only on a window
  // that is about to be shown.
  if (!w) return;
  w->SetNewSpouseColumnVisible(jointFiler);
  w->ShowModal();
}

QString BusinessWindowLink::RefusedEntry(Party party) const {
  business::BusinessWindow* w = window_ ? window_(party) : nullptr;
  return w ? w->RefusedEntry() : QString();
}

QObject* BusinessWindowLink::RefusedBox(Party party) const {
  business::BusinessWindow* w = window_ ? window_(party) : nullptr;
  return w ? w->RefusedBox() : nullptr;
}

void ConnectBusinessWindow(business::BusinessWindow& businessWindow,
                           std::function<IncomeWindow*()> incomeWindow) {
  business::BusinessWindowLinks& links = businessWindow.Links;
  links.IncomeYearly_Click = [incomeWindow] {
    IncomeWindow* w = incomeWindow();
    // A missing income window counts as a switch to yearly that succeeded.
    return !w || w->Yearly_Click();
  };
  links.IncomePeriodFactor = [incomeWindow](business::BusinessPeriod from) {
    const IncomeWindow* w = incomeWindow();
    // The factor from the business window's period to the income window's period; without an
    // income window it is 1.0, which leaves the figure unchanged.
    return w ? PeriodFactor(IncomePeriodOf(from), w->IncomeEntryPeriod()) : 1.0;
  };
  links.JointFiler = [incomeWindow] {
    const IncomeWindow* w = incomeWindow();
    return w && w->FilesJointly();
  };
  links.EntryError = [incomeWindow](const QString& prompt) {
    if (IncomeWindow* w = incomeWindow()) w->EntryError(prompt);
  };
  links.SetIncomeSelfBox = [incomeWindow](int column, const QString& text) {
    // Column 0 fills the party's business box; any other column fills the new spouse's box.
    if (IncomeWindow* w = incomeWindow()) w->Box(column == 0 ? "Self" : "Self1")->setText(text);
  };
}

}  // namespace income
