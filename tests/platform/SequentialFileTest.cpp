/*
 * Tests the reader and writer of comma-separated sequential data files. Values are built with the
 * SequentialValue factories, written by SequentialWriter, and read back into a SequentialRecord by
 * parseSequential or readSequentialFile. The record's typed accessors take a 1-based slot and
 * return a result that holds either the value or a SequentialError. Golden files in the test data
 * fix the exact bytes, and round trips check that floats and doubles come back bit for bit. Each
 * error carries a kind, a slot, a line, the bad text and a message naming the file; saves either
 * replace the file whole or leave the old one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/SequentialFile.h"
#include "support/TestEnvironment.h"

using platform::parseSequential;
using platform::readSequentialFile;
using platform::SequentialError;
using platform::SequentialRecord;
using platform::SequentialValue;
using platform::SequentialWriter;
using Kind = SequentialValue::Kind;
using ErrorKind = SequentialError::Kind;

namespace {

// Builds the text from UTF-8 so literals with accented or non-ASCII characters keep them in the
// value.
SequentialValue text(const char* s) { return SequentialValue::fromText(QString::fromUtf8(s)); }
// Dereferences without a check, so it is only given tokens that parse. A parsed number is compared
// with the value made from its own token, such as "+1.5" or "1D3".
SequentialValue number(const char* s) { return *SequentialValue::fromNumberToken(s); }
// A default-constructed value is the empty one: what a position written as nothing reads as, and
// what a slot past the end holds.
const SequentialValue kEmpty;
const SequentialValue kTrue = SequentialValue::fromBoolean(true);
const SequentialValue kFalse = SequentialValue::fromBoolean(false);

// Uses EXPECT rather than ASSERT, so a file that will not open is recorded and gives empty bytes,
// and the caller's comparison then fails as well.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}


// The name "test.dat" is the one the expected messages below quote. On failure the message is
// recorded and an empty record is returned, so the test goes on. maxValues caps how many values
// are read.
SequentialRecord parsed(const QByteArray& bytes, int maxValues = 1000) {
  auto result = parseSequential(bytes, maxValues, "test.dat");
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message.toStdString());
  return result.ok() ? result.value() : SequentialRecord();
}

// Slots run from 1 to count(), not from 0, so this walks them in file order into a vector that can
// be compared with the tables.
std::vector<SequentialValue> valuesOf(const SequentialRecord& record) {
  std::vector<SequentialValue> out;
  for (int slot = 1; slot <= record.count(); ++slot) out.push_back(record.at(slot));
  return out;
}

// One line of the case file's kinds: texts with commas and blanks, a position
// written as nothing, the empty text, option states, check boxes, the font name
// and sizes, and numbers with a sign and with no leading zero.
const std::vector<SequentialValue> kOneLine = {
    text("Smith, Jane"), text("2"),  kEmpty,       text(""),         kTrue,
    kFalse,             SequentialValue::fromInteger(0), SequentialValue::fromInteger(1),
    text("Tahoma"),     SequentialValue::fromCurrency(8.25), SequentialValue::fromCurrency(10),
    SequentialValue::fromInteger(-3), SequentialValue::fromSingle(-0.5f),
    text("$ 52,000.00"), text("  two blanks  "),
};

// One value a line, as the affidavit file holds them: an empty caption, option
// states, check boxes (2 greyed), the print size, the font name, the layout
// flag, the marker, an empty slot, a text with a comma and a trailing blank,
// a negative number, the font size, an amount and characters of the code page.
const std::vector<SequentialValue> kLines = {
    text(""),         kTrue,
    kFalse,           SequentialValue::fromInteger(0),
    SequentialValue::fromInteger(2), SequentialValue::fromInteger(9),
    text("Tahoma"),   SequentialValue::fromInteger(1),
    text("Form2015"), kEmpty,
    text("Rent, utilities "), SequentialValue::fromInteger(-12),
    SequentialValue::fromCurrency(8.25), text("$ 1,250.50"),
    text("Peña – € 5"),
};

}  // namespace

// A vector given to writeLine puts all its values on one line; one value per call puts each on its
// own line, as the affidavit layout needs.
TEST(SequentialFile, WriterMatchesTheGoldenFiles) {
  SequentialWriter oneLine;
  oneLine.writeLine(kOneLine);
  EXPECT_EQ(oneLine.bytes(), fileBytes(testenv::dataFile("seqfile/one-line.pvx")));
  // count() is the number of values written (15 entries in kOneLine), not the number of lines.
  EXPECT_EQ(oneLine.count(), 15);

  SequentialWriter lines;
  for (const SequentialValue& v : kLines) lines.writeLine(v);
  EXPECT_EQ(lines.bytes(), fileBytes(testenv::dataFile("seqfile/lines.fin")));
}

// Reads each golden file back into exactly the values that wrote it, so writer and reader agree on
// every kind.
TEST(SequentialFile, GoldenFilesReadBackExactly) {
  const struct { const char* file; const std::vector<SequentialValue>& values; } cases[] = {
      {"seqfile/one-line.pvx", kOneLine},
      {"seqfile/lines.fin", kLines},
  };
  for (const auto& c : cases) {
    // A cap of 2000 is well above the 15 values in each file, so the whole file is read.
    const auto result = readSequentialFile(testenv::dataFile(c.file), 2000);
    ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
    EXPECT_EQ(valuesOf(result.value()), c.values) << c.file;
  }
  // value() is taken without a check because the loop above has asserted that this file reads. A
  // cap of 20 still holds all 15 values.
  const SequentialRecord line = readSequentialFile(testenv::dataFile("seqfile/one-line.pvx"), 20).value();
  EXPECT_EQ(line.textAt(1).value(), "Smith, Jane");
  // Slot 3 is kEmpty, which reads as the empty text and not as an error.
  EXPECT_EQ(line.textAt(3).value(), "");  // nothing reads as the empty text
  EXPECT_TRUE(line.booleanAt(5).value());
  // Slot 8 is fromInteger(1), slot 10 is fromCurrency(8.25) and slot 13 is fromSingle(-0.5f).
  EXPECT_EQ(line.int16At(8).value(), 1);
  EXPECT_EQ(line.doubleAt(10).value(), 8.25);
  EXPECT_EQ(line.singleAt(13).value(), -0.5f);
}

TEST(SequentialFile, NumbersAreSpelledInTheirShortestForm) {
  const struct { SequentialValue value; const char* spelled; } cases[] = {
      {SequentialValue::fromInteger(0), "0"},
      {SequentialValue::fromInteger(-32768), "-32768"},
      {SequentialValue::fromSingle(0.0f), "0"},
      {SequentialValue::fromSingle(-0.0f), "0"},
      {SequentialValue::fromSingle(10.0f), "10"},
      {SequentialValue::fromSingle(0.5f), ".5"},            // no leading zero
      {SequentialValue::fromSingle(-0.25f), "-.25"},
      {SequentialValue::fromSingle(0.1f), ".1"},
      {SequentialValue::fromSingle(52000.01f), "52000.01"},
      {SequentialValue::fromSingle(1000.0001f), "1000.0001"},  // 7 digits would give 1000
      {SequentialValue::fromSingle(1234567.0f), "1234567"},
      {SequentialValue::fromSingle(16777216.0f), "1.6777216E+07"},  // first digit at 10^7
      {SequentialValue::fromSingle(1e20f), "1E+20"},
      {SequentialValue::fromSingle(0.0001f), ".0001"},
      {SequentialValue::fromSingle(-2.5e-7f), "-2.5E-07"},
      {SequentialValue::fromDouble(0.1 + 0.2), ".30000000000000004"},
      {SequentialValue::fromDouble(123456789012345.0), "123456789012345"},
      {SequentialValue::fromDouble(1e15), "1E+15"},
      {SequentialValue::fromDouble(-1.5e-300), "-1.5E-300"},
      {SequentialValue::fromCurrency(9), "9"},
      {SequentialValue::fromCurrency(9.75), "9.75"},
      {SequentialValue::fromCurrency(-8.25), "-8.25"},
      {SequentialValue::fromCurrency(0.5), ".5"},
      {SequentialValue::fromCurrency(1234567.89126), "1234567.8913"},  // four decimals
      {SequentialValue::fromCurrency(0.00005), "0"},                   // half to even
  };
  // Every factory gives Kind::Number, so the kind does not tell the width. text() is the spelling
  // the writer puts in the file.
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.kind(), Kind::Number);
    EXPECT_EQ(c.value.text(), c.spelled);
  }
}

// 16777217.0f cannot be held as a float and becomes 16777216. FLT_MIN and denorm_min check the
// smallest normal and subnormal values.
TEST(SequentialFile, FloatsAndDoublesReadBackToTheSameValue) {
  std::vector<float> floats = {1000.0001f, 0.1f, 1.0f / 3, -52000.01f, FLT_MAX, FLT_MIN,
                               std::numeric_limits<float>::denorm_min(), 16777217.0f,
                               std::nextafter(1.0f, 2.0f)};
  // And a spread over every binade: one float in every 99,991 bit patterns.
  for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 99991u)
    floats.push_back(std::bit_cast<float>(bits));
  // 0x7F800000 is the bit pattern of positive infinity, so the loop covers finite non-negative
  // floats only: about 21,393 values plus the nine listed.
  std::vector<SequentialValue> written;
  for (float f : floats) written.push_back(SequentialValue::fromSingle(f));
  SequentialWriter writer;
  writer.writeLine(written);
  // maxValues is exactly the number written, so none is cut off.
  const SequentialRecord record = parsed(writer.bytes(), static_cast<int>(floats.size()));
  ASSERT_EQ(record.count(), static_cast<int>(floats.size()));
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const auto back = record.singleAt(static_cast<int>(i) + 1);
    ASSERT_TRUE(back.ok()) << written[i].text().toStdString();
    // Bit patterns are compared rather than values, so a subnormal or a value one step away cannot
    // pass as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value()), std::bit_cast<std::uint32_t>(floats[i]))
        << written[i].text().toStdString();
  }

  for (double d : {0.1 + 0.2, 1.0 / 3, 1e300, 5e-324, 1000.0001, -123456.789}) {
    const auto back = SequentialValue::fromDouble(d).toDouble();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, d);
  }
}

// The double quote is replaced before writing, so a comma inside the text cannot end it early. The
// reader then gives back the apostrophe form, not the text that was written.
TEST(SequentialFile, QuoteInsideATextIsWrittenAsApostrophe) {
  SequentialWriter writer;
  writer.writeLine(std::vector{text("He said \"no, never\""), text("next"), kTrue});
  EXPECT_EQ(writer.bytes(), "\"He said 'no, never'\",\"next\",#TRUE#\r\n");
  const SequentialRecord record = parsed(writer.bytes());
  ASSERT_EQ(record.count(), 3);  // the later values keep their places
  EXPECT_EQ(record.textAt(1).value(), "He said 'no, never'");
  EXPECT_EQ(record.textAt(2).value(), "next");
}

TEST(SequentialFile, TextsKeepLineBreaksAndCodePageCharacters) {
  const QString multiLine = "12 Oak St.\r\nApt. 4\nSpringfield";
  SequentialWriter writer;
  writer.writeLine(SequentialValue::fromText(multiLine));
  writer.writeLine(std::vector{text("日本"), text("a😀b"), SequentialValue::fromText(QString(QChar(0)))});
  writer.writeLine(SequentialValue::fromInteger(7));
  // Each character outside the code page becomes one "?", an emoji included, and NUL does too.
  EXPECT_TRUE(writer.bytes().endsWith("\"??\",\"a?b\",\"?\"\r\n7\r\n"));  // outside the code page: "?"
  const SequentialRecord record = parsed(writer.bytes());
  ASSERT_EQ(record.count(), 5);
  EXPECT_EQ(record.textAt(1).value(), multiLine);
  // Slot 5 is the integer written on the third line, after one multi-line text and three texts.
  EXPECT_EQ(record.int16At(5).value(), 7);
}

// maxValues defaults to 100 through its member initializer; only the last case sets it.
TEST(SequentialFile, ReaderRules) {
  const struct {
    const char* name;
    QByteArray bytes;
    std::vector<SequentialValue> values;
    int maxValues = 100;
  } cases[] = {
      {"empty file", "", {}},
      {"empty line is one empty value", "\r\n", {kEmpty}},
      {"comma promises one more value", "1,", {number("1"), kEmpty}},
      {"comma before line end", "1,\r\n2\r\n", {number("1"), kEmpty, number("2")}},
      {"two commas hold nothing", "1,,2", {number("1"), kEmpty, number("2")}},
      {"no line end at the end", "\"a\",#FALSE#", {text("a"), kFalse}},
      {"lone LF and lone CR end lines", "1\n2\r3", {number("1"), number("2"), number("3")}},
      {"line ends separate like commas", "1,2\r\n3", {number("1"), number("2"), number("3")}},
      {"blanks around values", "  \"a b\"  , \t7 ,  #TRUE# \r\n", {text("a b"), number("7"), kTrue}},
      {"blank-only value is empty", "1,   ,2", {number("1"), kEmpty, number("2")}},
      {"comma and line end inside quotes", "\"x,\r\ny\",2", {text("x,\r\ny"), number("2")}},
      {"number forms", "+1.5,0.5,5.,1D3,-2e-1",
       {number("+1.5"), number("0.5"), number("5."), number("1D3"), number("-2e-1")}},
      {"null", "#NULL#", {SequentialValue::null()}},
      {"values past the most asked are not read", "1,2,3,garbage\"",
       {number("1"), number("2"), number("3")}, 3},
  };
  // In the last case the cap of 3 stops reading before the unclosed quote, so no error is raised.
  for (const auto& c : cases) EXPECT_EQ(valuesOf(parsed(c.bytes, c.maxValues)), c.values) << c.name;

  // "D" is read as an exponent marker like "E", so "1D3" is 1000 and "-2e-1" is -0.2.
  const SequentialRecord forms = parsed("+1.5,0.5,5.,1D3,-2e-1");
  EXPECT_EQ(forms.doubleAt(1).value(), 1.5);
  EXPECT_EQ(forms.doubleAt(4).value(), 1000);
  EXPECT_EQ(forms.doubleAt(5).value(), -0.2);
}

TEST(SequentialFile, DamagedValuesAreReportedWithTheirPlace) {
  const struct {
    const char* name;
    QByteArray bytes;
    ErrorKind kind;
    int slot, line;
    QByteArray badText;
  } cases[] = {
      {"bare word", "1,2,abc,4", ErrorKind::DamagedValue, 3, 1, "abc"},
      {"word on a later line", "1\r\n2\r\n\"a\"\r\n1.2.3\r\n", ErrorKind::DamagedValue, 4, 4, "1.2.3"},
      {"line count runs on through texts", "\"a\r\nb\",x", ErrorKind::DamagedValue, 2, 2, "x"},
      {"no closing quote", "\"a\",\"Smith, J\r\n1,2", ErrorKind::DamagedValue, 2, 1, "\"Smith, J"},
      {"quote inside a text", "\"a\",\"say \"hi\" now\",3", ErrorKind::DamagedValue, 2, 1,
       "\"say \"hi\" now\""},
      {"lower-case Boolean", "1,#true#", ErrorKind::DamagedValue, 2, 1, "#true#"},
      // Not text: not quoted, the file is not one of this program's.
      {"zero byte in a text", QByteArray("1,\"a\0b\"", 7), ErrorKind::NotThisFormat, 2, 1,
       QByteArray("\"a\0b\"", 5)},
      {"foreign file", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", ErrorKind::NotThisFormat, 1, 1, "%PDF-1.4"},
  };
  for (const auto& c : cases) {
    // The path is passed so that each message can be checked to contain it.
    const auto result = parseSequential(c.bytes, 100, "/data/case.pvx");
    ASSERT_FALSE(result.ok()) << c.name;
    const SequentialError& e = result.error();
    EXPECT_EQ(e.kind, c.kind) << c.name;
    EXPECT_EQ(e.slot, c.slot) << c.name;
    EXPECT_EQ(e.line, c.line) << c.name;
    EXPECT_EQ(e.badText, QString::fromLatin1(c.badText)) << c.name;
    EXPECT_TRUE(e.message.contains("/data/case.pvx")) << c.name;
  }
  // The full wording for a bare word names the slot, the line and the four forms a value may take.
  const auto word = parseSequential("1,2,abc,4", 100, "case.pvx");
  EXPECT_EQ(word.error().message,
            "The file \"case.pvx\" is damaged at value 3 (line 1): \"abc\" is neither a number, a "
            "quoted text, #TRUE# nor #FALSE#.");
}

// A damaged or foreign file's message quotes a short excerpt of the bad
// value when it reads as text: its first line, at most 40 characters and
// "..." where it was cut. Bytes that do not read as text (a file of another
// kind, a damaged one) are not quoted: the file is not a data file of this
// program.
TEST(SequentialFile, BadValuesAreQuotedOnlyWhenTheyReadAsText) {
  // The whole message for bytes that do not read as text; it quotes nothing.
  const QString foreign = "The file \"case.pvx\" is not a data file of this program.";
  const struct {
    const char* name;
    QByteArray bytes;
    QString message;  // whole, or a part of it
  } cases[] = {
      {"a text running over lines", "1,\"first line\r\nsecond line\"x,3", "quote of a text: \"first line...."},
      {"a long run of bytes", "1," + QByteArray(300, 'x') + ",3", "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
      {"accented letters", "1,Jos\xe9 M\xfcller,3", "\"Jos\u00e9 M\u00fcller\" is neither"},
      {"control and undefined bytes", QByteArray("1,\x01\x02\x7f\x81" "abc\x90\x1b,3"), foreign},
      {"random bytes", "\xf1\x9b\x9c\xfbNlG\x8b\xbc\x95" "1\xed\xb6\x85", foreign},
      {"a foreign file", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", foreign},
  };
  for (const auto& c : cases) {
    const auto result = parseSequential(c.bytes, 100, "case.pvx");
    ASSERT_FALSE(result.ok()) << c.name;
    const QString& message = result.error().message;
    // Cases that expect the foreign message must match it exactly and be NotThisFormat. The others
    // only need to contain their excerpt.
    if (c.message == foreign) {
      EXPECT_EQ(message, foreign) << c.name;
      EXPECT_EQ(result.error().kind, ErrorKind::NotThisFormat) << c.name;
    }
    EXPECT_TRUE(message.contains(c.message)) << c.name << ": " << message.toStdString();
    // Bounds the excerpt: 300 x's are cut to 40 followed by "...", which keeps the message under
    // 160 characters.
    EXPECT_LT(message.size(), 160) << c.name;
  }
  // A value read as the wrong kind is quoted the same way.
  const SequentialRecord record = parsed("\"\xf1\x9b\x9c\xfb\x8b\",\"Jos\xe9\"");
  // The first text's bytes do not read as text, so asking for a number gives the foreign-file
  // message. In slot 2, byte E9 reads as é and is quoted.
  EXPECT_EQ(record.int16At(1).error().message, "The file \"test.dat\" is not a data file of this program.");
  EXPECT_TRUE(record.int16At(2).error().message.contains("the text \"Jos\u00e9\"")) << record.int16At(2).error().message.toStdString();
}

TEST(SequentialFile, TypedReadingReportsSlotAndKind) {
  const SequentialRecord record = parsed("\"abc\",1.5,40000,0,#TRUE#,1E+39,#NULL#");
  // Checks that a failure is WrongKind, names "Value N " with its slot and describes what was
  // found there.
  const auto wrong = [&](auto result, int slot, const char* found) {
    ASSERT_FALSE(result.ok()) << slot;
    EXPECT_EQ(result.error().kind, ErrorKind::WrongKind);
    EXPECT_EQ(result.error().slot, slot);
    EXPECT_TRUE(result.error().message.contains(QString("Value %1 ").arg(slot)));
    EXPECT_TRUE(result.error().message.contains(found)) << result.error().message.toStdString();
  };
  wrong(record.int16At(1), 1, "the text \"abc\"");
  wrong(record.int16At(2), 2, "the number 1.5");  // a fraction is no whole number
  // 40000 is beyond the 16-bit range of -32768 to 32767.
  wrong(record.int16At(3), 3, "the number 40000");
  // Only #TRUE# and #FALSE# read as Booleans; the number 0 does not.
  wrong(record.booleanAt(4), 4, "the number 0");
  wrong(record.textAt(5), 5, "#TRUE#");
  wrong(record.singleAt(6), 6, "the number 1E+39");  // beyond single precision
  wrong(record.doubleAt(7), 7, "#NULL#");
  // The same 1E+39 that is too large for a single reads as a double.
  EXPECT_EQ(record.doubleAt(6).value(), 1e39);

  // A slot past the end of the file holds the empty value.
  EXPECT_EQ(record.at(8).kind(), Kind::Empty);
  // An empty slot reads as "", false and 0, so a short file gives defaults for slots past its end.
  EXPECT_EQ(record.textAt(8).value(), "");
  EXPECT_FALSE(record.booleanAt(8).value());
  EXPECT_EQ(record.int16At(8).value(), 0);
}

// The block sizes 3, 2, 1 and 2 end at values 3, 5, 6 and 8. For example, 5 values make 2 whole
// blocks, and 10 values make 4 with the last two ignored.
TEST(SequentialFile, OnlyWholeBlocksCount) {
  const std::vector<int> blocks = {3, 2, 1, 2};
  const struct { int values; int blocks; int endsAfter; } cases[] = {
      {3, 1, 0}, {5, 2, 0}, {6, 3, 0}, {8, 4, 0}, {10, 4, 0},  // values past the last block: ignored
      {0, 0, 0}, {2, 0, 2},                                     // the first block must be whole
      {4, 0, 4}, {7, 0, 7},                                     // ends inside a later block
  };
  // Four values end inside the block of values 4 to 5, so the error's slot is 5, the first missing
  // value. With 0 or 2 values the first block is not whole.
  for (const auto& c : cases) {
    QByteArray bytes;
    for (int i = 0; i < c.values; ++i) bytes += "1\r\n";
    const auto result = parsed(bytes).wholeBlocks(blocks);
    // The values >= 3 test sends the 0-value case, whose endsAfter is also 0, to the error branch.
    if (c.endsAfter == 0 && c.values >= 3) {
      ASSERT_TRUE(result.ok()) << c.values;
      EXPECT_EQ(result.value(), c.blocks) << c.values;
    } else {
      ASSERT_FALSE(result.ok()) << c.values;
      EXPECT_EQ(result.error().kind, ErrorKind::EndsEarly);
      EXPECT_EQ(result.error().slot, c.values + 1);
    }
  }
  EXPECT_EQ(parsed("1,1").wholeBlocks(blocks).error().message,
            "The file \"test.dat\" ends after value 2; it must hold at least 3 values.");
  EXPECT_EQ(parsed("1,1,1,1").wholeBlocks(blocks).error().message,
            "The file \"test.dat\" ends after value 4, inside the block of values 4 to 5.");
  // A file that holds nothing is said to be empty, not to end after a value.
  for (const char* nothing : {"", "\r\n\r\n", ","})
    EXPECT_EQ(parsed(nothing).wholeBlocks(blocks).error().message, "The file \"test.dat\" is empty.") << nothing;
  // Two empty values and a 1 still fill the first block, so the file is not empty and holds 1
  // whole block.
  EXPECT_EQ(parsed(",,1").wholeBlocks(blocks).value(), 1);
}

// A missing file, a folder and a 17 MiB file of zero bytes each give a distinct kind instead of a
// read failure.
TEST(SequentialFile, ReadingFilesThatCannotBeRead) {
  const QString folder = testenv::scratchFolder();
  const auto missing = readSequentialFile(folder + "/none.pvx", 399);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, ErrorKind::Missing);
  EXPECT_EQ(missing.error().message, "The file \"" + folder + "/none.pvx\" does not exist.");

  const auto aFolder = readSequentialFile(folder, 399);
  ASSERT_FALSE(aFolder.ok());
  EXPECT_EQ(aFolder.error().kind, ErrorKind::Unreadable);

  const QString huge = folder + "/huge.pvx";
  QFile f(huge);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(17 * 1024 * 1024));
  f.close();
  EXPECT_EQ(readSequentialFile(huge, 399).error().kind, ErrorKind::NotThisFormat);
}

// The listing afterwards shows that no temporary or backup is left in the folder.
TEST(SequentialFile, SaveReplacesTheFileWhole) {
  const QString path = testenv::scratchFolder() + "/case.pvx";
  ASSERT_TRUE(testenv::writeFile(path, "old contents, much longer than the new ones\r\n"));
  SequentialWriter writer;
  writer.writeLine(std::vector{text("new"), kFalse});
  ASSERT_FALSE(writer.save(path).has_value());
  EXPECT_EQ(fileBytes(path), "\"new\",#FALSE#\r\n");
  EXPECT_EQ(QDir(testenv::scratchFolder()).entryList(QDir::Files), QStringList{"case.pvx"});
}

// Each failed save returns an error naming the path and the reason, and changes nothing on disk.
TEST(SequentialFile, FailedSaveLeavesTheOldFileAndSaysWhy) {
  const QString folder = testenv::scratchFolder();
  SequentialWriter writer;
  writer.writeLine(text("new"));

  // No folder of that name; a "folder" that is a file.
  ASSERT_TRUE(testenv::writeFile(folder + "/plain", "x"));
  for (const QString& path : {folder + "/no such folder/case.pvx", folder + "/plain/case.pvx"}) {
    const auto error = writer.save(path);
    ASSERT_TRUE(error.has_value()) << path.toStdString();
    EXPECT_EQ(error->kind, ErrorKind::NotSaved);
    EXPECT_EQ(error->path, path);
    EXPECT_TRUE(error->message.startsWith("The file \"" + path + "\" could not be saved: "))
        << error->message.toStdString();
  }
  // Saving into a folder that does not exist does not create it.
  EXPECT_FALSE(QFileInfo::exists(folder + "/no such folder"));

  // An old file whose temporary cannot be made beside it (its name is as long as
  // a name may be, so the temporary's longer one is refused by the file system).
  const QString old = folder + "/" + QString(250, u'c') + ".pvx";
  // The name is 254 characters long, so the longer name of a temporary beside it is refused, and
  // the old contents must survive.
  ASSERT_TRUE(testenv::writeFile(old, "\"old\"\r\n"));
  const auto tooLong = writer.save(old);
  ASSERT_TRUE(tooLong.has_value());
  EXPECT_EQ(tooLong->kind, ErrorKind::NotSaved);
  EXPECT_EQ(fileBytes(old), "\"old\"\r\n");

  // A number that no file can hold: nothing is written at all.
  SequentialWriter bad;
  // Slot 2 is NaN and slot 3 is infinity; the error names slot 2, the first value that cannot be
  // written.
  bad.writeLine(std::vector{text("a"), SequentialValue::fromSingle(NAN), SequentialValue::fromDouble(INFINITY)});
  const auto unwritable = bad.save(old);
  ASSERT_TRUE(unwritable.has_value());
  EXPECT_EQ(unwritable->slot, 2);
  EXPECT_TRUE(unwritable->message.contains("value 2 is not a finite number"));
  EXPECT_EQ(fileBytes(old), "\"old\"\r\n");
  // isWritable lets a caller find a value the file cannot hold, here a currency of 1e300, before
  // it saves.
  EXPECT_FALSE(SequentialValue::fromCurrency(1e300).isWritable());

  // Only the long-named file and "plain" remain, so no failed save left a temporary behind.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QFileInfo(old).fileName(), "plain"}));
}
