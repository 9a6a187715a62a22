// The printed tables as pictures at 300 dots per inch: the top of the long
// form's asset table and of the short form's asset table, the heading and
// the first rows (docs/screenshots/long-form-asset-table-rows.png and
// short-form-asset-table-rows.png with KELVANE_SCREENSHOT_DIR). On paper,
// the heading's last line and the first row keep clear of the heavy rule
// between them: rows of bare paper or shade lie between its ink and theirs;
// and the long form's caption "Petitioner" stands as clear of its column's
// rule as the amounts under it.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "../ClosingFixture.h"
#include "affidavit/datafile/DefaultLabels.h"
#include "platform/document/PageRenderer.h"
#include "support/ui/Pictures.h"

namespace closingtest {
namespace {

using casevars::AffidavitValue;

constexpr double kDotsPerInch = 300;
constexpr double kScale = kDotsPerInch / 1440;

class TablePicturesTest : public ClosingFixture {
 protected:
  // Rows of an asset table, a description and an amount each, some ticked;
  // on the long form an owner and nonmarital amounts, on the short form the
  // nonmarital column ticked.
  void FillAssets(affidavit::AffidavitMode form, int rows) {
    const QString page = SecondPage(form);
    const char* mine[] = {"First Bank checking, acct. ending 4321", "Venmo wallet",
                          "Brokerage account ending 0917"};
    for (int i = 0; i < rows; ++i) {
      if (pages.Text({page, "S3T", i}).isEmpty()) SetText(page, "S3T", i, mine[i % 3]);
      if (i % 4 == 1) SetValue(page, "S3c", i, 1);
      values.FDAssetValues[i] = AffidavitValue::Of(1250 + 3917 * i);
      if (form == kShortForm) {
        if (i % 3 != 2) SetValue(page, i % 3 == 0 ? "s3ch" : "s3cw", i, 1);
        continue;
      }
      SetText(page, "S3O", i, i % 3 == 0 ? "Husband" : i % 3 == 1 ? "Wife" : "Joint");
      if (i % 3 == 0) values.FDAssetPetitionerValues[i] = AffidavitValue::Of(400 + 13 * i);
      if (i % 3 == 1) values.FDAssetRespondentValues[i] = AffidavitValue::Of(754 + 29 * i);
    }
  }

  // The page's picture at 300 dots per inch, cut to its first table from the
  // frame's top to the thin rule under row `rows`.
  static QImage TableTop(const QImage& sheet, const Page& page, int rows) {
    const double top = Rules(page, 1440, kTableRight, 26).front();
    const double bottom = Rules(page, 1440, kTableRight, 4).at(static_cast<std::size_t>(rows - 1));
    return sheet.copy(
        QRectF(QPointF(1380, top - 60) * kScale, QPointF(kTableRight + 60, bottom + 10) * kScale)
            .toAlignedRect());
  }

  // How many rows of the page's pixels above and below the heavy rule at `y`
  // show no ink across the table (the column rules aside) before the text's.
  static std::pair<int, int> ClearRows(const QImage& sheet, const Page& page, double y) {
    std::vector<double> columns;
    for (const LineItem& l : Lines(page))
      if (l.from.x() == l.to.x()) columns.push_back(l.from.x() * kScale);
    const auto inked = [&](int row) {
      for (int x = static_cast<int>(1500 * kScale); x < static_cast<int>(11150 * kScale); ++x)
        if (testenv::Inked(sheet.pixel(x, row)) &&
            std::none_of(columns.begin(), columns.end(),
                         [x](double c) { return std::abs(x - c) < 4; }))
          return true;
      return false;
    };
    const auto ruled = [&](int row) {  // the heavy rule's own rows, dark across
      for (int x = static_cast<int>(1500 * kScale); x < static_cast<int>(11150 * kScale); x += 10)
        if (!testenv::Inked(sheet.pixel(x, row))) return false;
      return true;
    };
    const int at = static_cast<int>(y * kScale);
    return {testenv::PaperLines(at, -1, ruled, inked), testenv::PaperLines(at, 1, ruled, inked)};
  }

  // How many columns of the page's pixels right of the vertical rule at `x`
  // show no ink on the line of `run` before the run's own.
  static int ClearColumns(const QImage& sheet, double x, const TextRun& run) {
    const int top = static_cast<int>(run.position.y() * kScale);
    const int bottom = static_cast<int>((run.position.y() + run.size.height()) * kScale);
    const auto inked = [&](int column) {
      for (int y = top; y < bottom; ++y)
        if (testenv::Inked(sheet.pixel(column, y))) return true;
      return false;
    };
    const auto ruled = [&](int column) {  // the rule's own columns, dark down the line
      for (int y = top; y < bottom; ++y)
        if (!testenv::Inked(sheet.pixel(column, y))) return false;
      return true;
    };
    return testenv::PaperLines(static_cast<int>(x * kScale), 1, ruled, inked);
  }
};

TEST_F(TablePicturesTest, LongAndShortAssetTablesKeepTheirTextClearOfTheRules) {
  affidavit::ApplyLabels(pages, affidavit::FDAssetLabels());
  FillAssets(kLongForm, 31);
  SetText("Form123", "S3T", 0, "Cash (on hand)");
  SetText("Form123", "S3T", 1, "Cash (in banks or credit unions)");
  SetText("Form123", "S3T", 3, "Stocks/Bonds");
  FillAssets(kShortForm, 12);
  values.FDAssetValues[0] = AffidavitValue::Of(150000);
  struct Case {
    affidavit::AffidavitMode form;
    int page;
    int rows;
    const char* picture;
  } cases[] = {{kLongForm, 9, 12, "long-form-asset-table-rows.png"},
               {kShortForm, 3, 12, "short-form-asset-table-rows.png"}};
  for (const Case& c : cases) {
    const Page page = Draw(c.form, c.page, c.page).pages.at(0);
    const QImage sheet = platform::RenderPageImage(page, kDotsPerInch);
    // Two rows of pixels, half a point, at least: text and rule never meet
    // on paper, nor as the preview draws them.
    const auto [above, below] = ClearRows(sheet, page, Rules(page, 1440, kTableRight, 26).at(1));
    EXPECT_GE(above, 2) << c.picture;
    EXPECT_GE(below, 2) << c.picture;
    if (c.form == kLongForm) {
      // The caption "Petitioner" as clear of its column's rule as the
      // amounts under it.
      const TextRun* caption = Find(page, "Petitioner");
      const TextRun* amount = Find(page, "$400");
      ASSERT_TRUE(caption && amount);
      const int captionClear = ClearColumns(sheet, 1440 + 7570, *caption);
      const int amountClear = ClearColumns(sheet, 1440 + 7570, *amount);
      EXPECT_GE(amountClear, 2);
      EXPECT_GE(captionClear, amountClear);
    }
    const QImage picture = TableTop(sheet, page, c.rows);
    EXPECT_GT(testenv::Colours(picture), 4);
    EXPECT_TRUE(testenv::SavePicture(picture, QString::fromLatin1(c.picture)));
  }
}

}  // namespace
}  // namespace closingtest
