/*
 * Tests CheckDataEntry0, the first entry check of the Express screen. A table of stopping cases
 * takes a fresh ExpressCase, changes a few boxes, and expects three things: kCheckStop, an exact
 * log of focus, select, beep, show and open steps, and one "Entry Error" box with an OK button.
 * The plain tests after the table show what a passing check copies into cv.Express, and what it
 * leaves behind when it stops. Each test builds its own ExpressCase, which bundles the form, the
 * case variables and the prompter, so no state carries between tests. The mode argument is either
 * the default {} or one of the two affidavit modes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "express/ExpressChecks.h"
#include "express/ExpressFixture.h"

namespace express {
namespace {

using testing::ExpressCase;

// Each message is compared whole with what the check shows, so any change in its wording, spacing
// or punctuation must be made here too.
const char* const kOtherGross = "Please ReEnter Other Party's's Gross Monthly Income";
const char* const kMinChild =
    "Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And "
    "6)";
const char* const kClaimUnder17 =
    "The Number Of Children Under Age 17 Declared By The Claimant (For The Child Tax Credit) "
    "Should Be Less Than Or Equal To The Total Number Of Minors";
const char* const kOtherUnder17 =
    "The Number Of Children Under Age 17 Declared By The Other Party (For The Child Tax Credit) "
    "Should Be Less Than Or Equal To The Total Number Of Minors.";
// The trailing space is part of the expected prompt; the equality test fails without it.
const char* const kClaimNumCare =
    "Please ReEnter Number Of Children Qualified for Claimant's Day Care Tax Credit, Or Enter 0 If "
    "None. Cannot Exceed Number Of Total Children And A Child Must Reside With Claimant More Than "
    "50% Of The Time To Qualify (Or Exactly 50%, If Claimant Has The Greater Income). ";

// One row of the stopping table: a change applied to a default case, the mode to run in, and the
// log and message the stop must produce.
struct StopCase {
  // Becomes the test's name through the generator lambda, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(ExpressCase&)> change;
  // Left as {} for the ordinary run, which is the mode the plain CheckDataEntry0 calls use when
  // they pass no fourth argument.
  Check0Mode mode;
  // Empty when the stop takes no step, as for a missing filing status.
  QString log;  // focus, beep and show steps, in order
  const char* message;
};

class CheckDataEntry0Stops : public ::testing::TestWithParam<StopCase> {};

// The steps are joined with ", ", which is why the table writes them as "focus X, beep".
TEST_P(CheckDataEntry0Stops, FocusesBeepsAndShowsTheRulesMessage) {
  const StopCase& c = GetParam();
  ExpressCase x;
  c.change(x);
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter, c.mode), kCheckStop);
  QStringList log;
  // Copies the form's recorded steps in order, so both the order and the count of steps are
  // checked.
  for (const QString& step : x.form1.Log) log << step;
  EXPECT_EQ(log.join(QStringLiteral(", ")), c.log);
  const auto shown = x.OnlyMessage();
  EXPECT_EQ(shown.prompt, QLatin1String(c.message));
  EXPECT_EQ(shown.title, QStringLiteral("Entry Error"));
  EXPECT_EQ(shown.buttons, platform::kBoxOk);
}

// The two affidavit modes differ only in which flag is set: the table pairs kClaimAffidavit with
// the claimant's boxes and kOtherAffidavit with the other party's.
const Check0Mode kClaimAffidavit{1, true, false};
const Check0Mode kOtherAffidavit{1, false, true};

// Names starting with C change the claimant's or the children's boxes, and names starting with P
// change the other party's.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckDataEntry0Stops,
    ::testing::Values(
        // After "Clear Data" the gross income boxes are empty.
        StopCase{"C1_EmptyGrossIncome", [](ExpressCase& x) { x.Set({{"ClaimGrossInc", ""}}); }, {},
                 "focus ClaimGrossInc", "Please ReEnter Claimant's Gross Monthly Income"},
        StopCase{"C2_NegativeChildren", [](ExpressCase& x) { x.Set({{"NumChild", "-1"}}); }, {},
                 "focus NumChild", "Please ReEnter Number Of Children Born During Marriage"},
        // A count that 16 bits cannot hold is refused, not wrapped.
        StopCase{"C2_CountBeyond16Bits", [](ExpressCase& x) { x.Set({{"NumChild", "99999"}}); },
                 {}, "focus NumChild", "Please ReEnter Number Of Children Born During Marriage"},
        StopCase{"C3_SevenMinors",
                 [](ExpressCase& x) { x.Set({{"NumChild", "9"}, {"MinChild", "7"}}); }, {},
                 "focus MinChild", kMinChild},
        // 6.6 passes "below 7" but rounds to a seventh child.
        StopCase{"C3_MinorsRoundingToSeven",
                 [](ExpressCase& x) { x.Set({{"NumChild", "9"}, {"MinChild", "6.6"}}); }, {},
                 "focus MinChild", kMinChild},
        // No child born: MinChild reads as 0, so one child under 17 is too many.
        StopCase{"C5_MinorsReadAsZeroWithoutChildren",
                 [](ExpressCase& x) { x.Set({{"NumChild", "0"}, {"MinChild", "4"}}); }, {},
                 "focus ClaimDepend17", kClaimUnder17},
        StopCase{"C5_MoreUnder17ThanMinors", [](ExpressCase& x) { x.Set({{"ClaimDepend17", "3"}}); },
                 {}, "focus ClaimDepend17", kClaimUnder17},
        StopCase{"C6_NoFilingStatus", [](ExpressCase& x) { x.Off({"ClaimHeadHouse"}); }, {}, "",
                 "Please Enter Claimant's Tax Filing Status"},
        StopCase{"C8_DollarSignAlone", [](ExpressCase& x) { x.Set({{"ClaimDayCare", "$"}}); }, {},
                 "focus ClaimDayCare",
                 "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No "
                 "Payments"},
        StopCase{"C9_CountBeyond16Bits", [](ExpressCase& x) { x.Set({{"ClaimNumCare", "99999"}}); },
                 {}, "focus ClaimNumCare, beep", kClaimNumCare},
        StopCase{"C10_MarriedSeparatelyWithDayCareChildren",
                 [](ExpressCase& x) {
                   // Married separately plus one day-care child must stop with a beep after the
                   // focus; a status with no day-care child passes (see SixMinorsPass...).
                   x.On({"ClaimMarried"});
                   x.Set({{"ClaimNumCare", "1"}});
                 },
                 {}, "focus ClaimNumCare, beep",
                 "The Claimant Is Filing Married Separately. That Filing Status Is Not Eligible "
                 "For The Day Care Tax Credit. The Number Of Children Qualified For Claimant's "
                 "Day Care Tax Credit Should Be 0. Please ReEnter"},
        // A box holding an entry it refuses stops every run first: the
        // Express screen's own box focused with its text selected, another
        // window's named in the message, then brought before the user.
        StopCase{"HeldRefusedEntryOfTheScreen",
                 [](ExpressCase& x) {
                   // ClaimNumCare's 99999 would stop at C9 on its own. The log instead shows
                   // ClaimDayCare focused and selected, which proves the held refusal is checked
                   // first.
                   x.Set({{"ClaimNumCare", "99999"}});
                   // The fields are the message, the Express control to focus (empty when another
                   // window holds it), and an action that brings that window forward.
                   x.form1.Refused = {QStringLiteral("Case Data Express Entry, Day Care: negative"),
                                      QStringLiteral("ClaimDayCare"), {}};
                 },
                 {}, "focus ClaimDayCare, select ClaimDayCare", "Case Data Express Entry, Day Care: negative"},
        // another window's named in the message, then brought before the user.
        StopCase{"HeldRefusedEntryOfAnIncomeWindow",
                 [](ExpressCase& x) {
                   // No control is named here, so nothing is focused. The only logged step is the
                   // callback's, which captures x by reference; this works because change runs
                   // while x is alive inside the test.
                   x.form1.Refused = {QStringLiteral("Claimant's Income, Earned: not a number"), {},
                                      [&x] { x.form1.Log.push_back(QStringLiteral("open Claimant's Income")); }};
                 },
                 kClaimAffidavit, "open Claimant's Income", "Claimant's Income, Earned: not a number"},
        StopCase{"P1_EmptyGrossIncome", [](ExpressCase& x) { x.Set({{"PayGrossInc", ""}}); }, {},
                 "focus PayGrossInc", kOtherGross},
        StopCase{"P3_MoreUnder17ThanMinors", [](ExpressCase& x) { x.Set({{"PayerDepend17", "3"}}); },
                 {}, "focus PayerDepend17", kOtherUnder17},
        StopCase{"P7_CountNotANumberNoBeep", [](ExpressCase& x) { x.Set({{"OtherNumCare", "x"}}); },
                 {}, "focus OtherNumCare",
                 "Please ReEnter Number Of Children Qualified for Other Party's Day Care Tax "
                 "Credit, Or Enter 0 If None. Cannot Exceed Number Of Total Children And A Child "
                 "Must Reside With Other Party More Than 50% Of The Time To Qualify (Or Exactly "
                 "50%, If Other Party Has The Greater Income). "},
        StopCase{"P8_MarriedSeparately",
                 [](ExpressCase& x) {
                   // The other party's version of C10: two day-care children under married
                   // separately.
                   x.On({"PayerMarried"});
                   x.Set({{"OtherNumCare", "2"}});
                 },
                 {}, "focus OtherNumCare, beep",
                 "The Other Party Is Filing Married Separately. That Filing Status Is Not "
                 "Eligible For The Day Care Tax Credit. The Number Of Children Qualified For "
                 "Other Party's Day Care Tax Credit Should Be 0. Please ReEnter"},
        // The affidavit's tax estimate brings the screen forward and words the message for it.
        StopCase{"Affidavit_C4_ShownWithAffidavitText",
                 [](ExpressCase& x) { x.Set({{"ClaimDepend17", "-1"}}); }, kClaimAffidavit,
                 "focus ClaimDepend17, show",
                 "For a Tax Calculation on The Financial Affidavit, Please ReEnter The Number Of "
                 "Children Under Age 17 Declared By The Claimant (For The Federal Child Tax "
                 "Credit), or Enter 0 If None, on The Data Express Form"},
        StopCase{"Affidavit_C8_SameTextNotShown",
                 [](ExpressCase& x) { x.Set({{"ClaimDayCare", "-5"}}); }, kClaimAffidavit,
                 "focus ClaimDayCare",
                 "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No "
                 "Payments"},
        StopCase{"Affidavit_C9_BeepThenShow",
                 [](ExpressCase& x) { x.Set({{"ClaimNumCare", "-1"}}); }, kClaimAffidavit,
                 "focus ClaimNumCare, beep, show",
                 "For a Tax Calculation On The Financial Affidavit, Please ReEnter Number Of "
                 "Children Qualified for Claimant's Day Care Tax Credit, Or Enter 0 If None. "
                 "Cannot Exceed Number Of Total Children And A Child Must Reside With Claimant "
                 "More Than 50% Of The Time To Qualify (Or Exactly 50%, If Claimant Has The "
                 "Greater Income). "},
        StopCase{"Affidavit_P1_OtherPartysAffidavit",
                 [](ExpressCase& x) { x.Set({{"PayGrossInc", ""}, {"ClaimGrossInc", ""}}); },
                 kOtherAffidavit, "focus PayGrossInc, show",
                 "For a Tax Calculation on The Financial Affidavit, Please Enter Parent's Gross "
                 "Monthly Income"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clean pass shows no message and overwrites each copied variable, whatever an earlier run left
// in it.
TEST(CheckDataEntry0, PassingCopiesEveryField) {
  ExpressCase x;
  x.Set({{"ClaimDayCare", "$1,200.50"}, {"ClaimNumCare", "2.5"}, {"OtherDayCare", "$300"},
         {"OtherNumCare", "3.5"}, {"NumChild", "5"}, {"MinChild", "4"}});
  x.On({"PayerMFJ"});
  x.cv.Express.Claim.NumDependents = 3;
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter), kCheckPass);
  EXPECT_TRUE(x.Messages().empty());
  const auto& ev = x.cv.Express;
  // The 3 set before the check is replaced with 0.
  EXPECT_EQ(ev.Claim.NumDependents, 0);
  EXPECT_EQ(ev.NumMarriageChildren, 5);
  EXPECT_EQ(ev.NumMinorChildren, 4);
  EXPECT_EQ(ev.Claim.Under17Children, 1);
  // ClaimHeadHouse is on in the default case (C6 stops only after turning it off), so the
  // claimant's status reads as head of household.
  EXPECT_EQ(ev.Claim.FilingStatus, casevars::filing::Head);
  EXPECT_EQ(ev.Payer.FilingStatus, casevars::filing::MFJ);
  // "$1,200.50" is read past its dollar sign and comma to 1200.5.
  EXPECT_FLOAT_EQ(ev.Claim.MoDayCare, 1200.5f);
  EXPECT_EQ(ev.Claim.DayCareChildren, 2);  // 2.5: halves to even
  EXPECT_FLOAT_EQ(ev.Payer.MoDayCare, 300.f);
  // 3.5 rounds up to 4, because 4 is the even neighbour; 2.5 rounds down to 2 for the same reason.
  EXPECT_EQ(ev.Payer.DayCareChildren, 4);  // 3.5
}

// Six is the highest number of minors the check takes; seven, or 6.6 rounding to seven, stops in
// the table.
TEST(CheckDataEntry0, SixMinorsPassAndMarriedSeparatelyWithoutDayCarePasses) {
  ExpressCase x;
  x.Set({{"NumChild", "6"}, {"MinChild", "6"}});
  // Married separately passes here because no day-care child is entered.
  x.On({"ClaimMarried"});
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter), kCheckPass);
  EXPECT_EQ(x.cv.Express.NumMinorChildren, 6);
}

// With "No Minor Children" chosen, both parties' day care is zeroed. This happens with readable
// figures, with "abc", and with leftovers from earlier (99 and 3).
TEST(CheckDataEntry0, NoMinorChildrenZeroesDayCareWhateverTheBoxesHold) {
  ExpressCase x;
  x.Set({{"ClaimDayCare", "$400"}, {"ClaimNumCare", "2"}, {"OtherDayCare", "abc"},
         {"MinChild", "0"}, {"ClaimDepend17", "0"}, {"PayerDepend17", "0"}});
  x.On({"NoMinorOption"});
  x.cv.Express.Claim.MoDayCare = 99;
  x.cv.Express.Payer.DayCareChildren = 3;
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter), kCheckPass);
  for (const auto& party : {x.cv.Express.Claim, x.cv.Express.Payer}) {
    EXPECT_EQ(party.MoDayCare, 0.f);
    EXPECT_EQ(party.DayCareChildren, 0);
  }
}

// In the affidavit mode only the affidavit's party is tested; the other is
// read as its entries stand, one that cannot be read counting as none, so
// that the checks after it compare the case on screen, never what a run
// (of another case) left.
TEST(CheckDataEntry0, AffidavitModeTestsOnlyTheAffidavitsPartyAndReadsTheOther) {
  // Neither party chosen on the affidavit: nothing is tested, even an empty screen passes.
  ExpressCase none;
  none.form1.SetText("ClaimGrossInc", "");
  none.form1.SetText("PayGrossInc", "");
  // Neither flag is set, so no box is tested and even empty incomes pass.
  EXPECT_EQ(CheckDataEntry0(none.form1, none.cv, none.prompter, {1, false, false}), kCheckPass);
  EXPECT_TRUE(none.Messages().empty());

  // The claimant's affidavit: the other party's empty income, unreadable
  // count and negative day care stop nothing. A run left other figures.
  ExpressCase claim;
  // In the claimant's affidavit, none of the other party's bad entries stops the check; each is
  // read as it stands instead.
  claim.Set({{"PayGrossInc", ""}, {"PayerDepend17", "abc"}, {"OtherDayCare", "-$40"}, {"OtherNumCare", "2"}});
  auto& payer = claim.cv.Express.Payer;
  payer.Under17Children = 3;
  payer.MoDayCare = 600;
  payer.FilingStatus = casevars::filing::MFJ;
  EXPECT_EQ(CheckDataEntry0(claim.form1, claim.cv, claim.prompter, {1, true, false}), kCheckPass);
  EXPECT_TRUE(claim.Messages().empty());
  // "abc" cannot be read and counts as none, so the 3 a run left becomes 0.
  EXPECT_EQ(payer.Under17Children, 0);
  // "-$40" is taken as no day care, replacing the 600.
  EXPECT_EQ(payer.MoDayCare, 0);
  EXPECT_EQ(payer.DayCareChildren, 2);
  // PayerSingle is on by default (it is turned off below), so MFJ from the earlier run gives way
  // to Single.
  EXPECT_EQ(payer.FilingStatus, casevars::filing::Single);

  // Read as they stand; no status chosen is none; "No Minor Children" has no care.
  claim.Set({{"PayerDepend17", "1"}, {"OtherDayCare", "$ 1,250.50"}});
  // With no status option chosen for the other party, the status reads as an empty string rather
  // than a default.
  claim.Off({"PayerSingle"});
  EXPECT_EQ(CheckDataEntry0(claim.form1, claim.cv, claim.prompter, {1, true, false}), kCheckPass);
  EXPECT_EQ(payer.Under17Children, 1);
  // "$ 1,250.50" with its space and comma is read to 1250.5.
  EXPECT_EQ(payer.MoDayCare, 1250.5);
  EXPECT_EQ(payer.FilingStatus, QString());
  // "No Minor Children" still clears the other party's care in affidavit mode.
  claim.On({"NoMinorOption"});
  EXPECT_EQ(CheckDataEntry0(claim.form1, claim.cv, claim.prompter, {1, true, false}), kCheckPass);
  EXPECT_EQ(payer.MoDayCare, 0);
  EXPECT_EQ(payer.DayCareChildren, 0);
}

TEST(CheckDataEntry0, OtherPartysAffidavitComparesWithTheCountsOfThisRun) {
  // An earlier run left five minors; the screen now holds one. The other
  // party's two children under 17 are compared with the one.
  ExpressCase x;
  // ClaimGrossInc "x" would stop an ordinary run. Here it is only read, because this mode tests
  // the other party alone.
  x.Set({{"NumChild", "1"}, {"MinChild", "1"}, {"PayerDepend17", "2"}, {"ClaimGrossInc", "x"}});
  x.cv.Express.NumMinorChildren = 5;
  // Before comparing, the check replaces the 5 minors with the screen's 1, so two children under
  // 17 are too many and the check stops.
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter, {1, false, true}), kCheckStop);
  EXPECT_EQ(x.cv.Express.NumMinorChildren, 1);
  EXPECT_EQ(x.OnlyMessage().prompt,
            QStringLiteral("For a Tax Calculation on The Financial Affidavit, The Number Of "
                           "Children Under Age 17 Declared By The Other Party (For The Child Tax "
                           "Credit) Should Be Less Than Or Equal To The Total Number Of Minors. "
                           "Please ReEnter on The Data Express Form"));
  // The claimant's own entries are read, untested (the unreadable income too).
  EXPECT_EQ(x.cv.Express.Claim.FilingStatus, casevars::filing::Head);
}

// A stop keeps what was copied before it: the filing status and the $250 are already written when
// ClaimNumCare's "x" stops the check, so the case variables are left partly updated.
TEST(CheckDataEntry0, FieldsBeforeTheFailureAreCopied) {
  ExpressCase x;
  x.Set({{"ClaimDayCare", "$250"}, {"ClaimNumCare", "x"}});
  EXPECT_EQ(CheckDataEntry0(x.form1, x.cv, x.prompter), kCheckStop);
  EXPECT_EQ(x.cv.Express.Claim.FilingStatus, casevars::filing::Head);
  EXPECT_FLOAT_EQ(x.cv.Express.Claim.MoDayCare, 250.f);
}

}  // namespace
}  // namespace express
