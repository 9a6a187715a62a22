#include "platform/FieldCaption.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace platform {

namespace {

bool IsLineNumber(const QString& caption) {
  static const QRegularExpression number(QStringLiteral("^\\(?\\d+[a-z]?[.)]?$"));
  return number.match(caption).hasMatch();
}

bool OverlapsAcross(const QRectF& a, const QRectF& b) { return a.left() < b.right() && b.left() < a.right(); }

bool OnOneRow(const QRectF& a, const QRectF& b) {
  return (a.top() <= b.center().y() && b.center().y() <= a.bottom()) ||
         (b.top() <= a.center().y() && a.center().y() <= b.bottom());
}

// Whether `next` carries on `words`: it goes on with a small letter, or
// closes a parenthesis the wording left open.
bool CarriesOn(const QString& words, const QString& next) {
  if (next.isEmpty()) return false;
  return next.front().isLower() || words.count(u'(') > words.count(u')');
}

// A text's wording with the texts that carry it on: each standing just
// under the one before, from the same left edge, on a row with no entry box
// of its own.
QString WholeWording(const CaptionText& first, std::span<const CaptionText> texts, std::span<const QRectF> entries,
                     double slack) {
  QString words = CleanCaption(first.text);
  const CaptionText* last = &first;
  for (;;) {
    const CaptionText* next = nullptr;
    for (const CaptionText& t : texts) {
      const double gap = t.rect.top() - last->rect.bottom();
      if (&t == last || std::abs(t.rect.left() - first.rect.left()) > slack || gap < -slack ||
          gap > last->rect.height() * 0.5 || !CarriesOn(words, CleanCaption(t.text)))
        continue;
      bool ownRow = false;
      for (const QRectF& entry : entries) ownRow = ownRow || OnOneRow(entry, t.rect);
      if (!ownRow) next = &t;
    }
    if (!next) return words;
    words += u' ' + CleanCaption(next->text);
    last = next;
  }
}

// How a message quotes a wording: whole while it is short; a paragraph by
// its title, the first sentence, cut after a word (not a short joining word)
// within kLongestTitle characters, "\u2026" marking the cut. No closing period.
QString Title(QString words) {
  constexpr qsizetype kLongestTitle = 120;
  if (words.size() > kLongestTitle) {
    static const QRegularExpression sentenceEnd(QStringLiteral("[a-z)]{2}[.?!] (?=[A-Z])"));
    const QRegularExpressionMatch end = sentenceEnd.match(words);
    if (end.hasMatch()) words.truncate(end.capturedEnd() - 1);
  }
  if (words.size() > kLongestTitle) {
    QStringList kept = words.left(kLongestTitle + 1).split(u' ');
    kept.removeLast();  // a word cut, or the blank after the last whole word
    while (kept.size() > 1 && kept.back().size() <= 3) kept.removeLast();
    words = kept.join(u' ');
    while (!words.isEmpty() && !words.back().isLetterOrNumber() && words.back() != u')') words.chop(1);
    return words + QChar(0x2026);
  }
  if (words.endsWith(u'.') && !IsLineNumber(words)) words.chop(1);
  return words;
}

// The text standing in the row of `box`, to its left (the one most level
// with it, the nearest of those): the caption, and whether it is a leader of
// dots that leads to the box.
struct Row {
  QString caption;
  bool leader = false;
};

Row RowCaption(const QRectF& box, std::span<const CaptionText> texts, std::span<const QRectF> entries,
               double slack) {
  const CaptionText* wording = nullptr;
  const CaptionText* number = nullptr;
  for (const CaptionText& t : texts) {
    // A text that begins left of the box (a leader may run on under it).
    if (!OnOneRow(t.rect, box) || t.rect.left() >= box.left() - slack) continue;
    const QString caption = CleanCaption(t.text);
    if (caption.isEmpty()) continue;
    // The text most level with the box; of texts as level, the nearest.
    const CaptionText*& slot = IsLineNumber(caption) ? number : wording;
    const auto offset = [&](const CaptionText* c) { return std::abs(c->rect.center().y() - box.center().y()); };
    if (!slot || offset(&t) < offset(slot) - 0.5 ||
        (offset(&t) <= offset(slot) + 0.5 && t.rect.right() > slot->rect.right()))
      slot = &t;
  }
  if (!wording) return {number ? CleanCaption(number->text) : QString()};
  const QString words = WholeWording(*wording, texts, entries, slack);
  // A leader of dots leads to the first box of its row after it.
  bool leader = LeaderStart(wording->text) < wording->text.size();
  for (const QRectF& other : entries)
    if (leader && other != box && OnOneRow(other, box) && other.left() > wording->rect.left() &&
        other.left() < box.left())
      leader = false;
  if (number && !words.startsWith(CleanCaption(number->text)))
    return {CleanCaption(number->text) + u' ' + words, leader};
  return {words, leader};
}

// The nearest text just under (`below`) or just over the box, overlapping it across.
QString NextLineCaption(const QRectF& box, std::span<const CaptionText> texts, bool below) {
  const double reach = box.height() * 1.5;
  const CaptionText* best = nullptr;
  double bestGap = 0;
  for (const CaptionText& t : texts) {
    if (!t.nextLine || !OverlapsAcross(t.rect, box) || CleanCaption(t.text).isEmpty()) continue;
    const double gap = below ? t.rect.top() - box.bottom() : box.top() - t.rect.bottom();
    if (gap < -box.height() * 0.25 || gap > reach) continue;
    if (!best || gap < bestGap) {
      best = &t;
      bestGap = gap;
    }
  }
  return best ? CleanCaption(best->text) : QString();
}

QString ColumnHeading(const QRectF& box, std::span<const CaptionText> texts, std::span<const QRectF> entries,
                      double slack) {
  bool grid = false;
  for (const QRectF& other : entries) grid = grid || (other != box && OnOneRow(other, box) && !other.intersects(box));
  if (!grid) return {};
  const double middle = box.center().x();
  const CaptionText* best = nullptr;
  for (const CaptionText& t : texts) {
    if (t.rect.bottom() > box.top() + slack || t.rect.left() > middle || t.rect.right() < middle) continue;
    if (!t.heading || t.rect.width() > box.width() * 4 / 3 || CleanCaption(t.text).isEmpty()) continue;
    if (!best || t.rect.bottom() > best->rect.bottom()) best = &t;
  }
  return best ? CleanCaption(best->text) : QString();
}

}  // namespace

QString CleanCaption(const QString& text) {
  QString words = text;
  words.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  words.replace(QRegularExpression(QStringLiteral("\\.{3,}")), QStringLiteral(" "));
  words = words.simplified();
  while (words.endsWith(u':') || words.endsWith(u',')) words = words.chopped(1).trimmed();
  return words;
}

qsizetype LeaderStart(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  qsizetype start = end;
  while (start > 0 && text[start - 1] == u'.') --start;
  if (end - start < 3) return text.size();
  while (start > 0 && text[start - 1].isSpace()) --start;
  return start;
}

QString FieldCaption(const QRectF& box, std::span<const CaptionText> texts, std::span<const QRectF> entries) {
  const double slack = box.height() * 0.25;
  const Row row = RowCaption(box, texts, entries, slack);
  if (row.caption.isEmpty()) {
    const QString below = NextLineCaption(box, texts, true);
    if (!below.isEmpty()) return below;
    const QString above = NextLineCaption(box, texts, false);
    if (!above.isEmpty()) return above;
  }
  const QString title = Title(row.caption);
  if (row.leader) return title;
  const QString heading = ColumnHeading(box, texts, entries, slack);
  if (heading.isEmpty() || row.caption.endsWith(heading)) return title;
  return title.isEmpty() ? heading : title + QStringLiteral(", ") + heading;
}

}  // namespace platform
