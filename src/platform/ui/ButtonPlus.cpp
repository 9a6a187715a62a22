/*
 * Turns the button's scheme texts into a look and draws its caption wrapped. Each setter parses
 * its text and returns false, keeping the old value, when the text cannot be read. SetThemeColor,
 * SetUseVisualStyles and SetBorderStyle then call restyle, which builds a style sheet from the
 * stored values and the widget's back and fore colours, or clears the sheet when visual styles are
 * on. Dynamic property changes also restyle. paintEvent draws a standard push button but takes its
 * caption from DisplayedCaption.
 */
#include "platform/ui/ButtonPlus.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/ui/Form.h"
#include "platform/ui/RefusedPress.h"
#include "platform/ui/WrapCaption.h"

namespace platform::ui {

ButtonPlus::ButtonPlus(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  // Applies the defaults (visual styles off, border style 5) before any setter runs.
  restyle();
}

bool ButtonPlus::SetThemeColor(const QString& text) {
  OleColor c = 0;
  if (!ParseOleColor(text, &c)) return false;
  theme_ = c;
  restyle();
  return true;
}

bool ButtonPlus::SetBackColorText(const QString& text) {
  OleColor c = 0;
  if (!ParseOleColor(text, &c)) return false;
  SetBackColor(this, c);
  return true;
}

bool ButtonPlus::SetForeColorText(const QString& text) {
  OleColor c = 0;
  if (!ParseOleColor(text, &c)) return false;
  SetForeColor(this, c);
  return true;
}

bool ButtonPlus::SetUseVisualStyles(const QString& text) {
  const QString t = text.trimmed();
  // Accepts "-1" and "0" as well as True/False in any case; any other text is refused.
  if (t.compare("True", Qt::CaseInsensitive) == 0 || t == "-1") visualStyles_ = true;
  else if (t.compare("False", Qt::CaseInsensitive) == 0 || t == "0") visualStyles_ = false;
  else return false;
  restyle();
  return true;
}

bool ButtonPlus::SetBorderStyle(const QString& text) {
  bool ok = false;
  const int style = text.trimmed().toInt(&ok);
  // Accepts whole numbers from 0 to 9 only, so " 7 " gives 7 and "12" is refused.
  if (!ok || style < 0 || style > 9) return false;
  borderStyle_ = style;
  restyle();
  return true;
}

bool ButtonPlus::event(QEvent* e) {
  // A property set with setProperty changes the look without a setter call.
  if (e->type() == QEvent::DynamicPropertyChange) restyle();
  return QPushButton::event(e);
}

void ButtonPlus::mousePressEvent(QMouseEvent* e) {
  // Accepting the press without passing it on keeps QPushButton from drawing the pressed state or
  // clicking.
  if (PressFocusRefused(*this, *e)) {
    e->accept();
    return;
  }
  QPushButton::mousePressEvent(e);
}

QString ButtonPlus::DisplayedCaption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  // Room is the narrower of width minus 8 and the style's contents area; width 100 with a 90 px
  // contents area gives 90.
  const int room = std::min(width() - 8, style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width());
  if (fontMetrics().horizontalAdvance(text()) <= room) return text();
  return WrapCaption(text(), font(), room);
}

void ButtonPlus::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Only the drawn option gets the wrapped text; text() is unchanged.
  option.text = DisplayedCaption();
  painter.drawControl(QStyle::CE_PushButton, option);
}

void ButtonPlus::SetStyleSheetKeepingFont(const QString& css) {
  // A new style sheet gives the button the application's font again; the
  // button keeps the font its window gave it.
  const QFont kept = font();
  setStyleSheet(css);
  setFont(kept);
}

void ButtonPlus::restyle() {
  if (visualStyles_) {
    // Clears only a sheet that is set, so the font is not touched needlessly.
    if (!styleSheet().isEmpty()) SetStyleSheetKeepingFont(QString());
    return;
  }
  // Falls back to the system button colours when none was set.
  const QColor back = ToQColor(BackColor(this).value_or(kSysButtonFace));
  const QColor fore = ToQColor(ForeColor(this).value_or(kSysButtonText));
  const QColor theme = ToQColor(theme_);
  // Border styles 5 to 9 give a 2 px border with 4 px corners; 0 to 4 give 1 px and square
  // corners.
  const int border = borderStyle_ >= 5 ? 2 : 1;
  const QString css =
      QString("QPushButton { background-color: %1; color: %2; border: %3px solid %4; border-radius: %5px; }"
              "QPushButton:pressed { background-color: %4; }"
              "QPushButton:disabled { color: gray; }")
          .arg(back.name(), fore.name())
          .arg(border)
          .arg(theme.name())
          .arg(borderStyle_ >= 5 ? 4 : 0);
  // Skips setting an identical sheet.
  if (css != styleSheet()) SetStyleSheetKeepingFont(css);
}

}  // namespace platform::ui
