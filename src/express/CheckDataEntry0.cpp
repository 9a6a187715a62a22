/*
 * Checks one half of the Express screen's entries, one party at a time, and stores what it reads
 * into the case variables. Each party is checked for gross income, children under 17, filing
 * status and day care, and the check stops at the first refused entry with its message. Check0
 * holds the fields, the variables, the prompter and the mode, and builds each failure message.
 * PartyBlock tests one party's Block in a fixed order, and ReadUntested only stores the entries of
 * a party the affidavit mode skips. CheckDataEntry0 first stops on any box refusing its text, then
 * handles the claimant before the other party. That order makes the minor-child count available
 * before it is compared.
 */
#include "case/CaseCodes.h"
#include "express/CheckSupport.h"
#include "express/ExpressChecks.h"

namespace express {

namespace {

using casevars::Party;

// A normal message and the one the affidavit's tax estimate shows instead
// (after bringing the Express screen forward); no affidavit text: the normal
// text in both modes, without showing the screen.
struct Text {
  // The message used in normal mode, and the one used in affidavit mode when it is given.
  const char* normal;
  // When this is null, Fail shows the normal text and does not bring the screen forward.
  const char* affidavit = nullptr;
};

// One party's block of the check.
struct Block {
  // Every name in a Block is an Express screen control name.
  const char* grossInc;
  const char* depend17;
  // Indexed alongside kFilingCodes, so this order must match that array's order.
  const char* filing[4];  // HeadHouse, Single, Married, MFJ
  const char* dayCare;
  const char* numCare;
  // True only for the claimant, so only the claimant's unreadable day-care count beeps. The
  // married-separately refusal beeps for both parties.
  bool numCareBeep;
  Text grossMsg, depend17Msg, under17Msg, filingMsg, dayCareMsg, numCareMsg, marriedSepMsg;
};

// The claimant's controls and messages. Its day-care cost and married-separately messages have no
// affidavit text, so they stay normal in both modes.
const Block kClaimBlock{
    "ClaimGrossInc",
    "ClaimDepend17",
    {"ClaimHeadHouse", "ClaimSingle", "ClaimMarried", "ClaimMFJ"},
    "ClaimDayCare",
    "ClaimNumCare",
    true,
    {"Please ReEnter Claimant's Gross Monthly Income",
     "For a Tax Calculation on The Financial Affidavit, Please Enter Each Parent's Gross Monthly "
     "Income"},
    {"Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For The "
     "Federal Child Tax Credit), Or Enter 0 If None",
     "For a Tax Calculation on The Financial Affidavit, Please ReEnter The Number Of Children "
     "Under Age 17 Declared By The Claimant (For The Federal Child Tax Credit), or Enter 0 If "
     "None, on The Data Express Form"},
    {"The Number Of Children Under Age 17 Declared By The Claimant (For The Child Tax Credit) "
     "Should Be Less Than Or Equal To The Total Number Of Minors",
     "For a Tax Calculation on The Financial Affidavit, The Number Of Children Under Age 17 "
     "Declared By The Claimant (For The Child Tax Credit) Should Be Less Than Or Equal To The "
     "Total Number Of Minors. Please ReEnter on The Data Express Form"},
    {"Please Enter Claimant's Tax Filing Status",
     "For a Tax Calculation on The Financial Affidavit, Please Enter Each Parent's Tax Filing "
     "Status on The Data Express Form"},
    {"Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments"},
    {"Please ReEnter Number Of Children Qualified for Claimant's Day Care Tax Credit, Or Enter 0 "
     "If None. Cannot Exceed Number Of Total Children And A Child Must Reside With Claimant More "
     "Than 50% Of The Time To Qualify (Or Exactly 50%, If Claimant Has The Greater Income). ",
     "For a Tax Calculation On The Financial Affidavit, Please ReEnter Number Of Children "
     "Qualified for Claimant's Day Care Tax Credit, Or Enter 0 If None. Cannot Exceed Number Of "
     "Total Children And A Child Must Reside With Claimant More Than 50% Of The Time To Qualify "
     "(Or Exactly 50%, If Claimant Has The Greater Income). "},
    {"The Claimant Is Filing Married Separately. That Filing Status Is Not Eligible For The Day "
     "Care Tax Credit. The Number Of Children Qualified For Claimant's Day Care Tax Credit Should "
     "Be 0. Please ReEnter"},
};

// The other party's controls and messages, laid out like the claimant's, with no beep on an
// unreadable day-care count.
const Block kPayerBlock{
    "PayGrossInc",
    "PayerDepend17",
    {"PayerHeadHouse", "PayerSingle", "PayerMarried", "PayerMFJ"},
    "OtherDayCare",
    "OtherNumCare",
    false,
    {"Please ReEnter Other Party's's Gross Monthly Income",
     "For a Tax Calculation on The Financial Affidavit, Please Enter Parent's Gross Monthly "
     "Income"},
    {"Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The "
     "Federal Child Tax Credit), Or Enter 0 If None",
     "For a Tax Calculation on The Financial Affidavit, Please ReEnter The Number Of Children "
     "Under Age 17 Declared By The Other Party (For The Federal Child Tax Credit), Or Enter 0 If "
     "None, on The Data Express Form"},
    {"The Number Of Children Under Age 17 Declared By The Other Party (For The Child Tax Credit) "
     "Should Be Less Than Or Equal To The Total Number Of Minors.",
     "For a Tax Calculation on The Financial Affidavit, The Number Of Children Under Age 17 "
     "Declared By The Other Party (For The Child Tax Credit) Should Be Less Than Or Equal To The "
     "Total Number Of Minors. Please ReEnter on The Data Express Form"},
    {"Please Enter Other Party's Tax Filing Status",
     "For a Tax Calculation on The Financial Affidavit, Please Enter Each Parent's Tax Filing "
     "Status on The Data Express Form"},
    {"Please ReEnter Other Party's Monthly Day Care Cost, Or Enter A $0 If There Are No "
     "Payments"},
    {"Please ReEnter Number Of Children Qualified for Other Party's Day Care Tax Credit, Or Enter "
     "0 If None. Cannot Exceed Number Of Total Children And A Child Must Reside With Other Party "
     "More Than 50% Of The Time To Qualify (Or Exactly 50%, If Other Party Has The Greater "
     "Income). ",
     "For a Tax Calculation On The Financial Affidavit, Please ReEnter Number Of Children "
     "Qualified For Other Party's Day Care Tax Credit, Or Enter 0 If None. Cannot Exceed Number "
     "Of Total Children And A Child Must Reside With The Other Party More Than 50% Of The Time To "
     "Qualify (Or Exactly 50%, If Other Party Has The Greater Income). "},
    {"The Other Party Is Filing Married Separately. That Filing Status Is Not Eligible For The "
     "Day Care Tax Credit. The Number Of Children Qualified For Other Party's Day Care Tax Credit "
     "Should Be 0. Please ReEnter"},
};

// The third filing box, "Married", maps to the married-separately code, which PartyBlock then
// tests for the day-care rule.
const QLatin1String kFilingCodes[4] = {casevars::filing::Head, casevars::filing::Single,
                                       casevars::filing::MarriedSep, casevars::filing::MFJ};

class Check0 {
 public:
  Check0(ExpressFields& f, casevars::CaseVars& cv, Prompter& p, bool affidavit)
      : f_(f), cv_(cv), p_(p), affidavit_(affidavit) {}

  // Reads NumChild and MinChild into the Express variables and returns kCheckStop after a message.
  std::int16_t Counts() { return ReadChildrenCounts(f_, cv_.Express, p_); }

  // The affidavit text, and bringing the screen forward, are used only together and only in
  // affidavit mode. A null focus becomes an empty name, so no control is focused. Fail always
  // returns kCheckStop through FailRule.
  std::int16_t Fail(const char* focus, const Text& text, bool beep = false) {
    const bool show = affidavit_ && text.affidavit;
    return FailRule(f_, p_, {focus ? QLatin1String(focus) : QString(), beep, show},
                    QLatin1String(show ? text.affidavit : text.normal));
  }

  std::int16_t PartyBlock(casevars::Party party, const Block& b) {
    auto& ex = cv_.Express[party];
    // Gross income is only tested for being readable as an amount; its value is not stored here.
    if (!ReadAmount(f_.Text(QLatin1String(b.grossInc)))) return Fail(b.grossInc, b.grossMsg);
    // The dependents count is reset to 0 on every run.
    ex.NumDependents = 0;
    // Only the claimant's block reads the child counts. The other party's block relies on counts
    // read earlier in the same run, which CheckDataEntry0 ensures.
    if (party == Party::Claim && Counts() == kCheckStop) return kCheckStop;

    const auto under17 = ReadCount(f_.Text(QLatin1String(b.depend17)));
    if (!under17) return Fail(b.depend17, b.depend17Msg);
    ex.Under17Children = *under17;
    // For example, 3 children under 17 with 2 minor children is refused.
    if (ex.Under17Children > cv_.Express.NumMinorChildren) return Fail(b.depend17, b.under17Msg);

    const QString status = FilingStatusOf(b);
    // There is no single box to focus for a missing filing status, so the message stands alone.
    if (status.isEmpty()) return Fail(nullptr, b.filingMsg);
    ex.FilingStatus = status;

    // With no minors, day care is zeroed and its boxes are never read, so their text cannot fail
    // the check.
    if (f_.Value(QStringLiteral("NoMinorOption")) == kOn) {
      ex.MoDayCare = 0;
      ex.DayCareChildren = 0;
      return kCheckPass;
    }
    const auto dayCare = ReadAmount(f_.Text(QLatin1String(b.dayCare)));
    // A negative cost is refused like an unreadable one.
    if (!dayCare || *dayCare < 0) return Fail(b.dayCare, b.dayCareMsg);
    ex.MoDayCare = *dayCare;
    const auto numCare = ReadCount(f_.Text(QLatin1String(b.numCare)));
    if (!numCare) return Fail(b.numCare, b.numCareMsg, b.numCareBeep);
    ex.DayCareChildren = *numCare;
    // Only after the status is known: married-separately with any day-care child fails, with a
    // beep for either party.
    if (ex.FilingStatus == casevars::filing::MarriedSep && ex.DayCareChildren > 0)
      return Fail(b.numCare, b.marriedSepMsg, true);
    return kCheckPass;
  }

  // The party the affidavit mode does not test: the same entries as they
  // stand, without a message; one that cannot be read counts as none.
  void ReadUntested(casevars::Party party, const Block& b) {
    auto& ex = cv_.Express[party];
    ex.NumDependents = 0;
    // An unreadable count such as "abc" becomes 0.
    ex.Under17Children = ReadCount(f_.Text(QLatin1String(b.depend17))).value_or(0);
    // No filing box on stores an empty status.
    ex.FilingStatus = FilingStatusOf(b);
    const bool noMinors = f_.Value(QStringLiteral("NoMinorOption")) == kOn;
    ex.MoDayCare = noMinors ? 0 : ReadAmountBox(f_, QLatin1String(b.dayCare)).value;  // 0 unless an amount
    ex.DayCareChildren = noMinors ? 0 : ReadCount(f_.Text(QLatin1String(b.numCare))).value_or(0);
  }

 private:
  // The filing status chosen; empty when none is.
  QString FilingStatusOf(const Block& b) {
    // The first box found on wins, in the order HeadHouse, Single, Married, MFJ.
    for (int i = 0; i < 4; ++i)
      if (f_.Value(QLatin1String(b.filing[i])) == kOn) return kFilingCodes[i];
    return {};
  }

  ExpressFields& f_;
  casevars::CaseVars& cv_;
  Prompter& p_;
  bool affidavit_;
};

}  // namespace

std::int16_t CheckDataEntry0(ExpressFields& form1, casevars::CaseVars& cv, Prompter& prompter,
                             const Check0Mode& mode) {
  // Only the value 1 selects affidavit mode; any other value tests both parties in normal mode.
  const bool affidavit = mode.FDTaxCheckMode == 1;
  // No run reads a box that shows what the box refuses: the Express
  // screen's own boxes, the income and business windows'.
  if (const RefusedBox refused = form1.RefusedEntry(); !refused.message.isEmpty()) {
    // The refusing box is focused with the refusal's own message. The refusal's show callback,
    // when present, runs after the message.
    FailRule(form1, prompter, {refused.box, false, false, true}, refused.message);
    if (refused.show) refused.show();
    return kCheckStop;
  }
  Check0 check(form1, cv, prompter, affidavit);
  // In normal mode both parties are tested. In affidavit mode, FAClaim and FAOther each choose
  // whether that party is tested.
  const bool claimBlock = !affidavit || mode.FAClaim;
  const bool payerBlock = !affidavit || mode.FAOther;
  if (claimBlock) {
    if (check.PartyBlock(Party::Claim, kClaimBlock) == kCheckStop) return kCheckStop;
  } else {
    // The other party's rules compare with the minor count: read it in this
    // run even when the claimant's block is skipped.
    if (payerBlock && check.Counts() == kCheckStop) return kCheckStop;
    // A claimant who is not tested still has the claimant's entries stored, without any message.
    check.ReadUntested(Party::Claim, kClaimBlock);
  }
  // The other party's block decides the run's result.
  if (payerBlock) return check.PartyBlock(Party::Payer, kPayerBlock);
  // An untested other party cannot fail the check.
  check.ReadUntested(Party::Payer, kPayerBlock);
  return kCheckPass;
}

}  // namespace express
