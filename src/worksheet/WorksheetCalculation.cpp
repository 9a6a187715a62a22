#include "worksheet/WorksheetCalculation.h"

#include <cmath>
#include <initializer_list>

#include "engine/childsupport/GuidelineSchedule.h"
#include "platform/AmountLimit.h"
#include "platform/NumberText.h"

namespace worksheet {

namespace {

// The computed boxes of the standard method, emptied when the shared method runs.
constexpr std::initializer_list<Box> kStandardLines = {Box::WS4f, Box::WS4m, Box::WS5dt,
                                                       Box::WS6f, Box::WS6m, Box::WS8f,
                                                       Box::WS8m, Box::WS9f, Box::WS9m};
// The computed boxes of the shared method, emptied when the standard method runs.
constexpr std::initializer_list<Box> kSharedLines = {
    Box::WS10t, Box::WS11f,  Box::WS11m, Box::WS12f, Box::WS12m, Box::WS13f,
    Box::WS13m, Box::WS14dt, Box::WS15f, Box::WS15m, Box::WS17f, Box::ws17m,
    Box::WS18f, Box::WS18m,  Box::WS19f, Box::WS20m, Box::WS21f, Box::WS21m};

struct Run {
  WorksheetSheet& sheet;
  WorksheetValues& v;

  // An empty slot reads as 0, so a blank line enters any product or sum as nothing.
  double operator[](int slot) const { return v[slot].value_or(0); }
  // A line as the sheet prints it, in whole dollars: the lines a printed
  // total or difference is made of enter it so, and the total is then the
  // figure a reader gets from the lines printed beside it.
  double printed(int slot) const { return platform::RoundAsShown((*this)[slot]); }
  double printed(std::initializer_list<int> lines) const {
    double total = 0;
    for (int slot : lines) total += printed(slot);
    return total;
  }
  // Slot first, then text: the slot keeps the full value (a percentage as its fraction, 0.6 rather
  // than 60) while the box shows it formatted by the pattern.
  void Put(Box box, double value, const char* pattern = kAmountPattern) {
    v[SlotOf(box)] = value;
    sheet[box] = platform::Format(value, pattern);
  }
};

// A stopped outcome: not completed, with the message and the box that takes the focus.
CalculationOutcome Stop(const char* message, Box focus) {
  return {false, QString::fromLatin1(message), focus};
}

}  // namespace

CalculationOutcome CalculateWS(WorksheetSheet& sheet, WorksheetValues& values,
                               QString& interpMethod, const CalculationInputs& inputs) {
  // Written before any check, so a run that stops still leaves the case's schedule reading set.
  interpMethod = inputs.interpDefault == QLatin1String("Linear") ? QStringLiteral("Linear")
                                                                 : QStringLiteral("Closest");
  // Every entry box by its rule before anything is read: a text the box
  // refuses is neither used nor repaired.
  if (const std::optional<Box> refused = FirstRefusedEntry(sheet))
    return {false, platform::RefusalMessage(ReadEntry(sheet, *refused)), *refused};
  // Count and day boxes are not entry boxes and pass the refusal check. Here a count that is no
  // number is emptied and its slot set to 0, so the children check below stops on it.
  AssignWSVars(sheet, values, inputs.sharedOption);
  Run s{sheet, values};

  // 2.5 children or 0 stop here; 2 passes.
  const double children = s[54];
  if (children < 1 || children != std::floor(children))
    return Stop("Please Enter The Number Of Minor Children", Box::WSNumMinors);
  // Line 1's total, which line 3 divides by, as it prints.
  if (s.printed({2, 3}) == 0) return Stop("Please Enter The Net Monthly Incomes", Box::WS1f);
  // Only with shared possession: 200 and 165 pass, 200 and 166 stop.
  if (inputs.sharedOption && (s[55] < 0 || s[56] < 0 || s[55] + s[56] != 365))
    return Stop("The number of total days child(ren) are with parents does not equal 365",
                Box::WSFatherDays);

  s.Put(Box::WS0t, s.printed({0, 1}));
  s.Put(Box::WS1t, s.printed({2, 3}));
  s.Put(Box::WS2t, childsupport::LookUpBasicObligation(children, s[23], interpMethod));
  // Slot 23 is not 0 here because the check above stops first. With 3,000 and 2,000 the shares are
  // 0.6 and 0.4; they sum to 1 because the divisor is the sum of the same printed figures.
  s.Put(Box::WS3f, s.printed(2) / s[23], kPercentPattern);
  s.Put(Box::WS3m, s.printed(3) / s[23], kPercentPattern);

  if (!inputs.sharedOption) {
    s.Put(Box::WS4f, s[24] * s[25]);
    s.Put(Box::WS4m, s[24] * s[26]);
    s.Put(Box::WS5dt, s.printed({4, 5, 6}));
    s.Put(Box::WS6f, s[25] * s[29]);
    s.Put(Box::WS6m, s[26] * s[29]);
    s.Put(Box::WS8f, s.printed({7, 9, 11}));
    s.Put(Box::WS8m, s.printed({8, 10, 12}));
    s.Put(Box::WS9f, s.printed({27, 30}) - s.printed(32));
    s.Put(Box::WS9m, s.printed({28, 31}) - s.printed(33));
    // Line boxes of the shared method left from an earlier run are emptied.
    for (Box b : kSharedLines) sheet[b].clear();
    return {true, {}, Box::WSNumMinors};
  }

  s.Put(Box::WS10t, s[24] * 1.5);
  s.Put(Box::WS11f, s[25] * s[36]);
  s.Put(Box::WS11m, s[26] * s[36]);
  // Slot 56 (WSFatherDays) over 365 goes to column f, slot 55 to column m: 146 days gives 0.4.
  s.Put(Box::WS12f, s[56] / 365, kPercentPattern);
  s.Put(Box::WS12m, s[55] / 365, kPercentPattern);
  s.Put(Box::WS13f, s[37] * s[40]);
  s.Put(Box::WS13m, s[38] * s[39]);
  s.Put(Box::WS14dt, s.printed({13, 14, 15}));
  s.Put(Box::WS15f, s[25] * s[43]);
  s.Put(Box::WS15m, s[26] * s[43]);
  s.Put(Box::WS17f, s.printed({17, 19, 21}));
  s.Put(Box::ws17m, s.printed({16, 18, 20}));
  const double transferA = s.printed(44) - s.printed(46);
  const double transferB = s.printed(45) - s.printed(47);
  s.Put(Box::WS18f, transferA < 0 ? 0 : transferA);
  s.Put(Box::WS18m, transferB < 0 ? 0 : transferB);
  s.Put(Box::WS19f, s.printed({41, 48}));
  s.Put(Box::WS20m, s.printed({42, 49}));
  if (s[50] > s[51]) {
    s.Put(Box::WS21f, s[50] - s[51]);
    sheet[Box::WS21m].clear();
  } else if (s[51] > s[50]) {
    s.Put(Box::WS21m, s[51] - s[50]);
    sheet[Box::WS21f].clear();
  } else {
    s.Put(Box::WS21f, 0);
    s.Put(Box::WS21m, 0);
  }
  for (Box b : kStandardLines) sheet[b].clear();
  return {true, {}, Box::WSNumMinors};
}

}  // namespace worksheet
