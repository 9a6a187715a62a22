// The settings store's files are spelled as the toolkit's INI settings spell
// texts: a file either wrote reads the same through the other.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "platform/IniText.h"
#include "platform/SettingsStore.h"
#include "support/TestEnvironment.h"

using platform::IniLines;

namespace {

// Texts a preference may hold, each with what makes it hard to spell.
const QString kTexts[] = {
    QString(),                                // empty
    QStringLiteral("Winters"),                // plain
    QStringLiteral("Smith, Jones & Co."),     // a comma: quoted
    QStringLiteral("a;b=c"),                  // a semicolon and an equals sign: quoted
    QStringLiteral("  O'Neil \"Law\" "),      // blanks at both ends, quotes
    QStringLiteral("C:\\Pvx Data\\"),         // backslashes
    QStringLiteral("@Variant(x)"),            // a leading "@"
    QStringLiteral("@@two"),                  //
    QStringLiteral("tab\there\nnew line\r"),  // control characters
    QString::fromUtf8("\x01" "a\x7f" "1"),    // coded control characters, a hexadecimal digit after one
    QString::fromUtf8("Peña, Łódź ☃ \U0001F600"),  // beyond ASCII
};

QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }


}  // namespace

TEST(IniText, TextsWrittenByTheToolkitReadTheSameAndAreSpelledTheSame) {
  const QString path = Scratch("toolkit.ini");
  {
    QSettings toolkit(path, QSettings::IniFormat);
    toolkit.beginGroup("UserPrefs");
    for (std::size_t i = 0; i < std::size(kTexts); ++i) toolkit.setValue(QStringLiteral("K%1").arg(i), kTexts[i]);
    toolkit.setValue("Key With Space/and slash", "v");
    toolkit.endGroup();
  }
  const QByteArray bytes = testenv::fileBytes(path);
  const IniLines lines(bytes);
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    SCOPED_TRACE(i);
    const QString key = QStringLiteral("K%1").arg(i);
    EXPECT_EQ(lines.value("UserPrefs", key.toLower()), kTexts[i]);
    // Spelled as the toolkit spells it, so the file a change writes differs
    // from the toolkit's in that change alone.
    EXPECT_TRUE(bytes.contains("\n" + platform::IniKey(key) + '=' + platform::IniValue(kTexts[i]) + '\n'))
        << platform::IniValue(kTexts[i]).toStdString();
  }
  EXPECT_EQ(lines.value("UserPrefs", "key with space/and slash"), "v");
  EXPECT_EQ(lines.value("UserPrefs", "absent"), std::nullopt);
  EXPECT_EQ(lines.value("Other", "K1"), std::nullopt);
}

TEST(IniText, TextsTheStoreWritesReadTheSameThroughTheToolkit) {
  for (std::size_t i = 0; i < std::size(kTexts); ++i)
    ASSERT_TRUE(platform::SettingsStore::write("Kelvane_Fl", QStringLiteral("K%1").arg(i), kTexts[i]));
  // A copy, so that no earlier reading of the toolkit's is taken for it.
  const QString copy = Scratch("copy.ini");
  ASSERT_TRUE(QFile::copy(platform::SettingsStore::filePath("Kelvane_Fl"), copy));
  QSettings toolkit(copy, QSettings::IniFormat);
  toolkit.beginGroup("UserPrefs");
  for (std::size_t i = 0; i < std::size(kTexts); ++i)
    EXPECT_EQ(toolkit.value(QStringLiteral("K%1").arg(i)).toString(), kTexts[i]) << i;
  for (std::size_t i = 0; i < std::size(kTexts); ++i)
    EXPECT_EQ(platform::SettingsStore::read("Kelvane_Fl", QStringLiteral("k%1").arg(i)), kTexts[i]) << i;
}

// A change rewrites its own line alone: the other sections and lines, and
// lines the store does not understand, stay as they were.
TEST(IniText, AChangeLeavesEveryOtherLineAsItWas) {
  const QByteArray file =
      "[General]\nlooks=odd ; kept\n\n[UserPrefs]\nA=1\nTimeDefault=Yearly\nTIMEDEFAULT=Monthly\nZ=2\n\n[More]\nB=3\n";
  IniLines lines(file);
  EXPECT_EQ(lines.value("UserPrefs", "timedefault"), "Yearly");
  lines.set("UserPrefs", "TimeDefault", "Monthly");
  EXPECT_EQ(lines.bytes(),
            "[General]\nlooks=odd ; kept\n\n[UserPrefs]\nA=1\nTimeDefault=Monthly\nZ=2\n\n[More]\nB=3\n");
  lines.set("UserPrefs", "New", "x");
  EXPECT_EQ(lines.bytes(),
            "[General]\nlooks=odd ; kept\n\n[UserPrefs]\nA=1\nTimeDefault=Monthly\nZ=2\nNew=x\n\n[More]\nB=3\n");
  EXPECT_TRUE(lines.remove("UserPrefs", "a"));
  EXPECT_FALSE(lines.remove("UserPrefs", "a"));
  lines.set("Added", "K", "v");
  EXPECT_EQ(lines.bytes(),
            "[General]\nlooks=odd ; kept\n\n[UserPrefs]\nTimeDefault=Monthly\nZ=2\nNew=x\n\n[More]\nB=3\n\n[Added]\nK=v\n");
  IniLines empty;
  empty.set("UserPrefs", "K", "v");
  EXPECT_EQ(empty.bytes(), "[UserPrefs]\nK=v\n");
}
