/*
 * Supplies the shared behaviour of the calculator windows and the two free functions that move
 * between a calculator and the window that opened it. OpenCalculator records the opener's code in
 * program.State.CalculatorCaller before it loads the calculator. ShowCalculatorCaller reads that
 * same field back when the calculator returns or closes, so the two work as a pair. The Add
 * helpers build controls in twip coordinates through Form's add template, and the amount and rate
 * boxes attach an AmountLimitGuard. ReportEntryCheck turns a check result into focus, a beep and a
 * message, and the screen-image command prepares the parts a subclass registers with
 * SetScreenImageParts.
 */
#include "calculators/ui/CalculatorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>

#include "calculators/AmountEntry.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/Dialogs.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/ControlCaption.h"
#include "shell/ui/Program.h"

namespace calculators::ui {

// Only codes 3 and 5 pick a window of their own. Any other code, or a load that yields null for 3
// or 5, falls through to "Form1"; for example, caller 5 with no Form5 gives Form1. The window is
// shown only when some load succeeded.
QWidget* ShowCalculatorCaller(shell::Program& program) {
  const std::int16_t caller = program.State.CalculatorCaller;
  QWidget* window = nullptr;
  if (caller == 3) window = program.Load(QStringLiteral("Form3"));
  if (caller == 5) window = program.Load(QStringLiteral("Form5"));
  if (!window) window = program.Load(QStringLiteral("Form1"));
  if (window) window->show();
  return window;
}

platform::ui::Form* OpenCalculator(shell::Program& program, const QString& name, std::int16_t caller) {
  // The caller code is stored before the load, so it changes even when the load fails.
  // ShowCalculatorCaller reads it later, when this calculator returns or closes.
  program.State.CalculatorCaller = caller;
  auto* calculator = program.Load<platform::ui::Form>(name);
  if (!calculator) return nullptr;
  program.FitFormToScreen(*calculator);
  calculator->show();
  return calculator;
}

CalculatorWindow::CalculatorWindow(const QString& name, shell::Program& program, QWidget* parent)
    : Form(name, parent), program_(program) {
  // Qt deletes the object once a close is accepted. schemeControls_ and imageParts_ hold raw
  // pointers only to this window's own children, which go with it.
  setAttribute(Qt::WA_DeleteOnClose);
}

// The File menu and Quit item names come from the subclass, so each window keeps its own. The
// Print menu and Printer Setup names are fixed, and the separator only gets an object name.
void CalculatorWindow::AddCommandMenus(const MenuNames& names) {
  QMenu* file = addMenu(QString::fromLatin1(names.file), QString::fromLatin1(names.fileCaption));
  connect(addMenuItem(QString::fromLatin1(names.quit), QStringLiteral("Quit Program"), file), &QAction::triggered,
          this, &CalculatorWindow::QuitProgram_Click);
  QMenu* print = addMenu(QStringLiteral("Print"), QStringLiteral("     Print"));
  connect(addMenuItem(QString::fromLatin1(names.printScreen), QStringLiteral("Print Screen Image"), print),
          &QAction::triggered, this, &CalculatorWindow::PrintScreenImage_Click);
  print->addSeparator()->setObjectName(QString::fromLatin1(names.separator));
  connect(addMenuItem(QStringLiteral("PrinterSetup"), QStringLiteral("Printer Setup"), print), &QAction::triggered,
          this, &CalculatorWindow::PrinterSetup_Click);
}

QGroupBox* CalculatorWindow::AddFrame(const char* name, QWidget* in, double left, double top, double width,
                                     double height, const char* caption) {
  return add<QGroupBox>(QString::fromLatin1(name), in, left, top, width, height, QString::fromLatin1(caption));
}

QLabel* CalculatorWindow::AddLabel(const char* name, QWidget* in, double left, double top, double width,
                                   double height, const char* caption) {
  auto* label = add<QLabel>(QString::fromLatin1(name), in, left, top, width, height, QString::fromLatin1(caption));
  label->setWordWrap(true);
  return label;
}

QLineEdit* CalculatorWindow::AddBox(const char* name, QWidget* in, double left, double top, double width) {
  return add<QLineEdit>(QString::fromLatin1(name), in, left, top, width, 315);
}

QLineEdit* CalculatorWindow::AddAmountBox(const char* name, QWidget* in, double left, double top, double width) {
  QLineEdit* box = AddBox(name, in, left, top, width);
  // The place callback captures the box so that a refusal can name the field by its frame.
  platform::ui::AmountLimitGuard::Attach(box, program_.Dialogs)->SetPlace([box] {
    return platform::ui::FramedPlace(box);
  });
  return box;
}

QLineEdit* CalculatorWindow::AddRateBox(const char* name, QWidget* in, double left, double top, double width,
                                        const char* message) {
  QLineEdit* box = AddBox(name, in, left, top, width);
  // Unlike AddAmountBox, this goes through AttachBounds with a bounds callback and the caller's
  // message. The place callback is the same framed place.
  platform::ui::AmountLimitGuard::AttachBounds(box, [](const QString&) { return QString(); }, program_.Dialogs,
                                               QString::fromLatin1(message))
      ->SetPlace([box] { return platform::ui::FramedPlace(box); });
  return box;
}

QRadioButton* CalculatorWindow::AddOption(const char* name, QWidget* in, double left, double top, double width,
                                          const char* caption) {
  return add<QRadioButton>(QString::fromLatin1(name), in, left, top, width, 255, QString::fromLatin1(caption));
}

platform::ui::ButtonPlus* CalculatorWindow::AddButton(const char* name, QWidget* in, double left, double top,
                                                      double width, double height, const char* caption) {
  auto* button = add<platform::ui::ButtonPlus>(QString::fromLatin1(name), in, left, top, width, height,
                                               QString::fromLatin1(caption));
  platform::ui::SetTag(button, QStringLiteral("1000"));
  return button;
}

std::int16_t CalculatorWindow::ReportEntryCheck(const EntryCheck& check) {
  // A result of 0 returns at once, with no focus change, beep or message. Any other result is
  // reported and passed back unchanged, so callers compare it against 1.
  if (check.result == 0) return 0;
  // Control can give null when the check names no field. Focus then stays where it is, but the
  // beep and the box still come, and EntryMessageAbout gets the null field.
  QWidget* field = Control(check.field);
  if (field) field->setFocus();
  platform::ui::Beep();
  program_.Dialogs.ShowMessageBox(platform::ui::EntryMessageAbout(field, check.message), platform::kBoxOk,
                                  QStringLiteral("Entry Error"));
  return check.result;
}

void CalculatorWindow::ReturnToCaller() {
  // The caller is shown before close(), because close deletes this window. close() also sends a
  // close event, so closeEvent shows the caller a second time on this path.
  ShowCalculatorCaller(program_);
  close();
}

void CalculatorWindow::QuitProgram_Click() { program_.QuitProgram(); }

void CalculatorWindow::PrinterSetup_Click() { program_.SetUpPrinter(); }

void CalculatorWindow::PrintScreenImage_Click() {
  // callerCode and state come straight from what the subclass set with SetScreenImageParts. A
  // window that never set them passes code 0 and MaximisedOnReturn.
  screenimage::ui::TakeScreenImage(
      program_, *this, imageParts_.callerCode,
      [this] {
        for (QWidget* b : imageParts_.hiddenButtons) b->hide();
        // A null tradeMark skips this step. raise() lifts the frame above overlapping siblings in
        // its parent, such as a button it sits on.
        if (QWidget* mark = imageParts_.tradeMark) {
          mark->show();
          mark->raise();
        }
        MakeWhite();
      },
      {imageParts_.state});
}

void CalculatorWindow::MakeGrey() {
  // SchemeBackColor is read on each call, so a scheme change in program state shows at the next
  // MakeGrey.
  for (QWidget* c : schemeControls_) platform::ui::SetBackColor(c, program_.State.SchemeBackColor);
}

void CalculatorWindow::MakeWhite() {
  for (QWidget* c : schemeControls_) platform::ui::SetBackColor(c, platform::kWhite);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
  // This runs for every close, including the title-bar button, so the caller reappears however the
  // calculator goes away. The base handler runs afterwards.
  ShowCalculatorCaller(program_);
  Form::closeEvent(event);
}

}  // namespace calculators::ui
