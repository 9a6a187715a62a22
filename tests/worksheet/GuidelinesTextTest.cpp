/*
 * Tests GuidelinesTextDocument, which reads the guidelines text file from a folder and lays it out
 * as a platform document of pages and positioned text runs. WriteHelp puts a file under the
 * expected name in a scratch folder, and the tests search the laid-out runs. The second suite
 * walks the SheetRows table to prove that every worksheet cell and every box named in the
 * under-line sentences appears exactly once.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <set>

#include "platform/document/TextSearch.h"
#include "support/TestEnvironment.h"
#include "worksheet/GuidelinesText.h"
#include "worksheet/SheetRows.h"

namespace {

// An ASSERT failure here returns only from this helper, not from the calling test. The file is
// closed when f goes out of scope.
void WriteHelp(const QString& folder, const QByteArray& text) {
  QFile f(QDir(folder).filePath(worksheet::kGuidelinesTextFile));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

TEST(GuidelinesTextTest, FileLinesJoinedAndDrawnWithinTheMargins) {
  const QString folder = testenv::scratchFolder();
  // A space precedes the "\r\n" between "the" and "amount", so joining the lines with nothing
  // gives "presumptive amount.".
  WriteHelp(folder, "<p>Line 21 is the <b>presumptive</b> \r\namount.</p>\n<p>Second para</p>");
  const platform::Document doc = worksheet::GuidelinesTextDocument(folder);
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_TRUE(platform::FindText(doc, "presumptive amount."));  // lines joined with nothing between them
  EXPECT_TRUE(platform::FindText(doc, "Second para"));
  // Every run must start inside the margins, at least 700 across and 400 down in the document's
  // own units.
  for (const platform::TextRun* run : doc.pages[0].textRuns()) {
    EXPECT_GE(run->position.x(), 700);
    EXPECT_GE(run->position.y(), 400);
  }
}

// A folder that does not exist still yields one page, with no runs on it.
TEST(GuidelinesTextTest, MissingFileGivesAnEmptyPage) {
  const platform::Document doc = worksheet::GuidelinesTextDocument(testenv::scratchFolder() + "/none");
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_TRUE(doc.pages[0].textRuns().empty());
}

TEST(GuidelinesTextTest, ShippedTextExplainsTheMethod) {
  const platform::Document doc =
      worksheet::GuidelinesTextDocument(QDir::cleanPath(testenv::dataFile(".") + "/../../resources"));
  // The words as they read, whichever face breaks the lines where.
  QString words;
  // The runs are joined with spaces and then simplified, so the phrases match wherever the font
  // breaks the lines.
  for (const platform::Page& page : doc.pages)
    for (const platform::TextRun* run : page.textRuns()) words += run->text + u' ';
  words = words.simplified();
  for (const char* text : {"How the Child Support Guidelines Worksheet is figured", "73 overnights", "line 21",
                           "multiplied by each parent's income percentage (line 11)",
                           "multiplied by the same percentages (line 6)"})
    EXPECT_TRUE(words.contains(QLatin1String(text))) << text;
  EXPECT_FALSE(platform::FindText(doc, "divided by the"));  // lines 6 and 11 multiply
}

// Every cell of lines 0 to 21 appears once on the sheet's rows, and the grey
// cells without a name of their own use up the two grey arrays exactly.
TEST(SheetRowsTest, EveryLineCellOnceAndGreyNamesUsedUp) {
  // insert reports false on a repeat, which catches any name used twice.
  std::set<QString> named;
  int unnamedGrey = 0;
  for (const worksheet::SheetRow& row : worksheet::SheetRows()) {
    for (const QString& cell : row.cells) {
      if (row.kind != worksheet::RowKind::Line) continue;
      // Only Line rows count. An empty cell is a grey cell without a name of its own.
      if (cell.isEmpty()) ++unnamedGrey;
      else EXPECT_TRUE(named.insert(cell).second) << cell.toStdString();
    }
    // Boxes attached to under-line sentences also count as named cells.
    for (const worksheet::UnderText& u : row.under)
      if (u.box) {
        EXPECT_TRUE(named.insert(worksheet::BoxName(*u.box)).second);
      }
  }
  EXPECT_EQ(unnamedGrey, worksheet::GreyCellNames().size());
  // Each of slots 0 through 56 maps to a box, and that box must have been seen on the rows.
  for (int slot = 0; slot <= 56; ++slot)
    EXPECT_TRUE(named.count(worksheet::BoxName(*worksheet::BoxOfSlot(slot)))) << slot;
}

// Each parent's overnights sentence under line 12 names that parent's cell.
TEST(SheetRowsTest, OvernightsSentencesNameTheirOwnCell) {
  // Counted over all rows, so a third sentence naming either days box would fail the count.
  int sentences = 0;
  for (const worksheet::SheetRow& row : worksheet::SheetRows())
    for (const worksheet::UnderText& u : row.under) {
      if (u.box == worksheet::Box::WSFatherDays) {
        EXPECT_TRUE(u.text.contains("Petitioner") && u.text.contains("line 12A.")) << u.text.toStdString();
      }
      if (u.box == worksheet::Box::WSMotherDays) {
        EXPECT_TRUE(u.text.contains("Respondent") && u.text.contains("line 12B.")) << u.text.toStdString();
      }
      sentences += u.box == worksheet::Box::WSFatherDays || u.box == worksheet::Box::WSMotherDays;
    }
  EXPECT_EQ(sentences, 2);
}

}  // namespace
