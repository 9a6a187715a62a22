/*
 * Holds the four page designs. Design builds each page's table from its builder function the first
 * time it is asked for, keeps it in a function-local static and hands out references to it for the
 * rest of the run. DesignOf turns a page name into its design by comparing against PageName for
 * each PageId. Find searches a design's controls by array name and index.
 */
#include "affidavit/screens/PageTables.h"

#include "affidavit/screens/PageBuilder.h"

namespace affidavit {

const PageControl* PageDesign::Find(const QString& array, int index) const {
  for (const PageControl& c : controls) {
    // Returns the first match of a linear search. A single control has index -1, so a member of a
    // control array is found only when its own index is passed.
    if (c.index == index && c.array == array) return &c;
  }
  return nullptr;
}

QString PageName(PageId page) {
  switch (page) {
    case PageId::Form12: return QStringLiteral("Form12");
    case PageId::Form122: return QStringLiteral("Form122");
    case PageId::Form121: return QStringLiteral("Form121");
    case PageId::Form123: return QStringLiteral("Form123");
  }
  return {};
}

bool IsLongForm(PageId page) { return page == PageId::Form12 || page == PageId::Form122; }
bool IsFirstPage(PageId page) { return page == PageId::Form12 || page == PageId::Form121; }

const PageDesign& Design(PageId page) {
  static const PageDesign form12 = BuildForm12();
  static const PageDesign form122 = BuildForm122();
  static const PageDesign form121 = BuildForm121();
  static const PageDesign form123 = BuildForm123();
  switch (page) {
    case PageId::Form12: return form12;
    case PageId::Form122: return form122;
    case PageId::Form121: return form121;
    // Form123 breaks out to the return below the switch, so a PageId outside the four named values
    // also gets the Form123 design.
    case PageId::Form123: break;
  }
  return form123;
}

const PageDesign* DesignOf(const QString& page) {
  for (PageId id : {PageId::Form12, PageId::Form122, PageId::Form121, PageId::Form123})
    if (PageName(id) == page) return &Design(id);
  return nullptr;
}

}  // namespace affidavit
