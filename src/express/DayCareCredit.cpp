/*
 * Sorts a party's first minor children by the nights they spend with that party and by which
 * party's yearly gross income is the greater. It then builds the message shown when the party
 * claims more day care children than those counts allow. CountDayCareChildren gives the three
 * counts. DayCareCreditMessage picks one of four sentence forms from them and fills the party's
 * table of pieces with the counts, the number claimed and the most allowed (A + B).
 */
#include "express/DayCareCredit.h"

#include <QLatin1String>

#include <algorithm>

#include "income/AmountText.h"
#include "platform/NumberText.h"

namespace express {

namespace {

// A child whose nights with the party are above this counts to A, one at exactly this counts to B
// or C by the incomes, and one below it counts nowhere; 182.5 is exact in float, so a row holding
// it compares equal.
inline constexpr float kHalfYear = 182.5f;

// The text pieces of one form, placed between the numbers.
struct Pieces {
  // Follows the first number: A, or C in the entry at index 3.
  const char* afterFirst;
  const char* afterSecond;  // forms 2 and 3: after B or C
  // Follows the claimed count.
  const char* afterQ;
  // Follows the most the party may claim (Most()) and ends the message.
  const char* afterM;
};

// Forms 1 to 4; form 1 and 4 have no second number.
const Pieces kClaimPieces[4] = {
    {" Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show ", nullptr,
     " Child(ren) Eligible For The Claimant's Day Care Tax Credit. The Most That Enty Could Be "
     "Is ",
     ". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% "
     "Of The Time. Please Check Your Entries."},
    {" Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. ",
     " Child(ren) Reside(s) With Claimant Exactly 50 Percent Of The Time With The Claimant Having "
     "The Greater Income. You Show ",
     " Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The "
     "Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
    {" Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. ",
     " Child(ren) Reside(s) With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent "
     "Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The "
     "Care Tax Credit For That Child. You Show ",
     " Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The "
     "Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
    {" Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 "
     "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify "
     "For The Care Tax Credit For That Child. You Show ",
     nullptr,
     " Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The "
     "Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
};

// Same layout and form order as kClaimPieces, worded for the other party.
const Pieces kPayerPieces[4] = {
    {" Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show ",
     nullptr,
     " Child(ren) Eligible For The Other Party's Day Care Tax Credit. The Most That Enty Could Be "
     "Is ",
     ". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% "
     "Of The Time. Please ReEnter."},
    {" Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. ",
     " Child(ren) Reside(s) With Other Party Exactly 50 Percent Of The Time With The Other Party "
     "Having The Greater Income. You Show ",
     " Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With "
     "The Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
    {" Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. ",
     " Child(ren) Reside(s) With Other Party Exactly 50 Percent Of The Time. In An Exact 50 "
     "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify "
     "For The Care Tax Credit For That Child. You Show ",
     " Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With "
     "The Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
    {" Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In An Exact 50 "
     "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify "
     "For The Care Tax Credit For That Child. You Show ",
     nullptr,
     " Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With "
     "The Data Entered. The Most That Enty Could Be Is ",
     ". Please Check Your Entries."},
};

QString Number(int n) { return platform::Format(n, "#0"); }

}  // namespace

// The party's nights come from its own ChildNights; the other party is read only for its income.
DayCareChildCounts CountDayCareChildren(const casevars::CaseVars& cv, casevars::Party party) {
  const casevars::Party other =
      party == casevars::Party::Claim ? casevars::Party::Payer : casevars::Party::Claim;
  // The incomes to the cent, as the yearly figures show them: whatever
  // order their figures were added in, equal incomes are equal.
  const double own = platform::AsShown(cv.Income[party].YrGrossIncome, income::kIncomePattern);
  const double others = platform::AsShown(cv.Income[other].YrGrossIncome, income::kIncomePattern);
  // A negative count reads no child, and a count above 6 reads only the first 6 rows:
  // NumMinorChildren 8 reads rows 0 to 5.
  const int n = std::clamp<int>(cv.Express.NumMinorChildren, 0, 6);
  DayCareChildCounts counts;
  for (int i = 0; i < n; ++i) {
    // Example: nights 200, 182.5, 182.5, 100 with the party's income 50000 against 40000 give A =
    // 1, B = 2, C = 0; the 100-night child counts nowhere, and so would a 182.5-night child with
    // equal incomes.
    const float nights = cv.Express[party].ChildNights[i];
    if (nights > kHalfYear) ++counts.A;
    else if (nights == kHalfYear && own > others) ++counts.B;
    else if (nights == kHalfYear && others > own) ++counts.C;
  }
  return counts;
}

// One income comparison decides every exact-half child, so B and C are never both above 0 when the
// counts come from CountDayCareChildren.
QString DayCareCreditMessage(casevars::Party party, const DayCareChildCounts& counts,
                             std::int16_t claimed) {
  int form = 3;  // A = 0 and C above 0
  // Index 0 is A only; 1 is A and B (C being 0); 2 is A and C; 3 is C alone, with A at 0.
  if (counts.B == 0 && counts.C == 0) form = 0;
  else if (counts.C == 0) form = 1;
  else if (counts.A > 0) form = 2;
  const Pieces& p = (party == casevars::Party::Claim ? kClaimPieces : kPayerPieces)[form];

  QString message;
  // With A at 0, the entry at index 3 opens on the C count and has no second number.
  if (form == 3) {
    message = Number(counts.C) + QLatin1String(p.afterFirst);
  } else {
    message = Number(counts.A) + QLatin1String(p.afterFirst);
    // Only indexes 1 and 2 have a second piece: B follows A in the first, C in the second.
    if (p.afterSecond)
      message += Number(form == 1 ? counts.B : counts.C) + QLatin1String(p.afterSecond);
  }
  // Example: A = 1, C = 2 and claimed 3 pick index 2: "1 ... More Than 50% Of The Time. 2 ...
  // Exactly 50 Percent ... You Show 3 ... Could Be Is 1. Please Check Your Entries."
  return message + Number(claimed) + QLatin1String(p.afterQ) + Number(counts.Most()) +
         QLatin1String(p.afterM);
}

}  // namespace express
