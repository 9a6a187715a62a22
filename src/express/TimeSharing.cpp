/*
 * Converts the Express screen's four time-sharing boxes and checks the split-custody possession
 * counts. ConvertTimeSharing reads the box that changed, lets SplitTime work out both parties'
 * nights and shares, stores the nights in the case variables and rewrites the other three boxes.
 * It runs ShareCheck on the claimant share only when that box's text really changed. Both checks
 * report through the Prompter; PossessionCountCheck also empties the refused box.
 */
#include "express/TimeSharing.h"

#include <utility>

#include "express/TierValues.h"
#include "platform/NumberText.h"

namespace express {

void ConvertTimeSharing(ExpressFields& form1, casevars::ExpressVars& ev, Prompter& prompter, TimeBox box) {
  const double value = BoxValue(form1.Text(TimeBoxName(box)));
  const TimeSplit split = SplitTime(box, value);
  ev.Claim.YrOvernights = split.claimNights;
  ev.Payer.YrOvernights = split.payerNights;
  // Nights are shown to a tenth and shares to a thousandth. The box that was edited is skipped
  // below, so it keeps the text the user typed.
  const std::pair<TimeBox, QString> texts[4] = {
      {TimeBox::ClaimDays, platform::Format(split.claimNights, "###.0")},
      {TimeBox::PayerDays, platform::Format(split.payerNights, "###.0")},
      {TimeBox::PayerPerCent, platform::Format(split.payerShare, ".##0")},
      {TimeBox::PercentOfTimeValue, platform::Format(split.claimShare, ".##0")},
  };
  for (const auto& [target, newText] : texts) {
    if (target == box) continue;
    const QString name = TimeBoxName(target);
    // The old text is compared before it is overwritten. Rewriting the share with the text it
    // already shows therefore raises no Entry Error.
    const bool changed = form1.Text(name) != newText;
    form1.SetText(name, newText);
    if (target == TimeBox::PercentOfTimeValue && changed) ShareCheck(form1, prompter);
  }
}

bool ShareCheck(ExpressFields& form1, Prompter& prompter) {
  if (!ShareTextIsWrong(form1.Text(TimeBoxName(TimeBox::PercentOfTimeValue)))) return false;
  prompter.EntryError(ShareEntryMessage());
  return true;
}

bool PossessionCountCheck(ExpressFields& form1, Prompter& prompter, bool claimant) {
  // Counts are checked only while SplitOption is on; in any other custody status every text
  // passes.
  if (form1.Value(QStringLiteral("SplitOption")) != kOn) return false;
  const QString own = claimant ? QStringLiteral("ClaimantPossession11")
                               : QStringLiteral("OtherPossession11");
  const QString other = claimant ? QStringLiteral("OtherPossession11")
                                 : QStringLiteral("ClaimantPossession11");
  const QString text = form1.Text(own);
  // An empty box, or one holding the Escape character alone, is accepted as it stands.
  if (text.isEmpty() || text == QString(QChar(27))) return false;
  // A text that is not a number counts as 0. Example: MinChild "3", own "2", other "2" gives 3 <
  // 4, so the count is refused.
  auto number = [](const QString& t) { return platform::IsNumeric(t) ? platform::Val(t) : 0.0; };
  const bool tooMany =
      number(form1.Text(QStringLiteral("MinChild"))) < number(text) + number(form1.Text(other));
  // A non-numeric own count is refused even when the sum fits, because it counted as 0 above.
  if (!tooMany && platform::IsNumeric(text)) return false;
  form1.SetFocus(own);
  prompter.EntryError(
      claimant ? QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is "
                                "Greater Than The Number Of Minors, Or The Entry Is Not Numeric - "
                                "Please ReEnter The Split Custody")
               : QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is "
                                "Greater Than The Number Of Minors, Or The Entry Is Not Numeric  - "
                                "Please ReEnter The Split Custody"));
  form1.SetText(own, QString());
  return true;
}

}  // namespace express
