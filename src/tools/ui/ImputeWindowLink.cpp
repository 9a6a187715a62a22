/*
 * Opens the impute window for one party and registers its factory, which links the window to that
 * party's income window for the period switch.
 */
#include "tools/ui/ImputeWindowLink.h"

#include <memory>

#include "income/ui/IncomeWindow.h"
#include "shell/ui/Program.h"
#include "tools/ui/Form23.h"

namespace tools::ui {

void ImputeWindowLink::ShowImputeWindow(casevars::Party party) {
  auto* window = program_.Load<Form23>(QStringLiteral("Form23"));
  if (!window) return;
  // The party is set before the window is shown, so closing writes to that party; the title names
  // the party.
  window->SetImputeParty(party);
  program_.FitFormToScreen(*window);
  window->setWindowTitle(party == casevars::Party::Claim ? QStringLiteral("IMPUTE CLAIMANT'S INCOME")
                                                         : QStringLiteral("IMPUTE OTHER PARTY'S INCOME"));
  window->ShowModal();
}

void RegisterImputeWindow(shell::Program& program) {
  program.Windows().SetFactory(QStringLiteral("Form23"), [&program] {
    // A claimant's switch goes to Form13 and the other party's to Form14. When that window can't
    // be loaded, the switch counts as refused and nothing is stored.
    auto window = std::make_unique<Form23>(program.Case, [&program](casevars::Party party, ImputePeriod period) {
      auto* income = program.Load<income::IncomeWindow>(party == casevars::Party::Claim ? QStringLiteral("Form13")
                                                                                        : QStringLiteral("Form14"));
      if (!income) return false;
      return period == ImputePeriod::Monthly ? income->Monthly_Click() : income->Yearly_Click();
    });
    // Form_Load runs inside the factory, so every loaded window already has its combos filled and
    // its first figures shown.
    window->Form_Load();
    return window;
  });
}

}  // namespace tools::ui
