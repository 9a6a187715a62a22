#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

class Dialogs;

// What the desktop answers when asked to show a web address.
enum class BrowserAnswer {
  Opened,        // a browser took the address
  NoBrowser,     // nothing on the desktop opens web pages
  LaunchFailed,  // a browser was found but could not be started
};

// The desktop's browser: the one $BROWSER names (the first of its commands
// found), else the desktop's opener (xdg-open) when the desktop names a
// program for the address's kind (xdg-mime: the scheme's handler, the file
// type's for a local file). Started detached, the address as its argument.
BrowserAnswer LaunchDesktopBrowser(const QUrl& url);

using WebBrowser = std::function<BrowserAnswer(const QUrl& url)>;

// Opens a web address with the desktop's web browser. No browser found says
// "Could not find your Browser" (title "Browser Not Found"), a browser that
// does not start "Web Page Not Opened" (title "URL Failed"), in the program's
// message box. Returns whether the browser took the address.
bool OpenWebPage(const QString& address, Dialogs& dialogs, const WebBrowser& browser = LaunchDesktopBrowser);

}  // namespace platform
