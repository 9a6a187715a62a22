/*
 * Builds, once, a fixed list of steps that reset the case's controls to a new case, and runs that
 * list when the user agrees to clear. MakeSteps fills a Steps builder with ClearStep entries, each
 * a control reference, a kind and a text, in a set order. NewCaseSteps keeps the list in a
 * function-local static and returns it. ClearData asks Yes/No, then places every step in list
 * order through the Placing helpers, and finally runs ClearBusinessVars on both business windows.
 * Order counts: when a control appears twice, the later step is placed last, as with the state-tax
 * combos, which are emptied and then set to "As Rate".
 */
#include "casefile/NewCase.h"

#include <QLatin1String>

#include <initializer_list>

#include "casefile/Placing.h"
#include "platform/Dialogs.h"
#include "worksheet/WorksheetBoxes.h"

namespace casefile {

namespace {

using Kind = ClearStep::Kind;
using Names = std::initializer_list<const char*>;

// Appends steps in call order, and that is the order in which ClearData places them.
class Steps {
 public:
  std::vector<ClearStep> list;

  // Controls that are not arrays take kNoIndex. A Text step given no text carries an empty
  // QString, so placing it empties the control.
  void Add(const char* window, const QString& name, Kind kind, int index = kNoIndex,
           const QString& text = QString()) {
    list.push_back({{QLatin1String(window), name, index}, kind, text});
  }
  // Gives every name the same window, kind and text.
  void On(const char* window, Names names, Kind kind, const QString& text = QString()) {
    for (const char* name : names) Add(window, QLatin1String(name), kind, kNoIndex, text);
  }
  // The income window of a name's party: "Claim..." on Form13, "Payer..." on Form14.
  void ByParty(Names names, Kind kind) {
    // Only a "Payer" prefix selects Form14. For example "PayerOtherSupport" goes to Form14, while
    // "ClaimOtherSupport" and "ClaimPT" go to Form13.
    for (const char* name : names)
      Add(QLatin1String(name).startsWith(QLatin1String("Payer")) ? "Form14" : "Form13",
          QLatin1String(name), kind);
  }
  // Each claimant field on Form13, then its twin on Form14, name by name.
  void Twins(Names names, Kind kind) {
    // Interleaves the two windows: ClaimEarned on Form13, PayerEarned on Form14, then ClaimSelf,
    // PaySelf's twin PayerSelf, and so on.
    for (const char* name : names) {
      Add("Form13", QLatin1String(name), kind);
      Add("Form14", PayerTwin(QLatin1String(name)), kind);
    }
  }
  // The claimant's fields on Form13, then their twins on Form14.
  void ClaimThenPayer(Names names, Kind kind) {
    // Unlike Twins, every Form13 name comes first: ClaimPriorMaintPaid, ClaimPriorMaintPaid2, then
    // PayerPriorMaintPaid, PayerPriorMaintPaid2.
    for (const char* name : names) Add("Form13", QLatin1String(name), kind);
    for (const char* name : names) Add("Form14", PayerTwin(QLatin1String(name)), kind);
  }
  // Business arrays: element 0, then 1; each name on Form26, then Form27.
  void Business(Names names, Kind kind) {
    // Element-major: a 7-name list gives 7 × 2 windows × 2 elements = 28 steps, all of element 0
    // before any of element 1.
    for (int element = 0; element < 2; ++element)
      for (const char* name : names) {
        Add("Form26", QLatin1String(name), kind, element);
        Add("Form27", QLatin1String(name), kind, element);
      }
  }

  // "Claimant" (8 characters) becomes "Other". Any other name has its first 5 characters replaced
  // by "Payer", so callers pass names beginning "Claim": "ClaimEICCheck" -> "PayerEICCheck".
  static QString PayerTwin(const QString& name) {
    if (name.startsWith(QLatin1String("Claimant")))
      return QStringLiteral("Other") + name.mid(8);  // ClaimantAge65 -> OtherAge65
    return QStringLiteral("Payer") + name.mid(5);
  }
};

// Express screen defaults: custodial custody selected and the other custody options cleared,
// claimant head of household, payer single, married options cleared.
std::vector<ClearStep> MakeSteps() {
  Steps s;
  const QString empty;
  // Express screen: names and counts, custody, split counts, filing status.
  s.On("Form1", {"ClaimantName", "NumChild", "MinChild", "ClaimAge", "YrsMarriage", "EdSkillScore"}, Kind::Text);
  s.On("Form1", {"NoMinorOption"}, Kind::Deselect);
  s.On("Form1", {"CustodialOption"}, Kind::Select);
  s.On("Form1", {"NonCustodialOption", "SharedOption", "SplitOption", "CharOption1", "CharOption2", "CharOption3"},
       Kind::Deselect);
  s.On("Form1", {"ClaimantPossession11", "PercentOfTimeValue", "OtherPossession11"}, Kind::Text);
  s.On("Form1", {"ClaimHeadHouse"}, Kind::Select);
  s.On("Form1", {"ClaimSingle", "PayerHeadHouse"}, Kind::Deselect);
  s.On("Form1", {"PayerSingle"}, Kind::Select);
  s.On("Form1",
       {"ClaimGrossInc", "ClaimDependents", "ClaimDepend17", "PayGrossInc", "PayerDependents", "PayerDepend17",
        "ChildSupport", "ClaimDayCare", "ClaimNumCare", "OtherDayCare", "OtherNumCare", "ClaimStateTax",
        "PayerStateTax", "ClaimSpecial", "OtherHealthCare", "OtherSpecial", "ClaimHealthCare"},
       Kind::Text);
  s.On("Form1", {"ClaimMarried", "PayerMarried"}, Kind::Deselect);
  // Income windows.
  s.Twins({"ClaimEarned", "ClaimSelf", "ClaimFree", "ClaimLT", "ClaimST", "ClaimTotal", "ClaimPriorMaint",
           "ClaimItemizedAmount", "ClaimItemizedNoLimit", "ClaimSelfRetirementDeduct", "ClaimSelfHealthDeduct",
           "ClaimIRADeduct"},
          Kind::Text);
  s.ClaimThenPayer({"ClaimPriorMaintPaid", "ClaimPriorMaintPaid2"}, Kind::Text);
  s.Twins({"ClaimEICCheck"}, Kind::Untick);
  s.Twins({"ClaimOtherDeduct"}, Kind::Text);
  s.Twins({"ClaimEICNone"}, Kind::Deselect);
  s.Twins({"ClaimOtherCredits"}, Kind::Text);
  s.Twins({"ClaimStandardDeduction"}, Kind::Select);
  s.Twins({"ClaimItemizedDeduction"}, Kind::Deselect);
  s.Twins({"ClaimStIndus", "ClaimDues", "ClaimPensionPay"}, Kind::Text);
  s.On("Form1", {"PayerDays", "ClaimDays", "PayerPerCent"}, Kind::Text);
  s.ClaimThenPayer({"ClaimEICOne", "ClaimEICTwo", "ClaimEICThree"}, Kind::Deselect);
  s.ByParty({"PayerOtherSupport", "ClaimOtherSupport", "ClaimPT", "PayerPT"}, Kind::Text);
  s.On("Form1", {"CurrentMaintTransfer"}, Kind::Text);
  s.ByParty({"ClaimEarnedExempt", "PayerEarnedExempt", "ClaimSS", "ClaimSSChild", "PayerSS"}, Kind::Text);
  s.Twins({"ClaimEarned1", "ClaimEarnedExempt1", "ClaimSelf1", "ClaimFree1", "ClaimLT1", "ClaimPT1", "ClaimST1",
           "ClaimPriorMaint1", "ClaimSS1", "ClaimTotal1", "ClaimComp", "ClaimPension", "ClaimReimburse",
           "ClaimMedCare", "ClaimComp1", "ClaimPension1", "ClaimReimburse1"},
          Kind::Text);
  s.ClaimThenPayer({"ClaimPriorMaintPaid1", "ClaimPriorMaintPaid3"}, Kind::Text);
  // State tax: the methods emptied and set "As Rate", the entries ".00".
  s.On("Form1", {"ClaimStateTaxCombo", "PayerStateTaxCombo"}, Kind::Text);
  // Placed between emptying the state-tax combos and setting them to "As Rate", so the combos end
  // on "As Rate" and the entries on ".00".
  s.On("Form1", {"ClaimMFJ", "PayerMFJ"}, Kind::Deselect);
  s.On("Form1", {"ClaimStateTaxCombo", "PayerStateTaxCombo"}, Kind::Text, QStringLiteral("As Rate"));
  s.On("Form1", {"ClaimStateTax", "PayerStateTax"}, Kind::Text, QStringLiteral(".00"));
  // Parenting time, split placement, the rest of the income windows.
  for (int row = 0; row <= 6; ++row)
    for (const char* name : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
      s.Add("Form16", QLatin1String(name), Kind::Text, row);
  // Twelve steps: ClaimChild indices 0–5, then OtherChild indices 0–5, all deselected.
  for (const char* name : {"ClaimChild", "OtherChild"})
    for (int child = 0; child < 6; ++child) s.Add("Form1", QLatin1String(name), Kind::Deselect, child);
  s.ByParty({"PayerSSChild"}, Kind::Text);
  s.Add("Form13", QStringLiteral("ClaimantAge65"), Kind::Untick);
  s.Add("Form14", QStringLiteral("OtherAge65"), Kind::Untick);
  // Business windows.
  s.Business({"AWages", "BWages", "CWages", "DWages", "CPass", "DPass", "REIT"}, Kind::Text);
  s.Business({"ATrade", "BTrade", "CTrade", "DTrade"}, Kind::Untick);
  s.Business({"AW2", "BW2", "CW2", "DW2"}, Kind::Text);
  s.Business({"ACap", "BCap", "CCap", "DCap"}, Kind::Text);
  s.Business({"ANot", "BNot"}, Kind::Text);
  // Eight steps: ClaimTips 0 and 1, then ClaimOT 0 and 1 on Form13, then the same for Payer on
  // Form14.
  for (const auto& [window, prefix] : {std::pair{"Form13", "Claim"}, std::pair{"Form14", "Payer"}})
    for (const char* name : {"Tips", "OT"})
      for (int element = 0; element < 2; ++element)
        s.Add(window, QLatin1String(prefix) + QLatin1String(name), Kind::Text, element);
  // Twelve steps: the A, B and C tips for both elements, claimant on Form26 and payer on Form27.
  for (const auto& [window, prefix] : {std::pair{"Form26", "Claim"}, std::pair{"Form27", "Payer"}})
    for (const char* name : {"ATips", "BTips", "CTips"})
      for (int element = 0; element < 2; ++element)
        s.Add(window, QLatin1String(prefix) + QLatin1String(name), Kind::Text, element);
  s.Add("Form13", QStringLiteral("ClaimantSpouseAge65"), Kind::Untick);
  s.Add("Form14", QStringLiteral("OtherSpouseAge65"), Kind::Untick);
  // The rest of what the case file stores, as a new program holds it: the
  // claimant the Petitioner on the worksheet, the real-estate additions off,
  // and the worksheet as its window opens.
  s.On("Form1", {"FParentOption"}, Kind::Select);
  s.On("Form1", {"MParentOption"}, Kind::Deselect);
  s.On("Form13", {"ClaimRealSDCheck"}, Kind::Untick);
  s.On("Form14", {"PayerRealSDCheck"}, Kind::Untick);
  // Each worksheet box, in Box order from 0 to kBoxCount − 1, takes the as-designed sheet's text.
  // The four options follow the same sheet's flags, so the cleared worksheet matches how its
  // window opens.
  const worksheet::WorksheetSheet sheet = worksheet::WorksheetSheet::AsDesigned();
  for (int i = 0; i < worksheet::kBoxCount; ++i)
    s.Add("Form9", worksheet::BoxName(static_cast<worksheet::Box>(i)), Kind::Text, kNoIndex, sheet.text[size_t(i)]);
  for (const auto& [name, chosen] : {std::pair{"WSDev", sheet.WSDev}, std::pair{"WSNoDev", sheet.WSNoDev},
                                     std::pair{"WSOpRes", sheet.WSOpRes}, std::pair{"WSOpPet", sheet.WSOpPet}})
    s.On("Form9", {name}, chosen ? Kind::Select : Kind::Deselect);
  s.On("Form9", {"WSEmailed", "WSMailed", "WSHand", "WSFaxed"}, Kind::Untick);  // clear as designed
  // Moves the list out of the local builder instead of copying it.
  return std::move(s.list);
}

// Matches only the two "...StateTaxCombo" controls. PlaceText receives false as its last argument
// for them and true for every other text step.
bool IsDropDown(const ControlRef& c) { return c.name.endsWith(QLatin1String("StateTaxCombo")); }

}  // namespace

// Built on the first call and shared by every later call. The language makes this static's
// initialization run once, even under concurrent first calls.
const std::vector<ClearStep>& NewCaseSteps() {
  static const std::vector<ClearStep> steps = MakeSteps();
  return steps;
}

// Returns false with nothing changed unless the answer is Yes. Otherwise it places every step and
// returns true.
bool ClearData(CaseFields& fields, platform::Dialogs& dialogs) {
  const int answer = dialogs.ShowMessageBox(
      QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?"),
      platform::kBoxYesNo, QStringLiteral("Clear All Data?"));
  if (answer != platform::kAnswerYes) return false;
  for (const ClearStep& step : NewCaseSteps()) {
    switch (step.kind) {
      // Text steps place their stored text. Select and Deselect place option value 1 or 0, and
      // Untick places check value 0.
      case Kind::Text: PlaceText(fields, step.control, step.text, !IsDropDown(step.control)); break;
      case Kind::Select: PlaceOption(fields, step.control, 1); break;
      case Kind::Deselect: PlaceOption(fields, step.control, 0); break;
      case Kind::Untick: PlaceTick(fields, step.control, 0); break;
    }
  }
  // No business figure of the previous case stays in the variables.
  fields.Run(QStringLiteral("Form26"), method::ClearBusinessVars);
  fields.Run(QStringLiteral("Form27"), method::ClearBusinessVars);
  return true;
}

}  // namespace casefile
