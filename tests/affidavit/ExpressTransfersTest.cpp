/*
 * Tests the two transfers between the affidavit pages and the case's Express windows:
 * GetDataFromExpressForm fills the page in use from the income windows Form13 and Form14 and the
 * case window Form1, and TransferDataToExpressForm writes that page back into them. Each test
 * builds a fresh Windows fixture of fake pages, fake windows, case variables and scripted dialogs.
 * It then sets the form type and the page's FAClaim flag, runs one transfer, and checks the boxes,
 * the log of window methods run and shown, and the dialogs asked. A window's OnRun hook lets a
 * test change a box when a method runs, or refuse the method by returning false.
 */
#include <gtest/gtest.h>

#include "affidavit/calc/ExpressTransfers.h"
#include "platform/AmountLimit.h"
#include "platform/ScriptedDialogs.h"

using namespace affidavit;

namespace {

// When the index is left out, kSingle is passed, as for the FAClaim and FaAmended elements below.
PageElement E(const QString& page, const char* array, int index = kSingle) {
  return {page, QLatin1String(array), index};
}
// Builds a reference to a control by its window and control name.
casefile::ControlRef W(const char* window, const char* name) { return {QLatin1String(window), QLatin1String(name)}; }

// The shared fixture of each case. context comes last, so the four members it is built from are
// constructed before it. Its final 1 is the form type the tests overwrite; with 1 the page in use
// is Form12, with 0 Form121.
struct Windows {
  FakeAffidavitPages pages;
  casefile::FakeCaseFields windows;
  casevars::CaseVars vars;
  platform::ScriptedDialogs dialogs;
  TransferContext context{pages, windows, vars, 1};
};

}  // namespace

// Runs all four pairings of form type (1 or 0) with declarant. FAClaim set to 1 makes the
// claimant's window Form13 the source, and 0 the other party's Form14.
TEST(GetDataFromExpress, FillsTheDeclarantsLinesOfThePageInUse) {
  struct Case {
    std::int16_t form;
    bool claimant;
  };
  for (const Case c : {Case{1, true}, Case{1, false}, Case{0, true}, Case{0, false}}) {
    Windows s;
    s.context.formType = c.form;
    const QString page = c.form == 1 ? QStringLiteral("Form12") : QStringLiteral("Form121");
    s.pages.SetValue(E(page, "FAClaim"), c.claimant ? 1 : 0);
    const char* window = c.claimant ? "Form13" : "Form14";
    // The income windows are monthly once switched: 12,000 yearly shows 1,000.
    s.windows.OnRun = [&](const QString& w, const QString& method, int) {
      if (method == QLatin1String(kMonthlyClick) && w == QLatin1String(window))
        s.windows.SetText(W(window, c.claimant ? "ClaimEarned" : "PayerEarned"), QStringLiteral("$ 1,000.00"));
      return true;
    };
    // Form1's maintenance lands in S1(28) for the claimant and S1(30) for the other party, and the
    // other line is blanked to "$". Head of household 1 sets S1FileOp(1) and clears S1FileOp(0).
    // Health care goes to S2(46) on the long page and S2(65) on the short one. Dependents go to
    // S1T(0).
    s.windows.SetText(W("Form1", "CurrentMaintTransfer"), QStringLiteral("$300"));
    s.windows.SetValue(W("Form1", c.claimant ? "ClaimHeadHouse" : "PayerHeadHouse"), 1);
    s.windows.SetText(W("Form1", c.claimant ? "ClaimHealthCare" : "OtherHealthCare"), QStringLiteral("$80"));
    s.windows.SetText(W("Form1", c.claimant ? "ClaimDepend17" : "PayerDepend17"), QStringLiteral("2"));
    // These three lines are filled beforehand, so the checks can tell which lines are overwritten
    // (28), which are blanked (30) and which are left alone (5).
    s.pages.SetText(E(page, "S1", 28), QStringLiteral("$50"));
    s.pages.SetText(E(page, "S1", 30), QStringLiteral("$60"));
    s.pages.SetText(E(page, "S1", 5), QStringLiteral("$70"));
    // The transfer asks one question. Answering No keeps the page's other boxes, as the next test
    // shows for S3(0).
    s.dialogs.AnswerMessageBox(platform::kAnswerNo);
    GetDataFromExpressForm(s.context, s.dialogs);

    // Both income windows are switched, Form13 first, whichever of them is the declarant's.
    EXPECT_EQ(s.windows.Log, (std::vector<QString>{"run Form13.Monthly_Click", "run Form14.Monthly_Click"}));
    EXPECT_EQ(s.pages.Text(E(page, "S1", 32)), "$ 1,000.00");
    EXPECT_EQ(s.pages.Text(E(page, "S1", 2)), "$");  // no tips or overtime
    EXPECT_EQ(s.pages.Text(E(page, "S1", 5)), "$70");  // a line the transfer leaves alone
    EXPECT_EQ(s.pages.Text(E(page, "S1", c.claimant ? 28 : 30)), "$300");
    EXPECT_EQ(s.pages.Text(E(page, "S1", c.claimant ? 30 : 28)), "$");
    EXPECT_EQ(s.pages.Value(E(page, "S1FileOp", 1)), 1);
    EXPECT_EQ(s.pages.Value(E(page, "S1FileOp", 0)), 0);
    EXPECT_EQ(s.pages.Text(E(page, "S2", c.form == 1 ? 46 : 65)), "$80");
    EXPECT_EQ(s.pages.Text(E(page, "S1T", 0)), "2");
    EXPECT_EQ(s.pages.Text(E(page, "S1T", 21)), "Passive Income, Rentals, Royalties, Annuities, Etc");
    // The figure reaches both the page (S1(1)) and the case variables' FDIncomeValues[1].
    EXPECT_EQ(s.pages.Text(E(page, "S1", 1)), "$1,000");
    EXPECT_DOUBLE_EQ(s.vars.Affidavit.FDIncomeValues[1].number, 1000);
  }
}

// Only Yes empties Form122's S3(0). No and an answer of 0 both keep "$5". Tips of 1000.4 and
// overtime of 250 sum to 1250.4, which S1(2) shows as "$1,250".
TEST(GetDataFromExpress, ClearsOnYesAloneAndSumsTipsAndOvertime) {
  for (const int answer : {int{platform::kAnswerYes}, int{platform::kAnswerNo}, 0}) {
    Windows s;
    s.pages.SetValue(E(QStringLiteral("Form12"), "FAClaim"), 1);
    s.pages.SetText(E(QStringLiteral("Form122"), "S3", 0), QStringLiteral("$5"));
    s.vars.Income.Claim.YrTips = 1000.4f;
    s.vars.Income.Claim.YrOT = 250;
    s.dialogs.AnswerMessageBox(static_cast<int16_t>(answer));
    GetDataFromExpressForm(s.context, s.dialogs);
    EXPECT_EQ(s.pages.Text(E(QStringLiteral("Form122"), "S3", 0)), answer == platform::kAnswerYes ? "$" : "$5");
    EXPECT_EQ(s.pages.Text(E(QStringLiteral("Form12"), "S1", 2)), "$1,250");
  }
}

// The reverse transfer, over the same four pairings. S1(4) "$1,200.40" plus S1(5) "300" make
// 1500.40, written as "$1,500" in the Comp box. S1(32) is copied as typed. S1FileOp(3) sets MFJ.
// S2(47) on the long page or S2(41) on the short one gives Special.
TEST(TransferToExpress, WritesTheDeclarantsWindowFromThePageInUse) {
  struct Case {
    std::int16_t form;
    bool claimant;
  };
  for (const Case c : {Case{1, true}, Case{1, false}, Case{0, true}, Case{0, false}}) {
    Windows s;
    s.context.formType = c.form;
    const QString page = c.form == 1 ? QStringLiteral("Form12") : QStringLiteral("Form121");
    s.pages.SetValue(E(page, "FAClaim"), c.claimant ? 1 : 0);
    s.pages.SetText(E(page, "S1", 4), QStringLiteral("$1,200.40"));
    s.pages.SetText(E(page, "S1", 5), QStringLiteral("300"));
    s.pages.SetText(E(page, "S1", 32), QStringLiteral("$2,000.55"));
    s.pages.SetText(E(page, "S1", 28), QStringLiteral("$100"));
    s.pages.SetText(E(page, "S1", 30), QStringLiteral("$200"));
    s.pages.SetValue(E(page, "S1FileOp", 3), 1);
    s.pages.SetText(E(page, "S2", c.form == 1 ? 47 : 41), QStringLiteral("$45"));
    s.pages.SetText(E(page, "S1T", 0), QStringLiteral("3"));
    ASSERT_TRUE(TransferDataToExpressForm(s.context, s.dialogs));

    const char* w = c.claimant ? "Form13" : "Form14";
    // Some Form1 controls of the other party are named with "Payer" and some with "Other", so both
    // prefixes are needed.
    const QString p = c.claimant ? QStringLiteral("Claim") : QStringLiteral("Payer");
    const QString o = c.claimant ? QStringLiteral("Claim") : QStringLiteral("Other");
    const auto text = [&](const char* window, const QString& name) {
      return s.windows.Text({QLatin1String(window), name});
    };
    EXPECT_EQ(text(w, p + "Comp"), "$1,500");
    EXPECT_EQ(text(w, p + "Earned"), "$2,000.55");
    EXPECT_EQ(text(w, p + "PT"), "$0");
    EXPECT_EQ(text("Form1", QStringLiteral("CurrentMaintTransfer")), c.claimant ? "$100" : "$200");
    EXPECT_EQ(s.windows.Value({QStringLiteral("Form1"), p + "MFJ"}), 1);
    EXPECT_EQ(text("Form1", o + "Special"), "$45");
    EXPECT_EQ(text("Form1", o + "DayCare"), "0");
    EXPECT_EQ(text("Form1", p + "Depend17"), "3");
    // The expected order: both windows are switched to monthly and take their pop-up values, then
    // each window in turn adds its income, switches back to yearly and takes its deductions, and
    // last Form26 and Form27 refresh.
    EXPECT_EQ(s.windows.Log,
              (std::vector<QString>{"run Form13.Monthly_Click", "run Form14.Monthly_Click",
                                    "run Form13.AssignPopUpVars", "run Form14.AssignPopUpVars",
                                    "run Form13.AddIncomeVars", "run Form13.Yearly_Click",
                                    "run Form13.AssignDeductVars", "run Form14.AddIncomeVars",
                                    "run Form14.Yearly_Click", "run Form14.AssignDeductVars",
                                    "run Form26.AssignNewVars", "run Form27.AssignNewVars"}));
    EXPECT_TRUE(s.dialogs.Calls().empty());
  }
}

// Line 3, business income, stays with the business window: the transfer
// writes no business box. When the line differs from the business income the
// case holds (the income window's business box once monthly, as Get Data
// brings it), one message says so after the rest has moved; a window that
// refuses its switch back to yearly gets no refresh of its tax figures.
TEST(TransferToExpress, LeavesBusinessIncomeToTheBusinessWindow) {
  struct Case {
    const char* line3;     // the affidavit's line 3
    const char* business;  // the declarant's business box once monthly
    bool told;
  };
  const Case cases[] = {
      {"$2,000", "$ 0.00", true},          // a figure typed on the affidavit
      {"$2,000", "", true},                // a new start's empty box
      {"$ 1,000.00", "$ 1,000.00", false},  // as Get Data brought it
      {"1000", "$ 1,000.00", false},        // the same figure written otherwise
      {"$", "", false},                    // both blank
      {"$", "$ 1,000.00", true},           // emptied on the affidavit
      {"-$ 250.00", "$ 0.00", true},       // a loss typed on the affidavit
  };
  for (const bool claimant : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(claimant ? "claimant " : "other party ") + c.line3 + " against " + c.business);
      Windows s;
      const QString page = QStringLiteral("Form12");
      const char* window = claimant ? "Form13" : "Form14";
      const casefile::ControlRef self = W(window, claimant ? "ClaimSelf" : "PayerSelf");
      s.pages.SetValue(E(page, "FAClaim"), claimant ? 1 : 0);
      s.pages.SetText(E(page, "S1", 3), QLatin1String(c.line3));
      s.pages.SetText(E(page, "S1", 32), QStringLiteral("$3,000"));
      // Sets the declarant's business box on the switch to monthly, and makes Form14's
      // Yearly_Click fail on every run, which is why the transfer reports false.
      s.windows.OnRun = [&](const QString& w, const QString& method, int) {
        if (method == QLatin1String(kMonthlyClick) && w == QLatin1String(window))
          s.windows.SetText(self, QLatin1String(c.business));
        return !(w == QLatin1String("Form14") && method == QLatin1String("Yearly_Click"));
      };
      // An Ok is scripted only where the message is expected, so the Failed() check at the end can
      // catch a dialog that does not match the script.
      if (c.told) s.dialogs.AnswerMessageBox(platform::kAnswerOk);
      EXPECT_FALSE(TransferDataToExpressForm(s.context, s.dialogs));  // Form14 stays monthly
      EXPECT_EQ(s.windows.Text(self), QLatin1String(c.business));
      EXPECT_EQ(s.windows.Text(W(window, claimant ? "ClaimEarned" : "PayerEarned")), "$3,000");
      // With Form14's switch back refused, the log ends at Form26's AssignNewVars and Form27's
      // refresh is left out.
      const std::vector<QString> refreshed(s.windows.Log.end() - 1, s.windows.Log.end());
      EXPECT_EQ(refreshed, std::vector<QString>{"run Form26.AssignNewVars"});
      const auto told = s.dialogs.CallsOf(platform::DialogKind::MessageBox);
      ASSERT_EQ(told.size(), c.told ? 1u : 0u);
      if (c.told) {
        EXPECT_EQ(told[0].prompt, BusinessLineNotMovedMessage());
        EXPECT_EQ(told[0].title, "Transfer Data To Express Form");
      }
      EXPECT_FALSE(s.dialogs.Failed()) << s.dialogs.Failures().join(u'\n').toStdString();
    }
  }
}

// Neither transfer moves anything while a box of the income and business
// windows that the case uses holds an entry it refuses (named, brought before
// the user, before any question), nor once an income window refuses its
// switch to monthly entry (it says why): no amount of another period is read
// or written.
TEST(ExpressTransfers, StopWhereAWindowCannotSwitchItsPeriod) {
  // Covers both transfers against both stops: an entry the windows refuse, and Form14 refusing its
  // switch to monthly.
  for (const bool getData : {true, false}) {
    for (const bool refusedEntry : {true, false}) {
      SCOPED_TRACE(std::string(getData ? "Get Data" : "Transfer") + (refusedEntry ? ", refused entry" : ", refused switch"));
      Windows s;
      const QString page = QStringLiteral("Form12");
      s.pages.SetValue(E(page, "FAClaim"), 1);
      s.pages.SetText(E(page, "S1", 32), QStringLiteral("$2,000.00"));
      // ClaimEarned holds a yearly "$ 12,000.00". The checks that the page's S1(32) and every
      // window text are unchanged show that no monthly figure was read or written.
      s.windows.SetText(W("Form13", "ClaimEarned"), QStringLiteral("$ 12,000.00"));
      s.windows.SetText(W("Form13", "ClaimEarned1"), QStringLiteral("abc"));
      // ClaimEarned1 holds "abc" but is hidden. It is not shown or reported, so a refused entry in
      // a hidden box does not stop the transfer.
      s.windows.Hidden.insert(W("Form13", "ClaimEarned1"));  // a box the case does not use stops nothing
      if (refusedEntry) {
        // A negative amount in Form27's AW2(1) is the refused entry. It is reported as
        // "Form27.AW2(1): " followed by NegativeAmountMessage().
        s.windows.SetText({QStringLiteral("Form27"), QStringLiteral("AW2"), 1}, QStringLiteral("-$ 5.00"));
      } else {
        s.windows.OnRun = [](const QString& window, const QString& method, int) {
          return !(window == QLatin1String("Form14") && method == QLatin1String(kMonthlyClick));
        };
      }
      // Get Data with a refused switch answers No to its question. A refused entry answers Ok to
      // the Entry Error message. A transfer meeting a refused switch has nothing scripted.
      if (getData || refusedEntry) s.dialogs.AnswerMessageBox(getData && !refusedEntry ? platform::kAnswerNo : platform::kAnswerOk);
      const auto windowsBefore = s.windows.Texts();
      EXPECT_FALSE(getData ? GetDataFromExpressForm(s.context, s.dialogs) : TransferDataToExpressForm(s.context, s.dialogs));
      EXPECT_EQ(s.pages.Text(E(page, "S1", 32)), "$2,000.00");
      EXPECT_EQ(s.windows.Texts(), windowsBefore);
      if (refusedEntry) {
        // With a refused entry, the only log entry is the box being shown: no window method runs.
        EXPECT_EQ(s.windows.Log, std::vector<QString>{"show Form27.AW2(1)"});
        const auto shown = s.dialogs.CallsOf(platform::DialogKind::MessageBox);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Entry Error");
        EXPECT_EQ(shown[0].prompt, "Form27.AW2(1): " + platform::NegativeAmountMessage());
      } else {
        // With a refused switch, both monthly switches are tried and nothing runs after Form14's
        // fails.
        EXPECT_EQ(s.windows.Log, (std::vector<QString>{"run Form13.Monthly_Click", "run Form14.Monthly_Click"}));
      }
      EXPECT_FALSE(s.dialogs.Failed()) << s.dialogs.Failures().join(u'\n').toStdString();
    }
  }
}
