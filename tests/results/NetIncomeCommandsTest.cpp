/*
 * Checks the Adjust and Reset commands for a hand-entered monthly net. It first tests
 * ManualNetStateAfter alone against a table of states. It then tests AdjustIncome and ResetIncome
 * over a NetIncomeServices whose callbacks are lambdas reading and writing the fixture's box
 * texts, failing check, check log, focus log and run count. Refusals go through scripted dialogs,
 * so an OK answer is queued before each command expected to refuse. The last test puts the real
 * child support run behind computeChildSupport.
 */
#include <gtest/gtest.h>

#include "engine/childsupport/ChildSupportRun.h"
#include "platform/NumberText.h"
#include "platform/ScriptedDialogs.h"
#include "results/NetIncomeCommands.h"

using casevars::Party;
using results::NetCommand;

namespace {

// The table reads 1 as no hand-entered net, 2 the claimant's, 3 the other parent's and 4 both:
// Adjust adds a party and Reset removes it. For example, from 3 an Adjust for the claimant gives 4
// and a Reset for the payer gives 1, while from 2 a Reset for the payer leaves 2.
TEST(ManualNetState, AdjustAddsThePartyResetTakesItAway) {
  struct Row {
    std::int16_t before, adjustClaim, adjustOther, resetClaim, resetOther;
  } rows[] = {
      {1, 2, 3, 1, 1}, {2, 2, 4, 1, 2}, {3, 4, 3, 3, 1}, {4, 4, 4, 3, 2},
      {0, 0, 0, 0, 0}, {5, 5, 5, 5, 5},  // states the window does not know stay
  };
  for (const Row& r : rows) {
    EXPECT_EQ(results::ManualNetStateAfter(r.before, NetCommand::Adjust, Party::Claim), r.adjustClaim) << r.before;
    EXPECT_EQ(results::ManualNetStateAfter(r.before, NetCommand::Adjust, Party::Payer), r.adjustOther) << r.before;
    EXPECT_EQ(results::ManualNetStateAfter(r.before, NetCommand::Reset, Party::Claim), r.resetClaim) << r.before;
    EXPECT_EQ(results::ManualNetStateAfter(r.before, NetCommand::Reset, Party::Payer), r.resetOther) << r.before;
  }
}

// Holds the window state the services read and the logs they write; the lambdas capture this, so a
// test may set fields before or after calling Services().
class NetIncomeCommandsTest : public ::testing::Test {
 protected:
  results::NetIncomeServices Services() {
    results::NetIncomeServices s{dialogs};
    for (int i = 0; i < 3; ++i)
      s.entryChecks.push_back([this, i]() -> std::int16_t {
        checksRun.push_back(i);
        // A return of 1 stops the command. With failingCheck at 1, checks 0 and 1 run and check 2
        // never does.
        return i == failingCheck ? 1 : 0;
      });
    s.netBoxText = [this](Party p) { return box[p]; };
    // The place label becomes the prefix of the too-large message, so a refused payer amount reads
    // "Other's net: This amount is too large...".
    s.netBoxPlace = [](Party p) { return p == Party::Claim ? QStringLiteral("Claim's net") : QStringLiteral("Other's net"); };
    s.clearNetBox = [this](Party p) { box[p].clear(); };
    s.focusNetBox = [this](Party p) { focused.push_back(p); };
    s.computeChildSupport = [this] {
      ++runs;
      return true;
    };
    return s;
  }

  // Records every message box a command shows. The record is never reset between cases, so tests
  // compare against a count taken before the call.
  platform::ScriptedDialogs dialogs;
  casevars::ResultsVars results;
  casevars::PartyPair<QString> box;
  // -1 matches no check index, so by default every check passes.
  int failingCheck = -1;
  std::vector<int> checksRun;
  std::vector<Party> focused;
  int runs = 0;
};


// Accepted: dollar signs, commas, surrounding spaces and zero, up to 999,999,999,999. A negative
// amount is refused with a message and no focus. An empty or non-numeric text, or an amount past
// the limit, is refused with a message and the box focused.
TEST_F(NetIncomeCommandsTest, AdjustTakesAnAmountOfZeroOrMore) {
  struct Case {
    Party party;
    const char* text;
    bool accepted;
    const char* message;  // when refused
    bool focus;
  } cases[] = {
      {Party::Claim, "$1,250", true, "", false},
      {Party::Claim, "0", true, "", false},
      {Party::Payer, " 2,400.50 ", true, "", false},
      {Party::Claim, "-5", false, "Claimant's New Net Income Must Be $0 Or Greater", false},
      {Party::Payer, "-$5", false, "The Other Parent's New Net Income Must Be $0 Or Greater", false},
      {Party::Claim, "", false, "Please Enter The Claimant's New Monthly Net Income", true},
      {Party::Payer, "abc", false, "Please Enter The Other Parent's New Monthly Net Income", true},
      // The program's amount limit, its message naming the box as the window does.
      {Party::Payer, "999,999,999,999", true, "", false},
      {Party::Payer, "1e30", false,
       "Other's net: This amount is too large. Please enter an amount of $999,999,999,999 or less.", true},
      {Party::Claim, "$1,000,000,000,000", false,
       "Claim's net: This amount is too large. Please enter an amount of $999,999,999,999 or less.", true},
  };
  for (const Case& c : cases) {
    // Each case starts from state 1, so an accepted Adjust lands on 2 or 3 alone.
    results.ManualNetState = 1;
    runs = 0;
    focused.clear();
    box[c.party] = c.text;
    // A refusal shows one OK-only "Entry Error" box, which needs its answer queued; an accepted
    // amount must show none.
    if (!c.accepted) dialogs.AnswerMessageBox(platform::kAnswerOk);
    const std::size_t calls = dialogs.Calls().size();
    EXPECT_EQ(results::AdjustIncome(c.party, results, Services()), c.accepted) << c.text;
    EXPECT_EQ(runs, c.accepted ? 1 : 0) << c.text;
    EXPECT_EQ(results.ManualNetState, c.accepted ? (c.party == Party::Claim ? 2 : 3) : 1) << c.text;
    EXPECT_EQ(focused.size(), c.focus ? 1u : 0u) << c.text;
    if (!c.accepted) {
      ASSERT_EQ(dialogs.Calls().size(), calls + 1) << c.text;
      EXPECT_EQ(dialogs.Calls().back().prompt, c.message);
      EXPECT_EQ(dialogs.Calls().back().title, "Entry Error");
      EXPECT_EQ(dialogs.Calls().back().buttons, platform::kBoxOk);
    } else {
      EXPECT_EQ(dialogs.Calls().size(), calls) << c.text;
    }
  }
}

// The check log shows that each command ran checks 0 and 1 and then stopped. Neither command ran
// the engine, changed the state, emptied the box or showed a message.
TEST_F(NetIncomeCommandsTest, AnEntryCheckThatStopsStopsAdjustAndReset) {
  failingCheck = 1;
  box.Claim = "2500";
  results.ManualNetState = 2;
  EXPECT_FALSE(results::AdjustIncome(Party::Payer, results, Services()));
  EXPECT_FALSE(results::ResetIncome(Party::Claim, results, Services()));
  EXPECT_EQ(checksRun, (std::vector<int>{0, 1, 0, 1}));  // the third check never ran
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(results.ManualNetState, 2);
  EXPECT_EQ(box.Claim, "2500");  // not emptied
  EXPECT_TRUE(dialogs.Calls().empty());
}

// From 4, a claimant Reset gives 3, empties only the claimant's box, and runs again after all
// three checks.
TEST_F(NetIncomeCommandsTest, ResetEmptiesTheBoxAndRunsAgain) {
  results.ManualNetState = 4;
  box.Claim = "2500";
  box.Payer = "4000";
  EXPECT_TRUE(results::ResetIncome(Party::Claim, results, Services()));
  EXPECT_EQ(results.ManualNetState, 3);
  EXPECT_TRUE(box.Claim.isEmpty());
  EXPECT_EQ(box.Payer, "4000");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(checksRun, (std::vector<int>{0, 1, 2}));
  // A party never adjusted: the state stays and the run is still redone.
  EXPECT_TRUE(results::ResetIncome(Party::Claim, results, Services()));
  EXPECT_EQ(results.ManualNetState, 3);
  EXPECT_EQ(runs, 2);
}

// A run that stops (it showed why) leaves the state and the box as they were,
// for Adjust and Reset alike.
TEST_F(NetIncomeCommandsTest, ARunThatStopsChangesNeitherTheStateNorTheBox) {
  results::NetIncomeServices s = Services();
  s.computeChildSupport = [] { return false; };
  box.Claim = "2500";
  box.Payer = "1e40";
  results.ManualNetState = 2;
  EXPECT_FALSE(results::AdjustIncome(Party::Payer, results, s));
  EXPECT_EQ(results.ManualNetState, 2);
  // The claimant's box stays filled here, though a Reset whose run succeeds empties it.
  EXPECT_FALSE(results::ResetIncome(Party::Claim, results, s));
  EXPECT_EQ(results.ManualNetState, 2);
  EXPECT_EQ(box.Claim, "2500");
}

// The commands over the child support run, as the result window wires them:
// the run reads the boxes, so an emptied box after leaving the window must
// never count as a net of $0.
TEST_F(NetIncomeCommandsTest, WithTheRunAdjustResetAndLeave) {
  casevars::CaseVars v;
  v.Express.CustodyStatus = "Cust";
  v.Express.NumMinorChildren = 1;
  for (Party p : casevars::kParties) {
    v.Express[p].FilingStatus = "Single";
    v.Business[p].YrWagesForTax = v.Income[p].YrGrossIncome = v.Income[p].YrTotal = v.Income[p].YrAGIBase =
        p == Party::Claim ? 30'000 : 60'000;
  }
  v.Results.ManualNetState = 1;
  // Mirrors the window's wiring: each box's text becomes that party's NewNet through
  // AmountFromText, so whatever the boxes hold at run time decides the result.
  const auto run = [&] {
    childsupport::ChildSupportInputs in;
    in.SplitDefault = "Winters";
    in.InterpDefault = "Closest";
    for (Party p : casevars::kParties) in[p].NewNet = platform::AmountFromText(box[p]);
    ASSERT_TRUE(childsupport::ComputeChildSupport(v, in).Completed);
  };
  run();
  const double computed = v.Support.Claim.MoNetIncome;
  const double transfer = v.Support.MoChildSupportTransfer;

  results::NetIncomeServices s = Services();
  s.computeChildSupport = [&] {
    run();
    return true;
  };
  box.Claim = "$1,000";
  ASSERT_TRUE(results::AdjustIncome(Party::Claim, v.Results, s));
  EXPECT_EQ(v.Support.Claim.MoNetIncome, 1'000);
  // MoManualAdj holds the computed net less the typed one, here computed - 1,000.
  EXPECT_EQ(v.Support.Claim.MoManualAdj, computed - 1'000);
  EXPECT_GT(v.Support.MoChildSupportTransfer, transfer);  // the claimant now has less

  // The run after the Reset reads an empty box and gives back exactly the computed net and
  // transfer.
  ASSERT_TRUE(results::ResetIncome(Party::Claim, v.Results, s));
  EXPECT_EQ(v.Support.Claim.MoNetIncome, computed);
  EXPECT_EQ(v.Support.MoChildSupportTransfer, transfer);

  // Adjusted again, then the window is closed: its boxes are gone.
  box.Claim = "1000";
  ASSERT_TRUE(results::AdjustIncome(Party::Claim, v.Results, s));
  // Leaving the window sets the state to 0. With the box then cleared, a later run must give the
  // computed net, not treat the empty box as $0.
  results::LeaveResultWindow(v.Results);
  EXPECT_EQ(v.Results.ManualNetState, 0);
  box.Claim.clear();
  run();  // a later run from elsewhere, say a what-if tool
  EXPECT_EQ(v.Support.Claim.MoNetIncome, computed);
}

}  // namespace
