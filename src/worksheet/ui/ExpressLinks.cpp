/*
 * Connects the Express transfer to the running program's windows. Every link goes through
 * shell::Program, which loads the named window (Form1, Form16, Form13, Form14) on demand. The
 * option queries use Find instead, so they read the Express screen only when it is already open.
 * The entry checks hand the Express fields, the case and the prompts to the express checks.
 */
#include "worksheet/ui/ExpressLinks.h"

#include "results/ui/ChildSupportResult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

#include "business/ui/BusinessWindow.h"
#include "engine/childsupport/ChildSupportRun.h"
#include "express/ExpressChecks.h"
#include "express/ExpressScreen.h"
#include "income/ui/IncomeWindow.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "shell/ui/Program.h"

namespace worksheet::ui {

namespace {

// Loads the Express screen when it is not open yet and returns it by reference.
express::ExpressScreen& Express(shell::Program& program) {
  return *express::AsExpressScreen(program.Load(QStringLiteral("Form1")));
}

// A radio button of the Express screen, when it is loaded.
bool ExpressOption(shell::Program& program, const QString& name) {
  // Find, not Load: an Express screen not yet open reads as every option off.
  auto* express = express::AsExpressScreen(program.Find(QStringLiteral("Form1")));
  return express && express->Fields().Value(name) == express::kOn;
}

}  // namespace

bool SharedPossession(shell::Program& program) {
  return ExpressOption(program, QStringLiteral("SharedOption"));
}

bool ProgramTransferLinks::SharedOption() const { return SharedPossession(program_); }

bool ProgramTransferLinks::MParentOption() const {
  return ExpressOption(program_, QStringLiteral("MParentOption"));
}

// The mode comes from the last SetFDTaxCheckMode call, so that call must come first.
int ProgramTransferLinks::CheckDataEntry0() {
  express::ExpressScreen& f = Express(program_);
  express::Check0Mode mode;
  mode.FDTaxCheckMode = static_cast<std::int16_t>(checkMode_);
  return express::CheckDataEntry0(f.Fields(), program_.Case, f.Prompts(), mode);
}

int ProgramTransferLinks::CheckDataEntry1() {
  express::ExpressScreen& f = Express(program_);
  return express::CheckDataEntry1(f.Fields(), program_.Case, f.Prompts());
}

int ProgramTransferLinks::CheckDataEntry3() {
  express::ExpressScreen& f = Express(program_);
  return express::CheckDataEntry3(f.Fields(), program_.Case, f.Prompts());
}

void ProgramTransferLinks::ShowExpressScreen() {
  if (QWidget* form = program_.Load(QStringLiteral("Form1"))) {
    form->show();
    form->raise();
    form->activateWindow();
  }
}

// Tier values first, then the average time, then the tier total, which reads the two before it.
void ProgramTransferLinks::UpdateParentingTime() {
  auto* time = express::AsParentingTimeWindow(program_.Load(QStringLiteral("Form16")));
  time->AssignTierVars();
  time->CalculateAvTime();
  time->CalculateTierTotal();
}

// Both income windows are checked for refused entries before either is totalled, so a refusal in
// either leaves both untouched.
bool ProgramTransferLinks::TotalIncomeWindows() {
  std::vector<income::IncomeWindow*> windows;
  for (const char* name : {"Form13", "Form14"})
    if (auto* w = program_.Load<income::IncomeWindow>(QString::fromLatin1(name))) windows.push_back(w);
  for (income::IncomeWindow* w : windows)
    if (w->StopsOnRefusedEntry()) return false;
  // Each window is totalled in turn; a yearly totalling that fails stops the loop and leaves any
  // later window untotalled.
  for (income::IncomeWindow* w : windows) {
    w->AddIncomeVars();
    if (!w->Yearly_Click()) return false;
    w->AssignDeductVars();
  }
  return true;
}

// A run that stops brings the Express screen forward before its message.
bool ProgramTransferLinks::ComputeChildSupport() {
  // The callback runs only when the run stops; its completion flag is the result.
  return results::ui::RunChildSupport(program_, true, [this] { ShowExpressScreen(); }).Completed;
}

}  // namespace worksheet::ui
