#pragma once

#include <QObject>

class QRadioButton;

namespace platform::ui {

// How the user's click reaches an option. Every option a program window adds
// (Form::add) keeps to it, in a group that the toolkit keeps exclusive as in
// one that the window keeps itself so that code or a file may leave it with
// none selected:
// - a click (the mouse, or Space on the focused option) on an option not
//   selected goes to the option as the toolkit handles it: it is selected;
// - a click on the selected option leaves it selected and does nothing else:
//   the option is not pressed, clicked or toggled, so no handler runs that a
//   changed choice would run.
// - a press whose focus change a box refused (its "Entry Error" shown as it
//   was left, the focus back in it) leaves the option as it stands, not
//   drawn pressed;
// - a press or Space taken is forgotten when its release cannot come to the
//   option (it loses the focus, a modal window opens, it is hidden) and at
//   the next press, so that the next click or Space acts.
// Code still sets an option on or off as it likes.
class OptionClick : public QObject {
  Q_OBJECT
 public:
  // Attached once (the rule is the option's child).
  static void Attach(QRadioButton* option);
  // Whether `option` keeps to the rule: an option a window added.
  static bool IsAttached(const QRadioButton* option);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit OptionClick(QRadioButton* option);
  void Forget();

  QRadioButton* option_;
  bool mouseTaken_ = false;  // a press on the selected option, its release to come
  bool keyTaken_ = false;    // the same with Space
};

}  // namespace platform::ui
