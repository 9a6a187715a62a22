#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include <string>
#include <vector>

#include "platform/AmountLimit.h"
#include "platform/FieldCaption.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "shell/ScreenFactors.h"

namespace testenv {

// What of a window's controls is cut: a control reaching out of the frame or
// window it lies in, a caption wider (or, wrapped, taller) than its control,
// or a frame's caption under a control that stands on the frame's edge.
inline QStringList CutControls(const platform::ui::Form& window) {
  QStringList cut;
  for (QWidget* c : window.Controls()) {
    const QString name = c->objectName();
    QWidget* in = c->parentWidget();
    if (!in->rect().contains(c->geometry()))
      cut << QStringLiteral("%1 lies outside %2 (%3 px wide, %4 px high at %5, %6 in %7 x %8)")
                 .arg(name, in->objectName())
                 .arg(c->width()).arg(c->height()).arg(c->x()).arg(c->y())
                 .arg(in->width()).arg(in->height());
    const QFontMetrics fm(c->font());
    int needed = 0;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(c)) {
      text = label->text();
      if (label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height())
          cut << QStringLiteral("%1 needs %2 px height, has %3").arg(name).arg(label->heightForWidth(label->width())).arg(label->height());
        continue;
      }
      needed = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text).width();
    } else if (auto* button = qobject_cast<QPushButton*>(c)) {
      auto* plus = qobject_cast<platform::ui::ButtonPlus*>(c);
      text = plus ? plus->DisplayedCaption() : button->text();
      const QRect caption = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text);
      needed = caption.width() + 8;
      if (caption.height() + 2 > c->height())
        cut << QStringLiteral("%1 \"%2\" needs %3 px height, has %4").arg(name, text).arg(caption.height() + 2).arg(c->height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
      text = button->text();
      needed = button->sizeHint().width();
    } else if (auto* frame = qobject_cast<QGroupBox*>(c)) {
      text = frame->title();
      needed = fm.horizontalAdvance(text) + 8;
      const QRect band(0, 0, text.isEmpty() ? 0 : needed + 8, fm.height());
      for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (inside->isVisibleTo(frame) && inside->geometry().intersects(band))
          cut << QStringLiteral("%1 covers the caption of %2").arg(inside->objectName(), name);
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
      for (int i = 0; i < combo->count(); ++i) needed = std::max(needed, fm.horizontalAdvance(combo->itemText(i)) + 24);
    }
    if (needed > c->width()) cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(name, text).arg(needed).arg(c->width());
  }
  return cut;
}

// The width a text box has for its text: its contents less its frame and the
// margin either side of the text.
inline int TextRoom(const QLineEdit* box) {
  const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins margins = box->textMargins();
  return box->contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
}
// What a text box shows whole: its text, or the words of a caption in a box
// the user cannot write in that runs on in a leader of dots, the leader cut
// at the box's edge.
inline QString WholeText(const QLineEdit* box) {
  return box->isReadOnly() ? box->text().left(platform::LeaderStart(box->text())) : box->text();
}
// Whether a text box shows its whole text in the type it shows it in.
inline bool ShowsWhole(const QLineEdit* box) {
  return QFontMetrics(box->font()).horizontalAdvance(WholeText(box)) + 1 <= TextRoom(box);
}

// The text boxes of a window that show a figure or text cut. A box the user
// does not work in shows its text whole within its contents (the frame and
// the margins either side of the text less; a caption's words, from its
// start, where its leader runs on past the edge), in smaller type where need be,
// or, in the smallest type, a text that is no figure from its start (a figure
// is set narrower at that size and shown whole); the box with the focus shows its
// text at the box's own size.
inline QStringList CutTexts(const platform::ui::Form& window) {
  QStringList cut;
  for (QWidget* c : window.Controls()) {
    auto* box = qobject_cast<QLineEdit*>(c);
    if (!box || !box->isVisibleTo(&window) || box->text().isEmpty()) continue;
    const QString name = box->objectName();
    const double points = box->font().pointSizeF();
    if (box == box->window()->focusWidget()) {
      if (points != platform::ui::FontSize(box))
        cut << QStringLiteral("%1 has the focus in %2 points, not its own %3").arg(name).arg(points).arg(platform::ui::FontSize(box));
      continue;
    }
    if (ShowsWhole(box) && (WholeText(box) == box->text() || box->cursorPosition() == 0)) continue;
    // Only a text that is no figure may show just its start.
    if (points <= platform::ui::BoxTextFit::kSmallestPoints && box->cursorPosition() == 0 &&
        !platform::ReadAmount(box->text()).isNumber())
      continue;
    cut << QStringLiteral("%1 \"%2\" needs %3 px in %4 points, has %5 (caret at %6)")
               .arg(name, box->text()).arg(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 1)
               .arg(points).arg(TextRoom(box)).arg(box->cursorPosition());
  }
  return cut;
}

// The text boxes of a window that show their text in smaller or narrower
// type than their own although it fits them at their own size, the glyphs'
// overhang included (with a pixel to spare): a short figure written over a
// long one is shown as the user types it.
inline QStringList NeedlesslySmall(const platform::ui::Form& window) {
  QStringList small;
  for (QWidget* c : window.Controls()) {
    auto* box = qobject_cast<QLineEdit*>(c);
    if (!box || !box->isVisibleTo(&window) || box->text().isEmpty()) continue;
    QFont own = box->font();
    own.setPointSizeF(platform::ui::FontSize(box));
    own.setStretch(QFont::AnyStretch);
    if (box->font().pointSizeF() == own.pointSizeF() && box->font().stretch() == own.stretch()) continue;
    const QFontMetrics fm(own);
    const int needed = fm.horizontalAdvance(WholeText(box)) + 2 + std::max(0, -fm.minLeftBearing()) +
                       std::max(0, -fm.minRightBearing());
    if (needed + 1 <= TextRoom(box))
      small << QStringLiteral("%1 \"%2\" is shown in %3 points (width %4); at its own %5 it needs %6 px of %7")
                   .arg(box->objectName(), box->text())
                   .arg(box->font().pointSizeF()).arg(box->font().stretch()).arg(own.pointSizeF())
                   .arg(needed).arg(TextRoom(box));
  }
  return small;
}

// The screens a window's layout is checked on, named "800x600" and so on.
inline constexpr shell::ScreenInfo kLayoutScreens[] = {{800, 600, 15, 15}, {1024, 768, 15, 15}, {1920, 1080, 15, 15}};
inline auto LayoutScreens() { return ::testing::ValuesIn(kLayoutScreens); }
inline std::string ScreenName(const ::testing::TestParamInfo<shell::ScreenInfo>& info) {
  return std::to_string(int(info.param.widthPx)) + "x" + std::to_string(int(info.param.heightPx));
}

// A sheet (the worksheet, the affidavit pages) as the user may see it: as
// fitted, reduced by "Reduce Sheet Size", in a face wider than Tahoma chosen
// with its font command, and after opening a file saved in such a face in an
// earlier session.
enum class Sheet { FullSize, Reduced, WideFace, OpenedWideFace };
struct SheetScreen {
  shell::ScreenInfo screen;
  Sheet sheet;
};

// Each sheet on each screen of LayoutScreens, named "At800x600",
// "At800x600Reduced" and so on.
inline auto SheetScreens() {
  std::vector<SheetScreen> screens;
  for (const shell::ScreenInfo& s : kLayoutScreens)
    for (Sheet sheet : {Sheet::FullSize, Sheet::Reduced, Sheet::WideFace, Sheet::OpenedWideFace})
      screens.push_back({s, sheet});
  return ::testing::ValuesIn(screens);
}
inline std::string SheetScreenName(const ::testing::TestParamInfo<SheetScreen>& info) {
  const char* sheets[] = {"", "Reduced", "WideFace", "OpenedWideFace"};
  return "At" + std::to_string(int(info.param.screen.widthPx)) + "x" + std::to_string(int(info.param.screen.heightPx)) +
         sheets[int(info.param.sheet)];
}

}  // namespace testenv
