// The notice of filing of the financial affidavit with its certificate of
// service: one page under the court caption, after the affidavit's last page.
#include "affidavit/print/ClosingPainter.h"
#include "platform/document/DocumentPage.h"

namespace affidavit {

namespace {

constexpr double kLeft = platform::kPageLeftEdge;    // 1440
constexpr double kRight = platform::kPageRightEdge;  // 10800
// Both caption blanks end here and the trailing caption text starts here, so each rule runs from
// where its entry began up to where its tail text starts.
constexpr double kCaptionEnd = 8640;
// The Case No. and Division labels start here, and the party-name rules stop here, so the names
// never reach into the case column.
constexpr double kCaseX = 6480;
// The signature rule and every filer row start here and run to kRight.
constexpr double kSignatureX = 3600;

// Bundles the print run and its cursor with the line height h. h must be set before HalfLine or
// QuarterLine is used; while it is zero they move nothing.
struct Notice {
  AffidavitPrintRun& run;
  platform::DrawingCursor& vs;
  double h = 0;

  // Caption entries come from the S0T array of the form's first page; indices 1 to 6 are printed
  // below.
  QString FirstPageText(int index) const {
    return run.pages.Text({FirstPage(run.form), QStringLiteral("S0T"), index});
  }
  QString Entry(int index) const {
    return run.pages.Text({SecondPage(run.form), QStringLiteral("S5T"), index});
  }
  // A box counts as ticked only when its value at index 1 equals 1; any other value prints as
  // unticked.
  bool Ticked(const char* array) const {
    return run.pages.Value({SecondPage(run.form), QString::fromLatin1(array), 1}) == 1;
  }
  void HalfLine() { vs.SetCurrentY(vs.CurrentY() + h / 2); }
  void QuarterLine() { vs.SetCurrentY(vs.CurrentY() + h / 4); }
  // Prints `value` where the line stands, ends the line and draws its rule
  // from where the value began to `end`.
  void Value(const QString& value, double end) {
    // The start is taken before PrintLine moves the cursor. The rule is drawn at the Y that
    // PrintLine leaves, so it lies under the printed line.
    const double start = vs.CurrentX();
    vs.PrintLine(value);
    vs.DrawLine(start, vs.CurrentY(), end, vs.CurrentY());
  }
  // The label is printed first and Value takes its start after it, so only the entry is
  // underlined; an empty label makes the rule start at x.
  void Labelled(double x, const QString& label, const QString& value, double end) {
    vs.SetCurrentX(x);
    vs.PrintText(label);
    Value(value, end);
  }
  void Centred(const QString& title) {
    // Bold is switched on before CentredX, so the title is measured in the font it is printed in.
    vs.SetFontBold(true);
    vs.SetCurrentX(platform::CentredX(vs, title));
    vs.PrintLine(title);
    vs.SetFontBold(false);
    vs.PrintLine();
  }
};

}  // namespace

// Prints the whole notice top to bottom on the run's cursor; each block relies on the Y left by
// the one before.
void PrintFinDecNotice(AffidavitPrintRun& run) {
  if (run.resetPrinter) run.resetPrinter();
  platform::DrawingCursor& vs = run.vs;
  Notice n{run, vs};
  vs.SetPenWidth(4);
  vs.SetFontSize(10);
  platform::SetDocumentFace(vs, run.font.FDFontName);
  // This is measured only after the size and face are set, because the half and quarter steps
  // scale with it.
  n.h = platform::LineHeight(vs);
  // One flag picks the wording of the title, the notice sentence and the certificate.
  const bool amended =
      run.pages.Value({FirstPage(run.form), QStringLiteral("FaAmended"), kSingle}) == 1;

  // Caption.
  vs.SetCurrentY(platform::TopMarginFor(run.preparerMargin));
  vs.SetCurrentX(2160);
  vs.PrintText(QStringLiteral("IN THE CIRCUIT COURT OF THE "));
  // The start is recorded after the label, so the rule covers the entry only.
  double start = vs.CurrentX();
  vs.PrintText(n.FirstPageText(1));
  vs.SetCurrentX(kCaptionEnd);
  vs.PrintLine(QStringLiteral("JUDICIAL CIRCUIT,"));
  vs.DrawLine(start, vs.CurrentY(), kCaptionEnd, vs.CurrentY());
  // The county line a quarter of a line below that blank, off its rule.
  n.QuarterLine();
  vs.SetCurrentX(2880);
  vs.PrintText(QStringLiteral("IN AND FOR "));
  start = vs.CurrentX();
  vs.PrintText(n.FirstPageText(2));
  vs.SetCurrentX(kCaptionEnd);
  vs.PrintLine(QStringLiteral("COUNTY, DADUDAV"));
  vs.DrawLine(start, vs.CurrentY(), kCaptionEnd, vs.CurrentY());
  // Half a line separates the county line from the case column.
  n.HalfLine();
  n.Labelled(kCaseX, QStringLiteral("Case No.: "), n.FirstPageText(3), kRight);
  n.Labelled(kCaseX, QStringLiteral("Division: "), n.FirstPageText(4), kRight);
  // The petitioner's name has no label; its rule runs from the left margin to kCaseX, and
  // "Petitioner," follows on the next line.
  n.Labelled(kLeft, QString(), n.FirstPageText(5), kCaseX);
  vs.SetCurrentX(5040);
  vs.PrintText(QStringLiteral("Petitioner,"));
  n.HalfLine();
  vs.SetCurrentX(3240);
  vs.PrintLine(QStringLiteral("and"));
  vs.PrintLine();
  n.Labelled(kLeft, QString(), n.FirstPageText(6), kCaseX);
  vs.SetCurrentX(5040);
  vs.PrintLine(QStringLiteral("Respondent."));
  vs.PrintLine();
  vs.PrintLine();

  // Title and notice.
  n.Centred(amended ? QStringLiteral("NOTICE OF FILING AMENDED FAMILY LAW FINANCIAL AFFIDAVIT")
                    : QStringLiteral("NOTICE OF FILING FAMILY LAW FINANCIAL AFFIDAVIT"));
  vs.SetCurrentX(2160);
  vs.PrintText(QStringLiteral("PLEASE TAKE NOTICE, that "));
  vs.SetFontItalic(true);
  vs.PrintText(QStringLiteral(" {name}  "));
  vs.SetFontItalic(false);
  vs.SetFontUnderline(true);
  // The S5T entry at index 5 is underlined as text rather than ruled.
  vs.PrintText(n.Entry(5));
  vs.SetFontUnderline(false);
  vs.PrintLine(QStringLiteral(",  is filing his/her"));
  vs.PrintLine();
  vs.SetCurrentX(kLeft);
  vs.PrintLine(amended
                   ? QStringLiteral(
                         " Amended Family Law Financial Affidavit attached and labeled Exhibit 1.")
                   : QStringLiteral(" Family Law Financial Affidavit attached and labeled Exhibit 1."));
  vs.PrintLine();

  // Certificate of service.
  n.Centred(QStringLiteral("CERTIFICATE OF SERVICE"));
  vs.SetCurrentX(2160);
  vs.PrintLine(amended ? QStringLiteral(" I certify that a copy of this Notice of Filing with the "
                                        "Amended Financial Affidavit was")
                       : QStringLiteral(" I certify that a copy of this Notice of Filing with the "
                                        "Financial Affidavit was"));
  vs.PrintLine();
  vs.SetCurrentX(kLeft);
  vs.PrintText(QStringLiteral(" [check all used]:  "));
  // Each choice's mark is built by closing::CertificateMark from whether its box is ticked.
  vs.PrintText(closing::CertificateMark(n.Ticked("S5opEmail"), "e-mailed"));
  vs.PrintText(closing::CertificateMark(n.Ticked("S5opMailed"), "mailed"));
  vs.PrintText(QStringLiteral("  "));  // the faxed choice is never printed
  vs.PrintLine(closing::CertificateMark(n.Ticked("S5opHand"), "hand delivered"));
  // The served line appears only when its box is ticked; otherwise nothing takes its place.
  if (n.Ticked("S5opServed")) {
    vs.SetCurrentX(kLeft);
    vs.PrintText(QStringLiteral(" (X) served together with the Summons and Petition in this action "));
    vs.PrintLine();
  }
  vs.SetCurrentX(kLeft);
  vs.PrintLine(QStringLiteral(" to the person(s) listed below on "));
  vs.SetCurrentX(kLeft);
  vs.SetFontItalic(true);
  vs.PrintText(QStringLiteral(" {date}  "));
  vs.SetFontItalic(false);
  // The date rule starts after the " {date}  " prompt and runs 2880 to the right of it.
  n.Value(n.Entry(10), vs.CurrentX() + 2880);
  vs.PrintLine();
  vs.SetCurrentX(kLeft);
  vs.SetFontBold(true);
  vs.PrintLine(QStringLiteral(" Other party or his/her attorney:"));
  vs.SetFontBold(false);
  struct Row {
    const char* label;
    int box;
  };
  // The S5T indices are not in order: the second address line reads box 18 and the e-mail reads
  // box 20.
  const Row otherParty[] = {{" Name:  ", 1},
                            {" Address:  ", 2},
                            {" Address:  ", 18},
                            {" City, State, Zip:  ", 3},
                            {" E-mail Address(es):  ", 20}};
  // Each row's rule stops at 7200.
  for (const Row& r : otherParty)
    n.Labelled(kLeft, QString::fromLatin1(r.label), n.Entry(r.box), 7200);

  // Signature block of the filing party or filing attorney.
  vs.PrintLine();
  vs.PrintLine();
  vs.PrintLine();
  vs.DrawLine(kSignatureX, vs.CurrentY(), kRight, vs.CurrentY());
  vs.SetCurrentX(kSignatureX);
  vs.PrintLine(QStringLiteral(" Signature of Filing Party or Filing Attorney"));
  vs.PrintLine();
  const Row filer[] = {{" Printed Name:  ", 21},        {" Address:  ", 22},
                       {" Address:  ", 23},             {" City, State, Zip:  ", 24},
                       {" E-mail Address(es):  ", 25},  {" Dadudav Bar Number:  ", 26}};
  for (const Row& r : filer)
    n.Labelled(kSignatureX, QString::fromLatin1(r.label), n.Entry(r.box), kRight);
}

}  // namespace affidavit
