#pragma once

#include <QStringView>

#include <array>
#include <optional>

#include "platform/AmountLimit.h"

// The Express screen's amount boxes and the rule of each: every box of the
// screen that takes an amount, with the sign its quantity may take. The
// screen's boxes keep to it as they are typed and left, its commands and
// runs stop on a box that holds what it refuses, and the case file writes and
// reads the boxes by it.
namespace express {

struct ExpressAmountBox {
  const char* name;  // the control's name on Form1
  platform::AmountSign sign;
};

// The transfers may be negative ("Negative If Claimant Pays"); costs and
// state taxes cannot.
inline constexpr std::array<ExpressAmountBox, 10> kExpressAmountBoxes = {{
    {"ChildSupport", platform::AmountSign::MayBeNegative},
    {"CurrentMaintTransfer", platform::AmountSign::MayBeNegative},
    {"ClaimDayCare", platform::AmountSign::NotNegative},
    {"OtherDayCare", platform::AmountSign::NotNegative},
    {"ClaimHealthCare", platform::AmountSign::NotNegative},
    {"OtherHealthCare", platform::AmountSign::NotNegative},
    {"ClaimSpecial", platform::AmountSign::NotNegative},
    {"OtherSpecial", platform::AmountSign::NotNegative},
    {"ClaimStateTax", platform::AmountSign::NotNegative},
    {"PayerStateTax", platform::AmountSign::NotNegative},
}};

// The rule of the Express screen's amount box `name`; none when the control
// takes no amount.
inline std::optional<platform::AmountSign> ExpressAmountSign(QStringView name) {
  for (const ExpressAmountBox& b : kExpressAmountBoxes)
    if (name == QLatin1String(b.name)) return b.sign;
  return std::nullopt;
}

}  // namespace express
