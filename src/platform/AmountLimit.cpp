/*
 * Reads an amount box's text against the one amount limit and words each refusal. ReadAmount sorts
 * the text into a kind; RefusalMessage turns a refused reading into its message, and PlacedMessage
 * puts the box's place before it.
 */
#include "platform/AmountLimit.h"

#include <cmath>

#include "platform/NumberText.h"
#include "platform/TextHelpers.h"

namespace platform {

// Both signs share the bound: -999,999,999,999 passes, 1,000,000,000,000 fails.
bool WithinAmountLimit(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestAmount;
}

QString AmountTooLargeMessage() {
  return QStringLiteral(
      "This amount is too large. Please enter an amount of $999,999,999,999 or less.");
}

QString BeyondTheLimitText() { return QStringLiteral("an amount above $999,999,999,999"); }

QString NegativeAmountMessage() {
  return QStringLiteral("This amount cannot be negative. Please enter an amount of $0 or more.");
}

QString NotANumberMessage() {
  return QStringLiteral("This entry is not a number. Please enter the amount in figures, such as 1,234.56.");
}

QString ConversionTooLargeMessage(const QString& periodName) {
  return QStringLiteral("The amounts entered are too large to be converted to %1 amounts.")
      .arg(periodName);
}

AmountReading ReadAmount(QStringView text, AmountSign sign) {
  QString working = text.toString();
  RemoveCurrencyChars(working);
  if (!IsNumeric(working)) {
    AmountReading none;
    // Only a text left empty once NUL characters also go is blank, so "$" is an empty box and
    // "abc" is refused.
    none.blank = working.remove(QChar(0)).isEmpty();
    return none;
  }
  const double value = Val(working);
  // The limit is checked before the sign, so -2e12 in a NotNegative box reads TooLarge.
  if (!WithinAmountLimit(value)) return {AmountReading::TooLarge, 0};
  if (sign == AmountSign::NotNegative && value < 0) return {AmountReading::Negative, 0};
  return {AmountReading::Amount, value};
}

QString RefusalMessage(const AmountReading& reading) {
  if (!reading.refused()) return {};
  if (reading.kind == AmountReading::TooLarge) return AmountTooLargeMessage();
  if (reading.kind == AmountReading::Negative) return NegativeAmountMessage();
  return NotANumberMessage();
}

// Place "Wages" gives "Wages: <message>".
QString PlacedMessage(const QString& place, const QString& message) {
  return place.isEmpty() ? message : QStringLiteral("%1: %2").arg(place, message);
}

// Only the exact limit text matches; a placed copy gives false.
bool NamesNoBox(const QString& message) { return message == AmountTooLargeMessage(); }

QString RefusalMessage(const AmountReading& reading, const QString& place) {
  if (!reading.refused()) return {};
  return PlacedMessage(place, RefusalMessage(reading));
}

}  // namespace platform
