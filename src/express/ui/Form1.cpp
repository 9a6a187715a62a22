/*
 * Builds and runs the Express screen window. The constructor builds the menus and fields, connects
 * them, and attaches an amount-limit guard to each listed amount box. Checkable preference items
 * pass through OnClick, so each handler sees the mark as it was before the click. The handlers
 * then set the marks themselves and write the matching preference. The sequencing handlers also
 * show or hide the transfer controls and set the case's sequencing values. Closing the window is
 * routed to the quit question, and typed double quotes are swapped for apostrophes by the event
 * filter.
 */
#include "express/ui/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "express/ExpressAmountBoxes.h"
#include "platform/Dialogs.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/KeyPreview.h"
#include "express/ui/UserClicks.h"
#include "prefs/Preferences.h"
#include "shell/ui/Program.h"

namespace express {

namespace {

// Makes a checkable item with its starting mark and no handler; OnClick connects one later in
// BuildMenus.
QAction* CheckItem(platform::ui::Form& form, QMenu* menu, const char* name, const char* caption,
                   bool marked) {
  QAction* item = form.addMenuItem(QString::fromLatin1(name), QString::fromLatin1(caption), menu);
  item->setCheckable(true);
  item->setChecked(marked);
  return item;
}

// The handler is copied into the connection, which uses the form as its context.
template <class Handler>
QAction* Command(platform::ui::Form& form, QMenu* menu, const char* name, const char* caption, Handler handler) {
  QAction* item = form.addMenuItem(QString::fromLatin1(name), QString::fromLatin1(caption), menu);
  QObject::connect(item, &QAction::triggered, &form, [handler] { handler(); });
  return item;
}

// The caption is what the user sees; the object name is set from `name`.
QMenu* SubMenu(QMenu* parent, const char* name, const char* caption) {
  QMenu* menu = parent->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// A click on a marked item: the toolkit flips the mark before the handler
// runs, so the mark is put back first and the handler decides from the mark
// the item had when it was clicked.
template <class Handler>
void OnClick(QAction* item, Handler handler) {
  // `now` is the mark after the toolkit flipped it; setting `!now` puts back the mark the item had
  // when it was clicked.
  QObject::connect(item, &QAction::triggered, item, [item, handler](bool now) {
    item->setChecked(!now);
    handler();
  });
}

}  // namespace

Form1::Form1(shell::Program& program, QWidget* parent)
    : Form(QStringLiteral("Form1"), parent), program_(program), prompter_(program.Dialogs, [] { platform::ui::Beep(); }) {
  setWindowTitle(QStringLiteral("Case Data Express Entry"));
  BuildMenus();
  BuildFields();
  ConnectFields();
  // Only listed boxes found as line edits get a guard. The place lambda reads the window title
  // when a report is made, not when the guard is attached.
  for (const ExpressAmountBox& b : kExpressAmountBoxes)
    if (auto* box = qobject_cast<QLineEdit*>(Control(QLatin1String(b.name))))
      platform::ui::AmountLimitGuard::Attach(box, program.Dialogs, b.sign)->SetPlace([this, box] {
        return platform::ui::ControlPlace(windowTitle(), box);
      });
}

void Form1::BuildMenus() {
  QMenu* file = addMenu(QStringLiteral("File"), QStringLiteral("      File"));
  Command(*this, file, "Save", "Save Client Data To File", [this] { Save_Click(); });
  file->addSeparator();
  Command(*this, file, "Open", "Open Client Data From File", [this] { Open_Click(); });
  file->addSeparator();
  Command(*this, file, "Quit", "Quit Program", [this] { Quit_Click(); });

  QMenu* print = addMenu(QStringLiteral("Print"), QStringLiteral("     Print"));
  Command(*this, print, "PrinterSetup", "Printer Setup", [this] { PrinterSetup_Click(); });
  print->addSeparator();
  Command(*this, print, "PrintScreenImage", "Print Screen Image", [this] { PrintScreenImage_Click(); });
  print->addSeparator();
  PrintPopup = Command(*this, print, "PrintPopup", "Print Income Popups", [this] { PrintPopup_Click(); });

  QMenu* calc = addMenu(QStringLiteral("CalcDefaults"), QStringLiteral("     Calculation Defaults"));
  QMenu* split = SubMenu(calc, "SplitCalc", "Split Calculation Defaults");
  // At construction Winters, Closest, AutoCalc and YearlyData are marked and their partners are
  // not; LastLocation and UserDefault both start unmarked.
  Winters = CheckItem(*this, split, "Winters", "Use Winters v. Katseralis Method", true);
  split->addSeparator();
  Dual = CheckItem(*this, split, "Dual", "Use Dual Worksheet Method", false);
  calc->addSeparator();
  QMenu* interp = SubMenu(calc, "InterpolationDefault", "Support Table Interpolation Default");
  Linear = CheckItem(*this, interp, "Linear", "Interpolate Linearly Between Income Values", false);
  interp->addSeparator();
  Closest = CheckItem(*this, interp, "Closest", "Use Closest Income Value", true);
  calc->addSeparator();
  QMenu* sequencing = SubMenu(calc, "linej", "Sequencing Defaults");
  AutoCalc = CheckItem(*this, sequencing, "AutoCalc", "Alimony Is Calculated Before Child Support", true);
  // Child support first is reached only through a stored "CSFirst": the
  // item carries its check mark but is never offered.
  DontAutoCalc =
      CheckItem(*this, sequencing, "DontAutoCalc", "Child Support Is Calculated Before Alimony", false);
  // Because it is hidden and disabled, the user cannot pick it; it changes only through SetCSFirst
  // and SetMaintFirst.
  DontAutoCalc->setVisible(false);
  DontAutoCalc->setEnabled(false);

  QMenu* preparer = addMenu(QStringLiteral("Preparer"), QStringLiteral("     Preparer Defaults"));
  QMenu* income = SubMenu(preparer, "IncomeData", "Income Data Entry Default Time Frame  ");
  YearlyData = CheckItem(*this, income, "YearlyData", "Enter Income As Yearly   ", true);
  income->addSeparator();
  MonthlyData = CheckItem(*this, income, "MonthlyData", "Enter Income As Monthly", false);
  Command(*this, preparer, "ChangePreparer", "Change Preparer's Default Name, Office, Top Margin",
          [this] { ChangePreparer_Click(); });
  preparer->addSeparator();
  QMenu* folder = SubMenu(preparer, "DefaultFolder", "Change Default Folder Location For Saved Data");
  LastLocation = CheckItem(*this, folder, "LastLocation",
                           "Always Open To The Last Location Where Program Data Files Were Saved", false);
  folder->addSeparator();
  UserDefault = CheckItem(
      *this, folder, "UserDefault",
      "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files", false);
  preparer->addSeparator();
  Command(*this, preparer, "Color", "Change Command Button Style And Colors", [this] { Color_Click(); });
  preparer->addSeparator();
  Command(*this, preparer, "Scaling", "Program Display Scaling", [this] { Scaling_Click(); });

  QMenu* tools = addMenu(QStringLiteral("Tools"), QStringLiteral("     Tools"));
  Command(*this, tools, "DB", "Defined Benefit Plan Calculator", [this] { DB_Click(); });
  tools->addSeparator();
  Command(*this, tools, "IRA", "72(t) Withdrawal Calculator", [this] { IRA_Click(); });
  tools->addSeparator();
  Command(*this, tools, "OnightsE", "Overnight Count  Estimator", [this] { OnightsE_Click(); });
  tools->addSeparator();
  Command(*this, tools, "FinCalc", "Financial Calculator", [this] { FinCalc_Click(); });

  QMenu* help = addMenu(QStringLiteral("View"), QStringLiteral("     Help"));
  Command(*this, help, "InteractiveHelp", "Interactive Help", [this] { InteractiveHelp_Click(); });
  help->addSeparator();
  Command(*this, help, "UserManual", "View and Print User Manual", [this] { UserManual_Click(); });

  // Only these nine items get click handlers; DontAutoCalc gets none. The plain commands above are
  // already connected.
  OnClick(Winters, [this] { Winters_Click(); });
  OnClick(Dual, [this] { Dual_Click(); });
  OnClick(Linear, [this] { Linear_Click(); });
  OnClick(Closest, [this] { Closest_Click(); });
  OnClick(AutoCalc, [this] { AutoCalc_Click(); });
  OnClick(YearlyData, [this] { YearlyData_Click(); });
  OnClick(MonthlyData, [this] { MonthlyData_Click(); });
  OnClick(LastLocation, [this] { LastLocation_Click(); });
  OnClick(UserDefault, [this] { UserDefault_Click(); });
}

// Thanks to OnClick, isChecked here is the mark from before the click. Clicking the item that is
// already marked changes nothing; otherwise the mark moves from the partner to the item.
void Form1::MarkPair(QAction* item, QAction* partner) {
  if (item->isChecked()) return;
  item->setChecked(true);
  partner->setChecked(false);
}

void Form1::ShowControls(std::initializer_list<const char*> names, bool visible) {
  for (const char* name : names)
    if (QWidget* c = Control(QString::fromLatin1(name))) c->setVisible(visible);
}

// The marks are set directly, not through MarkPair. SequencingMode 1 and MaintAppliedToCS 1 are
// set, the child support box is hidden and the alimony transfer is shown. ApplyMaintToCS is hidden
// but left checked.
void Form1::SetMaintFirst() {
  AutoCalc->setChecked(true);
  DontAutoCalc->setChecked(false);
  program_.Case.Express.SequencingMode = 1;
  program_.Case.Express.MaintAppliedToCS = 1;
  ShowControls({"ChildSupport", "CSLabel", "CSLabel2", "ApplyMaintToCS"}, false);
  ShowControls({"MaintLabel", "CurrentMaintTransfer"}, true);
  if (auto* apply = qobject_cast<QAbstractButton*>(Control(QStringLiteral("ApplyMaintToCS"))))
    apply->setChecked(true);
}

// This is the mirror of SetMaintFirst, with both values 0. The alimony transfer box is hidden and
// also cleared, so it holds no amount while it cannot be seen.
void Form1::SetCSFirst() {
  DontAutoCalc->setChecked(true);
  AutoCalc->setChecked(false);
  program_.Case.Express.SequencingMode = 0;
  program_.Case.Express.MaintAppliedToCS = 0;
  ShowControls({"ChildSupport", "CSLabel", "CSLabel2"}, true);
  ShowControls({"ApplyMaintToCS", "MaintLabel", "CurrentMaintTransfer"}, false);
  if (auto* apply = qobject_cast<QAbstractButton*>(Control(QStringLiteral("ApplyMaintToCS"))))
    apply->setChecked(false);
  if (auto* transfer = qobject_cast<QLineEdit*>(Control(QStringLiteral("CurrentMaintTransfer"))))
    transfer->clear();
}

// Runs even when Winters is already marked, so the preference is written again.
void Form1::Winters_Click() {
  MarkPair(Winters, Dual);
  prefs::SplitDefault.write(QStringLiteral("Winters"));
}

void Form1::Dual_Click() {
  MarkPair(Dual, Winters);
  prefs::SplitDefault.write(QStringLiteral("Dual"));
}

void Form1::Closest_Click() {
  MarkPair(Closest, Linear);
  prefs::InterpDefault.write(QStringLiteral("Closest"));
}

void Form1::Linear_Click() {
  MarkPair(Linear, Closest);
  prefs::InterpDefault.write(QStringLiteral("Linear"));
}

// Unlike the paired items, this reapplies the full mode on every click, even when AutoCalc is
// already marked.
void Form1::AutoCalc_Click() {
  SetMaintFirst();
  prefs::MaintMode.write(QStringLiteral("MaintFirst"));
}

// The marks are set without a check of the old state, so clicking the marked item only writes the
// preference again.
void Form1::YearlyData_Click() {
  YearlyData->setChecked(true);
  MonthlyData->setChecked(false);
  prefs::TimeDefault.write(QStringLiteral("Yearly"));
}

void Form1::MonthlyData_Click() {
  YearlyData->setChecked(false);
  MonthlyData->setChecked(true);
  prefs::TimeDefault.write(QStringLiteral("Monthly"));
}

// "WindowsDefault" is the stored FileSaveDefault value for this choice.
void Form1::LastLocation_Click() {
  UserDefault->setChecked(false);
  LastLocation->setChecked(true);
  prefs::FileSaveDefault.write(QStringLiteral("WindowsDefault"));
}

// DataFolder is first set to the stored location, and the preference is written before the folder
// dialog opens. An empty result (Cancel) writes the old folder back. Either way, UserDefault ends
// up marked and LastLocation unmarked.
void Form1::UserDefault_Click() {
  QString& folder = program_.State.DataFolder;
  folder = prefs::DataLoc.read();
  prefs::FileSaveDefault.write(QStringLiteral("UserDefault"));
  prefs::DataLoc.write(folder);
  const QString chosen = program_.Dialogs.BrowseForFolder(
      QStringLiteral("Click On The Folder To Set Or Change As The Default For Your Data Saves And Then "
                     "Click OK\r\nOr Click CANCEL To Use Your Current Default Which Is: ") +
      folder);
  if (!chosen.isEmpty()) {
    prefs::DataLoc.write(chosen);
    program_.Dialogs.ShowStandardInformation(chosen,
                                             QStringLiteral("This Folder Is Now Your Default Location For Data Saves"));
    prefs::FileSaveDefault.write(QStringLiteral("UserDefault"));
  } else {
    prefs::DataLoc.write(folder);
    program_.Dialogs.ShowStandardInformation(folder,
                                             QStringLiteral("This Folder Remains Your Default Location For Data Saves"));
  }
  UserDefault->setChecked(true);
  LastLocation->setChecked(false);
}

// Whether the program really ended is read after QuitProgram returns, not taken from the dialog.
bool Form1::Quit_Click() {
  program_.QuitProgram();
  return program_.Ended();
}

void Form1::closeEvent(QCloseEvent* event) {
  // The window never closes by itself: it goes when the program ends.
  event->ignore();
  // Once the quit is confirmed, later close events are ignored without asking again.
  if (program_.State.QuitConfirmed == 1) return;
  Quit_Click();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // A double quote typed into any field arrives as an apostrophe.
  if (platform::ui::ApostropheForDoubleQuote(watched, event)) return true;
  return Form::eventFilter(watched, event);
}

// Filters are installed on line edits, combo boxes and the line edit inside editable combos. This
// way the double-quote swap reaches every field that can take typing.
void Form1::ConnectFields() {
  for (QWidget* c : Controls()) {
    if (qobject_cast<QLineEdit*>(c)) c->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
      combo->installEventFilter(this);
      if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
    }
  }
  connect(EnterClaimIncome, &QPushButton::clicked, this, [this] { EnterClaimIncome_Click(); });
  connect(EnterPayerIncome, &QPushButton::clicked, this, [this] { EnterPayerIncome_Click(); });
  // activated fires only on the user's choice, so setting a combo's item from code leaves its tax
  // box as it is.
  connect(ClaimStateTaxCombo, &QComboBox::activated, this, [this] { ClaimStateTaxCombo_Click(); });
  connect(PayerStateTaxCombo, &QComboBox::activated, this, [this] { PayerStateTaxCombo_Click(); });
  // The worksheet role asks only when the user turns an option on.
  for (QRadioButton* option : {FParentOption, MParentOption})
    OnTurnedOnByUser(option, this, [this, option] { ParentOption_Click(option); });
  ConnectCustody();
  ConnectRuns();
}

// "As Rate" resets the box to ".00"; any other choice resets it to "$0".
void Form1::StateTaxCombo_Click(QComboBox* combo, QLineEdit* box) {
  box->setText(combo->currentText() == QLatin1String("As Rate") ? QStringLiteral(".00") : QStringLiteral("$0"));
}

void Form1::ClaimStateTaxCombo_Click() { StateTaxCombo_Click(ClaimStateTaxCombo, ClaimStateTax); }
void Form1::PayerStateTaxCombo_Click() { StateTaxCombo_Click(PayerStateTaxCombo, PayerStateTax); }

void Form1::ParentOption_Click(QRadioButton* clicked) {
  const bool petitioner = clicked == FParentOption;
  const QString prompt = QStringLiteral("Are You Sure That You Want To Change The Claimant To Be The %1 On The Child "
                                        "Support Worksheet?")
                             .arg(petitioner ? QStringLiteral("Petitioner") : QStringLiteral("Respondent"));
  // Yes leaves the option the user just turned on in place.
  if (program_.Dialogs.ShowMessageBox(prompt, platform::kBoxYesNo, QStringLiteral("Data Check")) ==
      platform::kAnswerYes)
    return;
  // No: the other option stands again, without a question.
  fields_.SetValue(petitioner ? QStringLiteral("MParentOption") : QStringLiteral("FParentOption"), kOn);
}

}  // namespace express
