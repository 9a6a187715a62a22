#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/AmountLimit.h"

class QFocusEvent;

namespace platform::ui {

class AmountLimitGuard;

// A text box that reports the events the program's windows handle on their
// entry fields: the character of each key press (which the handler may
// refuse or replace), each key release, entering and leaving the box, and
// every edit by the user (typing, pasting, dropping, undoing; never text the
// program sets). Focus changes that only switch windows or open a menu are
// not the user entering or leaving the box and are not reported.
//
// An amount box (SetAmountBox) also keeps to the program's amount entry:
// - a mouse click that brings the focus into the box selects the figure
//   after the leading "$ " (the whole text when it has none), so a figure
//   typed next replaces it; so does the first click into a box that was
//   given the focus by its window's showing rather than by the user, or
//   whose text a command rewrote while it held the focus
//   (SelectRewrittenAmount); in either, the figure shows selected and a
//   figure typed without a click replaces it too ("$1,500" included: a key
//   that types nothing, as the Shift before the "$", changes none of this);
//   entering by the keyboard leaves the box as GotFocus leaves it (the
//   windows' handlers select the figure: SelectFigure);
// - an edit by the user that leaves an amount beyond the program's limit
//   (platform/AmountLimit.h) is taken back at once, the box showing its text
//   from before the edit, and reported to TooLarge instead of Edited, with
//   the limit's message naming the box by its Place;
// - a box that reports Refused takes, when the user leaves it, only what
//   its box takes (AmountReading::refused): a negative figure where its
//   sign (SetAmountSign) allows none, or a text that is neither a number
//   nor blank, is refused: Refused gets the entry message, the text stays,
//   the focus comes back with it selected, and LostFocus is not reported;
// - while the box does not have the focus it shows an amount too long for
//   the box in smaller type, or from its start, the "$" and leading digits in
//   sight (BoxTextFit.h).
class EntryBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit EntryBox(QWidget* parent = nullptr);

  static constexpr std::int16_t kEnter = 13;

  // The character typed (13 for Enter). Setting it to 0 keeps the key from the
  // box; setting it to another character types that one instead.
  std::function<void(std::int16_t& keyAscii)> KeyPress;
  // Every key release but auto-repeats, of a key pressed in this box (the
  // release of a key pressed elsewhere, say the Enter that closed a message,
  // is not this box's); the key code is 13 for Enter, else Qt's.
  std::function<void(int keyCode, Qt::KeyboardModifiers shift)> KeyUp;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> Edited;
  // An amount box's edit that was taken back for an amount beyond the limit,
  // with its message (AmountTooLargeMessage, naming the box by its Place
  // when it has one).
  std::function<void(const QString& message)> TooLarge;
  // An entry refused as the user left the box, with its message
  // (platform::RefusalMessage, naming the box by its Place when it has one).
  std::function<void(const QString& message)> Refused;
  // Where the box stands as messages name it ("<window>, <tab>, <caption>").
  std::function<QString()> Place;

  void SetAmountBox(bool on);
  bool IsAmountBox() const { return amountBox_; }
  void SetAmountSign(AmountSign sign) { sign_ = sign; }
  AmountSign Sign() const { return sign_; }
  // The box's text read as an amount of its sign (platform/AmountLimit.h).
  AmountReading Reading() const { return ReadAmount(text(), sign_); }

  // Whether the box holds an entry it refuses when the user leaves it.
  bool HoldsRefusedEntry() const;
  // When one of `boxes` holds an entry it refuses, refuses it as leaving the
  // box does (the box brought before the user with ShowBox, Refused, the
  // focus back) and returns true: a window's close or period change that the
  // user asks for waits for it. A box whose refusal has been told comes first.
  static bool RefuseHeldEntry(std::span<EntryBox* const> boxes);
  // Whether the refusal of the entry the box holds has been told by a
  // command whose message named the box: the next refusal of that entry
  // brings the box before the user without telling it again. A change of
  // its text forgets it.
  void SetRefusalTold(bool told) { told_ = told; }
  // A command (a period switch, an imputation) has rewritten the text of this
  // box while it holds its window's focus: an amount box selects its figure,
  // and the next click into it selects it again, as the click that brings
  // the focus does, so that a figure typed next, with a click first or
  // without, replaces it (even where the window's activation cleared the
  // selection). A key pressed (but one that types nothing: Shift, Ctrl,
  // Alt, a lock) or the focus leaving ends that; a later click places the
  // caret as usual.
  void SelectRewrittenAmount();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void UserEdited();
  void Refuse();
  // `message` naming the box by its Place (platform::PlacedMessage).
  QString Placed(const QString& message) const;

  bool amountBox_ = false;
  AmountSign sign_ = AmountSign::MayBeNegative;
  bool focusByClick_ = false;  // the focus came with a mouse press not yet handled
  bool givenFocus_ = false;    // shown with the focus given by its window, or rewritten while
                               // holding it, and no click or key since (a key that types nothing
                               // does not count)
  bool typeReplaces_ = false;  // the first character typed replaces the figure: no click or key since
                               // its window's showing gave it the focus or a command rewrote it
  bool told_ = false;          // the refusal of the entry held has been told (SetRefusalTold)
  QList<int> pressed_;         // keys pressed in the box and not yet released
  AmountLimitGuard* limit_ = nullptr;  // an amount box's limit
};

// Selects the figure of an amount box, what follows a leading "$" and the
// blanks after it ("$ 2,000.00", "$100", "$ .00": "2,000.00", "100",
// ".00"), the whole text when it does not start with one ("-$ 500.00",
// "1200"), so that a figure typed next replaces it; in a box holding only
// the "$" (and blanks) the caret after them, in an empty box the caret at
// its start.
void SelectFigure(QLineEdit& box);

// The rule of an amount box entered by the keyboard (Tab, Shift+Tab, a key
// that moves the focus down a column) or by a command's focus: its figure
// selected (SelectFigure), so that a figure typed at once replaces it. A
// click places the caret where it falls, and a window's activation or a
// menu, which only give the focus back, leave the caret and a selection as
// they stood. For boxes that take the rule from their focus-in event (the
// worksheet's, the affidavit pages').
void SelectFigureOnEntering(QLineEdit& box, const QFocusEvent& event);

// After a command of `window` rewrote its boxes: the amount box that holds
// the window's focus, if the window is shown, selects its figure
// (EntryBox::SelectRewrittenAmount).
void SelectRewrittenFocus(const QWidget& window);

// A command has changed the text of `box`, which holds the focus of its
// window: where the window is shown and the box takes typing, the new figure
// is selected (SelectFigure; an EntryBox's by SelectRewrittenAmount), so
// that what is typed next replaces it, never joins it where the write left
// the caret. A read-only box is left as it is, but for one its length limit
// locked (SetLockedByLength), which the next key unlocks: its new text is
// selected too, so that key replaces it instead of joining it.
void SelectRewrittenText(QLineEdit& box);

// A length limit locks `box` (read-only) or unlocks it; a locked box is
// still one that takes typing for SelectRewrittenText.
void SetLockedByLength(QLineEdit& box, bool locked);

// Around a command that may rewrite the box holding the keyboard (one run
// by a button that takes no focus, or from a menu): the box that has the
// keyboard as the command starts, and its text; when the command ends with
// that box still its window's focus and its text changed, the new figure is
// selected (SelectRewrittenText). A command that leaves the text as it was
// leaves the caret and a selection as they were.
class RewriteOfTheFocusBox {
 public:
  RewriteOfTheFocusBox();
  ~RewriteOfTheFocusBox();
  RewriteOfTheFocusBox(const RewriteOfTheFocusBox&) = delete;
  RewriteOfTheFocusBox& operator=(const RewriteOfTheFocusBox&) = delete;

 private:
  QPointer<QLineEdit> box_;
  QString text_;
};

}  // namespace platform::ui
