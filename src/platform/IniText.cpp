/*
 * Encodes and decodes keys and values in the toolkit's INI spelling, and edits a settings file's
 * text line by line. IniLines splits the bytes at line feeds once. Its value, set and remove each
 * run find to locate a key's lines in a section and the place a new key belongs, then change only
 * those lines. Comments, blank lines and other keys therefore come back out of bytes() untouched.
 * Section names are spelled like keys.
 */
#include "platform/IniText.h"

#include <QStringView>

#include <cstdint>
#include <optional>

namespace platform {

namespace {

// Characters a key keeps as they are; every other one but "/" becomes a percent code.
bool IsKeyCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         c == u'-' || c == u'.';
}

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// The code `digits` spell in hexadecimal, when each of them is a digit.
std::optional<char16_t> HexCode(QStringView digits) {
  for (const QChar c : digits)
    if (!IsHexDigit(c.unicode())) return std::nullopt;
  // An empty view gives no code rather than 0.
  return digits.isEmpty() ? std::nullopt : std::optional(static_cast<char16_t>(digits.toUInt(nullptr, 16)));
}

// Strips blanks and tabs at both ends and a carriage return only at the end, so a file with CRLF
// line ends reads like one with LF.
QByteArrayView Trimmed(QByteArrayView text) {
  while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
  while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.chop(1);
  return text;
}

// A line's section name, when it opens one.
std::optional<QString> SectionOf(QByteArrayView line) {
  line = Trimmed(line);
  if (!line.startsWith('[')) return std::nullopt;
  qsizetype close = line.indexOf(']');
  // A header missing its "]" takes the rest of the line as the name.
  if (close < 0) close = line.size();
  return ReadIniKey(line.sliced(1, close - 1));
}

// A line's key, when it holds one.
std::optional<QString> KeyOf(QByteArrayView line) {
  const QByteArrayView trimmed = Trimmed(line);
  // Lines starting with ";" or "#" are comments and hold no key.
  if (trimmed.isEmpty() || trimmed.front() == ';' || trimmed.front() == '#') return std::nullopt;
  const qsizetype equals = trimmed.indexOf('=');
  if (equals < 0) return std::nullopt;
  // The key is the trimmed text before the first "=", so a key can hold no "=".
  return ReadIniKey(Trimmed(trimmed.first(equals)));
}

QByteArray KeyLine(const QString& key, const QString& value) { return IniKey(key) + '=' + IniValue(value); }

}  // namespace

QByteArray IniKey(const QString& key) {
  QByteArray out;
  for (const QChar ch : key) {
    const char16_t c = ch.unicode();
    // A slash is written as a backslash, and ReadIniKey turns it back.
    if (c == u'/') out += '\\';
    else if (IsKeyCharacter(c)) out += static_cast<char>(c);
    else if (c < 256) out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    else out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
  }
  return out;
}

QString ReadIniKey(QByteArrayView bytes) {
  // Every character a key's spelling gives a meaning to is ASCII, so the
  // spelling is read as text first.
  const QString text = QString::fromUtf8(bytes);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    std::optional<char16_t> code;
    if (c == u'\\') {
      out += u'/';
    } else if (c == u'%' && i + 5 < text.size() && text[i + 1] == u'U' &&
               (code = HexCode(QStringView(text).sliced(i + 2, 4)))) {
      out += QChar(*code);
      i += 5;
    } else if (c == u'%' && i + 2 < text.size() && (code = HexCode(QStringView(text).sliced(i + 1, 2)))) {
      out += QChar(*code);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

QByteArray IniValue(const QString& value) {
  // The doubled "@" keeps ReadIniValue from taking the text for a typed value: "@x" is written
  // "@@x".
  const QString text = value.startsWith(u'@') ? u'@' + value : value;
  QByteArray out;
  bool needsQuotes = false;
  // After a "\x" escape, a hexadecimal digit is escaped too, so that it is
  // not read as part of the code before it.
  bool escapeNextIfDigit = false;
  QString plain;  // characters written as they are, encoded together
  // Flushes the run of plain characters before any escape, so output keeps the input's order.
  const auto takePlain = [&] {
    out += plain.toUtf8();
    plain.clear();
  };
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    // These characters only force quotes; they are written as they are.
    if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
    // The flag is not cleared here, so every hex digit in a run after the escape is escaped: NUL
    // then "12" gives "\0\x31\x32".
    if (escapeNextIfDigit && IsHexDigit(c)) {
      takePlain();
      out += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    escapeNextIfDigit = false;
    const char* named = nullptr;
    switch (c) {
      case u'\0': named = "\\0"; escapeNextIfDigit = true; break;
      case u'\a': named = "\\a"; break;
      case u'\b': named = "\\b"; break;
      case u'\f': named = "\\f"; break;
      case u'\n': named = "\\n"; break;
      case u'\r': named = "\\r"; break;
      case u'\t': named = "\\t"; break;
      case u'\v': named = "\\v"; break;
      case u'"': named = "\\\""; break;
      case u'\\': named = "\\\\"; break;
      default: break;
    }
    if (named) {
      takePlain();
      out += named;
    } else if (c <= 0x1F) {
      takePlain();
      out += "\\x" + QByteArray::number(c, 16);
      escapeNextIfDigit = true;
    } else {
      plain += ch;
    }
  }
  takePlain();
  // Only spaces count at the ends, since tabs are already escaped; an empty value stays empty and
  // unquoted.
  if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

QString ReadIniValue(QByteArrayView bytes) {
  // Every character a value's spelling gives a meaning to is ASCII, so the
  // spelling is read as text first.
  const QString text = QString::fromUtf8(Trimmed(bytes));
  QString out;
  bool quoted = false;
  qsizetype kept = 0;  // the length of `out` up to its last character that is not an unquoted blank
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'"') {
      // Quote marks only toggle the quoted state and are dropped.
      quoted = !quoted;
    } else if (c != u'\\' || i + 1 == text.size()) {
      out += c;
      // An unquoted blank is appended but not counted in kept, so it survives only when a later
      // character is kept; trailing unquoted blanks are cut off by the truncate.
      if (!quoted && (c == u' ' || c == u'\t')) continue;
    } else {
      const QChar e = text[++i];
      switch (e.unicode()) {
        case u'a': out += u'\a'; break;
        case u'b': out += u'\b'; break;
        case u'f': out += u'\f'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'v': out += u'\v'; break;
        case u'x': {
          std::uint32_t code = 0;
          // Digits are taken until the code passes 0xFFF, so "\x41" gives "A". A bare "\x" gives
          // NUL.
          while (i + 1 < text.size() && IsHexDigit(text[i + 1].unicode()) && code <= 0xFFF)
            code = code * 16 + *HexCode(QStringView(text).sliced(++i, 1));
          out += QChar(static_cast<char16_t>(code));
          break;
        }
        default:
          if (e >= u'0' && e <= u'7') {
            std::uint32_t code = e.unicode() - u'0';
            // Digits are taken while the code is below 040, so "\101" gives "A" and the next digit
            // is left as text.
            while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'7' && code < 040)
              code = code * 8 + (text[++i].unicode() - u'0');
            out += QChar(static_cast<char16_t>(code));
          } else {
            out += e;  // "\\", "\"", "\'", "\?" and any other: the character itself
          }
          break;
      }
    }
    kept = out.size();
  }
  out.truncate(kept);
  if (out.startsWith(QLatin1String("@@"))) return out.sliced(1);
  // sliced(8, size - 9) drops the eight-character "@String(" and the closing parenthesis.
  if (out.startsWith(QLatin1String("@String(")) && out.endsWith(u')')) return out.sliced(8, out.size() - 9);
  if (out.startsWith(u'@')) return {};
  return out;
}

// ---------------------------------------------------------------- lines

IniLines::IniLines(const QByteArray& bytes) {
  // An empty file has no lines, so bytes() gives it back empty rather than as one line end.
  if (bytes.isEmpty()) return;
  lines_ = bytes.split('\n');
  // Dropping the piece after the final line feed keeps bytes() from adding an extra blank line. A
  // file without a final line end gains one when written back.
  if (lines_.back().isEmpty()) lines_.removeLast();  // the last line's end
}

IniLines::Found IniLines::find(const QString& section, const QString& key) const {
  Found found;
  bool inSection = false;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionOf(lines_[i])) {
      // Section names match with case, keys without. A repeated section is searched again, and
      // keys are collected from every copy.
      inSection = *name == section;
      if (inSection) found.sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    const auto k = KeyOf(lines_[i]);
    if (!k) continue;
    // Only headers and key lines move sectionEnd, so a new key goes after the last key of the
    // section's last copy, before any blank or comment lines that follow it.
    found.sectionEnd = i + 1;
    if (k->compare(key, Qt::CaseInsensitive) == 0) found.keyLines << i;
  }
  return found;
}

std::optional<QString> IniLines::value(const QString& section, const QString& key) const {
  const Found found = find(section, key);
  if (found.keyLines.isEmpty()) return std::nullopt;
  const QByteArray& line = lines_[found.keyLines.front()];
  // The first matching line wins, and its value is everything after the first "=".
  return ReadIniValue(QByteArrayView(line).sliced(line.indexOf('=') + 1));
}

void IniLines::set(const QString& section, const QString& key, const QString& value) {
  const Found found = find(section, key);
  if (!found.keyLines.isEmpty()) {
    // The first spelling takes the new key's spelling. Later duplicates are removed from the back
    // so the earlier indexes stay valid.
    lines_[found.keyLines.front()] = KeyLine(key, value);
    for (qsizetype i = found.keyLines.size() - 1; i > 0; --i) lines_.removeAt(found.keyLines[i]);
  } else if (found.sectionEnd >= 0) {
    lines_.insert(found.sectionEnd, KeyLine(key, value));
  } else {
    // A new section at the end is set off by a blank line unless the file is empty or already ends
    // in one.
    if (!lines_.isEmpty() && !Trimmed(lines_.back()).isEmpty()) lines_ << QByteArray();
    lines_ << '[' + IniKey(section) + ']' << KeyLine(key, value);
  }
}

bool IniLines::remove(const QString& section, const QString& key) {
  const Found found = find(section, key);
  // Removed from the back so the remaining indexes stay valid.
  for (qsizetype i = found.keyLines.size() - 1; i >= 0; --i) lines_.removeAt(found.keyLines[i]);
  return !found.keyLines.isEmpty();
}

QByteArray IniLines::bytes() const {
  QByteArray out;
  // Every line, the last included, is written with a line feed.
  for (const QByteArray& line : lines_) out += line + '\n';
  return out;
}

}  // namespace platform
