#pragma once

class QCoreApplication;

namespace platform::ui {

// The held-key rule, stated here once for every window (the other places
// that depend on it point here):
// - A held key's repeats are known as repeats in every window, however the
//   window system marks them. The X window system sends a held key as its
//   press, then a release and a press for each repeat, the two of a repeat
//   at one and the same time, and the toolkit marks a repeat (isAutoRepeat)
//   only when it finds the repeat's press already waiting as it handles the
//   release: most come unmarked, as a plain release and a plain press (of 35
//   repeats of a held Enter, about a third came marked).
// - A press from the keyboard (it carries the key's scan code and a time)
//   that comes unmarked at the time of the release before it, of the same
//   key, is that key's repeat: it is taken and given to the same receiver
//   marked as a repeat, otherwise the same (key, modifiers, text, native
//   codes, time). So every rule that leaves a key's repeats alone leaves
//   these alone too: the message box's buttons (Box.h), Enter and F10 of the
//   desktop's keys (MenuKeys.h), a button's own Space, an option's
//   (OptionClick.h).
// - A repeat's release cannot be told from the key's last release until the
//   press that follows it: it comes unmarked, as the key let go comes.
//   Holding a release back to see whether a press of the same time follows
//   would delay every release by a wait a loaded machine cannot promise
//   (measured under X, a plain repeat's press came up to 3 ms after its
//   release). So a held Enter or Space on a focused button clicks it once,
//   at the first release that comes (the first repeat's, after the
//   keyboard's repeat delay, or the key let go), and never again: the
//   presses after it are all repeats. No figure is taken at a key's
//   release: the windows take a figure from the edits of a box's text (the
//   time boxes convert at each, express/ui/TimeBoxEdits.h),
//   so neither a hold nor the order the keys are let go in leaves a figure
//   other than what the box shows.
// - A press made by a program (no scan code or no time: the test tools', the
//   program's own) is taken as it comes.
// One filter of the application's key events, installed with the desktop's
// other keys (UseDesktopKeys) after them, so that it sees every key first.
void MarkHeldKeyRepeats(QCoreApplication& application);

}  // namespace platform::ui
