/*
 * Finds each affidavit amount box's sign rule in the four page tables and reads boxes by that
 * rule. AmountRuleOf builds the lookup once. Reading, refusal checks and refusal messages all go
 * through it, and RefusedEntries walks the shown boxes of a form's two pages.
 */
#include "affidavit/datafile/AmountBoxes.h"

#include <map>

#include "affidavit/datafile/ElementCaptions.h"
#include "affidavit/datafile/FinDecSlots.h"
#include "affidavit/screens/PageTables.h"

namespace affidavit {

std::optional<platform::AmountSign> AmountRuleOf(const PageElement& element) {
  // The four tables' amount boxes, gathered once.
  static const std::map<PageElement, platform::AmountSign> rules = [] {
    std::map<PageElement, platform::AmountSign> all;
    for (PageId id : {PageId::Form12, PageId::Form122, PageId::Form121, PageId::Form123})
      for (const PageControl& c : Design(id).controls)
        if (IsEntryAmount(c)) all.emplace(PageElement{PageName(id), c.array, c.index}, c.sign);
    return all;
  }();
  const auto found = rules.find(element);
  if (found == rules.end()) return std::nullopt;
  return found->second;
}

std::vector<PageElement> AmountBoxesOf(const QString& page) {
  std::vector<PageElement> boxes;
  // Hidden boxes are left out here, although AmountRuleOf still gives them a rule. An unknown page
  // gives an empty list.
  if (const PageDesign* design = DesignOf(page))
    for (const PageControl& c : design->controls)
      if (IsEntryAmount(c) && !c.hidden) boxes.push_back({page, c.array, c.index});
  return boxes;
}

platform::AmountReading ReadAmountBox(const AffidavitPages& pages, const PageElement& box) {
  // An element with no rule is read as one whose figure may be negative.
  return platform::ReadAmount(pages.Text(box), AmountRuleOf(box).value_or(platform::AmountSign::MayBeNegative));
}

bool HoldsRefusedEntry(const AffidavitPages& pages, const PageElement& box) {
  // The rule check comes first, so a text, check box or locked total is never counted as refused.
  return AmountRuleOf(box) && ReadAmountBox(pages, box).refused();
}

std::vector<PageElement> RefusedEntries(const AffidavitPages& pages, std::int16_t formType) {
  // Any form type other than the long form's falls to the short form.
  const AffidavitMode form = formType == kLongForm ? kLongForm : kShortForm;
  std::vector<PageElement> refused;
  for (const QString& page : {FirstPage(form), SecondPage(form)})
    for (const PageElement& box : AmountBoxesOf(page))
      if (HoldsRefusedEntry(pages, box)) refused.push_back(box);
  return refused;
}

QString RefusedEntryMessage(const AffidavitPages& pages, const PageElement& box) {
  return platform::RefusalMessage(ReadAmountBox(pages, box), ElementCaption(pages, box));
}

}  // namespace affidavit
