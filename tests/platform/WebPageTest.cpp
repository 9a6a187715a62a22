// A web page goes to the desktop's browser; a desktop without one is told
// apart from a browser that does not start.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>

#include "platform/ScriptedDialogs.h"
#include "platform/WebPage.h"
#include "support/Hang.h"
#include "support/TestEnvironment.h"

namespace {

using platform::BrowserAnswer;

// A desktop of the test's own: PATH and BROWSER set for the test, put back after.
struct Desktop {
  QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
  QString folder = testenv::scratchFolder() + QStringLiteral("/desktop");
  Desktop() {
    QDir().mkpath(folder);
    qputenv("PATH", QFile::encodeName(folder));
    qunsetenv("BROWSER");
  }
  ~Desktop() {
    qputenv("PATH", path);
    if (browser.isNull()) qunsetenv("BROWSER");
    else qputenv("BROWSER", browser);
  }
  // A program of the desktop: a shell script.
  QString Program(const QString& name, const QByteArray& body) const {
    const QString file = folder + u'/' + name;
    QFile script(file);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return file;
  }
  // A program that writes the arguments it was given into `opened`, one a
  // line: written whole beside it first, then renamed, so that the file is
  // there only once it holds every line.
  QString Opener(const QString& name) const {
    const QByteArray opened = "'" + QFile::encodeName(folder) + "/opened";
    return Program(name, "printf '%s\\n' \"$@\" > " + opened + ".part' && /bin/mv " + opened + ".part' " + opened + "'");
  }
  // What the opener was given, once it has run (the test waits for it as long
  // as it takes, short of a hang).
  QStringList Opened() const {
    QFile file(folder + QStringLiteral("/opened"));
    for (QDeadlineTimer deadline(testenv::kHangMs); !file.exists() && !deadline.hasExpired();) QThread::msleep(10);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
};

const QUrl kPage(QStringLiteral("https://www.example.com/update.htm?Ver=4.6"));

TEST(DesktopBrowser, TheBrowserNamedByTheDesktopTakesTheAddress) {
  Desktop desktop;
  qputenv("BROWSER", QFile::encodeName(desktop.Opener(QStringLiteral("browser"))));
  EXPECT_EQ(platform::LaunchDesktopBrowser(kPage), BrowserAnswer::Opened);
  EXPECT_EQ(desktop.Opened(), QStringList{kPage.toString()});
}

// A command of $BROWSER may say where the address goes with "%s"; the first
// of its commands whose program is found is started.
TEST(DesktopBrowser, TheAddressTakesThePlaceOfPercentSInTheBrowsersCommand) {
  Desktop desktop;
  const QString browser = desktop.Opener(QStringLiteral("browser"));
  qputenv("BROWSER", QFile::encodeName(QStringLiteral("no-such-browser %s:") + browser +
                                       QStringLiteral(" --new-window %s --page=%s")));
  EXPECT_EQ(platform::LaunchDesktopBrowser(kPage), BrowserAnswer::Opened);
  EXPECT_EQ(desktop.Opened().join(u' ').toStdString(),
            "--new-window " + kPage.toString().toStdString() + " --page=" + kPage.toString().toStdString());
}

TEST(DesktopBrowser, TheDesktopsOpenerTakesTheAddressWhenAProgramOpensItsKind) {
  Desktop desktop;
  desktop.Opener(QStringLiteral("xdg-open"));
  desktop.Program(QStringLiteral("xdg-mime"), "echo web-browser.desktop");
  EXPECT_EQ(platform::LaunchDesktopBrowser(kPage), BrowserAnswer::Opened);
  EXPECT_EQ(desktop.Opened(), QStringList{kPage.toString()});
}

TEST(DesktopBrowser, NoBrowserWithoutAnOpenerOrWithoutAProgramForWebPages) {
  Desktop desktop;
  EXPECT_EQ(platform::LaunchDesktopBrowser(kPage), BrowserAnswer::NoBrowser);
  desktop.Opener(QStringLiteral("xdg-open"));
  desktop.Program(QStringLiteral("xdg-mime"), "exit 0");
  EXPECT_EQ(platform::LaunchDesktopBrowser(kPage), BrowserAnswer::NoBrowser);
  EXPECT_FALSE(QFile::exists(desktop.folder + QStringLiteral("/opened")));
}

TEST(OpenWebPage, EachAnswerOfTheDesktopIsReportedInItsOwnWords) {
  const struct {
    BrowserAnswer answer;
    const char* prompt;
    const char* title;
  } cases[] = {
      {BrowserAnswer::Opened, nullptr, nullptr},
      {BrowserAnswer::NoBrowser, "Could not find your Browser", "Browser Not Found"},
      {BrowserAnswer::LaunchFailed, "Web Page Not Opened", "URL Failed"},
  };
  for (const auto& c : cases) {
    platform::ScriptedDialogs dialogs;
    QList<QUrl> asked;
    if (c.prompt) dialogs.AnswerMessageBox(platform::kAnswerOk);
    EXPECT_EQ(platform::OpenWebPage(kPage.toString(), dialogs,
                                    [&](const QUrl& url) {
                                      asked << url;
                                      return c.answer;
                                    }),
              !c.prompt);
    EXPECT_EQ(asked, QList<QUrl>{kPage});
    if (!c.prompt) {
      EXPECT_TRUE(dialogs.Calls().empty());
      continue;
    }
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].prompt, c.prompt);
    EXPECT_EQ(dialogs.Calls()[0].title, c.title);
    EXPECT_EQ(dialogs.Calls()[0].buttons, platform::kBoxExclamation);
    EXPECT_FALSE(dialogs.Failed());
  }
}

}  // namespace
