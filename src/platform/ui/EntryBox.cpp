#include "platform/ui/EntryBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/AmountLimit.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/ShowBox.h"

namespace platform::ui {

namespace {

// Marks a box its length limit locked (SetLockedByLength).
constexpr const char* kLockedByLength = "lockedByLength";

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool EntersOrLeaves(const QFocusEvent* event) { return AmountLimitGuard::EntersOrLeaves(event); }

// A key that types nothing by itself: a modifier (Shift, Ctrl, Alt, AltGr)
// or a lock.
bool TypesNothing(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { UserEdited(); });
  connect(this, &QLineEdit::textChanged, this, [this] { told_ = false; });
}

void EntryBox::SetAmountBox(bool on) {
  amountBox_ = on;
  if (on && !limit_) limit_ = AmountLimitGuard::Track(this);
  if (on) BoxTextFit::Attach(this);
}

void EntryBox::UserEdited() {
  if (amountBox_ && limit_->TakeBackTooLarge()) {
    if (TooLarge) TooLarge(Placed(AmountTooLargeMessage()));
    return;
  }
  if (Edited) Edited();
}

void SelectFigure(QLineEdit& box) {
  const QString t = box.text();
  int start = 0;
  while (start < t.size() && (t[start] == QLatin1Char('$') || t[start] == QLatin1Char(' '))) ++start;
  if (start == t.size()) {
    box.setCursorPosition(start);  // nothing after the sign: the caret after it
    return;
  }
  box.setSelection(start, int(t.size()) - start);
}

void SelectFigureOnEntering(QLineEdit& box, const QFocusEvent& event) {
  if (EntersOrLeaves(&event) && event.reason() != Qt::MouseFocusReason) SelectFigure(box);
}

void EntryBox::SelectRewrittenAmount() {
  if (!amountBox_ || isReadOnly()) return;
  SelectFigure(*this);
  givenFocus_ = true;
  typeReplaces_ = true;
}

void SelectRewrittenFocus(const QWidget& window) {
  if (!window.isVisible()) return;
  if (auto* box = qobject_cast<EntryBox*>(window.focusWidget())) SelectRewrittenText(*box);
}

void SetLockedByLength(QLineEdit& box, bool locked) {
  box.setReadOnly(locked);
  box.setProperty(kLockedByLength, locked);
}

void SelectRewrittenText(QLineEdit& box) {
  if (!box.isVisible() || box.window()->focusWidget() != &box) return;
  if (box.isReadOnly() && !box.property(kLockedByLength).toBool()) return;
  if (auto* entry = qobject_cast<EntryBox*>(&box); entry && entry->IsAmountBox()) {
    entry->SelectRewrittenAmount();
    return;
  }
  SelectFigure(box);
}

RewriteOfTheFocusBox::RewriteOfTheFocusBox() : box_(qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
  if (box_) text_ = box_->text();
}

RewriteOfTheFocusBox::~RewriteOfTheFocusBox() {
  if (box_ && box_->text() != text_) SelectRewrittenText(*box_);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // A key that types nothing (the Shift before a "$") leaves the box as it
  // stands. The first character typed since the program put the figure
  // there replaces it, wherever the caret stands (a window's reactivation
  // may have cleared the selection).
  if (!TypesNothing(event)) {
    if (typeReplaces_ && !event->text().isEmpty() && event->text().at(0).isPrint() && !isReadOnly())
      SelectFigure(*this);
    typeReplaces_ = false;
    focusByClick_ = false;
    givenFocus_ = false;
  }
  if (!event->isAutoRepeat() && !pressed_.contains(event->key())) pressed_.append(event->key());
  if (KeyPress && (IsEnter(event) || !event->text().isEmpty())) {
    const std::int16_t typed =
        IsEnter(event) ? kEnter : static_cast<std::int16_t>(event->text().at(0).unicode());
    std::int16_t key = typed;
    KeyPress(key);
    if (key == 0) {
      event->accept();
      return;
    }
    if (key != typed) {
      const QString text(QChar(static_cast<char16_t>(key)));
      QKeyEvent replaced(QEvent::KeyPress, key == kEnter ? Qt::Key_Return : 0, event->modifiers(),
                         text, event->isAutoRepeat(), static_cast<ushort>(event->count()));
      QLineEdit::keyPressEvent(&replaced);
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  if (!pressed_.removeOne(event->key()) || !KeyUp) return;
  KeyUp(IsEnter(event) ? kEnter : event->key(), event->modifiers());
}

void EntryBox::showEvent(QShowEvent* event) {
  QLineEdit::showEvent(event);
  // Showing with its window: a focus the window gives it next is not the user's.
  givenFocus_ = amountBox_;
}

void EntryBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  pressed_.clear();
  focusByClick_ = amountBox_ && (event->reason() == Qt::MouseFocusReason || givenFocus_);
  // The focus its window gives it as it comes up: the figure shows
  // selected, as after a command, and a figure typed first, without a
  // click, replaces it. (A box holding an entry it refuses is brought
  // forward by ShowBox, which selects it itself.)
  if (amountBox_ && givenFocus_ && event->reason() == Qt::ActiveWindowFocusReason) {
    typeReplaces_ = true;
    if (!isReadOnly() && !HoldsRefusedEntry()) SelectFigure(*this);
  }
  if (GotFocus && EntersOrLeaves(event)) GotFocus();
}

bool EntryBox::HoldsRefusedEntry() const { return amountBox_ && Refused && !isReadOnly() && Reading().refused(); }

QString EntryBox::Placed(const QString& message) const { return PlacedMessage(Place ? Place() : QString(), message); }

void EntryBox::Refuse() {
  const QString message = Placed(RefusalMessage(Reading()));
  ShowBox(this);
  if (!told_) Refused(message);
  told_ = false;
  SelectEntry(this);
}

bool EntryBox::RefuseHeldEntry(std::span<EntryBox* const> boxes) {
  EntryBox* first = nullptr;
  for (EntryBox* box : boxes)
    if (box && box->HoldsRefusedEntry() && (!first || (box->told_ && !first->told_))) first = box;
  if (!first) return false;
  first->Refuse();
  return true;
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The menu bar holding the keyboard gives it back to the box as it was, or
  // leaves the box as the focus goes elsewhere (MenuBarFocus.h).
  if (event->reason() == Qt::MenuBarFocusReason) return;
  focusByClick_ = false;
  givenFocus_ = false;
  if (!EntersOrLeaves(event)) return;  // a menu or another window: the caret stays
  typeReplaces_ = false;
  if (HoldsRefusedEntry()) {
    Refuse();
    return;
  }
  if (LostFocus) LostFocus();
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  // The press that brought the focus has put the caret where it fell; the
  // figure is selected instead, so that typing replaces it.
  if ((focusByClick_ || givenFocus_) && event->button() == Qt::LeftButton) SelectFigure(*this);
  focusByClick_ = false;
  givenFocus_ = false;
  typeReplaces_ = false;
}

}  // namespace platform::ui
