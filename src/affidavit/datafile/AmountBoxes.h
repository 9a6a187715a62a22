#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "affidavit/datafile/AffidavitPages.h"
#include "platform/AmountLimit.h"

// The affidavit pages' amount boxes and the rule of each, as the pages'
// tables declare them (PageTables.h: an amount item the user fills in, and the
// sign its figure may take). Everything that reads a box reads it by this
// rule: the box as it is left (its AmountLimitGuard), the commands that read
// the pages (they stop on a box holding a text its rule refuses), the read
// pass (AssignFDVars), the data file's writer and reader.
namespace affidavit {

// The sign an amount box's figure may take; none when the element is no
// amount box (a text, a check box, a locked total). The hidden "NA"
// placeholders of the liabilities' total row are amount boxes too.
std::optional<platform::AmountSign> AmountRuleOf(const PageElement& element);

// Every amount box the user fills in on `page` ("Form12" ...): those shown,
// in the page's order.
std::vector<PageElement> AmountBoxesOf(const QString& page);

// An amount box's text read by its rule.
platform::AmountReading ReadAmountBox(const AffidavitPages& pages, const PageElement& box);

// Whether `box` is an amount box holding a text its rule refuses: no command
// uses, drops or writes over it.
bool HoldsRefusedEntry(const AffidavitPages& pages, const PageElement& box);

// The amount boxes of a form's two pages (`formType` 1 the long form, any
// other the short form), page 1 first, that hold a text their rule refuses.
std::vector<PageElement> RefusedEntries(const AffidavitPages& pages, std::int16_t formType);

// What is wrong with a refused box, naming its page and caption:
// "Long form, page 1, 20. ...: This entry is not a number. ...".
QString RefusedEntryMessage(const AffidavitPages& pages, const PageElement& box);

}  // namespace affidavit
