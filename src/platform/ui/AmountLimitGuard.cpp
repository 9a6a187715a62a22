/*
 * Keeps a line edit's amount within the amount limit, or within the box's own bounds. The
 * constructor remembers the box's starting text, then records each later text the refusal passes
 * as accepted_. The textEdited handlers that Attach and AttachBounds connect call
 * TakeBackTooLarge, which restores accepted_ after a refused edit, and then report the edit
 * through Tell. Those two also set dialogs_ and install the guard as the box's event filter, so
 * leaving a box that holds a refused entry ends in Refuse. Track connects no edit handler, so the
 * box calls TakeBackTooLarge itself.
 */
#include "platform/ui/AmountLimitGuard.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/AmountLimit.h"
#include "platform/Dialogs.h"
#include "platform/ui/ShowBox.h"

namespace platform::ui {

namespace {

QString BeyondTheLimit(const QString& text) {
  // Only a TooLarge reading gives a message; blank text and text that is no number pass here and
  // are judged when the box is left.
  return ReadAmount(text).kind == AmountReading::TooLarge ? AmountTooLargeMessage() : QString();
}

}  // namespace

AmountLimitGuard::AmountLimitGuard(QLineEdit* box, std::function<QString(const QString& text)> refusal)
    : QObject(box), box_(box), refusal_(std::move(refusal)), accepted_(box->text()) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
    // textChanged also fires for text the program sets, so such text becomes the text to go back
    // to whenever it passes.
    if (refusal_(text).isEmpty()) accepted_ = text;
  });
}

AmountLimitGuard* AmountLimitGuard::Track(QLineEdit* box) { return new AmountLimitGuard(box, BeyondTheLimit); }

AmountLimitGuard* AmountLimitGuard::Attach(QLineEdit* box, Dialogs& dialogs, AmountSign sign) {
  auto* guard = new AmountLimitGuard(box, BeyondTheLimit);
  connect(box, &QLineEdit::textEdited, guard, [guard] {
    if (guard->TakeBackTooLarge()) guard->Tell(AmountTooLargeMessage());
  });
  guard->dialogs_ = &dialogs;
  guard->sign_ = sign;
  box->installEventFilter(guard);
  return guard;
}

AmountLimitGuard* AmountLimitGuard::Of(const QLineEdit* box) {
  return box ? box->findChild<AmountLimitGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

AmountReading AmountLimitGuard::Reading() const { return ReadAmount(box_->text(), sign_); }

QString AmountLimitGuard::Refusal() const {
  const QString own = refusal_(box_->text());
  if (!own.isEmpty()) return own;
  // How large a figure the box takes is its refusal's to say (the amount
  // limit, or the box's own bounds).
  const AmountReading reading = Reading();
  // A figure too large is the refusal's to judge, so one that refusal_ passed is not refused again
  // here.
  if (reading.kind == AmountReading::TooLarge) return {};
  if (reading.refused() && !reading.isNumber() && !notANumber_.isEmpty()) return notANumber_;
  return RefusalMessage(reading);
}

bool AmountLimitGuard::HoldsRefusedEntry() const {
  return dialogs_ && !box_->isReadOnly() && !Refusal().isEmpty();
}

void AmountLimitGuard::SetPlace(std::function<QString()> place) { place_ = std::move(place); }

void AmountLimitGuard::Tell(const QString& message) const {
  if (!dialogs_) return;
  dialogs_->ShowMessageBox(PlacedMessage(Place(), message), kBoxOk, QString::fromLatin1(kEntryErrorTitle));
}

void AmountLimitGuard::Refuse() {
  const QString message = Refusal();
  ShowBox(box_);
  Tell(message);
  SelectEntry(box_);
}

bool AmountLimitGuard::EntersOrLeaves(const QFocusEvent* event) {
  const Qt::FocusReason r = event->reason();
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

bool AmountLimitGuard::eventFilter(QObject* watched, QEvent* event) {
  // A box being destroyed is a QLineEdit no longer: it leaves nothing to refuse.
  if (event->type() != QEvent::FocusOut || !dialogs_ || qobject_cast<QLineEdit*>(watched) != box_) return false;
  // Window activation, menus and hidden boxes give no refusal; the event then goes on to the box
  // unchanged.
  if (!EntersOrLeaves(static_cast<QFocusEvent*>(event)) || !box_->isVisible() || !HoldsRefusedEntry()) return false;
  // The box takes its focus-out first (a line edit left clears its
  // selection), so the text the refusal selects stays selected.
  box_->event(event);
  Refuse();
  return true;
}

AmountLimitGuard* AmountLimitGuard::AttachBounds(QLineEdit* box, std::function<QString(const QString& text)> refusal,
                                                 Dialogs& dialogs, const QString& notANumber) {
  auto* guard = new AmountLimitGuard(box, std::move(refusal));
  connect(box, &QLineEdit::textEdited, guard, [guard] {
    // The message is read before TakeBackTooLarge restores accepted_, whose own refusal would be
    // empty.
    const QString message = guard->refusal_(guard->box_->text());
    if (guard->TakeBackTooLarge()) guard->Tell(message);
  });
  guard->dialogs_ = &dialogs;
  guard->notANumber_ = notANumber;
  box->installEventFilter(guard);
  return guard;
}

bool AmountLimitGuard::TakeBackTooLarge() {
  if (refusal_(box_->text()).isEmpty()) {
    accepted_ = box_->text();
    return false;
  }
  // setText fires textChanged, whose handler sees accepted_ pass and keeps it.
  box_->setText(accepted_);
  return true;
}

}  // namespace platform::ui
