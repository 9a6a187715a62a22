/*
 * Gives the test process its own temporary home, configuration and data folders through
 * environment variables, and adds a gtest listener that makes a fresh temporary folder for each
 * test, with a settings subfolder that Qt's INI user settings point at. Both folders are held by
 * function-local statics, so the per-test one is removed when its test ends and scratchFolder
 * gives an empty string outside a test.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace testenv {

namespace {

std::unique_ptr<QTemporaryDir>& processFolder() {
  // Held until the program ends, so the paths put into the environment stay valid for the whole
  // run.
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

std::unique_ptr<QTemporaryDir>& testFolder() {
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

class FreshFoldersPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    testFolder() = std::make_unique<QTemporaryDir>();
    QDir(testFolder()->path()).mkpath("settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       testFolder()->path() + "/settings");
  }
  // Resetting deletes the QTemporaryDir, which removes the folder and everything the test wrote in
  // it.
  void OnTestEnd(const ::testing::TestInfo&) override { testFolder().reset(); }
};

}  // namespace

void isolateFolders() {
  processFolder() = std::make_unique<QTemporaryDir>();
  const QByteArray root = processFolder()->path().toLocal8Bit();
  for (const char* sub : {"config", "data", "home"}) QDir(processFolder()->path()).mkpath(sub);
  setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
  setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
  setenv("HOME", (root + "/home").constData(), 1);
  // Keeps a platform the caller chose and sets offscreen only when none is set.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFoldersPerTest);
}

QString scratchFolder() { return testFolder() ? testFolder()->path() : QString(); }

QString dataFile(const QString& name) {
  // The macro is a string literal joined at compile time: dataFile("a.pdf") gives that folder
  // followed by "/a.pdf".
  return QStringLiteral(KELVANE_TEST_DATA_DIR "/") + name;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write also gives false: the result is true only when all bytes.size() bytes were
  // written.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace testenv
