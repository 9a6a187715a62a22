#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QEvent;
class QLineEdit;

namespace express {

// The keys of the time boxes (the Express screen's and the parenting-time
// window's): a key's release converts in the box the key was pressed in what
// the key changed there (the parenting-time window's boxes, which take
// typing, convert only a text the key changed). A key held down converts at
// each release the window system sends, a repeat's too (under X most
// repeats come as a plain release and a plain press), so once the key is
// let go the row is the conversion of what the box shows, whichever of its
// releases were marked as repeats. A key pressed in one box and released in
// another (Tab moves the focus between the two) converts nothing, nor does
// a release after the box lost the focus, so moving into a box never reads
// it back over the figure it shows.
class TimeBoxKeys {
 public:
  // Takes every event of `box`: notes a key pressed in it (a key's first
  // press, or the first repeat there of a key held since another box) and
  // forgets it when the box loses the focus; for a release in the box the
  // key was pressed in, returns the box's text at the press or at the
  // release before, whichever came last (the caller converts when the text
  // differs).
  std::optional<QString> Track(QLineEdit* box, const QEvent* event);

 private:
  QPointer<QLineEdit> pressedIn_;
  QString textBefore_;
};

}  // namespace express
