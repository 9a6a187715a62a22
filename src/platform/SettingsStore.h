#pragma once

#include <QString>

#include <functional>

namespace platform {

// The per-user settings store: string values addressed by application name and
// key, all in the section "UserPrefs". An absent key reads as "". Key names
// match without regard to case, so "TimeDeFault" and "TimeDefault" are one key.
// Each application name is one file in the user's configuration folder, in
// the toolkit's INI spelling (IniText.h). A change is written as every save of
// the program is (WriteWholeFile): the file takes its new text whole or stays
// as it was, never cut.
class SettingsStore {
 public:
  static QString read(const QString& application, const QString& key);
  // Return false when the change could not be stored (the folder is not
  // writable, the disk is full); the file keeps the values it held, and the
  // failure listener is told why.
  static bool write(const QString& application, const QString& key, const QString& value);
  static bool remove(const QString& application, const QString& key);
  // The file behind an application name (for messages and tests).
  static QString filePath(const QString& application);

  // Told, in a sentence naming the file and the reason, of every change that
  // could not be stored; none by default. Returns the listener it replaces.
  using FailureListener = std::function<void(const QString& message)>;
  static FailureListener SetFailureListener(FailureListener listener);
};

}  // namespace platform
