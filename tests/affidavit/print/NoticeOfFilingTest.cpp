// The notice of filing with its certificate of service.
#include "ClosingFixture.h"

namespace closingtest {
namespace {

class NoticeOfFilingTest : public ClosingFixture {
 public:
  // Every run's text is followed by "|", so a search such as "Form12 circuit|" only matches text
  // that ends a run, and "|Form12 circuit|" only matches a whole run.
  static QString PageText(const Page& page) {
    QString text;
    for (const TextRun* r : page.textRuns()) text += r->text + "|";
    return text;
  }
};

TEST_F(NoticeOfFilingTest, AmendedChangesThreeWordingsTogether) {
  // Only the value 1 counts as amended, so 2 must print the same wording as 0. For example,
  // amended = 2 gives on = false, which expects the plain title, exhibit line and certificate.
  for (int amended : {0, 1, 2}) {
    SetValue("Form12", "FaAmended", affidavit::kSingle, amended);
    const Page page = DrawNotice(kLongForm).pages[0];
    const bool on = amended == 1;
    EXPECT_EQ(bool(Find(page, "NOTICE OF FILING AMENDED FAMILY LAW FINANCIAL AFFIDAVIT")), on);
    EXPECT_EQ(bool(Find(page, "NOTICE OF FILING FAMILY LAW FINANCIAL AFFIDAVIT")), !on);
    EXPECT_EQ(
        bool(Find(page, " Amended Family Law Financial Affidavit attached and labeled Exhibit 1.")),
        on);
    EXPECT_EQ(bool(Find(page, " Family Law Financial Affidavit attached and labeled Exhibit 1.")),
              !on);
    EXPECT_EQ(bool(Find(page, " I certify that a copy of this Notice of Filing with the Amended "
                              "Financial Affidavit was")),
              on);
    EXPECT_EQ(bool(Find(page, " I certify that a copy of this Notice of Filing with the Financial "
                              "Affidavit was")),
              !on);
  }
  EXPECT_EQ(resets, 3);  // the printer's style is reset each time
}

// Each case lists the boxes ticked in set 1, the expected marks line, and whether the served line
// is printed.
TEST_F(NoticeOfFilingTest, ServiceMarksFromTheSecondSet) {
  struct Case {
    std::vector<const char*> ticked;
    QString marks;
    bool servedLine;
  } cases[] = {
      {{}, " [check all used]:   ( ) e-mailed  ( ) mailed    ( ) hand delivered ", false},
      {{"S5opFaxed"}, " [check all used]:   ( ) e-mailed  ( ) mailed    ( ) hand delivered ", false},
      {{"S5opEmail", "S5opMailed", "S5opHand", "S5opServed"},
       " [check all used]:   (X) e-mailed  (X) mailed    (X) hand delivered ", true},
  };
  for (const Case& c : cases) {
    // Before each case, every box is cleared in set 1 and ticked in set 0. Any mark on the page
    // can then only come from the ticks a case puts in set 1.
    for (const char* box : {"S5opEmail", "S5opMailed", "S5opFaxed", "S5opHand", "S5opServed"}) {
      SetValue("Form122", box, 1, 0);
      SetValue("Form122", box, 0, 1);  // the affidavit's own set: not read here
    }
    // The second case ticks only S5opFaxed, which has no place in the marks line, so all three
    // brackets stay empty, as in the first case.
    for (const char* box : c.ticked) SetValue("Form122", box, 1, 1);
    const Page page = DrawNotice(kLongForm).pages[0];
    const TextRun* marks = Find(page, " [check all used]:  ");
    ASSERT_TRUE(marks);
    EXPECT_EQ(LineText(page, marks), c.marks);
    const TextRun* served =
        Find(page, " (X) served together with the Summons and Petition in this action ");
    EXPECT_EQ(bool(served), c.servedLine);
    // Without the served line everything below moves up one line.
    const double advance = Advance(10, 100);
    const TextRun* to = Find(page, " to the person(s) listed below on ");
    // With the served line, the "to the person(s)" line is two line advances below the marks;
    // without it, one advance.
    EXPECT_NEAR(to->position.y() - marks->position.y(), (c.servedLine ? 2 : 1) * advance, 0.01);
  }
}

TEST_F(NoticeOfFilingTest, ReadsThePagesOfTheFormItFollows) {
  // The long form reads its caption from Form12 and its filer block from Form122; the short form
  // reads them from Form121 and Form123. Each page gets text naming itself, so the output shows
  // which page was read.
  for (const char* page : {"Form12", "Form121"}) {
    SetText(page, "S0T", 1, QString(page) + " circuit");
    SetText(page, "S0T", 3, QString(page) + " case");
  }
  for (const char* page : {"Form122", "Form123"}) {
    SetText(page, "S5T", 5, QString(page) + " filer");
    SetText(page, "S5T", 1, QString(page) + " other");
    SetText(page, "S5T", 26, QString(page) + " bar");
    SetText(page, "S5T", 28, QString(page) + " telephone");  // not on the notice
  }
  // Amended is set only on Form12, so AMENDED must appear on the long form and not on the short
  // one.
  SetValue("Form12", "FaAmended", affidavit::kSingle, 1);
  const QString longText = PageText(DrawNotice(kLongForm).pages[0]);
  const QString shortText = PageText(DrawNotice(kShortForm).pages[0]);
  for (const char* what : {" circuit|", " case|"}) {
    EXPECT_TRUE(longText.contains(QString("Form12") + what));
    EXPECT_TRUE(shortText.contains(QString("Form121") + what));
    // The leading bar demands a whole run, so a short form reading Form12's fields would fail
    // here.
    EXPECT_FALSE(shortText.contains(QString("|Form12") + what));
  }
  for (const char* what : {" filer|", " other|", " bar|"}) {
    EXPECT_TRUE(longText.contains(QString("Form122") + what));
    EXPECT_TRUE(shortText.contains(QString("Form123") + what));
    EXPECT_FALSE(shortText.contains(QString("Form122") + what));
  }
  EXPECT_FALSE(longText.contains("telephone"));
  EXPECT_TRUE(longText.contains("AMENDED"));
  EXPECT_FALSE(shortText.contains("AMENDED"));
}

TEST_F(NoticeOfFilingTest, TopMargins) {
  // Stored names map to tops of 720, 1440 and 2160, i.e. half, one and one and a half inches at
  // 1440 units to the inch. An empty name and the lower-case "onehalf" both fall back to 1440, so
  // the match is case-sensitive.
  for (auto [stored, top] : {std::pair{"OneHalf", 720.0}, std::pair{"One", 1440.0},
                             std::pair{"OneOneHalf", 2160.0}, std::pair{"", 1440.0},
                             std::pair{"onehalf", 1440.0}}) {
    margin = stored;
    const Page page = DrawNotice(kLongForm).pages[0];
    const TextRun* first = Find(page, "IN THE CIRCUIT COURT OF THE ");
    ASSERT_TRUE(first);
    // The caption's x stays at 2160 whatever the top margin is.
    EXPECT_EQ(first->position, QPointF(2160, top)) << stored;
  }
}

TEST_F(NoticeOfFilingTest, CaptionCentringAndSize) {
  const QString longCircuit = "A circuit name far too long for the room it has before the words";
  SetText("Form12", "S0T", 1, longCircuit);
  SetText("Form12", "S0T", 2, "ORANGE");
  SetText("Form122", "S5T", 5, "Jane Roe");
  font.FDFontSize = 12;  // no effect on the notice
  const Page page = DrawNotice(kLongForm).pages[0];
  // The words after a long name still start at 8640, over its end.
  const TextRun* circuit = Find(page, longCircuit);
  ASSERT_TRUE(circuit);
  EXPECT_GT(circuit->rect().right(), 8640);
  EXPECT_DOUBLE_EQ(Find(page, "JUDICIAL CIRCUIT,")->position.x(), 8640);
  const TextRun* county = Find(page, "ORANGE");
  // The county's blank is a single rule starting at the county text's own x and running to 8640,
  // the same right edge as the circuit line.
  EXPECT_EQ(Rules(page, county->position.x(), 8640, 4).size(), 1u);
  // Title and certificate heading centred on the sheet, measured in bold.
  for (const QString title :
       {"NOTICE OF FILING FAMILY LAW FINANCIAL AFFIDAVIT", "CERTIFICATE OF SERVICE"}) {
    const TextRun* r = Find(page, title);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->font.bold);
    // Centring uses the bold width on a sheet 12240 wide: x = (12240 - width) / 2.
    EXPECT_NEAR(r->position.x(), (12240 - Width(title, 10, true)) / 2, 0.01);
  }
  // Every run prints at size 10, despite the FDFontSize of 12 set above.
  for (const TextRun* r : page.textRuns()) EXPECT_DOUBLE_EQ(r->font.size, 10);
  // The filing party's name underlined in the notice line, without a rule.
  const TextRun* name = Find(page, "Jane Roe");
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->font.underline);
  EXPECT_EQ(LineText(page, name), "PLEASE TAKE NOTICE, that  {name}  Jane Roe,  is filing his/her");
  // The {name} placeholder is italic, unlike the label and the name around it.
  EXPECT_TRUE(Find(page, " {name}  ")->font.italic);
}

TEST_F(NoticeOfFilingTest, EmptyFieldsKeepTheirBlanks) {
  const Page page = DrawNotice(kLongForm).pages[0];
  EXPECT_EQ(LineText(page, Find(page, "PLEASE TAKE NOTICE, that ")),
            "PLEASE TAKE NOTICE, that  {name}  ,  is filing his/her");
  // A label's end is its start x plus its width at size 10, measured italic when the label is
  // italic. This is where that label's blank rule must begin.
  auto labelEnd = [](double x, const char* label, bool italic = false) {
    return x + Width(label, 10, false, italic);
  };
  struct Blank {
    double from;
    double to;
  } blanks[] = {
      {labelEnd(2160, "IN THE CIRCUIT COURT OF THE "), 8640},
      {labelEnd(2880, "IN AND FOR "), 8640},
      {labelEnd(6480, "Case No.: "), 10800},
      {labelEnd(6480, "Division: "), 10800},
      {labelEnd(1440, " {date}  ", true), labelEnd(1440, " {date}  ", true) + 2880},
      {labelEnd(1440, " Name:  "), 7200},
      {labelEnd(1440, " E-mail Address(es):  "), 7200},
      {3600, 10800},
      {labelEnd(3600, " Dadudav Bar Number:  "), 10800},
  };
  // Each blank must be exactly one rule, spanning from its label's end to a fixed right edge. The
  // date blank is the exception and runs a fixed 2880 past its label. Streaming b.from names the
  // failing blank.
  for (const Blank& b : blanks) EXPECT_EQ(Rules(page, b.from, b.to, 4).size(), 1u) << b.from;
  // Both parties' names share one span, so two rules must lie across it.
  EXPECT_EQ(Rules(page, 1440, 6480, 4).size(), 2u);  // the parties' names
  // 42 line ends, two half lines and the quarter line under the first
  // caption line below the top margin: the lowest rule.
  const std::vector<double> bar = Rules(page, labelEnd(3600, " Dadudav Bar Number:  "), 10800, 4);
  EXPECT_NEAR(bar[0], 1440 + 42 * Advance(10, 100) + H(10) * 5 / 4, 0.01);
}

}  // namespace
}  // namespace closingtest
