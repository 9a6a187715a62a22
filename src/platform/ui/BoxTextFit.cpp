#include "platform/ui/BoxTextFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

#include "platform/FieldCaption.h"
#include "platform/Fonts.h"

namespace platform::ui {

namespace {

// The style option a line edit paints its frame and text with.
struct LineEditStyle : QLineEdit {
  static QStyleOptionFrame Of(const QLineEdit* box) {
    QStyleOptionFrame option;
    void (QLineEdit::*init)(QStyleOptionFrame*) const = &LineEditStyle::initStyleOption;
    (box->*init)(&option);
    return option;
  }
};

// The space a line edit keeps on either side of its text within its contents.
constexpr int kTextMargin = 2;

}  // namespace

// A focus that moves between boxes reaches each box's fit, even where a
// window's own filter takes the box's focus event for itself.
void BoxTextFit::FollowFocus() {
  static QPointer<QCoreApplication> followed;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || followed == app) return;
  followed = app;
  QObject::connect(app, &QApplication::focusChanged, app, [](QWidget* old, QWidget* now) {
    for (QWidget* w : {old, now})
      if (BoxTextFit* fit = Of(w); fit && !fit->awaitingClick_) fit->Apply();
  });
}

BoxTextFit::BoxTextFit(QLineEdit* box)
    : QObject(box), box_(box), font_(box->font()), shownPoints_(font_.pointSizeF()) {
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, this, [this] { Apply(); });
  // Text set again unchanged moves the caret to its end without a change.
  connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
    if (now != 0 && !applying_ && Alive() && box_->isVisible() && !Working() && !ShowsAll()) {
      const QScopedValueRollback<bool> applying(applying_, true);
      box_->setCursorPosition(0);
    }
  });
  FollowFocus();
}

BoxTextFit* BoxTextFit::Attach(QLineEdit* box) {
  if (!box) return nullptr;
  if (BoxTextFit* fit = Of(box)) return fit;
  auto* fit = new BoxTextFit(box);
  fit->Apply();
  return fit;
}

BoxTextFit* BoxTextFit::Of(const QObject* box) {
  return box ? box->findChild<BoxTextFit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void BoxTextFit::SetTextQuietly(QLineEdit* box, const QString& text, int caret) {
  if (!box) return;
  {
    const QSignalBlocker quiet(box);
    box->setText(text);
    box->setCursorPosition(caret);
  }
  if (BoxTextFit* fit = Of(box)) fit->Apply();
}

void BoxTextFit::SetBoxPoints(double points) {
  if (!(points > 0)) return;
  font_.setPointSizeF(points);
  Apply();
}

void BoxTextFit::SetSmallestPoints(double points) {
  if (!(points > 0) || points == smallest_) return;
  smallest_ = points;
  Apply();
}

bool BoxTextFit::Working() const {
  const QWidget* window = box_->window();
  return keyed_ || (window && window->focusWidget() == box_);
}

int BoxTextFit::Room() const {
  const QStyleOptionFrame option = LineEditStyle::Of(box_);
  const QRect contents =
      box_->style()->subElementRect(QStyle::SE_LineEditContents, &option, box_).marginsRemoved(box_->textMargins());
  return contents.width() - 2 * kTextMargin;
}

QString BoxTextFit::WholeText() const {
  const QString text = box_->displayText();
  return box_->isReadOnly() ? text.left(LeaderStart(text)) : text;
}

bool BoxTextFit::Fits(const QString& text, double points, int stretch) const {
  if (text.isEmpty()) return true;
  QFont font = font_;
  font.setPointSizeF(points);
  if (stretch != QFont::AnyStretch) font.setStretch(stretch);
  // As the box lays its text out: the advance, a pixel for the caret and the
  // glyphs' overhang at either end.
  const QFontMetrics bearings(font, box_);
  const double needed = std::ceil(QFontMetricsF(font, box_).horizontalAdvance(text)) + 1 +
                        std::max(0, -bearings.minLeftBearing()) + std::max(0, -bearings.minRightBearing());
  return needed <= Room();
}

bool BoxTextFit::ShowsWhole() const { return Fits(WholeText(), box_->font().pointSizeF(), box_->font().stretch()); }

bool BoxTextFit::ShowsAll() const { return Fits(box_->displayText(), box_->font().pointSizeF(), box_->font().stretch()); }

bool BoxTextFit::Alive() const { return qobject_cast<QLineEdit*>(static_cast<QObject*>(box_)) != nullptr; }

void BoxTextFit::Apply() {
  if (applying_ || !Alive()) return;
  const QScopedValueRollback<bool> applying(applying_, true);
  const bool working = Working();
  QFont shown = font_;
  if (!working) {
    const QString whole = WholeText();
    shown.setPointSizeF(FittingPoints(font_.pointSizeF(), std::min(smallest_, font_.pointSizeF()),
                                      [&](double points) { return Fits(whole, points); }));
    for (const int stretch : kStretches) {
      if (Fits(whole, shown.pointSizeF(), shown.stretch())) break;
      shown.setStretch(stretch);
    }
  }
  if (!(box_->font() == shown)) box_->setFont(shown);
  shownPoints_ = shown.pointSizeF();
  shownStretch_ = shown.stretch();
  if (!working && box_->cursorPosition() != 0 && !Fits(box_->displayText(), shown.pointSizeF(), shown.stretch()))
    box_->setCursorPosition(0);
}

bool BoxTextFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_ || !Alive()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      keyed_ = true;
      if (awaitingClick_) {
        awaitingClick_ = false;
        Apply();
      }
      break;
    case QEvent::KeyRelease:
      keyed_ = false;
      break;
    case QEvent::FocusIn:
      // A click brings the focus: the box keeps its type until the click
      // tells which character it fell on.
      awaitingClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                       box_->font().pointSizeF() < font_.pointSizeF();
      if (!awaitingClick_) Apply();
      break;
    case QEvent::MouseButtonPress: {
      awaitingClick_ = false;
      const bool smaller = box_->font().pointSizeF() < font_.pointSizeF();
      const int at = box_->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      Apply();
      clickedAt_ = smaller && Working() ? at : -1;
      break;
    }
    case QEvent::MouseButtonRelease:
      // The press has put the caret where the larger type has the point
      // clicked; a plain click puts it at the character clicked instead.
      if (clickedAt_ >= 0 && !box_->hasSelectedText()) box_->setCursorPosition(clickedAt_);
      clickedAt_ = -1;
      break;
    case QEvent::FontChange:
      if (!applying_) {
        // A font set on the box: at the size shown, only its face or weight changed.
        QFont set = box_->font();
        if (shownPoints_ < font_.pointSizeF() && std::abs(set.pointSizeF() - shownPoints_) < 1e-6)
          set.setPointSizeF(font_.pointSizeF());
        if (shownStretch_ != font_.stretch() && set.stretch() == shownStretch_) set.setStretch(font_.stretch());
        font_ = set;
        Apply();
      }
      break;
    case QEvent::FocusOut:
      keyed_ = false;  // a key that moved the focus on comes up in the next box
      Apply();
      break;
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::StyleChange:
      Apply();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace platform::ui
