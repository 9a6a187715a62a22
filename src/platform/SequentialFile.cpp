/*
 * Reads the data format into a SequentialRecord and writes it back. readSequentialFile loads the
 * whole file through ReadWholeFile, turns each read problem into an error kind, and passes the
 * bytes to parseSequential, where a Scanner walks them once, keeping its position, the line number
 * and the first error it meets. SequentialRecord then gives typed reads of slots and checks that
 * blocks are whole. SequentialWriter builds the bytes line by line in memory, and save writes them
 * only when every number could be spelled. A Scanner holds references to the bytes and the path,
 * so it lives only for one parseSequential call.
 */
#include "platform/SequentialFile.h"

#include <algorithm>

#include "platform/AnsiText.h"
#include "platform/TextHelpers.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

// Data files of this program are a few dozen kilobytes; a file far larger is
// not read into memory at all.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

// Slot and line stay 0 here; callers set the slot where the error concerns one value.
SequentialError fileError(SequentialError::Kind kind, const QString& path, const QString& message) {
  SequentialError e;
  e.kind = kind;
  e.path = path;
  e.message = message;
  return e;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads values from the start of the bytes; see the header for the rules.
class Scanner {
 public:
  Scanner(const QByteArray& bytes, const QString& path) : in_(bytes), path_(path) {}

  // Stops after maxValues values even if bytes remain. afterComma records that the last value
  // ended at a comma, so at the end of the bytes one more empty value is added: "a," gives two
  // values, "a" then CR LF gives one, and no bytes give none.
  SequentialResult<SequentialRecord> run(int maxValues) {
    QList<SequentialValue> values;
    bool afterComma = false;
    while (values.size() < maxValues) {
      if (atEnd()) {
        if (afterComma) values.append(SequentialValue());
        break;
      }
      const int slot = static_cast<int>(values.size()) + 1;
      std::optional<SequentialValue> value = readValue(slot);
      // readValue has already filled error_; returning it converts to the error side of the
      // result.
      if (!value) return error_;
      values.append(*value);
      // After readValue the position is at a comma, a line end or the end. Only a comma is taken
      // here; otherwise skipLineEnd takes one line end, or does nothing at the end.
      afterComma = !atEnd() && in_[pos_] == ',';
      if (afterComma) ++pos_;
      else skipLineEnd();
    }
    return SequentialRecord(path_, values);
  }

 private:
  bool atEnd() const { return pos_ >= in_.size(); }
  bool atSeparator() const { return atEnd() || in_[pos_] == ',' || isLineEnd(in_[pos_]); }

  void skipBlanks() {
    while (!atEnd() && isBlank(in_[pos_])) ++pos_;
  }

  void skipLineEnd() {
    if (atEnd()) return;
    // CR LF counts as one line end; a lone CR or LF is one too, so "\r\r" ends two lines.
    if (in_[pos_] == '\r' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  // Lines that end inside a text, so that later values get their right line.
  void countLinesIn(QByteArrayView text) {
    // A CR directly followed by LF is counted once, through the LF; "a\r\nb\rc" adds 2 lines. A CR
    // as the text's last byte counts as lone.
    for (qsizetype i = 0; i < text.size(); ++i)
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
        ++line_;
  }

  std::optional<SequentialValue> readValue(int slot) {
    skipBlanks();
    // Taken after the blanks, so the excerpt and line in an error belong to the value itself; a
    // text spanning lines reports the line where it opens.
    const qsizetype start = pos_;
    const int line = line_;
    if (!atEnd() && in_[pos_] == '"') {
      // No escape exists, so the next quote always closes the text.
      const qsizetype close = in_.indexOf('"', pos_ + 1);
      if (close < 0) {
        while (!atEnd() && !isLineEnd(in_[pos_])) ++pos_;  // the bad text: the rest of its line
        return damaged(slot, line, start, pos_, QStringLiteral("a text has no closing quote: %1"));
      }
      const QByteArrayView text = QByteArrayView(in_).sliced(pos_ + 1, close - pos_ - 1);
      countLinesIn(text);
      pos_ = close + 1;
      skipBlanks();
      // '"ab" x,' is damaged; the excerpt runs from the opening quote up to the comma.
      if (!atSeparator()) {
        while (!atSeparator()) ++pos_;
        return damaged(slot, line, start, pos_,
                       QStringLiteral("characters follow the closing quote of a text: %1"));
      }
      if (text.contains('\0'))
        return damaged(slot, line, start, pos_, QStringLiteral("a text holds a zero byte: %1"));
      return SequentialValue::fromText(fromAnsi(text));
    }
    while (!atSeparator()) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(in_[end - 1])) --end;
    const QString token = fromAnsi(QByteArrayView(in_).sliced(start, end - start));
    // Nothing between separators, as in ",," or an empty line, is the empty value.
    if (token.isEmpty()) return SequentialValue();
    if (token == QLatin1String("#TRUE#")) return SequentialValue::fromBoolean(true);
    if (token == QLatin1String("#FALSE#")) return SequentialValue::fromBoolean(false);
    if (token == QLatin1String("#NULL#")) return SequentialValue::null();
    // The number keeps its spelling as written; it is only parsed when a typed read asks.
    if (auto number = SequentialValue::fromNumberToken(token)) return number;
    return damaged(slot, line, start, end,
                   QStringLiteral("\"%1\" is neither a number, a quoted text, #TRUE# nor #FALSE#"));
  }

  // `what` says what is wrong, with %1 for the value's characters.
  std::nullopt_t damaged(int slot, int line, qsizetype from, qsizetype to, const QString& what) {
    // A bad first value marks the whole file as foreign; a later one as damaged at that slot.
    error_.kind = slot == 1 ? SequentialError::Kind::NotThisFormat : SequentialError::Kind::DamagedValue;
    error_.path = path_;
    error_.slot = slot;
    error_.line = line;
    error_.badText = fromAnsi(QByteArrayView(in_).sliced(from, to - from));
    // Characters that are not readable text are not quoted: kind and message become those of
    // NotADataFile, while slot, line and badText stay set.
    if (!IsReadableText(error_.badText)) {
      const SequentialError foreign = NotADataFile(path_, slot);
      error_.kind = foreign.kind;
      error_.message = foreign.message;
      return std::nullopt;
    }
    const QString problem = what.arg(ReadableExcerpt(error_.badText));
    error_.message =
        slot == 1 ? QStringLiteral("The file \"%1\" is not a data file of this program: "
                                   "its first value is damaged (%2).")
                        .arg(path_, problem)
                  : QStringLiteral("The file \"%1\" is damaged at value %2 (line %3): %4.")
                        .arg(path_, QString::number(slot), QString::number(line), problem);
    return std::nullopt;
  }

  const QByteArray& in_;
  const QString& path_;
  qsizetype pos_ = 0;
  int line_ = 1;
  SequentialError error_;
};

}  // namespace

// ---------------------------------------------------------------- record

const SequentialValue& SequentialRecord::at(int slot) const {
  // Any slot outside 1..count, also 0 or negative, gets this shared empty value, so the returned
  // reference is always valid.
  static const SequentialValue kEmpty;
  return slot >= 1 && slot <= count() ? values_[slot - 1] : kEmpty;
}

SequentialError NotADataFile(const QString& path, int slot) {
  SequentialError e = fileError(SequentialError::Kind::NotThisFormat, path,
                                QStringLiteral("The file \"%1\" is not a data file of this program.").arg(path));
  e.slot = slot;
  return e;
}

SequentialError SequentialRecord::wrongKind(int slot, const QString& wanted) const {
  // A value whose characters are not readable is reported as a foreign file rather than quoted in
  // the message.
  if (!at(slot).readable()) return NotADataFile(path_, slot);
  SequentialError e = fileError(
      SequentialError::Kind::WrongKind, path_,
      QStringLiteral("Value %1 of the file \"%2\" should be %3, but it is %4.")
          .arg(QString::number(slot), path_, wanted, at(slot).describeBriefly()));
  e.slot = slot;
  return e;
}

SequentialResult<QString> SequentialRecord::textAt(int slot) const {
  const SequentialValue& v = at(slot);
  if (v.isEmpty()) return QString();
  if (v.kind() == SequentialValue::Kind::Text) return v.text();
  return wrongKind(slot, QStringLiteral("a text"));
}

SequentialResult<bool> SequentialRecord::booleanAt(int slot) const {
  const SequentialValue& v = at(slot);
  if (v.isEmpty()) return false;
  if (v.kind() == SequentialValue::Kind::Boolean) return v.boolean();
  return wrongKind(slot, QStringLiteral("#TRUE# or #FALSE#"));
}

SequentialResult<std::int16_t> SequentialRecord::int16At(int slot) const {
  const SequentialValue& v = at(slot);
  if (v.isEmpty()) return std::int16_t{0};
  // toInt16 refuses fractions and values outside 16 bits, so "2.5" or "40000" give WrongKind.
  if (const auto n = v.toInt16()) return *n;
  return wrongKind(slot, QStringLiteral("a whole number from -32768 to 32767"));
}

SequentialResult<float> SequentialRecord::singleAt(int slot) const {
  const SequentialValue& v = at(slot);
  if (v.isEmpty()) return 0.0f;
  if (const auto n = v.toSingle()) return *n;
  return wrongKind(slot, QStringLiteral("a single-precision number"));
}

SequentialResult<double> SequentialRecord::doubleAt(int slot) const {
  const SequentialValue& v = at(slot);
  if (v.isEmpty()) return 0.0;
  if (const auto n = v.toDouble()) return *n;
  return wrongKind(slot, QStringLiteral("a number"));
}

SequentialResult<int> SequentialRecord::wholeBlocks(std::span<const int> blockSizes) const {
  // Example with sizes {10, 5}: 7 values give EndsEarly "at least 10" with slot 8; 10 values
  // return 1; 12 values give EndsEarly "inside the block of values 11 to 15" with slot 13; 15 or
  // more return 2. An empty size list returns 0.
  const bool nothing = std::all_of(values_.begin(), values_.end(), [](const SequentialValue& v) { return v.isEmpty(); });
  // All-empty values count as an empty file only when they do not fill the first block; otherwise
  // the blocks are checked as usual.
  if (nothing && !blockSizes.empty() && count() < blockSizes.front()) {
    SequentialError e =
        fileError(SequentialError::Kind::EndsEarly, path_, QStringLiteral("The file \"%1\" is empty.").arg(path_));
    e.slot = 1;
    return e;
  }
  int end = 0;
  for (std::size_t block = 0; block < blockSizes.size(); ++block) {
    const int start = end;
    end += blockSizes[block];
    // A later block is counted only when the file goes on past the block before it; ending exactly
    // at a block boundary is whole.
    if (block > 0 && count() <= start) return static_cast<int>(block);
    if (count() >= end) continue;
    SequentialError e = fileError(
        SequentialError::Kind::EndsEarly, path_,
        block == 0 ? QStringLiteral("The file \"%1\" ends after value %2; it must hold at least %3 values.")
                         .arg(path_, QString::number(count()), QString::number(end))
                   : QStringLiteral("The file \"%1\" ends after value %2, inside the block of values %3 to %4.")
                         .arg(path_, QString::number(count()), QString::number(start + 1),
                              QString::number(end)));
    e.slot = count() + 1;
    return e;
  }
  return static_cast<int>(blockSizes.size());
}

// ---------------------------------------------------------------- reading

SequentialResult<SequentialRecord> parseSequential(const QByteArray& bytes, int maxValues,
                                                   const QString& path) {
  return Scanner(bytes, path).run(maxValues);
}

SequentialResult<SequentialRecord> readSequentialFile(const QString& path, int maxValues) {
  using Kind = SequentialError::Kind;
  // The whole file is in memory before any parsing, so a file larger than kLargestFile never
  // reaches the scanner.
  const WholeFileReading file = ReadWholeFile(path, kLargestFile);
  switch (file.problem) {
    case ReadProblem::None: return parseSequential(file.bytes, maxValues, path);
    case ReadProblem::Missing:
      return fileError(Kind::Missing, path, QStringLiteral("The file \"%1\" does not exist.").arg(path));
    case ReadProblem::Folder:
      return fileError(Kind::Unreadable, path, QStringLiteral("\"%1\" is a folder, not a file.").arg(path));
    case ReadProblem::NotAFile:
      return fileError(Kind::Unreadable, path,
                       QStringLiteral("\"%1\" is %2, not a file.").arg(path, file.reason));
    case ReadProblem::TooLarge:
      return fileError(Kind::NotThisFormat, path,
                       QStringLiteral("The file \"%1\" is not a data file of this program: it is far too large.")
                           .arg(path));
    // Unreadable leaves the switch and gets the message below, which carries the reader's reason.
    case ReadProblem::Unreadable: break;
  }
  return fileError(Kind::Unreadable, path,
                   QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, file.reason));
}

// ---------------------------------------------------------------- writing

void SequentialWriter::writeLine(std::span<const SequentialValue> values) {
  // count_ grows for every value across all lines, so it equals the slot number the reader will
  // give, since commas and line ends both separate values.
  bool first = true;
  for (const SequentialValue& v : values) {
    if (!first) bytes_.append(',');
    first = false;
    ++count_;
    switch (v.kind()) {
      // An empty value writes nothing between its commas, which the reader reads back as empty.
      case SequentialValue::Kind::Empty: break;
      case SequentialValue::Kind::Text: {
        QString text = v.text();
        text.replace(u'"', u'\'');  // the format cannot carry a quote inside a text
        bytes_.append('"').append(toAnsi(text)).append('"');
        break;
      }
      case SequentialValue::Kind::Number:
        // Only the first such slot is kept; the spelling is still appended, but save later refuses
        // the whole file.
        if (!v.isWritable() && firstUnwritable_ == 0) firstUnwritable_ = count_;
        bytes_.append(v.text().toLatin1());
        break;
      // Spelled exactly as the scanner's keyword tokens.
      case SequentialValue::Kind::Boolean: bytes_.append(v.boolean() ? "#TRUE#" : "#FALSE#"); break;
      case SequentialValue::Kind::Null: bytes_.append("#NULL#"); break;
    }
  }
  bytes_.append("\r\n");
}

std::optional<SequentialError> SequentialWriter::save(const QString& path) const {
  const auto notSaved = [&](const QString& reason) {
    return fileError(SequentialError::Kind::NotSaved, path,
                     QStringLiteral("The file \"%1\" could not be saved: %2. "
                                    "Any earlier file of that name is unchanged.")
                         .arg(path, reason));
  };
  // Refused before anything touches the disk, so an earlier file stays as it was.
  if (firstUnwritable_ != 0) {
    SequentialError e = notSaved(QStringLiteral("value %1 is not a finite number").arg(firstUnwritable_));
    e.slot = firstUnwritable_;
    return e;
  }
  // An empty reason means success; any other text is the failure named in the message.
  const QString failure = WriteWholeFile(path, bytes_);
  if (!failure.isEmpty()) return notSaved(failure);
  return std::nullopt;
}

}  // namespace platform
