// The affidavit data file as the user meets it through the pages' File menu:
// every file the program writes holds totals equal to its lines, comes back
// byte for byte when opened and saved unchanged, and a hand-edited font size
// the pages do not take opens as the default, named in the open's message.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "affidavit/screens/ui/AffidavitFixture.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "platform/ui/ButtonPlus.h"
#include "support/ui/Layout.h"
#include "worksheet/ui/MDIForm1.h"
#include "support/Hang.h"

using namespace affidavit;
using namespace affidavit::ui;

namespace {

struct AffidavitDataFileTest : ::testing::Test, AffidavitFixture {
  struct Form {
    bool longForm;
    PageId first;
    const char* name;
  };
  static constexpr Form kForms[] = {{true, PageId::Form12, "long"}, {false, PageId::Form121, "short"}};

  // The Express screen's affidavit command, the frame then the active window.
  void Run(const Form& form) {
    RunAffidavit(program, form.longForm);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), testenv::kHangMs));
  }
  // Into a line's amount box of the first page with a click, the text typed
  // over what it held, then Tab to leave it.
  void Type(const Form& form, int line, const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(P(form.first)->Element(QStringLiteral("S1"), line));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(box->text(), text);
  }
  // File > Save to `path`; `replace` answers the question a file there asks.
  void Save(const Form& form, const QString& path, bool replace = false) {
    dialogs.AnswerSaveDialog(path);
    if (replace) dialogs.AnswerMessageBox(platform::kAnswerYes);
    P(form.first)->MenuItem("SaveFinDec")->trigger();
  }
  // File > Open of `path`, answering the messages the open shows.
  void Open(const Form& form, const QString& path, int messages = 1) {
    dialogs.AnswerOpenDialog(path);
    for (int i = 0; i < messages; ++i) dialogs.AnswerMessageBox(platform::kAnswerOk);
    P(form.first)->MenuItem("OpenFinDec")->trigger();
  }
  QString TotalIn(const Form& form, const QString& path, int line) {
    return SlotText(path, {PageName(form.first), "S1", line});
  }
  QString LastMessage() const { return dialogs.CallsOf(platform::DialogKind::MessageBox).back().prompt; }
};

// Lines changed after Calculate and saved: the file holds the totals of the
// lines it holds, and opens showing them.
TEST_F(AffidavitDataFileTest, ASaveHoldsTheTotalsOfItsLinesAsTheyStand) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    Run(form);
    Type(form, 18, "150");
    Type(form, 19, "220");
    Frame().CalculateFD->click();
    ASSERT_EQ(P(form.first)->Text("S1", 26), "$370");
    Type(form, 19, "1,455");
    const QString path = Path(form.longForm ? "changed-long.FIN" : "changed-short.FIN");
    Save(form, path);
    EXPECT_EQ(TotalIn(form, path, 26).toStdString(), "\"$1,605\"");  // $150 + $1,455
    EXPECT_EQ(TotalIn(form, path, 27).toStdString(), "\"-$1,605\"");
    EXPECT_EQ(P(form.first)->Text("S1", 26).toStdString(), "$1,605");

    dialogs.AnswerMessageBox(platform::kAnswerYes);
    Frame().ClearFinDec->click();
    Open(form, path);
    EXPECT_EQ(P(form.first)->Text("S1", 19).toStdString(), "1,455");
    EXPECT_EQ(P(form.first)->Text("S1", 26).toStdString(), "$1,605");
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// Lines typed in several spellings and saved without Calculate. A copy whose
// line 11 a hand edit made a text its box refuses opens (its totals count
// the line as nothing), is corrected by typing and saved without Calculate:
// it is the file the program first wrote, byte for byte. So is that file
// opened and saved again unchanged.
TEST_F(AffidavitDataFileTest, CorrectedAndUnchangedFilesSaveTheBytesTheProgramWrote) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    Run(form);
    Type(form, 32, "5000");
    Type(form, 2, "$ 2,169.40");
    Type(form, 11, "1,500");
    Type(form, 18, "-75.50");
    const QString written = Path(form.longForm ? "written-long.FIN" : "written-short.FIN");
    Save(form, written);
    EXPECT_EQ(TotalIn(form, written, 17).toStdString(), "\"$8,669\"");  // $5,000 + $2,169 + $1,500
    EXPECT_EQ(TotalIn(form, written, 26).toStdString(), "\"-$76\"");

    const QString edited = Path(form.longForm ? "edited-long.FIN" : "edited-short.FIN");
    ASSERT_TRUE(QFile::copy(written, edited));
    SetSlotText(edited, {PageName(form.first), "S1", 11}, "\"1,50O\"");
    Open(form, edited, 2);  // the form's message, then the box named
    EXPECT_TRUE(LastMessage().contains(", page 1, 11. ")) << LastMessage().toStdString();
    Type(form, 11, "1,500");
    Save(form, edited, true);
    EXPECT_EQ(testenv::fileBytes(edited), testenv::fileBytes(written));

    const QString again = Path(form.longForm ? "again-long.FIN" : "again-short.FIN");
    Open(form, written);
    Save(form, again);
    EXPECT_EQ(testenv::fileBytes(again), testenv::fileBytes(written));
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// The affidavit font's size in a data file: a size the Font command gives
// the font opens as the file holds it; any other (a hand edit) opens as the
// default, 9 points, named in the open's message. Reduced, the opened pages
// show every caption and figure whole.
TEST_F(AffidavitDataFileTest, AFontSizeThePagesDoNotTakeOpensAsTheDefaultAndIsNamed) {
  const struct {
    const char* held;
    double opened;
    const char* named;  // in the open's message; none for a size taken
  } cases[] = {
      {"30", 9, "the number 30"},  {"0", 9, "the number 0"},  {"\"big\"", 9, "the text \"big\""},
      {"", 9, "nothing"},          {"9.75", 9.75, nullptr},   {"9", 9, nullptr},
  };
  const Form& form = kForms[0];
  Run(form);
  Type(form, 32, "999,999,999,999");
  const QString path = Path("font.FIN");
  Save(form, path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    SetSlotText(path, kFinDecFontSizeSlot, c.held);
    Open(form, path);
    const QString message = LastMessage();
    EXPECT_TRUE(message.startsWith("You have opened a data file for use with the LONG FORM Affidavit"));
    if (c.named) {
      EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
      EXPECT_TRUE(message.contains("9 points")) << message.toStdString();
    } else {
      EXPECT_FALSE(message.contains("size")) << message.toStdString();
    }
    EXPECT_DOUBLE_EQ(program.Case.AffidavitPages.FDFontSizePoints, c.opened);

    P(form.first)->MenuItem("ZoomIn")->trigger();
    for (PageId id : {PageId::Form12, PageId::Form122}) {
      EXPECT_EQ(testenv::CutControls(*P(id)).join("\n").toStdString(), "") << PageName(id).toStdString();
      EXPECT_EQ(testenv::CutTexts(*P(id)).join("\n").toStdString(), "") << PageName(id).toStdString();
    }
    P(form.first)->MenuItem("ZoomOut")->trigger();
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

}  // namespace
