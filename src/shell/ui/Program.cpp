/*
 * Carries out Program's run-wide services. It collects SettingsStore failures into one deferred
 * message per event-loop turn and fits windows to a pinned screen or their own. It also runs the
 * quit, end and case-replacement steps. The constructor installs the Program's failure listener
 * and keeps the one it replaced, which the destructor puts back.
 */
#include "shell/ui/Program.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/SettingsStore.h"
#include "platform/WebPage.h"
#include "platform/ui/DocumentPrinter.h"
#include "platform/ui/Form.h"
#include "prefs/Preferences.h"
#include "shell/ui/Fitting.h"

namespace shell {

Program::Program(platform::Dialogs& dialogs)
    : Dialogs(dialogs),
      OpenWebPage([this](const QString& address) { return platform::OpenWebPage(address, Dialogs); }),
      IsFontInstalled(platform::IsFontInstalled),
      PrinterSetupOf([](const platform::PrinterChoice& choice) { return platform::PrinterSetupFor(choice); }),
      ProgramFolder(QCoreApplication::applicationDirPath()) {
  otherPreferenceListener_ = platform::SettingsStore::SetFailureListener(
      [this](const QString& message) { PreferenceNotStored(message); });
}

void Program::PreferenceNotStored(const QString& message) {
  // Only the first failure of a turn is shown; later ones in the same turn are dropped.
  if (preferenceFailure_) return;  // this turn's message is on its way
  preferenceFailure_ = message;
  // The timer's context is the member QObject, so a queued message is discarded if the Program is
  // destroyed first.
  QTimer::singleShot(0, &preferenceMessage_, [this] {
    // Clearing before showing lets a failure raised while the box is open start a fresh message.
    const QString said = *std::exchange(preferenceFailure_, std::nullopt);
    Dialogs.ShowMessageBox(said, platform::kBoxExclamation, QString::fromLatin1(kPreferencesNotSavedTitle));
  });
}

std::optional<platform::PrinterChoice> Program::SetUpPrinter() {
  const std::optional<platform::PrinterChoice> choice = Dialogs.ShowPrinterSetup();
  if (choice && PrinterSetupOf) Printer.SetPrinterSetup(PrinterSetupOf(*choice));
  return choice;
}

Program::~Program() {
  platform::SettingsStore::SetFailureListener(std::move(otherPreferenceListener_));
  // A pinned screen had set the work area, so it is cleared again here.
  if (pinnedScreen_) platform::ui::SetWorkArea(std::nullopt);
}

void Program::PinScreen(std::optional<ScreenInfo> screen) {
  pinnedScreen_ = screen;
  if (screen) platform::ui::SetWorkArea(QRect(0, 0, int(screen->widthPx), int(screen->heightPx)));
  else platform::ui::SetWorkArea(std::nullopt);
}

ScreenInfo Program::Screen(const QWidget* window) const {
  return pinnedScreen_ ? *pinnedScreen_ : CurrentScreenInfo(window);
}

void Program::FitFormToScreen(platform::ui::Form& window) {
  shell::FitFormToScreen(window, State.Screen, Screen(&window));
}

void Program::FitTabFormToScreen(platform::ui::Form& window) {
  shell::FitTabFormToScreen(window, State.Screen, Screen(&window));
}

bool Program::FitOnOpening(platform::ui::Form& window) {
  // A window whose Fitted flag is set is neither scaled again nor marked a second time; the caller
  // gets false.
  if (window.Fitted) return false;
  FitFormToScreen(window);
  window.Fitted = true;
  return true;
}

bool Program::FitTabFormOnOpening(platform::ui::Form& window) {
  if (window.Fitted) return false;
  FitTabFormToScreen(window);
  window.Fitted = true;
  return true;
}

void Program::RecomputeScreenFactors() {
  // With no window, Screen gives the pinned screen or the primary one.
  State.Screen = ComputeScreenFactors(Screen());
  ApplyMonitorAdjustment(State.Screen, MonitorAdjustment(prefs::MonAdj.read()));
}

void Program::QuitProgram() {
  if (Dialogs.ShowMessageBox(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"),
                             platform::kBoxYesNo, QStringLiteral("Exit")) != platform::kAnswerYes)
    return;
  State.QuitConfirmed = 1;
  // Windows are collected first because closing one can delete others; QPointer turns a deleted
  // window into null, which is skipped.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->property("IsProgramForm").toBool()) windows.emplace_back(w);
  for (const QPointer<QWidget>& w : windows)
    if (w) w->close();
  EndProgram();
}

void Program::CaseReplaced() {
  for (const std::function<void()>& step : CaseReplacedSteps)
    if (step) step();
}

void Program::EndProgram() {
  // Set before hiding, so Ended() is already true while the windows go.
  ended_ = true;
  // Hiding runs no close handling; the windows are destroyed with the Program.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->property("IsProgramForm").toBool() || w->isModal()) w->hide();
  QCoreApplication::exit(0);
}

}  // namespace shell
