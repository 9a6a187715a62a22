/*
 * Gives the case file access to the program's own windows. Each call finds its window by name
 * through program_.Load and reaches the control through express::FormFields by name and index.
 * Plain reads and writes run none of a window's handling, and SetValue also blocks the control's
 * signals while it writes. React and Run route by window name, and Run also routes by window type.
 * React replays the handling of a user's change on the Express screen, an income window or the
 * worksheet. Run calls a named method on the worksheet, an income, business or parenting-time
 * window.
 */
#include "casefile/ui/WindowCaseFields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>

#include "business/ui/BusinessWindow.h"
#include "express/CustodyStates.h"
#include "express/SplitCustody.h"
#include "express/TimeSharing.h"
#include "express/ExpressScreen.h"
#include "express/ui/FormFields.h"
#include "income/IncomeFields.h"
#include "income/ui/IncomeWindow.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShowBox.h"
#include "platform/ui/TabControl.h"
#include "shell/ui/Program.h"

namespace casefile::ui {

namespace {

// The worksheet's window name. React and Run use it to send the worksheet's calls to
// ReactWorksheet and RunWorksheet, and Caption uses it to supply a title the window itself does
// not carry.
const QString kWorksheet = QStringLiteral("Form9");

// Compares the text of the two method names, not their pointers, so an equal name held in other
// storage still matches.
bool Is(const char* method, const char* name) { return QLatin1String(method) == QLatin1String(name); }

// Whether the case uses a new spouse's box of an income or business window
// (its party files jointly); nullopt for any other control.
std::optional<bool> NewSpouseBoxUsed(const platform::ui::Form* window, const QWidget* control) {
  // The income window is tried first, then the business window. The window's UsesBox answer wins,
  // and nullopt lets Shown fall back to walking the widget tree.
  if (const auto* income = qobject_cast<const income::IncomeWindow*>(window); income && income->IsNewSpouseBox(control))
    return income->UsesBox(control);
  if (const auto* business = qobject_cast<const business::BusinessWindow*>(window);
      business && business->IsNewSpouseBox(control))
    return business->UsesBox(control);
  return std::nullopt;
}

}  // namespace

// An empty window name gives null without asking the program to load anything.
platform::ui::Form* WindowCaseFields::Window(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  return program_.Load<platform::ui::Form>(name);
}

// A window that cannot be loaded reads as empty text.
QString WindowCaseFields::Text(const ControlRef& c) const {
  platform::ui::Form* window = Window(c.window);
  if (!window) return {};
  return express::FormFields(*window).Text(c.name, c.index);
}

// Caption picks the first that applies: a missing control gets the title and its label, a control
// with a declared place gets that place, and any other gets ControlPlace.
QString WindowCaseFields::Caption(const ControlRef& c) const {
  platform::ui::Form* window = Window(c.window);
  const QWidget* control = window ? window->Control(express::ControlLabel(c.name, c.index)) : nullptr;
  // The worksheet stands in the frame, whose title it leaves to the frame.
  QString title = window ? window->windowTitle() : QString();
  // An untitled window falls back to "Worksheet" for Form9 and to its bare name otherwise; for
  // example, an untitled Form16 is captioned "Form16".
  if (title.isEmpty()) title = c.window == kWorksheet ? QStringLiteral("Worksheet") : c.window;
  // When there is no window or no control, the result is the title, a comma and the label built
  // from the name and index alone.
  if (!control) return title + QStringLiteral(", ") + ControlLabel({QString(), c.name, c.index});
  // A box is named as its window's own messages name it (the income and
  // business windows' boxes: window, tab or row, caption and column).
  if (const QString declared = platform::ui::DeclaredPlace(control); !declared.isEmpty()) return declared;
  return platform::ui::ControlPlace(title, control);
}

// Only a line-edit box can be shown; a missing window, a missing control or any other kind of
// control does nothing.
void WindowCaseFields::ShowEntry(const ControlRef& c) {
  platform::ui::Form* window = Window(c.window);
  auto* box = window ? qobject_cast<QLineEdit*>(window->Control(express::ControlLabel(c.name, c.index))) : nullptr;
  if (!box) return;
  // The business boxes (Form26, Form27) and the income boxes (Form13, Form14) take the modal route
  // below; every other window's box is shown directly.
  const bool business = c.window == QLatin1String("Form26") || c.window == QLatin1String("Form27");
  if (!business && c.window != QLatin1String("Form13") && c.window != QLatin1String("Form14")) {
    if (c.window == kWorksheet) program_.Commands.OpenWorksheet();  // the frame in front with its bar
    platform::ui::ShowBox(box);
    return;
  }
  // The income and business windows open as their buttons open them, modal:
  // the window holding the box brings it forward as it opens, without
  // telling again what the message before named.
  const bool claim = c.window == QLatin1String("Form13") || c.window == QLatin1String("Form26");
  // Form13 and Form26 belong to the claimant and map to Form13, while Form14 and Form27 map to
  // Form14. A business box is therefore brought forward through the income window of the same
  // party.
  auto* income = program_.Load<income::IncomeWindow>(claim ? QStringLiteral("Form13") : QStringLiteral("Form14"));
  if (income) income->ShowHeldEntry(qobject_cast<platform::ui::EntryBox*>(box));
}

// Shown is false when the window or control is missing.
bool WindowCaseFields::Shown(const ControlRef& c) const {
  platform::ui::Form* window = Window(c.window);
  const QWidget* control = window ? window->Control(express::ControlLabel(c.name, c.index)) : nullptr;
  if (!control) return false;
  // The case's own filing status decides on a new spouse's column, not the
  // window's last layout.
  if (const std::optional<bool> used = NewSpouseBoxUsed(window, control)) return *used;
  // Walks from the control up to its window. A hidden widget whose parent is a tab control is only
  // a page not in front, so it is passed over; any other hidden ancestor hides the control.
  for (const QWidget* w = control; w && w != window; w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<const platform::ui::TabControl*>(w->parentWidget())) return false;
  return true;
}

// With no window the write is dropped.
void WindowCaseFields::SetText(const ControlRef& c, const QString& text) {
  if (platform::ui::Form* window = Window(c.window)) express::FormFields(*window).SetText(c.name, text, c.index);
}

// With no window the value reads as 0.
int WindowCaseFields::Value(const ControlRef& c) const {
  platform::ui::Form* window = Window(c.window);
  if (!window) return 0;
  return express::FormFields(*window).Value(c.name, c.index);
}

void WindowCaseFields::SetValue(const ControlRef& c, int value) {
  platform::ui::Form* window = Window(c.window);
  if (!window) return;
  // The income windows' check boxes and options react to their toggling;
  // a write from code runs nothing (React does).
  QWidget* control = window->Control(express::ControlLabel(c.name, c.index));
  // An unknown control returns before FormFields is asked to write.
  if (!control) return;
  // The blocker mutes only this control's signals, and only until the end of the function, so its
  // toggled handlers do not run for this write.
  const QSignalBlocker quiet(control);
  express::FormFields(*window).SetValue(c.name, value, c.index);
}

void WindowCaseFields::React(const ControlRef& c) {
  // The window name picks the handler. A name matching no branch does nothing.
  if (c.window == QLatin1String("Form1")) ReactExpress(c);
  else if (c.window == QLatin1String("Form13") || c.window == QLatin1String("Form14")) ReactIncome(c);
  else if (c.window == kWorksheet) {
    // The worksheet's handling runs only when its window loads.
    if (platform::ui::Form* form9 = Window(kWorksheet)) ReactWorksheet(program_, *form9, c);
  }
  // The parenting-time and business windows' boxes take their figures when
  // the case is recomputed (AssignTierVars, AssignBusinessVars).
}

void WindowCaseFields::ReactExpress(const ControlRef& c) {
  // If Form1 cannot be loaded as an Express screen, nothing runs.
  auto* form1 = express::AsExpressScreen(program_.Load(QStringLiteral("Form1")));
  if (!form1) return;
  express::ExpressFields& f = form1->Fields();
  express::Prompter& prompter = form1->Prompts();
  casevars::ExpressVars& ev = program_.Case.Express;
  const QString& n = c.name;
  // Each name selects its change handler. The four custody options share ApplyCustodyState, and
  // the two possession checks differ only by the party flag, true for the claimant. Any other name
  // does nothing.
  if (n == QLatin1String("NumChild")) express::NumChild_Change(f, ev);
  else if (n == QLatin1String("MinChild")) express::MinChild_Change(f, ev, prompter);
  else if (n == QLatin1String("NoMinorOption") || n == QLatin1String("CustodialOption") ||
           n == QLatin1String("NonCustodialOption") || n == QLatin1String("SharedOption"))
    express::ApplyCustodyState(f, ev);
  else if (n == QLatin1String("SplitOption")) express::SplitOption_Click(f, ev, prompter);
  else if (n == QLatin1String("ClaimChild") || n == QLatin1String("OtherChild")) express::ClaimChild_Click(f, ev, prompter);
  else if (n == QLatin1String("ClaimantPossession11")) express::PossessionCountCheck(f, prompter, true);
  else if (n == QLatin1String("OtherPossession11")) express::PossessionCountCheck(f, prompter, false);
  else if (n == QLatin1String("PercentOfTimeValue")) express::ShareCheck(f, prompter);
}

// An income window that cannot be loaded does nothing.
void WindowCaseFields::ReactIncome(const ControlRef& c) {
  auto* window = program_.Load<income::IncomeWindow>(c.window);
  if (!window) return;
  const QString prefix = window->Prefix();
  // A name without the window's prefix is not this window's control and is ignored.
  if (!c.name.startsWith(prefix)) return;
  // For example, with prefix P the name "PEICCheck" leaves "EICCheck". A suffix naming no button
  // is then looked up as an amount field at the ref's index.
  const QString suffix = c.name.mid(prefix.size());
  if (suffix == QLatin1String("EICCheck")) window->EICCheck_Click();
  else if (suffix == QLatin1String("ItemizedDeduction")) window->ItemizedDeduction_Click();
  else if (suffix == QLatin1String("StandardDeduction")) window->StandardDeduction_Click();
  else if (const income::AmountField* field = income::FindAmountField(suffix, c.index)) window->AmountEdited(*field);
}

// Font reads the case variables, not the worksheet window.
WorksheetFont WindowCaseFields::Font() const {
  const auto& ws = program_.Case.Worksheet;
  // Only an empty name together with a size of 0 or less gives the default font. Otherwise both
  // stored values come back, so an empty name with size 10 returns exactly that.
  if (ws.WSFontName.isEmpty() && ws.WSFontSize <= 0) return WorksheetFont{};
  return WorksheetFont{ws.WSFontName, ws.WSFontSize};
}

// SetFont stores the font in the case variables and does not change the open window.
void WindowCaseFields::SetFont(const WorksheetFont& font) {
  program_.Case.Worksheet.WSFontName = font.name;
  program_.Case.Worksheet.WSFontSize = font.size;
}

// Run returns false only when a Yearly or Monthly click reports false. An unknown window, an
// unknown method or an absent worksheet all count as done and return true.
bool WindowCaseFields::Run(const QString& window, const char* m, int column) {
  if (window == kWorksheet) {
    platform::ui::Form* form9 = Window(kWorksheet);
    // A worksheet that cannot be loaded reports the method as done.
    return form9 ? RunWorksheet(program_, *form9, m) : true;
  }
  if (auto* income = program_.Load<income::IncomeWindow>(window)) {
    // Only the two clicks pass their own result back to the caller.
    if (Is(m, method::YearlyClick)) return income->Yearly_Click();
    if (Is(m, method::MonthlyClick)) return income->Monthly_Click();
    if (Is(m, method::AssignPopUpVars)) income->AssignPopUpVars();
    else if (Is(m, method::AddIncomeVars)) income->AddIncomeVars();
    else if (Is(m, method::AssignDeductVars)) income->AssignDeductVars();
    // Any other method name, matched or not, counts as done.
    return true;
  }
  if (auto* business = program_.Load<business::BusinessWindow>(window)) {
    // The business window has no Monthly click, so MonthlyClick here does nothing and reports
    // true. The column is used only by AssignBusinessVars and AddBusinessVars.
    if (Is(m, method::YearlyClick)) return business->Yearly_Click();
    if (Is(m, method::AssignBusinessVars)) business->AssignBusinessVars(column);
    else if (Is(m, method::AddBusinessVars)) business->AddBusinessVars(column);
    else if (Is(m, method::AssignNewVars)) business->AssignNewVars();
    else if (Is(m, method::ClearBusinessVars)) business->ClearBusinessVars();
    return true;
  }
  // The parenting-time window is tried last, and its methods return nothing.
  if (auto* time = express::AsParentingTimeWindow(program_.Load(window))) {
    if (Is(m, method::AssignTierVars)) time->AssignTierVars();
    else if (Is(m, method::CalculateAvTime)) time->CalculateAvTime();
    else if (Is(m, method::CalculateTierTotal)) time->CalculateTierTotal();
  }
  // Reached for the parenting-time window and for any window the checks above do not match.
  return true;
}

}  // namespace casefile::ui
