#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "platform/AmountLimit.h"

class QFocusEvent;
class QLineEdit;

namespace platform {
class Dialogs;
}

namespace platform::ui {

// Keeps a text box to the program's amount limit (platform/AmountLimit.h):
// an edit by the user (typing, pasting, dropping, undoing) that leaves an
// amount beyond the limit is taken back at once, the box showing its text
// from before the edit, and reported. Text the program sets is not checked;
// the guard remembers it as the text to go back to when it is within the
// limit. Every amount box of the program's windows has one; a box with
// bounds of its own (a duration, a rate) has one keeping it to those.
class AmountLimitGuard : public QObject {
  Q_OBJECT
 public:
  // Guards `box` (the guard is the box's child): an edit taken back is
  // reported, after the box shows its earlier text, as an "Entry Error" with
  // AmountTooLargeMessage in `dialogs`. The box also refuses, as the user
  // leaves it, what its rule refuses (AmountReading::refused with `sign`): a
  // text that is neither a number nor blank, or a negative figure where the
  // sign allows none: the "Entry Error" with its message, the text kept and
  // selected, the focus back. Every message the guard shows names the box by
  // its place (SetPlace).
  static AmountLimitGuard* Attach(QLineEdit* box, Dialogs& dialogs,
                                  AmountSign sign = AmountSign::MayBeNegative);
  // Bounds of the box's own in place of the amount limit: `refusal` gives the
  // message for a text the box refuses (empty when it takes it); an edit to
  // such a text is taken back the same way and its message shown as an
  // "Entry Error" in `dialogs`. As it is left, the box refuses what
  // `refusal` refuses and, as Attach's box does, a text that is neither a
  // number nor blank, with `notANumber`, the box's own words for what it
  // takes. A box bounded only by its calculation's own check gives a
  // `refusal` that refuses nothing.
  static AmountLimitGuard* AttachBounds(QLineEdit* box, std::function<QString(const QString& text)> refusal,
                                        Dialogs& dialogs, const QString& notANumber);

  // Whether a focus change is the user entering or leaving a box within its
  // window: not the window's own activation, nor a menu opening, nor the
  // menu bar taking the keyboard (Alt, F10) and giving it back.
  static bool EntersOrLeaves(const QFocusEvent* event);

  // For a box that handles its own edits (EntryBox): a guard that does not
  // watch the edits itself; TakeBackTooLarge, called on each edit, takes the
  // edit back and returns true when it passes the limit.
  static AmountLimitGuard* Track(QLineEdit* box);
  bool TakeBackTooLarge();

  // The guard attached to `box`, or null.
  static AmountLimitGuard* Of(const QLineEdit* box);
  // The box's text read by its rule.
  AmountReading Reading() const;
  // The message for the box's text when its rule refuses it; empty when not.
  QString Refusal() const;
  // Whether the box (one that refuses as it is left, not read-only) holds a
  // text its rule refuses, however the text got there (typed and never left,
  // opened from a file).
  bool HoldsRefusedEntry() const;
  // Where the box stands as messages name it ("<window>, <caption>"; read
  // when a message is told, as a caption may change). A box with a place is
  // named by each message about its entry: an edit taken back, a refusal as
  // it is left or by a command, a command's own check of it.
  void SetPlace(std::function<QString()> place);
  QString Place() const { return place_ ? place_() : QString(); }
  // Refuses the held entry, as leaving the box does: the box brought before
  // the user (ShowBox), the "Entry Error" (Refusal, behind "<place>: " when
  // the box has a place), then the focus in the box with its text selected.
  void Refuse();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AmountLimitGuard(QLineEdit* box, std::function<QString(const QString& text)> refusal);
  // Shows `message` as an "Entry Error" naming the box (PlacedMessage).
  void Tell(const QString& message) const;

  QLineEdit* box_;
  std::function<QString(const QString& text)> refusal_;  // the message for a text the box refuses
  QString accepted_;  // the latest text the box takes
  Dialogs* dialogs_ = nullptr;  // set: refuses what its rule refuses when left
  AmountSign sign_ = AmountSign::MayBeNegative;
  QString notANumber_;  // a bounded box's message for a text that is no number (empty: NotANumberMessage)
  std::function<QString()> place_;  // where the box stands; none: its refusals name nothing
};

}  // namespace platform::ui
