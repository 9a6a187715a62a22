#pragma once

class QLineEdit;
class QWidget;

namespace platform::ui {

// Brings before the user a box that a command or a refusal stopped on, the
// one way every such stop shows its box: the box's window shown in front
// (restored, raised, active) with every window of the program that holds the
// box within it shown there (a sheet in its frame, which makes it the
// frame's window in use), the page of every tab control holding the box
// brought forward, the box scrolled into view in every scroll area around it
// (after the showing, which may put a sheet back at its top), then focused
// with its text selected (SelectEntry).
void ShowBox(QLineEdit* box);

// Scrolls `control` into view, whole, in every scroll area around it, the
// innermost first (so that an outer one finds it where it stands), as far
// as its own window.
void ScrollIntoView(const QWidget& control);

// The focus in the box with its text selected: an amount entry box's figure
// after its "$" (SelectFigure), any other box's whole text.
void SelectEntry(QLineEdit* box);

}  // namespace platform::ui
