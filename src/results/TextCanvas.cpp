/*
 * Keeps a retained record of text printed into a picture: each print measures the text in the
 * current font, stores it as a run at the text position and moves X past it, and PrintLine then
 * drops Y by one line. Between Cls calls, prints also track whether any text ran past the edge or
 * into the words before it. AsPage turns the runs into a document page, and Lines turns them into
 * the lines a reader sees. DrawInFittingType redraws a picture at smaller sizes until nothing is
 * crowded, then gives the picture back its own size.
 */
#include "results/TextCanvas.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Fonts.h"

namespace results {

TextCanvas::TextCanvas(double width, double height, platform::FontSpec font)
    : width_(width), height_(height), font_(std::move(font)) {}

const platform::TextMetrics& TextCanvas::Metrics() const {
  // SetFont and SetFontSize only change font_, so the metrics are rebuilt here whenever the font
  // differs from the one they were made for.
  if (!metrics_ || !(metrics_->font() == font_)) metrics_.emplace(font_);
  return *metrics_;
}

void TextCanvas::Cls() {
  runs_.clear();
  // Crowding is reset with the picture, so Crowded covers only the current drawing;
  // DrawInFittingType depends on draw clearing first.
  crowded_ = false;
  x_ = 0;
  y_ = 0;
  Changed();
}

void TextCanvas::PrintText(const QString& text) {
  if (!text.isEmpty()) {
    const platform::TextMetrics& m = Metrics();
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u' ') ++lead;
    qsizetype words = text.size();
    while (words > lead && text[words - 1] == u' ') --words;
    const double wordsEnd = x_ + m.width(text.left(words));
    // The edge test stops at the words' end, so trailing blanks past the right edge are not
    // crowding; a negative X is.
    if (x_ < 0 || wordsEnd > width_) crowded_ = true;
    if (!runs_.empty() && runs_.back().position.y() == y_) {
      const platform::TextRun& before = runs_.back();
      const bool goesOn = std::abs(x_ - (before.position.x() + before.size.width())) < 0.5;
      // A text on the same row that does not go on from the run before it (within half a twip)
      // must begin its words at least one blank's width after the earlier words: with those ending
      // at 1000, a blank of 45 and new words starting at 1030, the picture is crowded.
      if (!goesOn && x_ + m.width(text.left(lead)) - wordsEnd_ < m.width(QStringLiteral(" "))) crowded_ = true;
    }
    wordsEnd_ = wordsEnd;
    platform::TextRun run;
    run.text = text;
    run.font = font_;
    run.position = QPointF(x_, y_);
    // The run's width includes its trailing blanks, so a following PrintText goes on after them.
    run.size = QSizeF(m.width(text), m.height());
    run.ascent = m.ascent();
    x_ += run.size.width();
    runs_.push_back(std::move(run));
  }
  Changed();
}

void TextCanvas::PrintLine(const QString& text) {
  PrintText(text);
  x_ = 0;
  // The step is the current font's height, so after a size change lines move by the new size.
  y_ += TextHeight();
}

double TextCanvas::TextWidth(const QString& text) const { return Metrics().width(text); }

double TextCanvas::TextHeight() const { return Metrics().height(); }

void TextCanvas::SetSize(double width, double height) {
  width_ = width;
  height_ = height;
  Changed();
}

namespace {

// A run with each slash drawn in the middle of its advance: some faces (the
// bold of the stand-in for Tahoma) draw it at the left of a wide advance,
// which reads as a gap after it. The run keeps its measured width and place.
void AddWithSlashesCentred(platform::Page& page, const platform::TextRun& run) {
  const QChar slash(QLatin1Char('/'));
  if (!run.text.contains(slash)) {
    page.items.push_back(run);
    return;
  }
  const platform::TextMetrics m(run.font);
  const QRectF ink = m.ink(slash);
  const double advance = m.width(QString(slash));
  double x = run.position.x();
  const auto add = [&](const QString& text, double shift) {
    if (text.isEmpty()) return;
    platform::TextRun piece = run;
    piece.text = text;
    piece.position.setX(x + shift);
    piece.size.setWidth(m.width(text));
    page.items.push_back(piece);
    x += piece.size.width();
  };
  const QStringList pieces = run.text.split(slash);
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // The shift centres the slash's ink in its advance: an advance of 60 with ink at left 0 and
    // width 20 moves it right by 20.
    if (i > 0) add(QString(slash), (advance - ink.width()) / 2 - ink.left());
    add(pieces[i], 0);
  }
}

}  // namespace

platform::Page TextCanvas::AsPage() const {
  platform::Page page;
  page.size = QSizeF(width_, height_);
  for (const platform::TextRun& run : runs_) AddWithSlashesCentred(page, run);
  return page;
}

QStringList TextCanvas::Lines() const {
  // Runs grouped by the top of their line, top down; a line with no run
  // (an empty line) is not listed.
  std::map<long long, QString> byLine;
  // Rows are keyed by their rounded top, so runs differing only by rounding share a line; the map
  // lists them top down.
  for (const platform::TextRun& run : runs_) byLine[qRound64(run.position.y())] += run.text;
  QStringList lines;
  for (const auto& [y, text] : byLine) lines << text;
  return lines;
}

void DrawInFittingType(TextCanvas& picture, const std::function<void()>& draw) {
  const double own = picture.FontSize();
  double drawn = 0;
  // Each size FittingPoints tries is drawn in full and reported as fitting when nothing is
  // crowded; drawn remembers the last size drawn.
  const double points = platform::FittingPoints(own, own * kSmallestShare, [&](double size) {
    picture.SetFontSize(size);
    draw();
    drawn = size;
    return !picture.Crowded();
  });
  // When the chosen size was not the last one drawn, the picture is drawn again at that size so it
  // holds the chosen result.
  if (drawn != points) {
    picture.SetFontSize(points);
    draw();
  }
  picture.SetFontSize(own);
}

QString PrintedNumber(double value) {
  // The C locale always gives a '.' decimal point, with up to 15 significant digits: 2.5 gives "
  // 2.5".
  const QString text = QLocale::c().toString(value, 'g', 15);
  return value < 0 ? text : QLatin1Char(' ') + text;
}

}  // namespace results
