#pragma once

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/document/Document.h"
#include "platform/document/DocumentPage.h"
#include "platform/document/TextMetrics.h"

// Walks every text run of a recorded page and names those that leave the
// page's text area: a run that ends past the right edge, one that reaches
// below the top of the footer line, one that crosses a vertical rule drawn on
// the page beside it (the rule at the right of its table cell), one that
// passes the end of the blank it stands on (a rule under the run, from its
// start or before), a line of a shaded text box that passes the box, one that
// runs into the next text on its line (same top or same baseline: a figure
// set smaller to fit keeps the baseline), and one that crosses into the next
// column of a report, and one whose ink comes nearer than a clearance to a
// rule of a table's rows (a horizontal rule from one vertical rule to
// another, such as the rules above and below a row) or to a vertical rule
// beside it, measured from the edges of the rule's pen, half its width on
// each side of the line: a table's text keeps clear of its rules, a heavy
// rule's as of a thin one's, a column's caption as the rows' texts. A blank
// (a rule that meets no vertical rule) is not held to this: the text of a
// filled-in blank stands on it; but an underline in running text (a blank
// whose line goes on after it, as "I, ... ______, being") keeps as clear of
// the ink of the line under it. The lines of text on a shaded box (a table's
// heading or totals) keep their ink as far apart. Blanks at the end of a run
// print nothing and are not counted, unless the run is underlined.
namespace testenv {

struct TextArea {
  double right = platform::kPageRightEdge;
  // Top of the footer line: a run starting there or lower is the footer, every
  // other run ends above it. 0 when the page has no footer line.
  double footerY = 0;
  // Left edges of the columns of a report laid out without rules: on the
  // lines from `columnsTop` to before `columnsBottom`, a run starting left of
  // an edge ends before it.
  std::vector<double> columns = {};
  double columnsTop = 0;
  double columnsBottom = std::numeric_limits<double>::max();
  double tolerance = 0.5;  // twips
  // How near a table's text may come to the edge of a rule of its rows or of
  // a vertical rule beside it, the ink of a line on a shaded box to the next
  // line's, and the ink of a line to an underline in running text over it:
  // seven tenths of a point, less than the rows of the printed tables leave
  // clear of their rules.
  double tableClearance = 14;  // twips
};

// Where the printed part of a run ends.
inline double InkedEnd(const platform::TextRun& r) {
  QString inked = r.text;
  while (!r.font.underline && inked.endsWith(QLatin1Char(' '))) inked.chop(1);
  return r.position.x() + platform::TextMetrics(r.font).width(inked);
}

// Where a run's baseline stands on the page.
inline double Baseline(const platform::TextRun& r) { return r.position.y() + r.ascent; }

// The box of a run's ink on the page: from the left of its first glyph to the
// right of its last, from the top of its highest glyph to the foot of its
// lowest; blanks before and after the text print nothing and are not in it.
// Empty for a run that prints nothing.
inline QRectF InkBox(const platform::TextRun& r) {
  const platform::TextMetrics metrics(r.font);
  const QString text = r.text.trimmed();
  if (text.isEmpty()) return {};
  const double lead = metrics.width(r.text.left(r.text.indexOf(text)));
  return metrics.ink(text).translated(r.position.x() + lead, Baseline(r));
}

// Whether a horizontal rule passes over or under some of `ink`.
inline bool Across(const platform::LineItem& rule, const QRectF& ink, double tolerance) {
  return std::min(rule.from.x(), rule.to.x()) < ink.right() - tolerance &&
         std::max(rule.from.x(), rule.to.x()) > ink.left() + tolerance;
}

// Whether the horizontal rule runs along the foot of the line of `r`: below
// the middle of the run and no more than a line and a half below its top
// (the line's foot at any line spacing the documents use).
inline bool Under(const platform::TextRun& r, const platform::LineItem& rule, double tolerance) {
  const double height = r.size.height();
  const double below = rule.from.y() - r.position.y();
  return below > height / 2 && below <= 1.5 * height + tolerance;
}
// Whether `r` stands on the horizontal rule `blank`: a rule along the foot of
// its line from the run's start or before.
inline bool StandsOn(const platform::TextRun& r, const platform::LineItem& blank,
                     double tolerance) {
  return Under(r, blank, tolerance) &&
         std::min(blank.from.x(), blank.to.x()) <= r.position.x() + tolerance &&
         std::max(blank.from.x(), blank.to.x()) > r.position.x() + tolerance;
}

// Whether `r` goes on with its line where the horizontal rule `blank` under
// that line ends.
inline bool GoesOnAfter(const platform::TextRun& r, const platform::LineItem& blank,
                        double tolerance) {
  const double end = std::max(blank.from.x(), blank.to.x());
  return std::abs(r.position.x() - end) < tolerance && Under(r, blank, tolerance);
}

// One message for each run of page `number` outside its area ("page 2:
// '…' at (x, y) ends at 10926 past 10800"). Empty when every run keeps inside.
inline std::vector<std::string> RunsOutside(const platform::Page& page, const TextArea& area,
                                            int number) {
  std::vector<std::string> found;
  std::vector<const platform::LineItem*> rules;   // vertical rules
  std::vector<const platform::LineItem*> blanks;  // horizontal rules
  for (const platform::PageItem& item : page.items)
    if (const auto* l = std::get_if<platform::LineItem>(&item)) {
      const bool across = std::abs(l->from.x() - l->to.x()) > 0.5;
      const bool down = std::abs(l->from.y() - l->to.y()) > 0.5;
      if (!across && down) rules.push_back(l);
      if (across && !down) blanks.push_back(l);
    }
  // The rules of a table's rows: horizontal rules from one vertical rule to
  // another.
  const auto onRule = [&rules](double x, double y) {
    return std::any_of(rules.begin(), rules.end(), [x, y](const platform::LineItem* v) {
      return std::abs(v->from.x() - x) < 0.5 + v->pen.width / 2 &&
             y > std::min(v->from.y(), v->to.y()) - 0.5 && y < std::max(v->from.y(), v->to.y()) + 0.5;
    });
  };
  std::vector<const platform::LineItem*> rows;
  for (const platform::LineItem* l : blanks)
    if (onRule(l->from.x(), l->from.y()) && onRule(l->to.x(), l->to.y())) rows.push_back(l);
  std::vector<const platform::TextRun*> runs;  // the runs that print something
  for (const platform::PageItem& item : page.items)
    if (const auto* r = std::get_if<platform::TextRun>(&item))
      if (!r->text.trimmed().isEmpty()) runs.push_back(r);
  // Underlines in running text: blanks whose line goes on after them, a text
  // starting where the blank ends.
  std::vector<const platform::LineItem*> underlines;
  for (const platform::LineItem* l : blanks)
    if (std::any_of(runs.begin(), runs.end(), [&](const platform::TextRun* t) {
          return GoesOnAfter(*t, *l, area.tolerance);
        }))
      underlines.push_back(l);
  const auto check = [&](const platform::TextRun& r, double edge) {
    if (r.text.trimmed().isEmpty() && !r.font.underline) return;  // nothing printed
    const QString where = QStringLiteral("page %1: '%2' at (%3, %4) ")
                              .arg(number)
                              .arg(r.text)
                              .arg(r.position.x())
                              .arg(r.position.y());
    const double x = r.position.x();
    const double y = r.position.y();
    if (y >= area.columnsTop && y < area.columnsBottom)
      for (double column : area.columns)
        if (x < column - area.tolerance) edge = std::min(edge, column);
    const double middle = y + r.size.height() / 2;
    for (const platform::LineItem* l : rules) {
      const double rule = l->from.x() - l->pen.width / 2;  // the rule's left side
      if (x < rule - area.tolerance && middle > std::min(l->from.y(), l->to.y()) &&
          middle < std::max(l->from.y(), l->to.y()))
        edge = std::min(edge, rule);
    }
    // The end of the blank it stands on.
    for (const platform::LineItem* l : blanks)
      if (StandsOn(r, *l, area.tolerance)) edge = std::min(edge, std::max(l->from.x(), l->to.x()));
    // A rule keeps clear of the run's ink, from the edges of its pen: its ink
    // from `from` to `to` (down or across) stands `clear` from the rule at
    // `at` drawn with `pen`.
    const auto keepsClear = [&](double clear, double from, double to, const char* side, double at,
                                double pen) {
      if (clear < area.tableClearance - area.tolerance)
        found.push_back(
            (where + QStringLiteral("has its ink from %1 to %2 %3 %4 the rule at %5 (pen %6)")
                         .arg(from)
                         .arg(to)
                         .arg(clear)
                         .arg(QLatin1String(side))
                         .arg(at)
                         .arg(pen))
                .toStdString());
    };
    const auto among = [](const std::vector<const platform::LineItem*>& rules,
                          const platform::LineItem* l) {
      return std::find(rules.begin(), rules.end(), l) != rules.end();
    };
    const QRectF ink = InkBox(r);
    if (!ink.isEmpty()) {
      // A row rule above and below the run, an underline in running text over
      // it (the foot of the line above).
      for (const platform::LineItem* l : blanks) {
        const bool over = l->from.y() < middle;
        if (!(among(rows, l) || (over && among(underlines, l))) || !Across(*l, ink, area.tolerance))
          continue;
        const double half = l->pen.width / 2;
        keepsClear(over ? ink.top() - (l->from.y() + half) : l->from.y() - half - ink.bottom(),
                   ink.top(), ink.bottom(), "from", l->from.y(), l->pen.width);
      }
      // A vertical rule beside the run (a column's rule, a table's frame): a
      // column's caption stands as clear of it as the rows' texts.
      for (const platform::LineItem* l : rules) {
        if (std::min(l->from.y(), l->to.y()) > ink.bottom() - area.tolerance ||
            std::max(l->from.y(), l->to.y()) < ink.top() + area.tolerance)
          continue;
        const double half = l->pen.width / 2;
        const double at = l->from.x();
        keepsClear(at < ink.center().x() ? ink.left() - (at + half) : at - half - ink.right(),
                   ink.left(), ink.right(), "beside", at, l->pen.width);
      }
    }
    const double end = InkedEnd(r);
    if (end > edge + area.tolerance)
      found.push_back((where + QStringLiteral("ends at %1 past %2").arg(end).arg(edge)).toStdString());
    const bool footer = area.footerY > 0 && y >= area.footerY - area.tolerance;
    if (area.footerY > 0 && !footer && r.rect().bottom() > area.footerY + area.tolerance)
      found.push_back((where + QStringLiteral("reaches %1 below the footer line at %2")
                                   .arg(r.rect().bottom())
                                   .arg(area.footerY))
                          .toStdString());
  };
  // The start of the next text on the same line (same top) right of a run.
  const auto nextOnLine = [&runs](const platform::TextRun& r) {
    double next = std::numeric_limits<double>::max();
    for (const platform::TextRun* t : runs)
      if ((std::abs(t->position.y() - r.position.y()) < 0.5 ||
           std::abs(Baseline(*t) - Baseline(r)) < 0.5) &&
          t->position.x() > r.position.x() + 0.5)
        next = std::min(next, t->position.x());
    return next;
  };
  std::vector<const platform::TextRun*> printed;  // the runs and the lines of text boxes
  for (const platform::PageItem& item : page.items) {
    if (const auto* r = std::get_if<platform::TextRun>(&item)) {
      check(*r, std::min(area.right, nextOnLine(*r)));
      printed.push_back(r);
    }
    if (const auto* box = std::get_if<platform::ShadedTextBox>(&item))
      for (const platform::TextRun& line : box->lines) {
        check(line, std::min(area.right, box->rect.right()));
        printed.push_back(&line);
      }
  }
  // The lines on a shaded box (a table's heading or totals): the ink of one
  // keeps clear of the ink of a line below it.
  for (const platform::PageItem& item : page.items) {
    const auto* box = std::get_if<platform::ShadedTextBox>(&item);
    if (!box || !box->shaded) continue;
    std::vector<std::pair<const platform::TextRun*, QRectF>> lines;
    for (const platform::TextRun* r : printed) {
      const QRectF ink = InkBox(*r);
      if (!ink.isEmpty() && box->rect.contains(ink.center())) lines.emplace_back(r, ink);
    }
    for (const auto& [upper, upperInk] : lines)
      for (const auto& [lower, lowerInk] : lines) {
        const double apart = lowerInk.top() - upperInk.bottom();
        if (lower->position.y() > upper->position.y() + area.tolerance &&
            Baseline(*lower) > Baseline(*upper) + area.tolerance &&
            upperInk.left() < lowerInk.right() - area.tolerance &&
            lowerInk.left() < upperInk.right() - area.tolerance &&
            apart < area.tableClearance - area.tolerance)
          found.push_back(
              QStringLiteral(
                  "page %1: '%2' at (%3, %4) has its ink %5 above the ink of '%6' at (%7, %8)")
                  .arg(number)
                  .arg(upper->text)
                  .arg(upper->position.x())
                  .arg(upper->position.y())
                  .arg(apart)
                  .arg(lower->text)
                  .arg(lower->position.x())
                  .arg(lower->position.y())
                  .toStdString());
      }
  }
  return found;
}

// The same for every page of a document, pages counted from `firstPage`.
inline std::vector<std::string> RunsOutside(const platform::Document& doc, const TextArea& area,
                                            int firstPage = 1) {
  std::vector<std::string> found;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const std::vector<std::string> page = RunsOutside(doc.pages[p], area, p + firstPage);
    found.insert(found.end(), page.begin(), page.end());
  }
  return found;
}

}  // namespace testenv
