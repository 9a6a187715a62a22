#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

// The caption the user reads for `control`: a check box's or option's own
// text; for any other control the words its window's labels put around it
// (platform::FieldCaption), leaving out labels the user cannot see beside it
// (on another tab page, in a hidden frame). Empty when nothing captions it.
QString ControlCaption(const QWidget* control);

// Where a control stands, as messages name it: "<window>, <caption>", the
// window as the user knows it and the control's caption (ControlCaption; its
// name when nothing captions it).
QString ControlPlace(const QString& window, const QWidget* control);

// The place a window declared for one of its boxes, as its own messages name
// it (an entry box's Place, an amount box's guard's place: the income and
// business windows' "<window>, <tab or row>, "<caption>" (New Spouse)"); empty
// when it declared none. Messages of other code about the box name it so.
QString DeclaredPlace(const QWidget* box);

}  // namespace platform::ui
