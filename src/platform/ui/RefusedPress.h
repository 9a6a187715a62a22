#pragma once

class QMouseEvent;
class QWidget;

namespace platform::ui {

// Whether the user's press on `target` found its focus change refused: the
// press gives a control that takes the focus by a click the focus before it
// reaches it, so a focus found elsewhere when it arrives was taken back by the
// box the focus left (its "Entry Error" shown as it was left, the release of
// the press taken by that message). Such a press neither draws the control
// pressed nor leads to a click.
bool PressFocusRefused(const QWidget& target, const QMouseEvent& press);

}  // namespace platform::ui
