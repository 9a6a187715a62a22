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

// Where a box of a window laid out in titled frames stands, as messages name
// it: "<window>, <frame>, <caption>", the window's title, the title of the
// nearest frame around the box that has one (the calculators' "Current
// Balance in IRA Account", a result window's party) and the box's caption
// (ControlCaption), each left out when empty; the box's name when neither a
// frame nor a caption names it.
QString FramedPlace(const QWidget* box);

// The place a window declared for one of its boxes, as its own messages name
// it (an entry box's Place, an amount box's guard's place: the income and
// business windows' "<window>, <tab or row>, "<caption>" (New Spouse)"); empty
// when it declared none. Messages of other code about the box name it so.
QString DeclaredPlace(const QWidget* box);

// An entry message about `box` naming it by its declared place, as every
// entry message names its box: "<place>: <message>" (platform::PlacedMessage).
QString NamedEntryMessage(const QWidget* box, const QString& message);
// A command's entry message about `box` as it is shown: named by the box's
// place when it names no box (platform::NamesNoBox), else as it stands.
QString EntryMessageAbout(const QWidget* box, const QString& message);

}  // namespace platform::ui
