#pragma once

#include <QFont>
#include <QObject>

class QLineEdit;

namespace platform::ui {

// Keeps a text box from showing a cut figure or text. Every text box a
// program window adds (Form::add) has one, so every window keeps to it:
// - while the user works in the box (it holds its window's focus, or a key
//   is being pressed in it) the box shows its text at its own font size, the
//   caret where the user puts it; a click into a box shown in smaller type
//   puts the caret at the character clicked;
// - otherwise a text too wide for the box at that size is shown in smaller
//   type, lowered in FitCaptionFont's steps until it fits whole
//   (FittingPoints), never below its smallest type (SmallestPoints: the
//   readable kSmallestPoints, times the monitor adjustment the window was
//   fitted with, as every font of the window is); at that size a text still
//   too wide is set narrower (condensed, kStretches) until it fits; a text
//   that even the narrowest cannot hold shows its start (the caret at 0, also
//   when the program sets the text again or moves the caret);
// - a caption in a box the user cannot write in that runs on in a leader of
//   dots is fitted by its words alone: it keeps the box's size while they
//   fit, its leader cut at the box's edge (shown from its start).
// The box's own size is the control's FontSize (Form.h): the fitting, sheet
// size and font commands read and set that size, never the smaller one
// shown. A font set on the box directly keeps the box's size when it has
// the size shown (a face or weight changed on a copy of the box's font);
// another size becomes the box's size.
class BoxTextFit : public QObject {
  Q_OBJECT
 public:
  // The smallest type a box shows a text in: readable on every screen at a
  // monitor adjustment of 1.
  static constexpr double kSmallestPoints = 6;
  // The narrower settings (percent of the face's width) tried at that size.
  static constexpr int kStretches[] = {90, 80, 70, 60, 50};

  // The fit of `box`, attached once (the fit is the box's child).
  static BoxTextFit* Attach(QLineEdit* box);
  // The fit attached to `box`, or null.
  static BoxTextFit* Of(const QObject* box);
  // Writes `text` into `box` without running its window's handlers (its
  // signals blocked: a write from code, not the user's typing), the caret at
  // `caret`, and shows it by the rule above. The fit follows the text by the
  // box's change signal, which a blocked box does not send: every write that
  // blocks a box's signals goes through here.
  static void SetTextQuietly(QLineEdit* box, const QString& text, int caret = 0);

  // The box's own font size, the size the box shows while the user works in it.
  double BoxPoints() const { return font_.pointSizeF(); }
  void SetBoxPoints(double points);
  // The smallest type this box shows a text in. A monitor adjustment below 1
  // says that the user's monitor shows type larger than designed, so the
  // fitting that shrinks the window's fonts by it lowers this one with them.
  double SmallestPoints() const { return smallest_; }
  void SetSmallestPoints(double points);
  // Whether the box shows its whole text at the size it now shows (a
  // caption's words, its leader left out: WholeText).
  bool ShowsWhole() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit BoxTextFit(QLineEdit* box);
  static void FollowFocus();
  // Whether the box is still a text box (not one being destroyed).
  bool Alive() const;

  // Whether the user works in the box: it has its window's focus, or a key
  // is being pressed in it.
  bool Working() const;
  // What the box shows whole: its text, or, in a box the user cannot write
  // in, the words of a caption that runs on in a leader of dots
  // (platform::LeaderStart), the leader shown as far as the box takes it.
  QString WholeText() const;
  // Whether it shows all of its text, the leader too.
  bool ShowsAll() const;
  // The width the box gives its text; whether `text` fits it at `points`.
  int Room() const;
  bool Fits(const QString& text, double points, int stretch = QFont::AnyStretch) const;
  // Shows the text as the rule above says.
  void Apply();

  QLineEdit* box_;
  QFont font_;               // the box's own font, at the box's size
  double smallest_ = kSmallestPoints;  // the smallest type it shows a text in
  double shownPoints_;       // the size the box shows its text at
  int shownStretch_ = QFont::AnyStretch;  // the width it shows it at
  bool applying_ = false;    // the fit is setting the font or the caret
  bool keyed_ = false;       // a key is being pressed in the box
  bool awaitingClick_ = false;  // the focus came with a click not yet handled
  int clickedAt_ = -1;       // the character a click into smaller type fell on
};

}  // namespace platform::ui
