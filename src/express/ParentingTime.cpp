/*
 * Keeps each child row of the parenting-time window consistent. A figure typed in one of the four
 * boxes (claimant nights, other party's nights, other party's share, claimant share) is split into
 * the whole row by SplitTime, stored in ChildNights and TimeShare, and written to the other three
 * boxes. After each conversion, copy or close, the average row and the tier values are worked
 * again through AssignTierVars, CalculateAvTime and, on copy and close, CalculateTierTotal. The
 * field setters run no handlers, so the claimant share check is run here whenever a write changes
 * that box.
 */
#include "express/ParentingTime.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "express/CheckSupport.h"
#include "express/TierValues.h"
#include "platform/NumberText.h"

namespace express {

namespace {

// Writes one box of a child row; a new text in the claimant's share box runs
// its check.
void WriteRowBox(ExpressFields& form16, Prompter& prompter, int row, TimeBox box,
                 const QString& text) {
  const QString name = TimeBoxName(box);
  // Compared before the write; after it the two texts would always match.
  const bool changed = form16.Text(name, row) != text;
  form16.SetText(name, text, row);
  if (box == TimeBox::PercentOfTimeValue && changed) PercentOfTimeValue_Change(form16, prompter, row);
}

// Stores a row's split and shows it in every box but `typed` (none: all four),
// in the order claimant nights, other nights, other share, claimant share.
void ShowRow(ExpressFields& form16, casevars::ExpressVars& ev, Prompter& prompter, int row,
             const TimeSplit& split, std::optional<TimeBox> typed) {
  ev.Claim.ChildNights[row] = split.claimNights;
  ev.Payer.ChildNights[row] = split.payerNights;
  ev.Claim.TimeShare[row] = float(split.claimShare);
  ev.Payer.TimeShare[row] = float(split.payerShare);
  const std::pair<TimeBox, QString> texts[4] = {
      {TimeBox::ClaimDays, platform::Format(split.claimNights, "##0.0")},
      {TimeBox::PayerDays, platform::Format(split.payerNights, "##0.0")},
      {TimeBox::PayerPerCent, platform::Format(split.payerShare, ".##0")},
      {TimeBox::PercentOfTimeValue, platform::Format(split.claimShare, ".##0")},
  };
  // The typed box keeps its text as the user typed it.
  for (const auto& [box, text] : texts)
    if (box != typed) WriteRowBox(form16, prompter, row, box, text);
}

// Whether single precision can work a year's nights and shares from
// `value` (a figure of nights or a share): a larger figure is refused as a
// share above 1 is.
bool WorkableInSinglePrecision(double value) {
  // The product is taken in double, so it cannot overflow itself; a figure that passes keeps the
  // float nights and shares finite. Example: 1e40 fails, 0.5 passes.
  return std::abs(value) * double(kNightsPerYear) <= double(std::numeric_limits<float>::max());
}

// A refused row: emptied, its claimant share box focused, a beep and the
// "Entry Error".
void RefuseRow(ExpressFields& form16, Prompter& prompter, int row) {
  const QString share = TimeBoxName(TimeBox::PercentOfTimeValue);
  for (TimeBox box : {TimeBox::ClaimDays, TimeBox::PayerDays, TimeBox::PayerPerCent,
                      TimeBox::PercentOfTimeValue})
    form16.SetText(TimeBoxName(box), QString(), row);
  form16.SetFocus(share, row);
  prompter.Beep();
  prompter.EntryError(ShareEntryMessage());
}

}  // namespace

QString TimeBoxName(TimeBox box) {
  switch (box) {
    case TimeBox::ClaimDays: return QStringLiteral("ClaimDays");
    case TimeBox::PayerDays: return QStringLiteral("PayerDays");
    case TimeBox::PercentOfTimeValue: return QStringLiteral("PercentOfTimeValue");
    case TimeBox::PayerPerCent: return QStringLiteral("PayerPerCent");
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

TimeSplit SplitTime(TimeBox box, double value) {
  TimeSplit s;
  switch (box) {
    case TimeBox::ClaimDays:
    case TimeBox::PayerDays: {
      const bool claim = box == TimeBox::ClaimDays;
      float& typed = claim ? s.claimNights : s.payerNights;
      float& other = claim ? s.payerNights : s.claimNights;
      // The typed side's nights; the other side takes what is left of kNightsPerYear, and both
      // shares then come from the nights.
      typed = float(value);
      other = kNightsPerYear - typed;
      s.payerShare = s.payerNights / kNightsPerYear;
      s.claimShare = s.claimNights / kNightsPerYear;
      break;
    }
    case TimeBox::PercentOfTimeValue:
    case TimeBox::PayerPerCent: {
      const bool claim = box == TimeBox::PercentOfTimeValue;
      (claim ? s.claimShare : s.payerShare) = value;
      (claim ? s.payerShare : s.claimShare) = 1 - value;
      // The other side's nights from the typed share, then the typed side's.
      float& other = claim ? s.payerNights : s.claimNights;
      float& typed = claim ? s.claimNights : s.payerNights;
      // Worked in double before the narrowing to float; the typed side then takes the remainder of
      // the year, as in the nights case.
      other = float(double(kNightsPerYear) - value * double(kNightsPerYear));
      typed = kNightsPerYear - other;
      break;
    }
  }
  return s;
}

void ConvertChildTime(ExpressFields& form16, ExpressFields& form1, casevars::ExpressVars& ev,
                      Prompter& prompter, int row, TimeBox box) {
  // Rows from kAverageRow up, the average row included, are not converted.
  if (row < 0 || row >= kAverageRow) return;
  const QString text = form16.Text(TimeBoxName(box), row);
  // What the window refuses typed; a refused row counts 0 nights in the average.
  const bool refused = (box == TimeBox::PercentOfTimeValue && ShareTextIsWrong(text)) ||
                       !WorkableInSinglePrecision(ReadAmount(text).value_or(0));
  if (refused)
    RefuseRow(form16, prompter, row);
  else
    ShowRow(form16, ev, prompter, row, SplitTime(box, BoxValue(text)), box);
  // Runs whether the row was refused or converted.
  RefreshAverage(form16, form1, ev, prompter);
}

void RefreshAverage(ExpressFields& form16, ExpressFields& form1, casevars::ExpressVars& ev,
                    Prompter& prompter) {
  // Tier variables first, then the average, which is read from ChildNights of the first n rows
  // only.
  AssignTierVars(form16, ev);
  const int n = CountedChildren(ev.NumMinorChildren);
  // With no counted child the average row is left as it was, and no division by 0 occurs. Example:
  // two children with 200 and 165 nights give an average of 182.5.
  if (n > 0) {
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += ev.Claim.ChildNights[i];
    ev.Claim.ChildNights[kAverageRow] = sum / float(n);
    form16.SetText(TimeBoxName(TimeBox::ClaimDays),
                   platform::Format(ev.Claim.ChildNights[kAverageRow], "##0.0"), kAverageRow);
  }
  CalculateAvTime(form16, form1, ev, prompter);
}

QString ShareEntryMessage() {
  return QStringLiteral(
      "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
}

bool ShareTextIsWrong(const QString& text) {
  // Empty text, a lone "." and the one-character text QChar(27) are not refused, any more than a
  // number from 0 to 1 inclusive. Example: "0.75" passes, while "1.2" and "abc" are wrong.
  if (text.isEmpty() || text == QLatin1String(".") || text == QString(QChar(27))) return false;
  if (!platform::IsNumeric(text)) return true;
  const double share = platform::Val(text);
  return share < 0 || share > 1;
}

bool PercentOfTimeValue_Change(ExpressFields& form16, Prompter& prompter, int row) {
  // Returns true only when the row was refused.
  if (row < 0 || row >= kAverageRow) return false;
  if (!ShareTextIsWrong(form16.Text(TimeBoxName(TimeBox::PercentOfTimeValue), row))) return false;
  RefuseRow(form16, prompter, row);
  return true;
}

void CopyTime_Click(ExpressFields& form16, ExpressFields& form1, casevars::ExpressVars& ev,
                    Prompter& prompter) {
  // With a single child there is no other row to copy to.
  if (ev.NumMinorChildren == 1) return;
  const int n = CountedChildren(ev.NumMinorChildren);
  // Only row 0's claimant nights are copied; each row's other three boxes follow from them, and a
  // changed share box runs its check.
  const float nights = BoxValue(form16.Text(TimeBoxName(TimeBox::ClaimDays), 0));
  for (int i = 1; i < n; ++i)
    ShowRow(form16, ev, prompter, i, SplitTime(TimeBox::ClaimDays, nights), std::nullopt);
  RefreshAverage(form16, form1, ev, prompter);
  CalculateTierTotal(form16, form1, ev, prompter);
}

void ParentingTimeClose(ExpressFields& form16, ExpressFields& form1, casevars::ExpressVars& ev,
                        Prompter& prompter) {
  const int n = CountedChildren(ev.NumMinorChildren);
  // This loop takes only the claimant nights back from the boxes.
  for (int i = 0; i < n; ++i)
    ev.Claim.ChildNights[i] = BoxValue(form16.Text(TimeBoxName(TimeBox::ClaimDays), i));
  // Same order of tier steps as CopyTime_Click: assignment, average, then totals.
  AssignTierVars(form16, ev);
  CalculateAvTime(form16, form1, ev, prompter);
  CalculateTierTotal(form16, form1, ev, prompter);
}

}  // namespace express
