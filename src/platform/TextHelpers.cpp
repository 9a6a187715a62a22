/*
 * Small text routines for file names, amounts and messages: removing characters into a new string
 * or in place, and judging or trimming text before a message quotes it.
 */
#include "platform/TextHelpers.h"

namespace platform {

namespace {
bool isCurrencyChar(QChar c) {
  return c == u',' || c == u'$' || c == u' ' || c == u'%';
}
}  // namespace

QString RemoveChars(QStringView text, QStringView chars) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!chars.contains(c)) out.append(c);
  return out;
}

void RemoveCurrencyChars(QString& text) {
  const qsizetype n = text.size();
  // Kept characters are moved toward the front, then the freed tail is filled with NUL so the
  // length stays; "$1,0" keeps "10" followed by two NULs.
  qsizetype kept = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (isCurrencyChar(c)) continue;
    if (kept != i) text[kept] = c;
    ++kept;
  }
  for (qsizetype i = kept; i < n; ++i) text[i] = QChar(u'\0');
}

void RemoveParenthesisChars(QString& text) {
  text.replace(u'"', u'\'');
}

QString ReadableExcerpt(QStringView text, qsizetype most) {
  QString out;
  bool cut = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      // A line break ends the excerpt, and "..." is added only when more than blanks follows:
      // "abc\n " gives "abc", "abc\ndef" gives "abc...".
      cut = text.sliced(i).trimmed().size() > 0;
      break;
    }
    if (!c.isPrint() || c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) continue;
    // Checked before appending, so with most 3 "abc" stays whole while "abcd" gives "abc...".
    if (out.size() == most) {
      cut = true;
      break;
    }
    out.append(c);
  }
  return cut ? out + QStringLiteral("...") : out;
}

bool IsReadableText(QStringView text) {
  static const QString kTypographic = QStringLiteral("\u2018\u2019\u201c\u201d\u2013\u2014\u20ac");
  for (const QChar c : text) {
    if (c == u'\t' || c == u'\r' || c == u'\n') continue;
    // Outside ASCII only letters, digits, marks, spacing blanks and the kTypographic characters
    // pass; an empty text counts as readable.
    if (c.unicode() < 0x80) {
      if (!c.isPrint()) return false;
      continue;
    }
    if (c.isLetterOrNumber() || c.isMark() || c.category() == QChar::Separator_Space || kTypographic.contains(c))
      continue;
    return false;
  }
  return true;
}

}  // namespace platform
