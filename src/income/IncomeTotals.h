#pragma once

#include "case/IncomeVars.h"
#include "income/IncomeFields.h"
#include "income/IncomePeriod.h"

namespace income {

// The total of one column of the gross income tab: the party's 15 income
// amounts (the children's Social Security included) or the new spouse's 14,
// summed in double precision.
double ColumnTotal(const casevars::PartyIncome& in, Column column);

// True when a period change by `factor` keeps every amount the user enters
// within the program's amount limit (platform/AmountLimit.h) and every
// amount computed from them (column totals, the business income handed on by
// the business window, the AGI-like income) finite.
bool CanRescale(const casevars::PartyIncome& in, double factor);

// Multiplies every period amount and the AGI-like income by `factor`, the
// factor into the period `to`. Yearly values are left alone. Arriving at
// yearly entry, every amount the user enters is then the figure its box shows,
// to the cent (kIncomePattern, platform::AsShown): the figure the case file keeps, so a
// figure back in yearly entry after any switches is the one Save and Open give
// (31,000 a year shown monthly and back stays 31,000.00, not
// 30,999.999999999996), and a yearly figure of whole cents never changes.
void Rescale(casevars::PartyIncome& in, double factor, IncomePeriod to);

// The party's column total (ColumnTotal) of amounts held in another period,
// as it stands once they are brought to yearly entry by `toYearly` (Rescale:
// each figure to the cent its box then shows). In monthly entry, 32,000 and
// 0.15 a year total 32,000.15, not the 32,000.149999999994 their monthly
// total times 12 gives.
double YearlyTotalAsShown(const casevars::PartyIncome& in, double toYearly);

}  // namespace income
