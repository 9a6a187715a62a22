/*
 * Shrinks a control's font until its caption shows whole, no smaller than a given point size.
 * FitCaptionFont hands FittingPoints the current size, the floor and a test. The test sets each
 * candidate size on the control and asks CaptionWhole whether the caption fits. FitCaptionFonts
 * does this for each control in a list.
 */
#include "platform/ui/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

#include "platform/Fonts.h"

namespace platform::ui {

namespace {

// Whether the control's caption shows whole in its present font; controls
// without a caption of their own count as whole.
bool CaptionWhole(QWidget* control) {
  // Measures with the font FitCaptionFont has just set.
  const QFontMetrics m(control->font());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    const QString text = label->text();
    // Blank labels and rich text count as whole; plain metrics cannot measure markup.
    if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText) return true;
    const QRect room = label->contentsRect();
    // A one-line label must fit both the width and the height of one line.
    if (!label->wordWrap()) return m.horizontalAdvance(text) <= room.width() && m.height() <= room.height();
    // A wrapping label is laid out in its own alignment; the wrapped block must fit the room.
    const QRect needed = m.boundingRect(room, int(Qt::TextWordWrap | label->alignment()), text);
    return needed.height() <= room.height() && needed.width() <= room.width();
  }
  if (qobject_cast<QPushButton*>(control)) return true;  // command buttons break their captions
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    if (button->text().trimmed().isEmpty()) return true;
    const QStyle* style = button->style();
    const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
    // Other buttons, such as tool buttons, count as whole.
    if (!check && !qobject_cast<QRadioButton*>(button)) return true;
    // Indicator plus spacing is taken from the room: contents 120 px, indicator 13 and spacing 4
    // leave 103 px for the text.
    const int indicator =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
        style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
                           button);
    return m.horizontalAdvance(button->text()) <= button->contentsRect().width() - indicator;
  }
  return true;
}

}  // namespace

void FitCaptionFont(QWidget* control, double smallestPoints) {
  if (!control) return;
  QFont font = control->font();
  FittingPoints(font.pointSizeF(), smallestPoints, [&](double points) {
    // The first trial, at the present size, leaves the font untouched.
    if (points != font.pointSizeF()) {
      font.setPointSizeF(points);
      control->setFont(font);
    }
    return CaptionWhole(control);
  });
}

void FitCaptionFonts(const std::vector<QWidget*>& controls, double smallestPoints) {
  for (QWidget* c : controls) FitCaptionFont(c, smallestPoints);
}

}  // namespace platform::ui
