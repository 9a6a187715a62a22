// Long form, pages 9 to 12: the asset table (two pages), the liabilities
// table, the net worth and the contingent assets and liabilities. Every table
// follows one pattern: a shaded heading, one ruled line per row, an optional
// shaded totals box, a heavy frame and thin column lines.
#include <algorithm>

#include "affidavit/print/ClosingPainter.h"
#include "platform/document/DocumentPage.h"

namespace affidavit::closing {

namespace {

// Amounts are fitted to end this far left of the next column line. For example, a petitioner
// amount at 7620 is fitted to end at L + 8670 - 40, which is L + 8630.
constexpr double kCellGap = 40;  // between an amount and the rule at its cell's right

// Column lines of the two layouts (offsets from L).
const std::vector<double> kAssetColumns = {360, 5470, 6470, 7570, 8670};
// Both layouts share the rules at 6470, 7570 and 8670. Here, 4750 to 5610 and 5610 to 6470 hold
// the debtor and creditor columns.
const std::vector<double> kLiabilityColumns = {360, 4750, 5610, 6470, 7570, 8670};

// Lines that start under the heading rather than at the table's top, and the
// frames of column B, which alone divide the totals box.
bool StartsUnderHeading(double x) { return x == 360 || x == 8670; }
// These compare doubles exactly, which works only because the offsets come from the same literals
// as kAssetColumns and kLiabilityColumns. Moving one of those columns means changing it here too.
bool FramesColumnB(double x) { return x == 6470 || x == 7570; }

// The headings' captions keep clear of the column rules beside them:
// "Petitioner" stands at 7620, 50 twips right of the rule at 7570, as the
// amounts under it do.
const std::vector<HeadingLine>& AssetHeading() {
  // The heading is built on the first call and returned by reference; the LongTable
  // brace-initialised from it holds its own copy. Its seven lines give a shade of seven row
  // heights plus twice kHeavyRuleRoom. A " " cell takes a column's place in a line but prints
  // nothing visible.
  static const std::vector<HeadingLine> lines = {
      {{50, "                     A"}, {5470, " "}, {6470, "        B"}, {7570, "            C"}},
      {{50, "ASSETS: DESCRIPTION OF ITEM(S)"}, {5520, "Title"}, {6520, "Marital"},
       {7620, "Nonmarital Assets"}},
      {{50, " "}, {5520, "Owner"}, {6520, "Assets -"}, {7620, "Current Fair "}},
      {{50, "LIST ONLY LAST FOUR DIGITS OF ACCOUNT NUMBERS."}, {5520, " "}, {6520, "Current"},
       {7620, "Market Value"}},
      {{50, "Check the box on the left in column A next to any asset(s)"}, {5520, " "},
       {6520, "Fair"}, {7620, " "}},
      {{50, "which you are requesting be awarded to you."}, {5520, " "}, {6520, "Market"},
       {7620, " "}},
      {{50, " "}, {5520, " "}, {6520, "Value"}, {7620, "Petitioner"}, {8660, "Respondent"}},
  };
  return lines;
}

// Seven lines. The cells at 4800 and 5660 stand 50 twips right of the rules at 4750 and 5610.
const std::vector<HeadingLine>& LiabilityHeading() {
  static const std::vector<HeadingLine> lines = {
      {{50, "                     A"}, {4750, " "}, {5610, " "}, {6470, "        B"},
       {7570, "            C"}},
      {{50, "LIABILITIES: DESCRIPTION OF ITEM(S)"}, {4800, " "}, {5660, "Creditor"},
       {6520, "Marital"}, {7620, "Nonmarital Liabilities"}},
      {{50, " "}, {4800, "Debtor/"}, {5660, " "}, {6520, "Liabilities"},
       {7620, "Current Amount Owed"}},
      {{50, "LIST ONLY LAST FOUR DIGITS OF "}, {4800, "Obligor/"}, {5660, " "}, {6520, "Current"},
       {7620, ""}},
      {{50, "ACCOUNT NUMBERS"}, {4800, "Title"}, {5660, " "}, {6520, "Amount"}, {7620, " "}},
      {{50, "Check box on the left in column A next to any debts"}, {4800, "Holder"},
       {5660, " "}, {6520, "Owed"}, {7620, " "}},
      {{50, "for which you believe you should be responsible."}, {4800, " "}, {5660, " "},
       {6520, ""}, {7620, "Petitioner"}, {8660, "Respondent"}},
  };
  return lines;
}

// Only six lines, and the last one has no cell at 5520, so its shade is one row height shorter
// than the others.
const std::vector<HeadingLine>& ContingentAssetHeading() {
  static const std::vector<HeadingLine> lines = {
      {{50, "                     A"}, {5470, " "}, {6470, "        B"}, {7570, "            C"}},
      {{50, "Contingent Assets"}, {5520, "Title"}, {6520, "Marital"},
       {7620, "Nonmarital Contingent"}},
      {{50, " "}, {5520, "Owner"}, {6520, "Contingent"}, {7620, "Assets -"}},
      {{50, "Check the box in column A next to any"}, {5520, " "}, {6520, "Assets -"},
       {7620, "Possible Value"}},
      {{50, "contingent asset(s) which you are requesting the court"}, {5520, " "},
       {6520, "Possible"}, {7620, " "}},
      {{50, "assign to you."}, {6520, "Value"}, {7620, "Petitioner"}, {8660, "Respondent"}},
  };
  return lines;
}

// Seven lines on the liability layout, with captions in both the debtor and creditor columns.
const std::vector<HeadingLine>& ContingentLiabilityHeading() {
  static const std::vector<HeadingLine> lines = {
      {{50, "                     A"}, {4750, " "}, {5610, " "}, {6470, "        B"},
       {7570, "            C"}},
      {{50, "Contingent Liabilities"}, {4800, "Debtor/"}, {5660, "Creditor"}, {6520, "Marital"},
       {7620, "Nonmarital Contingent"}},
      {{50, " "}, {4800, "Obligor/"}, {5660, " "}, {6520, "Contingent"},
       {7620, "Liabilities -"}},
      {{50, "Check the box in column A next to any"}, {4800, "Title"}, {5660, " "},
       {6520, "Liabilities -"}, {7620, "Possible Amount Owed"}},
      {{50, "contingent debt(s) for which you believe"}, {4800, "Holder"}, {5660, " "},
       {6520, "Possible"}, {7620, " "}},
      {{50, "you should be responsible."}, {4800, " "}, {5660, " "}, {6520, "Amount"},
       {7620, " "}},
      {{50, " "}, {4800, " "}, {5660, " "}, {6520, "Owed"}, {7620, "Petitioner"},
       {8660, "Respondent"}},
  };
  return lines;
}

// The owner, debtor and creditor texts stand 30 twips into their cells, so
// that a letter reaching left of where it starts (a J) keeps its ink as
// clear of the column's rule as the other texts of the rows.
const std::vector<OwnerCell> kTitleOwner = {{5500, "S3O"}};
// 5500 is 30 past the rule at 5470 of kAssetColumns; 4780 and 5640 are 30 past the rules at 4750
// and 5610 of kLiabilityColumns. Each cell's text is read at the row's index from the named array.
const std::vector<OwnerCell> kDebtorCreditor = {{4780, "S4D"}, {5640, "S4Cr"}};

}  // namespace

// The table starts at the caller's CurrentY and leaves CurrentY at its bottom heavy rule. Its
// heading prints at whatever size the caller set, but its rows and totals print at kRowSize, which
// stays in force afterwards, so the caller must restore its own size.
void Painter::LongTablePage(const LongTable& t) {
  // 1440 + 9770 = 11210, which lies past kRight.
  const double right = kLeft + kTableWidth;
  // The frame's top, the top rule and every column line not listed in StartsUnderHeading start at
  // this y.
  const double top = vs.CurrentY();
  // The heading is shaded from the frame's top to the rule under it, its
  // lines standing clear of both heavy rules.
  vs.SetFontBold(true);
  vs.SetShadeColor(platform::ColorFromRgbValue(kShade));
  // Example: seven lines with a TextHeight of 200 give 7 × 250 + 2 × 11 = 1772 twips of shade. The
  // empty box is drawn before the heading text so the text lands on top of it.
  vs.TextBox(QString(), kLeft, top, kTableWidth,
             static_cast<double>(t.heading.size()) * RowHeight() + 2 * kHeavyRuleRoom, true);
  // Resetting CurrentY makes the heading start at the frame's top, whatever the box call left
  // behind.
  vs.SetCurrentY(top);
  HeavyRuleRoom();
  for (const HeadingLine& line : t.heading) {
    const double lineTop = BeginRow();
    // Offsets are taken from L, and the char literals are Latin-1.
    for (const HeadingCell& cell : line) At(kLeft + cell.x, QString::fromLatin1(cell.text));
    EndRow(lineTop);
  }
  vs.SetFontBold(false);
  vs.SetCurrentX(kLeft);
  // The space below the last heading line matches the 11 twips left above the first, keeping the
  // heavy rule as far from the text.
  HeavyRuleRoom();
  Pen(kHeavyPen);
  Rule(kLeft, right);
  Pen(kNormalPen);
  // The rules at 360 and 8670 start here instead of at the top.
  const double headingBottom = vs.CurrentY();
  HeavyRuleRoom();

  // An amount keeps to its cell: one too wide for it is set smaller.
  const auto amount = [&](double x, const casevars::AffidavitValue& value) {
    double cellRight = kTableWidth;
    for (const double line : t.columnLines)
      if (line > x) cellRight = std::min(cellRight, line);
    vs.SetCurrentX(kLeft + x);
    platform::PrintFitted(vs, AmountText(value), kLeft + cellRight - kCellGap);
  };

  // Every row prints at the row size, its mark and description included.
  vs.SetFontSize(kRowSize);
  // The bounds are inclusive, and i also indexes the three Amounts spans, so each span needs at
  // least lastRow + 1 values. For example, the asset page's second part prints rows 31 to 62,
  // which is 32 rows.
  for (int i = t.firstRow; i <= t.lastRow; ++i) {
    const double rowTop = BeginRow();
    // The mark shows "X" only when the mark array holds 1.
    At(kLeft + 150, Mark(Ticked(t.markArray, i)));
    At(kLeft + 410, Text(t.descriptionArray, i));
    // The size is set back to the row size before the amounts, which are fitted at that size.
    vs.SetFontSize(kOwnerSize);
    for (const OwnerCell& owner : t.owners) At(kLeft + owner.x, Text(owner.array, i));
    vs.SetFontSize(kRowSize);
    // columnBX is 6520 in most tables and 6670 on the asset page's second part.
    amount(t.columnBX, t.marital[i]);
    // 7620 and 8720 stand 50 twips right of the rules at 7570 and 8670.
    amount(7620, t.petitioner[i]);
    amount(8720, t.respondent[i]);
    EndRow(rowTop);
    // EndRow left CurrentY at the row's foot, so the rule lands there.
    Rule(kLeft, right);
  }

  double totalsTop = vs.CurrentY();
  if (!t.totals.empty()) {
    // The asset page's second part gets 2 + 1 = 3 lines of shade, plus one kHeavyRuleRoom above
    // the bottom rule. The first part has no totals, so no box is drawn even though
    // blankLineInTotals is set.
    const std::size_t lines = t.totals.size() + (t.blankLineInTotals ? 1 : 0);
    vs.TextBox(QString(), kLeft, totalsTop, kTableWidth,
               static_cast<double>(lines) * RowHeight() + kHeavyRuleRoom, true);
    vs.SetCurrentY(totalsTop);
    if (t.blankLineInTotals) vs.PrintLine();
    for (const TotalLine& total : t.totals) {
      const double lineTop = BeginRow();
      // Total values go through amount too, so they are fitted against the same column lines as
      // the rows.
      At(kLeft + total.labelX, total.label);
      amount(total.valueX, total.value);
      EndRow(lineTop);
    }
  }
  HeavyRuleRoom();
  Pen(kHeavyPen);
  Rule(kLeft, right);
  Pen(kNormalPen);
  const double bottom = vs.CurrentY();
  // With no totals, totalsTop equals bottom, so every column line runs to the frame's foot.
  if (t.totals.empty()) totalsTop = bottom;

  Pen(kHeavyPen);
  // The heavy pen draws the left, right and top sides of the frame; the bottom side is the rule
  // drawn just above.
  vs.DrawLine(kLeft, top, kLeft, bottom);
  vs.DrawLine(right, top, right, bottom);
  vs.DrawLine(kLeft, top, right, top);
  Pen(kNormalPen);
  // For example, on the asset page's second part the line at 5470 stops at totalsTop, so the total
  // labels run across it, while 6470 and 7570 continue to bottom and box in column B's totals.
  for (const double x : t.columnLines)
    vs.DrawLine(kLeft + x, StartsUnderHeading(x) ? headingBottom : top, kLeft + x,
                FramesColumnB(x) ? bottom : totalsTop);
}

// The first part prints rows 0 to 30 without totals. The second part prints rows 31 to 62 with
// their marital amounts at 6670, followed by the totals held in elements 63 and 64.
void Painter::AssetPage(bool secondPart) {
  const casevars::AffidavitValues& v = run.values;
  LongTable table{AssetHeading(),
                  secondPart ? 31 : 0,
                  secondPart ? 62 : 30,
                  "S3c",
                  "S3T",
                  kTitleOwner,
                  secondPart ? 6670.0 : 6520.0,
                  v.FDAssetValues,
                  v.FDAssetPetitionerValues,
                  v.FDAssetRespondentValues,
                  true,
                  {},
                  kAssetColumns};
  if (secondPart)
    table.totals = {
        {50, QStringLiteral(" Total Fair Market Value of Marital Assets (add column B) "), 6520,
         v.FDAssetValues[63]},
        {50, QStringLiteral(" Total Fair Market Value of Nonmarital Assets (add column C) "), 7620,
         v.FDAssetValues[64]}};
  // Both parts start at topMargin, so each one begins a page's table at the same height.
  vs.SetCurrentY(topMargin);
  LongTablePage(table);
}

void Painter::LiabilityPage() {
  // A margin of an inch and a half is lowered to 1.4 inches from here on.
  if (topMargin == 2160) topMargin = 2016;
  vs.SetCurrentY(topMargin);
  Gap(0.5);
  const casevars::AffidavitValues& v = run.values;
  // Rows 0 to 26 give 27 rows. Its totals are read from elements 27 and 43, with their labels at
  // 360 and their values at 6670 and 7770.
  LongTable table{
      LiabilityHeading(),
      0,
      26,
      "S4c",
      "S4T",
      kDebtorCreditor,
      6520,
      v.FDLiabilityValues,
      v.FDLiabilityPetitionerValues,
      v.FDLiabilityRespondentValues,
      true,
      {{360, QStringLiteral(" Total Amount Owed on Marital Liabilities (add column B) "), 6670,
        v.FDLiabilityValues[27]},
       {360, QStringLiteral(" Total Amount Owed on Nonmarital Liabilities (add column C) "), 7770,
        v.FDLiabilityValues[43]}},
      kLiabilityColumns};
  LongTablePage(table);
}

void Painter::NetWorthPage() {
  const casevars::AffidavitValues& v = run.values;
  vs.SetCurrentY(topMargin);
  vs.PrintLine();
  vs.PrintLine();
  vs.SetFontBold(true);
  EndAt(kLeft, QStringLiteral("C. NET WORTH (excluding contingent assets and liabilities)"));
  struct NetWorthLine {
    const char* label;
    const char* remark;
    int element;
  };
  // All three amounts are read from FDLiabilityValues, at elements 40, 41 and 42.
  const NetWorthLine lines[] = {
      {"Total Assets ", "(enter total of Column B in Asset Table; Section A) ", 40},
      {"Total Liabilities ", "(enter total of Column B in Liabilities Table; Section B) ", 41},
      {"TOTAL NET WORTH (Total Assets minus Total Liabilities)", "", 42},
  };
  for (const NetWorthLine& line : lines) {
    vs.SetCurrentX(kLeft + 1944);
    // Bold turns bold off after the label, so the remark prints plain even though the heading
    // above set bold.
    Bold(QString::fromLatin1(line.label));
    vs.PrintText(QString::fromLatin1(line.remark));
    // The label and remark are printed first. EndAt then goes back to L on the same line, prints
    // the amount and ends the line, and the rule below is drawn at the new CurrentY.
    EndAt(kLeft, AmountText(v.FDLiabilityValues[line.element]));
    Rule(kLeft, kLeft + 1800);
  }
  At(kLeft + 1944, QStringLiteral("(excluding contingent assets and liabilities) "));
  // The first PrintLine ends the caption line started by At; the next two leave blank lines.
  vs.PrintLine();
  vs.PrintLine();
  vs.PrintLine();

  vs.SetCurrentX(kLeft);
  vs.SetFontBold(true);
  vs.PrintLine(QStringLiteral("D. CONTINGENT ASSETS AND LIABILITIES"));
  vs.SetFontBold(false);
  // The instructions print at the row size until bodySize is restored below.
  vs.SetFontSize(kRowSize);
  vs.SetCurrentX(kLeft);
  vs.SetFontBold(true);
  vs.PrintLine(QStringLiteral("INSTRUCTIONS:"));
  vs.SetFontBold(false);
  At(kLeft, QStringLiteral(" If you have any"));
  Bold(QStringLiteral(" POSSIBLE assets "));
  vs.PrintLine(
      QStringLiteral("(possible lawsuits, income potential, accrued vacation or sick leave, "
                     "bonus, inheritance, etc.) or"));
  vs.SetCurrentX(kLeft);
  Bold(QStringLiteral(" POSSIBLE"));
  // The two Bold calls print " POSSIBLE liabilities " in bold, and bold is off again before the
  // list that follows.
  Bold(QStringLiteral(" liabilities "));
  vs.PrintLine(
      QStringLiteral("(possible lawsuits, future unpaid taxes, contingent tax liabilities, debts "
                     "assumed by another), "));
  EndAt(kLeft, QStringLiteral("you must list them here."));
  vs.PrintLine();
  vs.SetFontSize(bodySize);

  // This table uses the asset layout but reads rows 28 to 32 of the liability arrays, with one
  // owner cell, "S4D", at 5500. It has no blank line in its totals, which are read from elements
  // 33 and 44.
  LongTable assets{
      ContingentAssetHeading(),
      28,
      32,
      "S4c",
      "S4T",
      {{5500, "S4D"}},
      6520,
      v.FDLiabilityValues,
      v.FDLiabilityPetitionerValues,
      v.FDLiabilityRespondentValues,
      false,
      {{50, QStringLiteral(" Total Possible Value of Marital Contingent Assets (add column B)"), 6670,
        v.FDLiabilityValues[33]},
       {50, QStringLiteral(" Total Possible Value of Nonmarital Contingent Assets (add column C)"),
        7770, v.FDLiabilityValues[44]}},
      kAssetColumns};
  LongTablePage(assets);
  // These two blank lines print at kRowSize, which LongTablePage left in force; bodySize is
  // restored only after them.
  vs.PrintLine();
  vs.PrintLine();
  vs.SetFontSize(bodySize);

  // Rows 34 to 38 on the liability layout, with totals from elements 39 and 45.
  LongTable liabilities{
      ContingentLiabilityHeading(),
      34,
      38,
      "S4c",
      "S4T",
      kDebtorCreditor,
      6520,
      v.FDLiabilityValues,
      v.FDLiabilityPetitionerValues,
      v.FDLiabilityRespondentValues,
      false,
      {{50,
        QStringLiteral(" Total Possible Amount Owed on Contingent Liabilities (add column B)"),
        6520, v.FDLiabilityValues[39]},
       {50,
        QStringLiteral(
            " Total Possible Amount Owed on Nonmarital Contingent Liabilities (add column C)"),
        7620, v.FDLiabilityValues[45]}},
      kLiabilityColumns};
  LongTablePage(liabilities);
}

}  // namespace affidavit::closing
