/*
 * Converts between the windows' controls and the 399-value case record. Saving first switches the
 * period windows to yearly entry, then gathers one value per position. Opening reads and checks
 * the whole record into a CheckedCase first, so a refused file places nothing. It then empties
 * refused amounts in the period windows, switches them to yearly entry, places each position
 * through Placing.h, and reruns the windows' own methods to rebuild the case variables. The
 * refused-entry helpers read the amount boxes as they now stand, for the save check and for the
 * message after opening.
 */
#include "casefile/CaseRecord.h"

#include <QLatin1String>

#include <cmath>
#include <span>

#include "case/CaseCodes.h"
#include "case/CaseVars.h"
#include "casefile/Placing.h"
#include "express/CheckSupport.h"
#include "platform/AmountLimit.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace casefile {

using platform::SequentialError;
using platform::SequentialValue;

namespace {

// The state-tax combos of positions 208 and 209, which PlaceCase gives their "As Rate" default.
const ControlRef kClaimStateTaxCombo{QStringLiteral("Form1"), QStringLiteral("ClaimStateTaxCombo")};
const ControlRef kPayerStateTaxCombo{QStringLiteral("Form1"), QStringLiteral("PayerStateTaxCombo")};
const QString kAsRate = QStringLiteral("As Rate");
const QString kAsAmount = QStringLiteral("As Amount");

// The state-tax combo boxes offer "As Rate" and "As Amount" only. Every text
// but "As Rate" is read as an amount, so any other text opens as "As Amount";
// an empty one is left for the "As Rate" default.
QString StateTaxChoice(const QString& text) { return text.isEmpty() || text == kAsRate ? text : kAsAmount; }

// Switches the windows to yearly entry; the error (message with the path and
// the window) when one of them refuses.
std::optional<SequentialError> BringToYearly(CaseFields& fields, std::span<const char* const> windows,
                                             const QString& path, SequentialError::Kind kind,
                                             const QString& message) {
  // Windows are switched in list order and the first refusal ends the loop, so windows earlier in
  // the list stay in yearly entry.
  for (const char* window : windows) {
    if (fields.Run(QLatin1String(window), method::YearlyClick)) continue;
    SequentialError e;
    e.kind = kind;
    e.path = path;
    // %1 takes the path and %2 the window's name.
    e.message = message.arg(path, QLatin1String(window));
    return e;
  }
  return std::nullopt;
}

// ---- conversions on reading ----

// A number as a text box shows it: 0.5, -12, 1E+20.
QString NumberAsText(const SequentialValue& v) {
  // A value that gives no number reads as 0.
  const double d = v.toDouble().value_or(0);
  // Up to 15 significant digits, with an upper-case exponent: 0.5 gives "0.5" and 1e20 gives
  // "1E+20".
  return QString::number(d, 'g', 15).replace(u'e', u'E');
}

QString AsText(const SequentialValue& v) {
  switch (v.kind()) {
    case SequentialValue::Kind::Text: return v.text();
    case SequentialValue::Kind::Number: return NumberAsText(v);
    // Booleans become the words a box shows; Empty and any other kind give an empty text.
    case SequentialValue::Kind::Boolean: return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
  }
}

// The value as a number, as the program converts it: a number, a Boolean
// (True is -1), a text that reads as a number; no value for anything else.
std::optional<double> AsNumber(const SequentialValue& v) {
  switch (v.kind()) {
    case SequentialValue::Kind::Number: return v.toDouble();
    // True is -1, so an option or service box written as #TRUE# reads as -1.
    case SequentialValue::Kind::Boolean: return v.boolean() ? -1.0 : 0.0;
    // An empty position counts as 0, so an empty option reads as not chosen and an empty check box
    // as clear.
    case SequentialValue::Kind::Empty: return 0.0;
    case SequentialValue::Kind::Text:
      // Only a text that IsNumeric accepts is converted; "abc" gives no number, and the caller
      // refuses the position.
      if (platform::IsNumeric(v.text())) return platform::Val(v.text());
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<int> AsChoice(const SequentialValue& v) {
  if (v.kind() == SequentialValue::Kind::Text) {
    // The words are matched after trimming and in any case, so " TRUE " gives 1.
    const QString t = v.text().trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return 1;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
  }
  const std::optional<double> n = AsNumber(v);
  if (!n) return std::nullopt;
  // Any nonzero number chooses the option: -1 and 0.5 both give 1.
  return *n != 0 ? 1 : 0;
}

std::optional<int> AsTick(const SequentialValue& v) {
  const std::optional<double> n = AsNumber(v);
  if (!n) return std::nullopt;
  // The value is rounded before the range check, so 2.0 gives 2, while 3 or -1 are refused.
  const double whole = platform::RoundToWhole(*n);
  if (whole != 0 && whole != 1 && whole != 2) return std::nullopt;
  return static_cast<int>(whole);
}

// The service boxes: True (or -1) is 1, False, 0 or nothing is 0.
SequentialValue ServiceValue(const SequentialValue& v) {
  // Texts are not converted here: a quoted "-1" passes unchanged, and AsTick then reads it as -1
  // and refuses it.
  const std::optional<double> n =
      v.kind() == SequentialValue::Kind::Text ? std::nullopt : AsNumber(v);
  // -1 (also #TRUE#) becomes 1, and 0 (also #FALSE# or an empty position) becomes 0; any other
  // number, such as 2, passes unchanged.
  if (n && *n == -1) return SequentialValue::fromInteger(1);
  if (n && *n == 0) return SequentialValue::fromInteger(0);
  return v;
}

SequentialError Refusal(const QString& path, const Position& p, const QString& name, const SequentialValue& v,
                        const QString& what) {
  // A value the reader could not make out is reported as a file that is not a data file, at this
  // position, rather than as a wrong kind.
  if (!v.readable()) return platform::NotADataFile(path, p.position);
  SequentialError e;
  e.kind = SequentialError::Kind::WrongKind;
  e.path = path;
  e.slot = p.position;
  // %1 is the path, %2 the control's name, %3 the position, %4 its block, %5 the value in brief
  // and %6 what the position takes.
  e.message = QStringLiteral("The case file \"%1\" cannot be opened: it gives %2 (position %3, block %4 of "
                             "the file) %5, %6. Nothing was changed.")
                  .arg(path, name)
                  .arg(p.position)
                  .arg(BlockOfPosition(p.position))
                  .arg(v.describeBriefly(), what);
  return e;
}

// An amount past the limit, which no box could ever have held: the file is
// damaged. A negative or a text that is not a number, which a box holds as
// typed until it is corrected, is placed as it stands (RefusedEntries).
bool BeyondAnyBox(const Position& p, const QString& text) {
  // Positions that hold no amount are never refused here, whatever their text.
  return HoldsAmount(p) && platform::ReadAmount(text, SignOf(p)).kind == platform::AmountReading::TooLarge;
}

bool InWindows(const Position& p, std::span<const char* const> windows) {
  // Only the position's window is compared; its control plays no part.
  for (const char* window : windows)
    if (QLatin1String(p.window) == QLatin1String(window)) return true;
  return false;
}

// ---- placing ----

const ControlRef kClaimPossession{QStringLiteral("Form1"), QStringLiteral("ClaimantPossession11")};
const ControlRef kOtherPossession{QStringLiteral("Form1"), QStringLiteral("OtherPossession11")};

}  // namespace

// ---- saving ----

QList<SequentialValue> GatherCase(const CaseFields& fields) {
  // One value per position in table order, so index n - 1 is position n; UnwritableCaseEntries
  // relies on this.
  QList<SequentialValue> values;
  values.reserve(kPositionCount);
  // The font is read once and serves both font positions.
  const WorksheetFont font = fields.Font();
  for (const Position& p : CasePositions()) {
    switch (p.written) {
      case Written::Text: values.push_back(SequentialValue::fromText(fields.Text(ControlOf(p)))); break;
      // Any nonzero option value is written as #TRUE#.
      case Written::Boolean: values.push_back(SequentialValue::fromBoolean(fields.Value(ControlOf(p)) != 0)); break;
      // A check box's 0, 1 or 2 is written as it stands.
      case Written::Check: values.push_back(SequentialValue::fromInteger(fields.Value(ControlOf(p)))); break;
      case Written::FontName: values.push_back(SequentialValue::fromText(font.name)); break;
      case Written::FontSize: values.push_back(SequentialValue::fromCurrency(font.size)); break;
      // A default value writes nothing between the commas.
      case Written::Nothing: values.push_back(SequentialValue()); break;
      case Written::EmptyText: values.push_back(SequentialValue::fromText(QString())); break;
    }
  }
  return values;
}

// Returns the same record SaveCase writes, without the switch to yearly entry and without touching
// a file.
QByteArray CaseFileBytes(const CaseFields& fields) {
  platform::SequentialWriter writer;
  writer.writeLine(GatherCase(fields));
  return writer.bytes();
}

std::optional<SequentialError> SaveCase(CaseFields& fields, const QString& path) {
  // The switch comes before gathering, so amounts are saved as yearly amounts; when a window
  // refuses, nothing is gathered or written.
  if (auto error = BringToYearly(fields, kPeriodWindows, path, SequentialError::Kind::NotSaved,
                                 QStringLiteral("The case was not saved to \"%1\": the amounts of %2 "
                                                "could not be brought to yearly entry. The file is as it was.")))
    return error;
  platform::SequentialWriter writer;
  writer.writeLine(GatherCase(fields));
  // Returns the writer's own error, if any, and otherwise no value.
  return writer.save(path);
}

// ---- reading and checking ----

platform::SequentialResult<CheckedCase> CheckCase(const platform::SequentialRecord& record,
                                                  const PositionNamer& name) {
  // The block sizes are checked first; their error ends the check before any position is
  // converted.
  const auto blocks = record.wholeBlocks(CaseBlockSizes());
  if (!blocks.ok()) return blocks.error();
  const auto refuse = [&](const Position& p, const SequentialValue& v, const QString& what) {
    // Font positions have an empty window and are named as the worksheet font; other positions use
    // the caller's namer, or their control label when no namer is given.
    const QString control = !p.window[0] ? QStringLiteral("the worksheet font")
                            : name       ? name(p)
                                         : ControlLabel(ControlOf(p));
    return Refusal(record.path(), p, control, v, what);
  };

  CheckedCase loaded;
  loaded.path = record.path();
  // A record with more values than positions counts as 399.
  loaded.count = std::min(record.count(), kPositionCount);
  for (const Position& p : CasePositions()) {
    const SequentialValue& v = record.at(p.position);
    PlacedValue& out = loaded.values[p.position - 1];
    // Ignored positions are skipped before the Null check, so whatever they hold is accepted and
    // their placed value stays at its default.
    if (p.onReading == OnReading::Ignored) continue;
    // A Null value is refused at every position that is not ignored.
    if (v.kind() == SequentialValue::Kind::Null)
      return refuse(p, v, QStringLiteral("which no box takes"));
    switch (p.onReading) {
      case OnReading::Text:
      case OnReading::StateTaxText:
        out.text = AsText(v);
        // The limit is checked on the converted text, before a state-tax text is turned into "As
        // Amount".
        if (BeyondAnyBox(p, out.text))
          return refuse(p, v, QStringLiteral("%1, which the box does not take").arg(platform::BeyondTheLimitText()));
        // For example, "7.5" becomes "As Amount", and an empty text stays empty for the default
        // applied at position 280.
        if (p.onReading == OnReading::StateTaxText) out.text = StateTaxChoice(out.text);
        break;
      // Service texts are converted from -1 or 0 but are never checked against the limit.
      case OnReading::ServiceTickText: out.text = AsText(ServiceValue(v)); break;
      case OnReading::Choice: {
        const auto choice = AsChoice(v);
        if (!choice)
          return refuse(p, v, QStringLiteral("which an option does not take (it takes True, False or a number)"));
        out.value = *choice;
        break;
      }
      case OnReading::Tick:
      case OnReading::ServiceTick: {
        const auto tick = AsTick(p.onReading == OnReading::ServiceTick ? ServiceValue(v) : v);
        if (!tick) return refuse(p, v, QStringLiteral("which a check box does not take (it takes 0, 1 or 2)"));
        out.value = *tick;
        break;
      }
      case OnReading::FontName:
        out.text = AsText(v);
        // An empty name keeps the font's current name.
        out.keep = out.text.isEmpty();
        break;
      case OnReading::FontSize: {
        // A quoted size is not converted: it becomes 0, and so the current size is kept.
        const auto size = v.kind() == SequentialValue::Kind::Text ? std::nullopt : AsNumber(v);
        out.size = size.value_or(0);
        // Only a size the font dialog could have given; any other (0, a
        // negative or an enormous number) keeps the font's own size, so that
        // the case can be saved again.
        out.keep = !platform::IsDialogFontSize(out.size);
        break;
      }
      case OnReading::Ignored: break;
    }
  }
  // Every position has been converted at this point, and no control has been touched.
  return loaded;
}

platform::SequentialResult<CheckedCase> ReadCase(const QString& path, const PositionNamer& name) {
  // The reader is given the position count, and its errors are returned as they are.
  const auto record = platform::readSequentialFile(path, kPositionCount);
  if (!record.ok()) return record.error();
  return CheckCase(record.value(), name);
}

QString PositionName(const CaseFields& fields, const Position& p) {
  // Font positions have no control, so they get a fixed name instead of a caption.
  if (!p.window[0]) return QStringLiteral("Worksheet font");
  return fields.Caption(ControlOf(p));
}

// Retired positions give a control with an empty window and an empty name.
ControlRef ControlOf(const Position& p) { return {QLatin1String(p.window), QLatin1String(p.control), p.index}; }

// ---- entries the boxes refuse ----

std::vector<HeldRefusal> RefusedEntries(const CaseFields& fields) {
  std::vector<HeldRefusal> held;
  for (const Position& p : CasePositions()) {
    // Only amount boxes are checked, each against the sign rule of its position.
    if (!HoldsAmount(p)) continue;
    const platform::AmountReading reading = platform::ReadAmount(fields.Text(ControlOf(p)), SignOf(p));
    // Refusals are collected in table order, so the first one held is the lowest position.
    if (reading.refused()) held.push_back({&p, reading});
  }
  return held;
}

QString RefusalOf(const CaseFields& fields, const HeldRefusal& held) {
  return platform::RefusalMessage(held.reading, PositionName(fields, *held.position));
}

bool StopsOnRefusedEntry(CaseFields& fields, platform::Dialogs& dialogs, std::span<const char* const> windows) {
  for (const HeldRefusal& held : RefusedEntries(fields)) {
    const ControlRef box = ControlOf(*held.position);
    // With a window list, boxes of other windows are passed over. A box the case does not show is
    // always passed over, so only a box the user can reach stops the caller.
    if ((!windows.empty() && !InWindows(*held.position, windows)) || !fields.Shown(box)) continue;
    // Only the first remaining box is reported: an OK box with the entry-error title, after which
    // the box is brought forward.
    dialogs.ShowMessageBox(RefusalOf(fields, held), platform::kBoxOk, QString::fromLatin1(platform::kEntryErrorTitle));
    fields.ShowEntry(box);
    return true;
  }
  return false;
}

QString HeldRefusalsMessage(const CaseFields& fields, const QString& path,
                            const std::vector<HeldRefusal>& held) {
  std::vector<HeldRefusal> shown, hidden;
  // Each list keeps table order.
  for (const HeldRefusal& h : held) (fields.Shown(ControlOf(*h.position)) ? shown : hidden).push_back(h);
  // A sentence (its words for one box, then for several) and the boxes it
  // names, a line each.
  const auto part = [&](const std::vector<HeldRefusal>& boxes, const char* one, const char* several) {
    // The sentence is chosen by the number of boxes, and each box then gets its own line with its
    // refusal.
    QString text = QString::fromLatin1(boxes.size() == 1 ? one : several);
    for (const HeldRefusal& h : boxes) text += QStringLiteral("\n- ") + RefusalOf(fields, h);
    return text;
  };
  QString message = QStringLiteral("The case \"%1\" is open.").arg(path);
  if (!shown.empty())
    message += part(shown,
                    " One box holds an entry it does not take. No calculation runs, and the case is not saved, "
                    "until it is corrected:",
                    " These boxes hold an entry they do not take. No calculation runs, and the case is not saved, "
                    "until each is corrected:");
  if (!hidden.empty())
    message += (shown.empty() ? QStringLiteral(" ") : QStringLiteral("\n\n")) +
               part(hidden,
                    "The case as it stands does not use this box, which holds an entry it does not take; it is "
                    "kept as the file holds it:",
                    "The case as it stands does not use these boxes, which hold an entry they do not take; it is "
                    "kept as the file holds it:");
  return message;
}

// ---- placing ----

void PlaceCase(CaseFields& fields, const CheckedCase& loaded) {
  // The case on the screen gives way to the file's: its custody choice is
  // turned off first, so that no count placed below is checked against the
  // custody of the case before (the file's own choice is placed at 7 to 11).
  for (const Position& p : CasePositions())
    if (p.position >= 7 && p.position <= 11) fields.SetValue(ControlOf(p), 0);
  // The font starts from the current one, so a kept name or size stays as it was.
  WorksheetFont font = fields.Font();
  bool claimCountChanged = false;
  for (const Position& p : CasePositions()) {
    // This runs as position 280 comes up, after positions 1 to 279 (including 208 and 209) are
    // placed; only a combo whose loaded text was empty gets "As Rate".
    if (p.position == 280) {
      // The state-tax default, once positions 1 to 279 are placed.
      for (const auto& [position, combo] :
           {std::pair{208, kClaimStateTaxCombo}, std::pair{209, kPayerStateTaxCombo}})
        if (loaded.values[position - 1].text.isEmpty()) PlaceText(fields, combo, kAsRate, false);
    }
    const PlacedValue& v = loaded.values[p.position - 1];
    const ControlRef c = ControlOf(p);
    switch (p.onReading) {
      case OnReading::Text:
      case OnReading::ServiceTickText:
        // Position 15 only records whether its text changed. Position 17, placed two steps later,
        // places its own text and then makes ClaimantPossession11 and OtherPossession11 react for
        // whichever count changed; unchanged counts cause no reaction.
        if (p.position == 15) {
          // The split counts are checked against each other once both are placed.
          claimCountChanged = PlaceText(fields, c, v.text, false);
        } else if (p.position == 17) {
          const bool otherChanged = PlaceText(fields, c, v.text, false);
          if (claimCountChanged) fields.React(kClaimPossession);
          if (otherChanged) fields.React(kOtherPossession);
        } else {
          PlaceText(fields, c, v.text);
        }
        break;
      // State-tax texts are placed with false, like the split counts.
      case OnReading::StateTaxText: PlaceText(fields, c, v.text, false); break;
      case OnReading::Choice:
        // Loading asks no question: the worksheet role options are placed quietly.
        PlaceOption(fields, c, v.value, p.position != 376 && p.position != 377);
        break;
      case OnReading::Tick:
      case OnReading::ServiceTick: PlaceTick(fields, c, v.value); break;
      case OnReading::FontName:
        if (!v.keep) font.name = v.text;
        break;
      case OnReading::FontSize:
        if (!v.keep) font.size = v.size;
        // The font is applied at the size position, using the name placed so far.
        fields.SetFont(font);
        break;
      case OnReading::Ignored: break;
    }
  }
  // After all positions, the worksheet's WS11f and WS11m are emptied, whatever the file held.
  for (const char* box : {"WS11f", "WS11m"})
    PlaceText(fields, {QStringLiteral("Form9"), QLatin1String(box)}, QString());
}

void RecomputeAfterOpening(CaseFields& fields, casevars::CaseVars& vars) {
  // The counts and statuses the windows' methods use, from the loaded case.
  auto text = [&](const char* name) { return fields.Text({QStringLiteral("Form1"), QLatin1String(name)}); };
  // An unreadable child count gives 0.
  const std::int16_t born = express::ReadCount(text("NumChild")).value_or(0);
  const QString minText = express::WithoutCurrency(text("MinChild"));
  // MinChild counts only when, without currency signs, it is a whole number: "2.5" gives 0 minor
  // children.
  const bool whole = platform::IsNumeric(minText) &&
                     platform::Val(minText) == std::floor(platform::Val(minText));
  // ReadMinorCount also receives the count of children born; if it gives no count, the result is
  // 0.
  vars.Express.NumMinorChildren = whole ? express::ReadMinorCount(text("MinChild"), born).value_or(0) : 0;

  const QLatin1String codes[4] = {casevars::filing::Head, casevars::filing::Single,
                                  casevars::filing::MarriedSep, casevars::filing::MFJ};
  for (const auto& [party, prefix] : {std::pair{casevars::Party::Claim, "Claim"},
                                      std::pair{casevars::Party::Payer, "Payer"}}) {
    const char* options[4] = {"HeadHouse", "Single", "Married", "MFJ"};
    QString status;
    // The first chosen option in the order HeadHouse, Single, Married, MFJ wins, so option i gives
    // codes[i]; with none chosen, the status stays empty.
    for (int i = 0; i < 4 && status.isEmpty(); ++i)
      if (fields.Value({QStringLiteral("Form1"), QLatin1String(prefix) + QLatin1String(options[i])}) != 0)
        status = codes[i];
    vars.Express[party].FilingStatus = status;
  }

  const QString f13 = QStringLiteral("Form13"), f14 = QStringLiteral("Form14"),
                f16 = QStringLiteral("Form16");
  // Each pass runs AssignBusinessVars and then AddBusinessVars for column 0 (the party) and column
  // 1 (the new spouse); the second pass also runs AssignNewVars.
  auto businessPass = [&](const QString& window, bool withNewVars) {
    fields.Run(window, method::AssignBusinessVars, 0);
    fields.Run(window, method::AssignBusinessVars, 1);
    fields.Run(window, method::AddBusinessVars, 0);
    fields.Run(window, method::AddBusinessVars, 1);
    if (withNewVars) fields.Run(window, method::AssignNewVars);
  };
  const QString f26 = QStringLiteral("Form26"), f27 = QStringLiteral("Form27");
  // The business windows run both before the income windows and after the parenting-time window;
  // Run's results are not checked here.
  businessPass(f26, false);
  businessPass(f27, false);
  fields.Run(f13, method::AssignPopUpVars);
  fields.Run(f14, method::AssignPopUpVars);
  // Each income window adds its income before it assigns deductions.
  fields.Run(f13, method::AddIncomeVars);
  fields.Run(f13, method::AssignDeductVars);
  fields.Run(f14, method::AddIncomeVars);
  fields.Run(f14, method::AssignDeductVars);
  fields.Run(f16, method::AssignTierVars);
  fields.Run(f16, method::CalculateAvTime);
  fields.Run(f16, method::CalculateTierTotal);
  businessPass(f26, true);
  businessPass(f27, true);
  // The worksheet font is applied last, after every variable has been rebuilt.
  fields.Run(QStringLiteral("Form9"), method::ApplyWorksheetFont);
}

std::optional<SequentialError> OpenCase(CaseFields& fields, casevars::CaseVars& vars,
                                        const QString& path) {
  // Positions are named by their window captions, as PositionName gives them.
  const auto loaded = ReadCase(path, [&fields](const Position& p) { return PositionName(fields, p); });
  // A read or check error returns before any control is touched.
  if (!loaded.ok()) return loaded.error();
  // Every box of the windows switched to yearly entry is placed from the
  // file: an entry one of them refuses is emptied rather than converted, so
  // that the switch is not refused for a text about to be replaced.
  for (const Position& p : CasePositions()) {
    // Only text positions of the period windows are looked at, and a refused entry there is
    // emptied.
    if (p.written != Written::Text || !InWindows(p, kPeriodWindows)) continue;
    if (platform::ReadAmount(fields.Text(ControlOf(p)), SignOf(p)).refused()) fields.SetText(ControlOf(p), QString());
  }
  // Only the first two period windows are switched here, whereas SaveCase switches every window of
  // kPeriodWindows.
  if (auto error = BringToYearly(fields, std::span(kPeriodWindows).first(2), path,
                                 SequentialError::Kind::WrongKind,
                                 QStringLiteral("The case file \"%1\" was not opened: the amounts of %2 "
                                                "could not be brought to yearly entry.")))
    return error;
  // Placing comes after the switch, so the file's yearly amounts go into windows already in yearly
  // entry.
  PlaceCase(fields, loaded.value());
  // The case variables are rebuilt from the controls just placed.
  RecomputeAfterOpening(fields, vars);
  return std::nullopt;
}

}  // namespace casefile
