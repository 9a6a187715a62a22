#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The text of the settings store's files: sections ("[UserPrefs]") of lines
// "key=value", one a line, in UTF-8. Keys and values are spelled as the
// toolkit's own INI settings spell texts, so that a file either wrote reads
// the same through the other:
// - a key keeps letters, digits, "_", "-" and "."; "/" is written "\", any
//   other character as "%XX" (below 256) or "%UXXXX";
// - a value is its text with "\" and double quotes written "\\" and "\"",
//   control characters as "\n", "\t" ... or "\x" and their hexadecimal code,
//   other characters as they are; it stands between double quotes when it
//   holds ";", "," or "=" or begins or ends with a blank; a text that begins
//   with "@" is written with one more "@" before it.
namespace platform {

QByteArray IniKey(const QString& key);
QString ReadIniKey(QByteArrayView text);

QByteArray IniValue(const QString& value);
// The text a value's spelling gives (the part of its line after "="). A value
// the settings store never writes (another type's "@Variant(...)") reads as "".
QString ReadIniValue(QByteArrayView text);

// The lines of a settings file, changed one key at a time and written back
// with every other line as it was.
class IniLines {
 public:
  explicit IniLines(const QByteArray& bytes = {});

  // The value of `key` in `section`, keys compared without regard to case;
  // no value when the section holds no such key.
  std::optional<QString> value(const QString& section, const QString& key) const;
  // Sets `key` in `section` (the section is added when missing): the key's
  // line, under any spelling of it, takes the new value and key.
  void set(const QString& section, const QString& key, const QString& value);
  // Removes every spelling of `key` from `section`; false when none was there.
  bool remove(const QString& section, const QString& key);

  QByteArray bytes() const;

 private:
  // The lines of `section`'s key as indexes into lines_, first to last, and
  // the index a new key of the section goes to (-1: no such section).
  struct Found {
    QList<qsizetype> keyLines;
    qsizetype sectionEnd = -1;
  };
  Found find(const QString& section, const QString& key) const;

  QList<QByteArray> lines_;  // without their line ends
};

}  // namespace platform
