/*
 * Reads the sheet's input boxes into their WorksheetValues slots. AssignBox writes one slot and
 * repairs a box whose text is no number. AssignWSVars applies it to the income group and to the
 * input group of the method in use. RefreshValuesForPrint also fills the other method's slots but
 * leaves those boxes as typed.
 */
#include "worksheet/WorksheetValues.h"

#include <initializer_list>

#include "platform/AmountLimit.h"

namespace worksheet {

namespace {

// Read for both methods: the gross and net incomes and the number of children.
constexpr std::initializer_list<Box> kIncomeInputs = {Box::WS0f, Box::WS0m, Box::WS1f, Box::WS1m,
                                                      Box::WSNumMinors};
constexpr std::initializer_list<Box> kStandardInputs = {Box::WS5at, Box::WS5bt, Box::WS5ct,
                                                        Box::WS7af, Box::WS7am, Box::WS7bf,
                                                        Box::WS7bm, Box::WS7cf, Box::WS7cm};
// Fathers' days before mothers' days; the order only sets which box is read first.
constexpr std::initializer_list<Box> kSharedInputs = {
    Box::WSFatherDays, Box::WSMotherDays, Box::WS14at, Box::WS14bt, Box::WS14ct, Box::WS16af,
    Box::WS16am,       Box::WS16bf,       Box::WS16bm, Box::WS16cf, Box::WS16cm};

// The box's figure: its text read as an amount (platform::ReadAmount), its
// sign left to the calculation's check of the box's rule.
platform::AmountReading Read(const WorksheetSheet& sheet, Box box) { return platform::ReadAmount(sheet[box]); }

}  // namespace

double BoxValue(const WorksheetSheet& sheet, Box box) { return Read(sheet, box).value; }

void AssignBox(WorksheetSheet& sheet, WorksheetValues& values, Box box) {
  const platform::AmountReading reading = Read(sheet, box);
  values[SlotOf(box)] = reading.value;
  // An entry box is repaired to "$"; a count or day box becomes empty.
  if (!reading.isNumber()) sheet[box] = KindOf(box) == BoxKind::Entry ? QStringLiteral("$") : QString();
}

void AssignWSVars(WorksheetSheet& sheet, WorksheetValues& values, bool sharedOption) {
  for (Box b : kIncomeInputs) AssignBox(sheet, values, b);
  // Only one method's group is read; the other group's slots keep whatever they last held.
  for (Box b : sharedOption ? kSharedInputs : kStandardInputs) AssignBox(sheet, values, b);
}

void RefreshValuesForPrint(WorksheetSheet& sheet, WorksheetValues& values, bool sharedOption) {
  AssignWSVars(sheet, values, sharedOption);
  // BoxValue leaves these boxes untouched, so an unreadable text stays visible while its slot
  // takes the reading's value.
  for (Box b : sharedOption ? kStandardInputs : kSharedInputs)
    values[SlotOf(b)] = BoxValue(sheet, b);
}

}  // namespace worksheet
