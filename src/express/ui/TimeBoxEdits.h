#pragma once

#include <functional>

#include "express/ParentingTime.h"

class QLineEdit;
class QObject;

namespace express {

// The time boxes' rule, for each row of the parenting-time window and the
// Express screen's four boxes: a box converts at each edit of its text
// (textEdited: a key typed or held, Backspace, a paste, a drop), never at a
// key's press or release. So whatever order the keys are let go in, and
// however the box is left, the row is the conversion of what the box shows;
// a key that changes no text (a move into the box, an arrow, Shift) and the
// program's own writes convert nothing. Runs `convert` with the edited box's
// kind, for as long as `context` lives.
void OnTimeBoxEdited(QObject* context, QLineEdit* claimDays, QLineEdit* payerDays, QLineEdit* percentOfTimeValue,
                     QLineEdit* payerPerCent, const std::function<void(TimeBox)>& convert);

}  // namespace express
