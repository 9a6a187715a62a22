/*
 * Opens a web address in a browser: a command from $BROWSER is preferred, else xdg-open when
 * xdg-mime reports a default handler, and OpenWebPage turns the outcome into a message box.
 */
#include "platform/WebPage.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "platform/Dialogs.h"

namespace platform {

namespace {

// The command of $BROWSER ("firefox:chromium", each may hold "%s" for the
// address) whose program is found, with its arguments for `address`.
std::optional<QStringList> BrowserVariable(const QString& address) {
  const QString variable = QProcessEnvironment::systemEnvironment().value(QStringLiteral("BROWSER"));
  // Commands are tried in order and the first whose program is on the search path wins; with
  // BROWSER set to "nosuch:firefox %s" the result is firefox followed by the address.
  for (const QString& command : variable.split(u':', Qt::SkipEmptyParts)) {
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty() || QStandardPaths::findExecutable(words.first()).isEmpty()) continue;
    bool placed = false;
    // Only the arguments after the program are searched for %s; a command without one gets the
    // address as its last argument.
    for (qsizetype i = 1; i < words.size(); ++i)
      if (words[i].contains(QStringLiteral("%s"))) {
        words[i].replace(QStringLiteral("%s"), address);
        placed = true;
      }
    if (!placed) words << address;
    return words;
  }
  return std::nullopt;
}

// Whether the desktop names a program for the address: xdg-mime's default
// for the scheme's handler, or for a local file's type. Without xdg-mime the
// opener is trusted to find one.
bool DesktopNamesAProgram(const QUrl& url) {
  const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (mime.isEmpty()) return true;
  const QString kind = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                         : QStringLiteral("x-scheme-handler/") + url.scheme();
  QProcess query;
  query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), kind});
  // A query that runs past five seconds is killed and counts as no program, so the caller waits at
  // most about that long.
  if (!query.waitForFinished(5000)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

BrowserAnswer LaunchDesktopBrowser(const QUrl& url) {
  const QString address = url.toString();
  QStringList command;
  if (auto named = BrowserVariable(address)) {
    command = *named;
  } else {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !DesktopNamesAProgram(url)) return BrowserAnswer::NoBrowser;
    command = {opener, address};
  }
  // The first word is the program, the rest its arguments; only whether the process started is
  // reported, not whether the page loaded.
  const QString program = command.takeFirst();
  return QProcess::startDetached(program, command) ? BrowserAnswer::Opened : BrowserAnswer::LaunchFailed;
}

bool OpenWebPage(const QString& address, Dialogs& dialogs, const WebBrowser& browser) {
  const QUrl url = QUrl::fromUserInput(address.trimmed());
  // An address that does not make a valid URL is treated like a failed launch and gets the URL
  // Failed box.
  const BrowserAnswer answer = url.isValid() ? browser(url) : BrowserAnswer::LaunchFailed;
  if (answer == BrowserAnswer::Opened) return true;
  if (answer == BrowserAnswer::NoBrowser)
    dialogs.ShowMessageBox(QStringLiteral("Could not find your Browser"), kBoxExclamation,
                           QStringLiteral("Browser Not Found"));
  else
    dialogs.ShowMessageBox(QStringLiteral("Web Page Not Opened"), kBoxExclamation, QStringLiteral("URL Failed"));
  return false;
}

}  // namespace platform
