/*
 * Wires four time boxes to one conversion callback: each box's textEdited signal calls `convert`
 * with the kind of the box that changed.
 */
#include "express/ui/TimeBoxEdits.h"

#include <QLineEdit>
#include <QObject>

#include <utility>

namespace express {

void OnTimeBoxEdited(QObject* context, QLineEdit* claimDays, QLineEdit* payerDays, QLineEdit* percentOfTimeValue,
                     QLineEdit* payerPerCent, const std::function<void(TimeBox)>& convert) {
  const std::pair<QLineEdit*, TimeBox> boxes[4] = {{claimDays, TimeBox::ClaimDays},
                                                   {payerDays, TimeBox::PayerDays},
                                                   {percentOfTimeValue, TimeBox::PercentOfTimeValue},
                                                   {payerPerCent, TimeBox::PayerPerCent}};
  // The init-capture copies `kind` because a structured binding cannot be captured directly before
  // C++20, and each of the four lambdas holds its own copy of `convert`.
  for (const auto& [box, kind] : boxes)
    QObject::connect(box, &QLineEdit::textEdited, context, [convert, kind = kind] { convert(kind); });
}

}  // namespace express
