/*
 * Writes amounts as text through the platform formatter.
 */
#include "income/AmountText.h"

#include <cmath>

#include "platform/NumberText.h"

namespace income {

QString FormatAmount(double value, const char* pattern) { return platform::Format(value, pattern); }

QString FormatDeduction(double value) {
  // For example, 250 equals its truncation and so takes kDeductionPattern, while 250.5 does not
  // and takes kIncomePattern.
  return FormatAmount(value, value == std::trunc(value) ? kDeductionPattern : kIncomePattern);
}

}  // namespace income
