/*
 * Rules the affidavit screens apply to the pages PageBuilder writes. They pick the page a page
 * button shows, which boxes have their typed width checked and at what size, and how typed and
 * pasted text is filtered. KeyboardOrder turns a design into a Tab order: it works out each
 * control's place on the page through its containers, then moves source boxes next to their
 * amounts through ReadWith. TabFromAmount walks that order from amount to amount. The last group
 * derives font sizes for the reduced and full-size views and lists the windows the preview hides.
 */
#include "affidavit/screens/PageRules.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/document/TextMetrics.h"

namespace affidavit {

// Mode 1 swaps between Form12 and Form122, and any other mode between Form121 and Form123. The
// returned flag is false only when leaving Form12.
PageSwitch PageButtonTarget(PageId from, int affidavitMode) {
  const bool firstPage = IsFirstPage(from);
  const bool longForm = affidavitMode == 1;
  PageId shown;
  if (longForm) {
    shown = firstPage ? PageId::Form122 : PageId::Form12;
  } else {
    shown = firstPage ? PageId::Form123 : PageId::Form121;
  }
  return {shown, from != PageId::Form12};
}

WidthRule WidthRuleFor(PageId page, const QString& array) {
  // On first pages only the listed arrays are checked, with FD; S2NNew appears only in Form12's
  // list.
  if (IsFirstPage(page)) {
    static const QStringList longArrays = {"S0T", "S1T", "S2N", "S2NNew", "S2T"};
    static const QStringList shortArrays = {"S0T", "S1T", "S2N", "S2T"};
    const QStringList& arrays = page == PageId::Form12 ? longArrays : shortArrays;
    return arrays.contains(array) ? WidthRule::FD : WidthRule::None;
  }
  // On second pages S3T and S4T use FD1 and S5T uses FD, and only Form122 adds the SixPoint
  // arrays.
  if (array == "S3T" || array == "S4T") return WidthRule::FD1;
  if (array == "S5T") return WidthRule::FD;
  if (page == PageId::Form122 && (array == "S3O" || array == "S4D" || array == "S4Cr")) return WidthRule::SixPoint;
  return WidthRule::None;
}

bool ChecksWidth(PageId page, const PageControl& box) {
  // Locked S3T and S4T boxes are exempt even though their arrays have a rule.
  const bool lockedCaption = box.locked && (box.array == "S3T" || box.array == "S4T");
  return WidthRuleFor(page, box.array) != WidthRule::None && !lockedCaption;
}

// Every rule other than SixPoint, None included, measures at 9 points.
double WidthRulePoints(WidthRule rule) { return rule == WidthRule::SixPoint ? 6.0 : 9.0; }

double MeasureEntry(const QString& text, const QString& face, double points) {
  return platform::TextMetrics(platform::FontSpec{face, points}).width(text);
}

WidthGuard::Result WidthGuard::Check(double textWidth, double designWidth, int keyCode) {
  // Only locked and beep are kept from the guard's result.
  const auto r = guard_.Check(textWidth, designWidth, 1.0, 1.0, keyCode);
  return {r.locked, r.beep};
}

bool SelectsFigureOnEntry(PageId page, const QString& array) {
  static const QStringList form12 = {"S1", "S2"};
  static const QStringList form122 = {"S3", "S3P", "S3R", "S4", "S4P", "S4R"};
  static const QStringList form123 = {"S3", "S4"};
  switch (page) {
    case PageId::Form12:
    // Form121 shares Form12's list. The return after the switch covers values outside the enum.
    case PageId::Form121: return form12.contains(array);
    case PageId::Form122: return form122.contains(array);
    case PageId::Form123: return form123.contains(array);
  }
  return false;
}

QChar FilterTyped(QChar typed) { return typed == QChar('"') ? QChar('\'') : typed; }

// Each line break becomes one space: "a\r\nb\nc" gives "a b c", while "\n\n" gives two spaces.
QString FilterPasted(const QString& pasted) {
  QString out;
  out.reserve(pasted.size());
  for (int i = 0; i < pasted.size(); ++i) {
    const QChar c = pasted.at(i);
    if (c == QChar('\r')) {
      out += QChar(' ');
      if (i + 1 < pasted.size() && pasted.at(i + 1) == QChar('\n')) ++i;  // CR LF is one break
    } else if (c == QChar('\n') || c == QChar(0x2028) || c == QChar(0x2029)) {
      out += QChar(' ');
    } else {
      // Every other character passes through FilterTyped, so double quotes become apostrophes here
      // too.
      out += FilterTyped(c);
    }
  }
  return out;
}

namespace {

// Where a control stands on the page: one in a frame or picture box stands within it.
struct PagePoint {
  double left = 0;
  double top = 0;
};
// Adds the offset of each enclosing holder in turn. A label at (60, 30) in Picture27 at (7170, t)
// stands at (7230, t + 30). The walk stops at a name that Find cannot resolve.
PagePoint OnPage(const PageDesign& page, const PageControl& c) {
  PagePoint at{c.left, c.top};
  for (QString in = c.container; !in.isEmpty();) {
    const PageControl* holder = page.Find(in);
    if (!holder) break;
    at.left += holder->left;
    at.top += holder->top;
    in = holder->container;
  }
  return at;
}

// Labels, headings, cells, panels, rules and containers take no stop; buttons are placed
// separately.
bool TakesKeyboard(ControlKind kind) {
  return kind == ControlKind::Text || kind == ControlKind::Amount || kind == ControlKind::Check ||
         kind == ControlKind::Option;
}

// Entries whose tops lie less than this below the top of a row's highest
// entry stand on its row (a check box stands 15 or 30 twips lower than the
// boxes beside it); rows stand 300 twips apart and more.
constexpr double kRowSpread = 150;

}  // namespace

std::vector<const PageControl*> KeyboardOrder(const PageDesign& page) {
  struct Stop {
    const PageControl* control;
    PagePoint at;
    int row = 0;
  };
  const PageControl* topButton = nullptr;
  const PageControl* bottomButton = nullptr;
  std::vector<Stop> stops;
  for (const PageControl& c : page.controls) {
    const PagePoint at = OnPage(page, c);
    // If two buttons stand in the same half of the page, the later one wins.
    if (c.kind == ControlKind::Button) (at.top < page.height / 2 ? topButton : bottomButton) = &c;
    else if (TakesKeyboard(c.kind)) stops.push_back({&c, at});
  }
  // Row by row down the page, left to right along a row.
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.at.top < b.at.top; });
  int row = -1;
  double rowTop = 0;
  for (Stop& s : stops) {
    // A row starts with its first entry's top. Entries at 1000 and 1030 share a row, while one at
    // 1345 starts the next.
    if (row < 0 || s.at.top >= rowTop + kRowSpread) {
      ++row;
      rowTop = s.at.top;
    }
    s.row = row;
  }
  // The stable sort keeps design order for entries with equal row and left.
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return a.row != b.row ? a.row < b.row : a.at.left < b.at.left;
  });
  std::vector<const PageControl*> order;
  order.reserve(stops.size() + 2);
  if (topButton) order.push_back(topButton);
  for (const Stop& s : stops) order.push_back(s.control);
  if (bottomButton) order.push_back(bottomButton);
  // A text read with an amount of another row, just before that amount.
  for (const Stop& s : stops) {
    const PageControl* amount = ReadWith(page, *s.control);
    if (!amount || std::find(order.begin(), order.end(), amount) == order.end()) continue;
    order.erase(std::find(order.begin(), order.end(), s.control));
    order.insert(std::find(order.begin(), order.end(), amount), s.control);
  }
  return order;
}

const PageControl* ReadWith(const PageDesign& page, const PageControl& text) {
  // Only text boxes with a named array are linked, so an empty readWith array means no link.
  if (text.kind != ControlKind::Text || text.readWith.array.isEmpty()) return nullptr;
  return page.Find(text.readWith.array, text.readWith.index);
}

// Null when `from` is not an entry amount or is not in the order. Otherwise it returns the nearest
// entry amount in that direction that takesKeyboard accepts.
const PageControl* TabFromAmount(const std::vector<const PageControl*>& order, const PageControl& from, bool next,
                                 const std::function<bool(const PageControl&)>& takesKeyboard) {
  const auto at = std::find(order.begin(), order.end(), &from);
  if (!IsEntryAmount(from) || at == order.end()) return nullptr;
  const std::ptrdiff_t step = next ? 1 : -1;
  for (std::ptrdiff_t i = (at - order.begin()) + step; i >= 0 && i < std::ssize(order); i += step)
    if (IsEntryAmount(*order[i]) && takesKeyboard(*order[i])) return order[i];
  // With no such amount, Tab goes to the last or first stop, but only when that stop is a button
  // the predicate accepts.
  const PageControl* end = next ? order.back() : order.front();
  return end->kind == ControlKind::Button && takesKeyboard(*end) ? end : nullptr;
}

double ChooseReduceFactor(double scaleFactorX, double screenWidthPx) {
  return worksheet::ReduceFactor(scaleFactorX, screenWidthPx);
}

// With an FD size of 9, scaleFactorMin 1.2 and f 0.9, the sizes are 9.5256 and 8.64.
SheetFonts ReducedFonts(double fdFontSize, double scaleFactorMin, double f) {
  return {fdFontSize * scaleFactorMin * f * 0.98, 8 * scaleFactorMin * f};
}

SheetFonts FullSizeFonts(double fdFontSize, double scaleFactorMin) {
  return {fdFontSize * scaleFactorMin, 8 * scaleFactorMin};
}

// An exact comparison, so only the two constants match.
bool IsAffidavitFontSize(double points) { return points == kScreenFontSize || points == kPrintFontSize; }

FontCommandSizes FontCommandSizesFor(PageId from, int affidavitMode, bool reduced, double zoomFactor,
                                     double fittedScaleFactorMin, double screenFontSize) {
  FontCommandSizes sizes;
  // The zoom factor scales sizes only in the reduced view.
  const double scale = reduced ? zoomFactor : 1.0;
  // Only mode 1 sets the FD and control sizes; other modes keep FontCommandSizes' defaults.
  if (affidavitMode == 1) {
    const double size = IsFirstPage(from) ? screenFontSize : kPrintFontSize;
    sizes.fdFontSize = size;
    sizes.controlSize = size * fittedScaleFactorMin * (reduced ? scale * 0.98 : 1.0);
  }
  // For mode 1, reduced, zoom 0.8 and fitted scale 1.25, controlSize = size × 0.98 and noteSize =
  // 8 (the latter only off the long form).
  if (!IsLongForm(from)) sizes.noteSize = 8 * fittedScaleFactorMin * scale;
  return sizes;
}

// The tables are built once, on first call, and the returned reference stays valid after that.
const std::vector<SectionTwoWidths>& FormLayoutWidths(bool longForm) {
  // S2T: 0-4 lines 22-26, 5 line 38, 6-9 lines 66-69 (children from another
  // relationship, which the short form does not have), 10-11 lines 77-78,
  // 12-15 lines 101-104, 16-28 the creditors.
  static const std::vector<SectionTwoWidths> kLong = {
      {"S2N", 0, 67, 6780},    {"S2NNew", 1, 16, 6780}, {"S2T", 0, 5, 6100},   {"S2T", 6, 9, std::nullopt, true},
      {"S2T", 10, 11, 5920},   {"S2T", 12, 15, 6780},   {"S2T", 16, 28, 6135},
  };
  static const std::vector<SectionTwoWidths> kShort = {
      {"S2N", 0, 67, 3150},  {"S2NNew", 1, 16, 3150}, {"S2T", 0, 5, 3150},
      {"S2T", 6, 9, std::nullopt, false}, {"S2T", 10, 28, 3150},
  };
  return longForm ? kLong : kShort;
}

QStringList PreviewHides(PageId from, bool longForm) {
  // Form9 and Form12 are always hidden, and a first page also hides its long or short partner.
  QStringList hides = {QStringLiteral("Form9"), QStringLiteral("Form12")};
  if (IsFirstPage(from)) hides << (longForm ? QStringLiteral("Form122") : QStringLiteral("Form123"));
  return hides;
}

}  // namespace affidavit
