/*
 * Writes and reads the affidavit data file as a flat record of numbered slots. Saving fills the
 * record from the form's slot map, then the both-forms map, blanks the listed empty-text slots,
 * sets the fixed font, flag, print size and marker slots, and writes it whole. Reading checks
 * block boundaries, the form flag and out-of-limit amounts in Accept before any page changes.
 * RestoreFinDec then puts each slot into its control through Put, which ignores values of the
 * wrong kind.
 */
#include "affidavit/datafile/FinDecFile.h"

#include <array>
#include <set>

#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/DefaultLabels.h"
#include "affidavit/datafile/DesignState.h"
#include "affidavit/datafile/ElementCaptions.h"
#include "affidavit/screens/PageRules.h"
#include "platform/AmountLimit.h"
#include "platform/AnsiText.h"

namespace affidavit {

namespace {

using platform::SequentialError;
using platform::SequentialValue;

// The blocks an open reads; a file ends after one of them.
constexpr std::array<int, 10> kBlocks = {768, 84, 2, 10, 1, 1, 3, 3, 386, 12};

// Text slots carry the box's text, check slots the stored number, and option slots whether the
// value is nonzero.
SequentialValue ValueOf(const AffidavitPages& pages, const SlotSource& source) {
  switch (source.kind) {
    case SlotKind::Text:
      return SequentialValue::fromText(pages.Text(source.element));
    case SlotKind::Check:
      return SequentialValue::fromInteger(pages.StoredValue(source.element));
    case SlotKind::Option:
      return SequentialValue::fromBoolean(pages.Value(source.element) != 0);
  }
  return {};
}

void Fill(QList<SequentialValue>& record, const AffidavitPages& pages, const std::vector<SlotSource>& map) {
  // Slots are 1-based, so slot n goes to element n - 1. A later write to the same slot replaces
  // the earlier one.
  for (const SlotSource& source : map) record[source.slot - 1] = ValueOf(pages, source);
}

void FillEmptyTexts(QList<SequentialValue>& record, const std::vector<int>& emptyTexts) {
  for (int slot : emptyTexts) record[slot - 1] = SequentialValue::fromText(QString());
}

// Puts one value into its control; a value of the wrong kind changes nothing.
void Put(AffidavitPages& pages, const SlotSource& source, const SequentialValue& value) {
  switch (source.kind) {
    case SlotKind::Text:
      // An empty value empties the box and a Boolean becomes the text True or False. Any other
      // kind leaves the box as it was.
      if (value.isEmpty()) pages.SetText(source.element, QString());
      else if (value.kind() == SequentialValue::Kind::Text || value.kind() == SequentialValue::Kind::Number)
        pages.SetText(source.element, value.text());
      else if (value.kind() == SequentialValue::Kind::Boolean)
        pages.SetText(source.element, value.boolean() ? QStringLiteral("True") : QStringLiteral("False"));
      return;
    case SlotKind::Check:
      if (value.isEmpty()) {
        pages.SetValue(source.element, 0);
      } else if (const auto n = value.toInt16(); n && *n >= 0 && *n <= 2) {
        pages.SetValue(source.element, *n);
      }
      return;
    case SlotKind::Option:
      // Empty clears the option; True or any nonzero number sets it to 1.
      if (value.isEmpty()) pages.SetValue(source.element, 0);
      else if (value.kind() == SequentialValue::Kind::Boolean) pages.SetValue(source.element, value.boolean() ? 1 : 0);
      else if (const auto n = value.toInt16()) pages.SetValue(source.element, *n != 0 ? 1 : 0);
      return;
  }
}

// The first amount slot the file restores that holds an amount beyond the
// program's limit, which no amount box could ever hold. A text an amount box
// refuses otherwise (not a number) opens, shown as the file holds it; the
// commands then stop on it until it is corrected.
std::optional<SlotSource> AmountBeyondTheLimit(const platform::SequentialRecord& record, AffidavitMode mode) {
  // The check covers the slots a restore puts into text boxes, plus both copies of each repeated
  // slot, because a restore may read either one. A slot number of 0 means that copy does not
  // exist.
  std::vector<SlotSource> restored = mode == kLongForm ? LongFormRestoreSlots() : ShortFormRestoreSlots();
  for (const RepeatedSlot& repeated : RepeatedSlots(mode))
    for (int slot : {repeated.earlier, repeated.later})
      if (slot != 0) restored.push_back({slot, repeated.element, SlotKind::Text});
  for (const SlotSource& source : restored) {
    if (source.kind != SlotKind::Text) continue;
    const auto sign = AmountRuleOf(source.element);
    // Slots of check and option boxes are skipped, and a text slot whose element has no amount
    // rule is never read as an amount.
    if (sign && platform::ReadAmount(record.at(source.slot).text(), *sign).kind == platform::AmountReading::TooLarge)
      return source;
  }
  return std::nullopt;
}

// The refusal of a file whose slot holds an amount that its box does not
// take, naming the box as the pages would show the file.
SequentialError RefusedAmount(const FinDecFile& file, const SlotSource& source) {
  // The caption is worked out on a throwaway page set, filled from the design and restored from
  // this file, so a name box's caption shows the file's own name text while the real pages stay
  // untouched.
  FakeAffidavitPages shown;
  FillDesignState(shown);
  FinDecSettings settings;
  RestoreFinDec(shown, file, settings);
  SequentialError error;
  error.kind = SequentialError::Kind::DamagedValue;
  error.path = file.record.path();
  error.slot = source.slot;
  error.message = QStringLiteral("The file \"%1\" cannot be opened: it gives \"%2\" (value %3 of the file) %4, "
                                 "%5, which the box does not take. Nothing was changed.")
                      .arg(file.record.path(), ElementCaption(shown, source.element), QString::number(source.slot),
                           file.record.at(source.slot).describeBriefly(), platform::BeyondTheLimitText());
  return error;
}

platform::SequentialResult<FinDecFile> Accept(platform::SequentialRecord record) {
  // wholeBlocks fails when the file ends inside a block. Otherwise its value is the whole-block
  // count, so 1 means exactly 768 values and 10 means all 1,270.
  const auto blocks = record.wholeBlocks(kBlocks);
  if (!blocks.ok()) return blocks.error();
  FinDecFile file;
  file.older = blocks.value() == 1;
  file.hasLastBlock = blocks.value() == static_cast<int>(kBlocks.size());
  // A 768-value file has no form flag and is taken as the long form.
  if (file.older) {
    file.mode = kLongForm;
  } else {
    const auto flag = record.at(kFinDecFlagSlot).toInt16();
    // An unreadable flag means the file is no data file at all. A readable flag that is not a
    // whole number gets the damaged-value error below.
    if (!flag && !record.at(kFinDecFlagSlot).readable()) return platform::NotADataFile(record.path(), kFinDecFlagSlot);
    if (!flag)
    {
      SequentialError error;
      error.kind = SequentialError::Kind::DamagedValue;
      error.path = record.path();
      error.slot = kFinDecFlagSlot;
      error.message = QStringLiteral("The file \"%1\" is no affidavit data file: its value %2, the form it was saved from, is %3 and not a whole number.")
                          .arg(record.path(), QString::number(kFinDecFlagSlot), record.at(kFinDecFlagSlot).describeBriefly());
      return error;
    }
    // Example: flag 1 gives the long form; 2, 0 or -5 all give the short form.
    file.mode = *flag == kLongForm ? kLongForm : kShortForm;
  }
  file.record = std::move(record);
  // The limit check runs once the record sits in `file`, because RefusedAmount restores from the
  // whole file to name the box.
  if (const auto refused = AmountBeyondTheLimit(file.record, file.mode)) return RefusedAmount(file, *refused);
  return file;
}

// The maps a save of the form writes from the pages, in the order it writes them.
std::array<const std::vector<SlotSource>*, 2> SaveMaps(std::int16_t formType) {
  // The form's own map comes first, so where both maps name a slot, the both-forms value is the
  // one written.
  return {formType == kLongForm ? &LongFormSaveSlots() : &ShortFormSaveSlots(), &BothFormsSaveSlots()};
}

}  // namespace

std::vector<platform::UnwritableEntry> UnwritableFinDecEntries(const AffidavitPages& pages,
                                                               const FinDecSettings& settings) {
  std::vector<platform::UnwritableEntry> entries;
  std::set<PageElement> named;
  for (const std::vector<SlotSource>* map : SaveMaps(settings.formType))
    for (const SlotSource& source : *map) {
      // A text element listed in more than one map is named once, and non-text slots are skipped.
      if (source.kind != SlotKind::Text || !named.insert(source.element).second) continue;
      const QString text = pages.Text(source.element);
      if (platform::FitsAnsi(text)) continue;
      entries.push_back({ElementCaption(pages, source.element), text});
    }
  // The font name is saved in the file too, so it goes through the same check as the entries.
  if (!platform::FitsAnsi(settings.font.name)) entries.push_back({QStringLiteral("Affidavit font"), settings.font.name});
  return entries;
}

QList<SequentialValue> BuildFinDecRecord(const AffidavitPages& pages, const FinDecSettings& settings) {
  QList<SequentialValue> record(kFinDecSlots);
  const bool longForm = settings.formType == kLongForm;
  const auto maps = SaveMaps(settings.formType);
  Fill(record, pages, *maps[0]);
  // Each step overwrites the ones before it. A form's empty-text slots beat its map, the
  // both-forms map beats those, and the fixed slots below win over everything.
  FillEmptyTexts(record, longForm ? LongFormEmptyTextSlots() : ShortFormEmptyTextSlots());
  Fill(record, pages, *maps[1]);
  FillEmptyTexts(record, BothFormsEmptyTextSlots());
  record[kFinDecFontSizeSlot - 1] = SequentialValue::fromCurrency(settings.font.size);
  record[kFinDecFontNameSlot - 1] = SequentialValue::fromText(settings.font.name);
  record[kFinDecFlagSlot - 1] = SequentialValue::fromInteger(settings.formType);
  record[kFinDecPrintSizeSlot - 1] = SequentialValue::fromInteger(settings.printFontSize);
  record[kFinDecMarkerSlot - 1] = SequentialValue::fromText(QLatin1String(kFinDecMarker));
  return record;
}

// The same lines SaveFinDec writes, returned as bytes without touching a file.
QByteArray FinDecBytes(const QList<SequentialValue>& record) {
  platform::SequentialWriter writer;
  for (const SequentialValue& value : record) writer.writeLine(value);
  return writer.bytes();
}

std::optional<SequentialError> SaveFinDec(const AffidavitPages& pages, const FinDecSettings& settings,
                                          const QString& path) {
  platform::SequentialWriter writer;
  // The record is built in full before the writer sees any value.
  for (const SequentialValue& value : BuildFinDecRecord(pages, settings)) writer.writeLine(value);
  return writer.save(path);
}

platform::SequentialResult<FinDecFile> ReadFinDec(const QString& path) {
  // The read is given the full slot count; Accept then decides how many whole blocks a shorter
  // file holds.
  auto read = platform::readSequentialFile(path, kFinDecSlots);
  if (!read.ok()) return read.error();
  return Accept(read.value());
}

platform::SequentialResult<FinDecFile> ParseFinDec(const QByteArray& bytes, const QString& path) {
  auto read = platform::parseSequential(bytes, kFinDecSlots, path);
  if (!read.ok()) return read.error();
  return Accept(read.value());
}

std::optional<SequentialValue> RestoreFinDec(AffidavitPages& pages, const FinDecFile& file,
                                            FinDecSettings& settings) {
  const platform::SequentialRecord& record = file.record;
  // The font's size as the file holds it, so that a file opened and saved
  // again keeps it, when it is one the program gives the font.
  std::optional<SequentialValue> refusedSize;
  // Example: a file holding 9 keeps 9. A text, or a size IsAffidavitFontSize refuses, opens at
  // kPrintFontSize, and the slot as read is returned for the open's message.
  const std::optional<double> size = record.at(kFinDecFontSizeSlot).toDouble();
  if (size && IsAffidavitFontSize(*size)) {
    settings.font.size = *size;
  } else {
    settings.font.size = kPrintFontSize;
    refusedSize = record.at(kFinDecFontSizeSlot);
  }
  // An empty or non-text font name keeps the name already in the settings.
  if (record.at(kFinDecFontNameSlot).kind() == SequentialValue::Kind::Text &&
      !record.at(kFinDecFontNameSlot).text().isEmpty())
    settings.font.name = record.at(kFinDecFontNameSlot).text();
  settings.formType = file.mode;
  // The print size is set to 9 whatever the file holds in its print-size slot.
  settings.printFontSize = 9;

  if (file.older) {
    ApplyLabels(pages, FDOlderFileExpenseLabels());
  } else {
    // A newer file's expense names come from its own slots; an older file gets the fixed older
    // labels instead.
    for (const SlotSource& label : ExpenseLabelSlots(file.mode)) Put(pages, label, record.at(label.slot));
  }
  for (const SlotSource& source : file.mode == kLongForm ? LongFormRestoreSlots() : ShortFormRestoreSlots()) {
    // An older file keeps the default names of the newer expense lines.
    if (file.older && source.element.array == QLatin1String("S2NNew")) continue;
    Put(pages, source, record.at(source.slot));
  }
  for (const RepeatedSlot& repeated : RepeatedSlots(file.mode)) {
    // A file with the last block reads the later slot. A shorter one reads the earlier copy,
    // unless there is none (0), in which case it reads the later slot anyway.
    const int slot = file.hasLastBlock || repeated.earlier == 0 ? repeated.later : repeated.earlier;
    Put(pages, {slot, repeated.element, SlotKind::Text}, record.at(slot));
  }
  // Captions are fixed after every slot is put, so the totals captions replace whatever the file
  // gave those boxes.
  CorrectMisspeltLabels(pages);
  ApplyLabels(pages, FDTotalsLabels());
  return refusedSize;
}

}  // namespace affidavit
