/*
 * Writes the child support results into eight text pictures. The two frame captions come from the
 * custody status. Each party gets a column and an obligation side built from the result rows. Then
 * come the case data, the transfer with its notes, the basic support and the tier lines.
 * DrawChildSupportText clears and redraws every picture whole on each call. ChildSupportTextHook
 * wraps that call as a function of the case vars and keeps the pictures by reference, so they must
 * outlive it.
 */
#include "results/ChildSupportText.h"

#include <QLocale>

#include <algorithm>

#include "platform/NumberText.h"
#include "results/ResultRows.h"

namespace results {

using casevars::CaseVars;
using casevars::Party;
namespace custody = casevars::custody;

namespace {

// The one font that all eight pictures are made with (see the constructor below).
platform::FontSpec PictureFont() { return {QStringLiteral("Tahoma"), 8.25, true}; }

// Rows of a column, each value ending at `edge`.
void DrawRows(TextCanvas& p, const std::vector<ResultRow>& rows, double edge) {
  for (const ResultRow& row : rows) {
    if (row.kind == RowKind::Blank) {
      p.PrintLine();
      continue;
    }
    // Only an Amount row prints its label; any other non-blank kind shows its value alone.
    if (row.kind == RowKind::Amount) {
      p.PrintText(row.label);
      if (row.prorated) {
        // The prorated marker always prints plain, and the bold state it found is put back for the
        // value.
        const bool bold = p.FontBold();
        p.SetFontBold(false);
        p.PrintText(QString::fromLatin1(kProrated));
        p.SetFontBold(bold);
      }
    }
    // Right-aligns the value on the edge, wherever the label ended: an edge of 3475 and a value
    // 600 wide start it at 2875.
    p.SetCurrentX(edge - p.TextWidth(row.value));
    p.PrintLine(row.value);
  }
}

void SetFrameCaptions(const CaseVars& vars, ChildSupportPictures& pictures) {
  const QString& custody = vars.Express.CustodyStatus;
  const auto set = [&](const char* claim, const char* other) {
    pictures.Frame1Caption = QString::fromLatin1(claim);
    pictures.Frame2Caption = QString::fromLatin1(other);
  };
  // A status other than these four leaves both captions as they were.
  if (custody == custody::Cust) set("Claimant (custodial)", "Other (noncustodial)");
  else if (custody == custody::NonCust) set("Claimant (noncustodial)", "Other (custodial)");
  else if (custody == custody::Split) set("Claimant (split custody)", "Other (split custody)");
  else if (custody == custody::Shared) set("Claimant (shared cust.)", "Other (shared custody)");
}

void DrawCaseData(CaseVars& vars, TextCanvas& p) {
  const casevars::ExpressVars& ex = vars.Express;
  // The " = " column sits at the width of this label, which is never printed itself, so the values
  // of the shorter labels line up there.
  const double valueColumn = p.TextWidth(QStringLiteral(" Claimant's Exemptions"));
  const auto valueLine = [&](const QString& label, const QString& value) {
    p.PrintText(label);
    p.SetCurrentX(valueColumn);
    p.PrintText(QStringLiteral(" = "));
    p.PrintLine(value);
  };
  valueLine(QStringLiteral(" Number Of Children"), PrintedNumber(ex.NumMarriageChildren));
  valueLine(QStringLiteral(" Number Of Minors"), PrintedNumber(ex.NumMinorChildren));
  p.PrintLine(QStringLiteral(" Children Claimed Under Age 17"));
  p.PrintText(QStringLiteral(" Claimant = "));
  p.PrintLine(PrintedNumber(ex.Claim.Under17Children));
  p.PrintText(QStringLiteral(" Other Parent = "));
  p.PrintLine(PrintedNumber(ex.Payer.Under17Children));
  // The split section and the shared section each print only under their own custody status.
  if (ex.CustodyStatus == custody::Split) {
    p.PrintLine();
    p.PrintLine(QStringLiteral("    - Split Custody -"));
    valueLine(QStringLiteral(" Claimant's Children"), PrintedNumber(ex.Claim.PossessionChildren));
    valueLine(QStringLiteral(" Other's Children"), PrintedNumber(ex.Payer.PossessionChildren));
  }
  if (ex.CustodyStatus == custody::Shared) {
    p.PrintLine();
    p.PrintLine(QStringLiteral("    - Shared Custody - "));
    valueLine(QStringLiteral(" Claimant's Nights "), platform::Format(ex.Claim.YrOvernights, "###.0"));
    valueLine(QStringLiteral(" Other's Nights "), platform::Format(ex.Payer.YrOvernights, "###.0"));
  }
  p.PrintLine();
  // A status outside the four prints no code and leaves the line open.
  const auto statusLine = [&](const QString& label, const QString& status) {
    p.PrintText(label);
    if (const std::optional<QString> code = FilingStatusCode(status)) p.PrintLine(*code);
  };
  statusLine(QStringLiteral(" Claimant's File Status: "), ex.Claim.FilingStatus);
  statusLine(QStringLiteral(" Other's File Status: "), ex.Payer.FilingStatus);
  // Brings the manual adjustment text up to date before the next line prints it.
  UpdateManualNetStateText(vars.Results);
  p.PrintLine(QStringLiteral(" Manual Inc Adj = ") + vars.Results.ManualNetStateText);
}

// The time shares of the shared-custody formula; empty texts when the nights
// add up to nothing.
std::pair<QString, QString> TimeShares(const casevars::ChildSupportVars& cs) {
  const float claimNights = cs.Claim.SharedNights;
  const float otherNights = cs.Payer.SharedNights;
  const float nights = otherNights + claimNights;
  // With no nights at all, both shares are empty texts and the shared formula prints without them;
  // 146 and 219 nights make 365, giving shares of 0.4 and 0.6.
  if (nights == 0) return {};
  return {platform::Format(claimNights / nights, ".##0"), platform::Format(otherNights / nights, ".##0")};
}

void DrawTransfer(const CaseVars& vars, TextCanvas& p) {
  const casevars::ChildSupportVars& cs = vars.Support;
  const casevars::ExpressVars& ex = vars.Express;
  const double transfer = cs.MoChildSupportTransfer;
  p.PrintText(QStringLiteral("Child Support Is ") + Dollars(transfer) + QStringLiteral(" Per Month"));
  // The sign picks the payer: below zero the claimant, above zero the other parent.
  if (transfer < 0) p.PrintText(QStringLiteral(". Paid By Claimant. "));
  else if (transfer > 0) p.PrintText(QStringLiteral(". Paid By Other Parent. "));
  else p.PrintText(QStringLiteral(". There Is No Transfer."));

  const QString payerNet = Dollars(cs.Payer.MoNetObligation);
  const QString claimNet = Dollars(cs.Claim.MoNetObligation);
  const QString tail = QStringLiteral(")  Is The Net Transfer");
  // Shared custody is checked before dual split and Winters split; any other case only closes the
  // open line.
  if (ex.CustodyStatus == custody::Shared) {
    p.PrintLine(QStringLiteral(" Shared Custody Formula."));
    const auto [claimShare, otherShare] = TimeShares(cs);
    // As in the Winters line, each party's share is applied to the other party's net obligation.
    p.PrintLine("(" + claimShare + " Of " + payerNet + ") Minus (" + otherShare + " Of " + claimNet + tail);
  } else if (IsDualSplit(vars)) {
    p.PrintLine(QStringLiteral(" Uses Dual Worksheets For Split Custody."));
    p.PrintLine("(" + payerNet + ") Minus (" + claimNet + tail);
  } else if (IsWintersSplit(vars)) {
    p.PrintLine(QStringLiteral(" Uses Winters v. Katseralis Split Custody Formula."));
    const QString minors = platform::Format(ex.NumMinorChildren, "#");
    // Each fraction is a party's Winters children over the minors, so 2 and 1 children of 3 minors
    // print 2/3 and 1/3.
    p.PrintLine("(" + platform::Format(ex.Claim.WintersChildren, "#") + "/" + minors + " Of " + payerNet +
                ") Minus (" + platform::Format(ex.Payer.WintersChildren, "#") + "/" + minors + " Of " +
                claimNet + tail);
  } else {
    p.PrintLine();
  }
  if (cs.CombinedMoNetIncome < 800)
    p.PrintLine(QStringLiteral(
        "Combined Net Income Is Less Than $800. Child Support Shown Is Based On A $800 Combined Net."));
}

void DrawBasicSupport(const CaseVars& vars, TextCanvas& p) {
  const casevars::ChildSupportVars& cs = vars.Support;
  // Dual worksheets show each family's basic support and each party's own expenses, then return
  // before the common lines.
  if (IsDualSplit(vars)) {
    p.PrintLine(QStringLiteral("     -Claimant's Family-"));
    p.PrintLine(" Basic Support: " + Dollars(cs.MoBasicObligation) + " /Month");
    p.PrintLine(" Claimant's Expenses: " + Dollars(cs.Claim.MoExpensesPaid));
    p.PrintLine(QStringLiteral("     -Other Parent's Family-"));
    p.PrintLine(" Basic Support: " + Dollars(cs.MoBasicObligationFam2) + " /Month");
    p.PrintLine(" Other's Expenses: " + Dollars(cs.Payer.MoExpensesPaid));
    return;
  }
  p.PrintText(QStringLiteral(" Basic Support: "));
  // Under shared custody, MoBasicObligation holds 1.5 times the basic support: 1500 prints a basic
  // support of 1000, then 1500 on the next line.
  if (vars.Express.CustodyStatus == custody::Shared) {
    p.PrintLine(Dollars(cs.MoBasicObligation / 1.5) + " /Month");
    p.PrintText(QStringLiteral(" 1.5 Times Support: "));
  }
  p.PrintLine(Dollars(cs.MoBasicObligation) + " /Mo");
  const double expenses = cs.Payer.MoExpensesPaid + cs.Claim.MoExpensesPaid;
  p.PrintLine(" Additional Expenses: " + Dollars(expenses));
}

// Uses the C locale with up to seven significant digits: 2.5 prints as 2.5 and 3 as 3, with a dot
// for the decimal point and no digit grouping.
QString PlainNumber(float value) { return QLocale::c().toString(value, 'g', 7); }

// The tier lines, six children at the top; the split or shared tails start at
// one position, the widest end of the amounts, found by drawing twice.
void DrawTiers(const CaseVars& vars, TextCanvas& p) {
  static const char* const kLabels[] = {"",           "1 Child: ",    "2 Children: ", "3 Children: ",
                                        "4 Children: ", "5 Children: ", "6 Children: "};
  const casevars::ExpressVars& ex = vars.Express;
  const double labelTab = p.TextWidth(QStringLiteral("6 Children: "));
  double tail = 0;
  // The first pass only widens tail to the end of the widest amount line, since earlier lines
  // started their tails sooner. The second pass clears the picture and draws every line with that
  // final tail.
  for (int pass = 0; pass < 2; ++pass) {
    p.Cls();
    for (int k = 6; k >= 1; --k) {
      // Rows run from six children down. Row k shows only with at least k minors, but the
      // one-child row always shows: 3 minors give rows 3, 2 and 1.
      if (ex.NumMinorChildren < k && k != 1) continue;
      p.PrintText(QString::fromLatin1(kLabels[k]));
      p.SetCurrentX(labelTab);
      p.PrintText(" Basic Ob./Mo Is " + Dollars(vars.Support.MoTierSupport[std::size_t(k)]));
      tail = std::max(tail, p.CurrentX());
      p.SetCurrentX(tail);
      // SplitChildren is read from index zero (k - 1), while MoTierSupport and TierNights are read
      // at k.
      if (ex.CustodyStatus == custody::Split)
        p.PrintText(" - " + PlainNumber(ex.Claim.SplitChildren[std::size_t(k - 1)]) + "," +
                    PlainNumber(ex.Payer.SplitChildren[std::size_t(k - 1)]) + " Split");
      if (ex.CustodyStatus == custody::Shared)
        p.PrintText(" - " + platform::Format(ex.Claim.TierNights[std::size_t(k)], "###.0") + "/" +
                    platform::Format(ex.Payer.TierNights[std::size_t(k)], "###.0") +
                    " Claimant/Other Av. Nights");
      p.PrintLine();
    }
  }
}

void DrawNotes(const CaseVars& vars, TextCanvas& p) {
  // The payer's credit note comes before the claimant's, and each note is followed by a blank
  // line; a party without a credit prints nothing.
  for (Party paying : {Party::Payer, Party::Claim}) {
    const std::optional<SocialSecurityCredit> credit = SocialSecurityCreditOf(vars, paying);
    if (!credit) continue;
    p.PrintText(QStringLiteral("Child(ren)'s SS Benefit Of"));
    p.PrintText(platform::Format(credit->monthlyBenefit, " $###,##0"));
    p.PrintText("/Mo " + credit->attributable);
    p.PrintText(credit->owes);
    p.PrintLine(Dollars(credit->owed) + "/Mo");
    p.PrintLine();
  }

  const QString& custody = vars.Express.CustodyStatus;
  // Needs yearly child benefits on both sides and a shared or split custody status.
  if (vars.Income.Claim.YrSSChild > 0 && vars.Income.Payer.YrSSChild > 0 &&
      (custody == custody::Shared || custody == custody::Split))
    p.PrintLine(QStringLiteral("Both Parties Have Attributable SS Benefits For Children - This May "
                               "Result In Additional Considerations"));
  p.PrintLine(QStringLiteral("Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent."));
  if (vars.Express.NumMinorChildren > 1)
    p.PrintLine(QStringLiteral("You May Need To Run The Program With Redefined Exemptions and Expenses "
                               "For Accurate Tiered Support Numbers."));
}

}  // namespace

// Every picture gets its own fixed width and height and the shared font.
ChildSupportPictures::ChildSupportPictures()
    : Picture5(3675, 3855, PictureFont()),
      Picture6(3675, 3855, PictureFont()),
      Picture7(3135, 2640, PictureFont()),
      Picture3(11550, 1425, PictureFont()),
      Picture1(3945, 1230, PictureFont()),
      Picture4(3945, 1230, PictureFont()),
      Picture8(8085, 1245, PictureFont()),
      Picture2(3135, 1155, PictureFont()) {}

void DrawChildSupportText(CaseVars& vars, ChildSupportPictures& pictures, double scaleFactorX) {
  SetFrameCaptions(vars, pictures);
  // Each picture cleared and drawn whole, in smaller type where its figures need it.
  const auto draw = [](TextCanvas& p, const std::function<void(TextCanvas&)>& text) {
    // Cls sits inside the drawing handed to DrawInFittingType, so each drawing it asks for starts
    // on a cleared picture.
    DrawInFittingType(p, [&] {
      p.Cls();
      text(p);
    });
  };
  for (Party party : casevars::kParties) {
    // The party's column (Picture5, Picture6) and side of the calculation (Picture1, Picture4).
    const bool claim = party == Party::Claim;
    // The claim party draws Picture5 and Picture1; every other party in kParties draws Picture6
    // and Picture4.
    draw(claim ? pictures.Picture5 : pictures.Picture6, [&](TextCanvas& p) {
      // Column values end 200 scaled units from the right side: a picture 3675 wide ends them at
      // 3475 with scale 1 and at 3375 with scale 1.5.
      DrawRows(p, PartyColumnRows(vars, party, Layout::Screen), p.Width() - 200 * scaleFactorX);
    });
    draw(claim ? pictures.Picture1 : pictures.Picture4, [&](TextCanvas& p) {
      DrawRows(p, ObligationRows(vars, party, Layout::Screen), p.Width() - 100 * scaleFactorX);
    });
  }
  draw(pictures.Picture7, [&](TextCanvas& p) { DrawCaseData(vars, p); });
  draw(pictures.Picture3, [&](TextCanvas& p) {
    DrawTransfer(vars, p);
    DrawNotes(vars, p);
  });
  draw(pictures.Picture2, [&](TextCanvas& p) { DrawBasicSupport(vars, p); });
  draw(pictures.Picture8, [&](TextCanvas& p) { DrawTiers(vars, p); });
}

std::function<void(CaseVars&)> ChildSupportTextHook(ChildSupportPictures& pictures,
                                                    std::function<double()> scaleFactorX) {
  // The scale factor is read at each call, so a change reaches the next drawing; an empty function
  // stands for 1.0.
  return [&pictures, scaleFactorX = std::move(scaleFactorX)](CaseVars& vars) {
    DrawChildSupportText(vars, pictures, scaleFactorX ? scaleFactorX() : 1.0);
  };
}

}  // namespace results
