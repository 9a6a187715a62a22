#include "affidavit/calc/AffidavitTaxEstimate.h"

#include "affidavit/calc/AffidavitCalc.h"
#include "affidavit/datafile/FinDecSlots.h"
#include "casefile/CaseRecord.h"
#include "engine/childsupport/ChildSupportRun.h"
#include "express/ExpressChecks.h"
#include "platform/NumberText.h"

namespace affidavit {

namespace {

using casevars::Party;

// Items 18 and 19 of one party: monthly, not rounded.
struct TaxItems {
  double incomeTaxes = 0;
  double payrollTaxes = 0;
};

// Income taxes are federal less credits plus state, each divided by 12; payroll is FICA divided by
// 12. For example, YrFedTax 6000, YrTotalCredits 1200 and YrStateTax 600 give 400 + 50 = 450, and
// YrFicaTax 2400 gives 200.
TaxItems ItemsOf(const casevars::PartyTax& t) {
  return {(t.YrFedTax - t.YrTotalCredits) / 12 + t.YrStateTax / 12, t.YrFicaTax / 12};
}

// A nonzero FAClaim box means the page declares for the claimant; zero means the payer.
bool ClaimantPage(AffidavitPages& pages, const QString& page) {
  return pages.Value({page, QStringLiteral("FAClaim"), kSingle}) != 0;
}

// Tax options come from the Express screen and each party's EIC check from its own income window:
// Form13 for the claimant, Form14 for the payer.
childsupport::ChildSupportInputs TaxInputs(TransferContext& context, express::ExpressFields& form1) {
  childsupport::ChildSupportInputs in;
  in.OptionTaxedToPayee = form1.Value(QStringLiteral("OptionTaxedToPayee")) != 0;
  in.OptionTaxedToPayer = form1.Value(QStringLiteral("OptionTaxedToPayer")) != 0;
  in.Claim.StateTaxCombo = form1.ComboText(QStringLiteral("ClaimStateTaxCombo"));
  in.Payer.StateTaxCombo = form1.ComboText(QStringLiteral("PayerStateTaxCombo"));
  in.Claim.EICCheck = static_cast<std::int16_t>(
      context.windows.Value({QStringLiteral("Form13"), QStringLiteral("ClaimEICCheck")}));
  in.Payer.EICCheck = static_cast<std::int16_t>(
      context.windows.Value({QStringLiteral("Form14"), QStringLiteral("PayerEICCheck")}));
  return in;
}

}  // namespace

bool EstimateAffidavitTaxes(TransferContext& context, TaxEstimateLinks& links) {
  if (casefile::StopsOnRefusedEntry(context.windows, links.prompter.Dialogs(), casefile::kPeriodWindows)) return false;
  casevars::CaseVars& vars = context.vars;
  // The values as the boxes stand now, not as a command last read them.
  AssignFDVars(context.pages, context.formType, vars.Affidavit, EntryTexts::Kept);
  CalculateFinDec(context.pages, context.formType, vars.Affidavit);
  links.prompter.Message(
      QStringLiteral("A tax estimate will be based on the income data entered on the Express Data Entry Form and "
                     "not the income data on this Financial Affidavit. You may want to transfer income data "
                     "directly to the Financial Affidavit from the Express Data Entry Form by clicking on the Get "
                     "Data Command Button located at the top of this Financial Affidavit."),
      platform::kBoxOk, QStringLiteral("Tax Estimate"));
  // For each window the order is add income, switch to yearly, assign deductions. If Form14
  // refuses the switch, Form13 has already been switched.
  for (const char* window : {"Form13", "Form14"}) {
    context.windows.Run(QLatin1String(window), casefile::method::AddIncomeVars);
    if (!context.windows.Run(QLatin1String(window), casefile::method::YearlyClick)) return false;  // it said why
    context.windows.Run(QLatin1String(window), casefile::method::AssignDeductVars);
  }
  const QString pageInUse = FirstPage(context.formType == kLongForm ? kLongForm : kShortForm);
  const bool claimantInUse = ClaimantPage(context.pages, pageInUse);
  // The check looks at each party that a first page declares for, so both
  // pages' figures come from checked entries.
  const bool longClaimant = ClaimantPage(context.pages, QStringLiteral("Form12"));
  const bool shortClaimant = ClaimantPage(context.pages, QStringLiteral("Form121"));
  // The two flags are set for the claimant when either page declares for the claimant, and for the
  // payer when either declares for the payer. Two claimant pages give {1, true, false}.
  const express::Check0Mode mode{1, longClaimant || shortClaimant, !longClaimant || !shortClaimant};
  if (express::CheckDataEntry0(links.form1, vars, links.prompter, mode) == express::kCheckStop) return false;
  if (express::CheckDataEntry1(links.form1, vars, links.prompter) == express::kCheckStop) return false;
  // The alimony of the case on screen, never what the last run left.
  if (express::CheckAlimonyCounted(links.form1, vars, links.prompter) == express::kCheckStop) return false;

  for (Party party : casevars::kParties) {
    casevars::PartyTax& t = vars.Tax[party];
    // Zeroed so that no tax from an earlier estimate survives where this one writes none.
    t.YrStateTax = t.YrFicaTax = t.YrFedTax = t.YrHalfSETax = 0;
  }
  childsupport::ChildSupportServices services;
  services.GetBusinessDeduction = links.getBusinessDeduction;
  childsupport::EstimatePartyTaxes(vars, TaxInputs(context, links.form1), services);

  for (const QString& page : {QStringLiteral("Form12"), QStringLiteral("Form121")}) {
    const TaxItems items = ItemsOf(vars.Tax[ClaimantPage(context.pages, page) ? Party::Claim : Party::Payer]);
    context.pages.SetText({page, QStringLiteral("S1"), 18}, platform::Format(items.incomeTaxes, "$ ###,##0"));
    context.pages.SetText({page, QStringLiteral("S1"), 19}, platform::Format(items.payrollTaxes, "$ ###,##0"));
  }
  const TaxItems inUse = ItemsOf(vars.Tax[claimantInUse ? Party::Claim : Party::Payer]);
  // Only the page in use feeds the values. CalculateFinDec totals from these values, so the new
  // items reach deductions (26), net income (27) and Section II.
  vars.Affidavit.FDIncomeValues[18] = casevars::AffidavitValue::Of(inUse.incomeTaxes);
  vars.Affidavit.FDIncomeValues[19] = casevars::AffidavitValue::Of(inUse.payrollTaxes);
  CalculateFinDec(context.pages, context.formType, vars.Affidavit);
  return true;
}

}  // namespace affidavit
