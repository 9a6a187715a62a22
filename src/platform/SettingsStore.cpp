#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

#include "platform/IniText.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

const QString kSection = QStringLiteral("UserPrefs");

// A settings file holds a few hundred bytes; one far larger is not taken in.
constexpr std::int64_t kLargestSettingsFile = 1024 * 1024;

SettingsStore::FailureListener& Listener() {
  static SettingsStore::FailureListener listener;
  return listener;
}

// The store's lines, or the reason they cannot be read ("" for a file not
// yet made, which holds no lines).
struct StoreText {
  IniLines lines;
  QString problem;
};

StoreText ReadStore(const QString& path) {
  const WholeFileReading file = ReadWholeFile(path, kLargestSettingsFile);
  StoreText text;
  switch (file.problem) {
    case ReadProblem::None: text.lines = IniLines(file.bytes); break;
    case ReadProblem::Missing: break;
    case ReadProblem::Folder: text.problem = QStringLiteral("it is a folder"); break;
    case ReadProblem::NotAFile: text.problem = QStringLiteral("it is %1").arg(file.reason); break;
    case ReadProblem::TooLarge: text.problem = QStringLiteral("it is far too large"); break;
    case ReadProblem::Unreadable: text.problem = file.reason; break;
  }
  return text;
}

bool Failed(const QString& path, const QString& reason) {
  if (Listener())
    Listener()(QStringLiteral("A preference could not be saved in \"%1\": %2. "
                              "The preferences saved before are unchanged.")
                   .arg(QDir::toNativeSeparators(path), reason));
  return false;
}

// Changes the store's file by `change`, written back whole when it changed.
template <class Change>
bool ChangeStore(const QString& application, Change change) {
  const QString path = SettingsStore::filePath(application);
  StoreText text = ReadStore(path);
  if (!text.problem.isEmpty()) return Failed(path, text.problem);
  if (!change(text.lines)) return true;
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return Failed(path, QStringLiteral("its folder could not be made"));
  const QString failure = WriteWholeFile(path, text.lines.bytes());
  return failure.isEmpty() || Failed(path, failure);
}

}  // namespace

QString SettingsStore::read(const QString& application, const QString& key) {
  return ReadStore(filePath(application)).lines.value(kSection, key).value_or(QString());
}

bool SettingsStore::write(const QString& application, const QString& key, const QString& value) {
  return ChangeStore(application, [&](IniLines& lines) {
    if (lines.value(kSection, key) == value) return false;
    lines.set(kSection, key, value);
    return true;
  });
}

bool SettingsStore::remove(const QString& application, const QString& key) {
  return ChangeStore(application, [&](IniLines& lines) { return lines.remove(kSection, key); });
}

QString SettingsStore::filePath(const QString& application) {
  // The folder the toolkit keeps user INI settings in (which tests point
  // elsewhere), asked of a name no file of the program has, so that no file
  // of the store is read for it.
  const QSettings folder(QSettings::IniFormat, QSettings::UserScope, QStringLiteral(".folder"));
  return QFileInfo(folder.fileName()).absolutePath() + u'/' + application + QStringLiteral(".ini");
}

SettingsStore::FailureListener SettingsStore::SetFailureListener(FailureListener listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace platform
