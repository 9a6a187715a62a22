// The short form's affiant line as a picture at 300 dots per inch: "I,
// {full legal name}", the name on its blank up to ", being" and the line
// under it, "sworn, certify that the following information is true:"
// (docs/screenshots/short-form-affiant-line.png with KELVANE_SCREENSHOT_DIR).
// On paper the blank keeps off the tops of the next line's letters: rows of
// bare paper lie between the rule and their ink.
#include <gtest/gtest.h>

#include <QImage>

#include "../ShortFormFixture.h"
#include "platform/Fonts.h"
#include "platform/document/PageRenderer.h"
#include "support/ui/Pictures.h"

namespace {

using namespace shortformtest;

constexpr double kDotsPerInch = 300;
constexpr double kScale = kDotsPerInch / 1440;

TEST(ShortFormAffiantPictureTest, TheNextLineKeepsOffTheBlankUnderTheName) {
  platform::RegisterTahomaIfMissing();
  ShortFormRun run;
  run.SetText("S0T", 7, "Jane Quinn Public");
  const platform::Page page = run.Print(1, 1).pages.at(0);
  const platform::TextRun* name = Find(page, "Jane Quinn Public");
  const platform::TextRun* next =
      Find(page, "sworn, certify that the following information is true:");
  ASSERT_TRUE(name && next);
  const std::vector<platform::LineItem> rules = RulesAt(page, name->rect().bottom());
  ASSERT_EQ(rules.size(), 1u);
  const platform::LineItem& blank = rules[0];
  ASSERT_DOUBLE_EQ(blank.to.x(), 10080);

  const QImage sheet = platform::RenderPageImage(page, kDotsPerInch);
  const int from = static_cast<int>(blank.from.x() * kScale);
  const int to = static_cast<int>(blank.to.x() * kScale);
  const auto inked = [&](int row) {
    for (int x = from; x < to; ++x)
      if (testenv::Inked(sheet.pixel(x, row))) return true;
    return false;
  };
  const auto ruled = [&](int row) {  // the blank's own rows, dark along it
    for (int x = from; x < to; x += 10)
      if (!testenv::Inked(sheet.pixel(x, row))) return false;
    return true;
  };
  // Two rows of pixels, half a point, at least, as between a table's text
  // and its rules.
  EXPECT_GE(testenv::PaperLines(static_cast<int>(blank.from.y() * kScale), 1, ruled, inked), 2);

  const QImage picture = sheet.copy(QRectF(QPointF(1380, name->position.y() - 60) * kScale,
                                           QPointF(10860, next->rect().bottom() + 60) * kScale)
                                        .toAlignedRect());
  EXPECT_GT(testenv::Colours(picture), 2);
  EXPECT_TRUE(testenv::SavePicture(picture, QStringLiteral("short-form-affiant-line.png")));
}

}  // namespace
