/*
 * Turns the business box variables of one party into the window's totals, into the business income
 * handed to the income window, and into the split the tax estimate needs. ComputeBusinessTotals
 * must run before AssignNewVars, because AssignNewVars reads the totals and YrSelf it leaves.
 * ClearBusinessVars resets the party's business record and the income window's business income
 * together.
 */
#include "business/BusinessTotals.h"

namespace business {

using casevars::PartyBusiness;
using casevars::PartyIncome;

void ComputeBusinessTotals(PartyBusiness& b, PartyIncome& income, double toIncomePeriod) {
  // Tips count as wages here, and S-corporation tips (CTips) also count in YrSCorpWages.
  b.YrBusTotalWages = b.YrAWages + b.YrBWages + b.YrCWages + b.YrDWages + b.YrANotQualified +
                      b.YrBNotQualified + b.YrATips + b.YrBTips + b.YrCTips;
  b.YrBusTotalWages1 = b.YrAWages1 + b.YrBWages1 + b.YrCWages1 + b.YrDWages1 +
                       b.YrANotQualified1 + b.YrBNotQualified1 + b.YrATips1 + b.YrBTips1 +
                       b.YrCTips1;
  b.YrSCorpWages = b.YrCWages + b.YrDWages + b.YrCTips;
  b.YrSCorpWages1 = b.YrCWages1 + b.YrDWages1 + b.YrCTips1;
  b.YrBusTotalPass = b.YrCPass + b.YrDPass + b.YrREIT;
  b.YrBusTotalPass1 = b.YrCPass1 + b.YrDPass1 + b.YrREIT1;
  b.YrBusIncome = b.YrBusTotalWages + b.YrBusTotalPass;
  b.YrBusIncome1 = b.YrBusTotalWages1 + b.YrBusTotalPass1;
  // A yearly business income of 12000 with a toIncomePeriod of 1/12 gives a YrSelf of 1000 for a
  // monthly income window.
  income.YrSelf = b.YrBusIncome * toIncomePeriod;
  income.YrSelf1 = b.YrBusIncome1 * toIncomePeriod;
}

void AssignNewVars(PartyBusiness& b, const PartyIncome& income) {
  b.YrSEIncome = income.YrSelf - (b.YrBusTotalPass + b.YrSCorpWages);
  b.YrSEIncome1 = income.YrSelf1 - (b.YrBusTotalPass1 + b.YrSCorpWages1);
  b.YrSTAndPassThru = income.YrST + b.YrBusTotalPass;
  b.YrSTAndPassThru1 = income.YrST1 + b.YrBusTotalPass1;
  b.YrWagesForTax = income.YrEarned + b.YrSCorpWages;
  b.YrWagesForTax1 = income.YrEarned1 + b.YrSCorpWages1;
}

void ClearBusinessVars(casevars::CaseVars& vars, casevars::Party party) {
  // Value-initialising the record sets every business field to zero in a single step.
  vars.Business[party] = PartyBusiness{};
  vars.Income[party].YrSelf = 0;
  vars.Income[party].YrSelf1 = 0;
}

}  // namespace business
