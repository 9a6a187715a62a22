// Every affidavit amount box keeps its rule on every path: a text the box
// refuses, typed and never left (a menu takes no focus) or opened from a
// data file, stops each command that reads the pages with a message naming
// page and caption; the text stays, selected, and nothing is calculated,
// printed, saved or transferred from it. A printed form is drawn from the
// boxes as they stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "affidavit/AmountBoxParts.h"
#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/ElementCaptions.h"
#include "affidavit/screens/ui/AffidavitFixture.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "platform/AmountLimit.h"
#include "platform/NumberText.h"
#include "platform/ui/ButtonPlus.h"
#include "shell/ui/FormVS.h"
#include "shell/ui/PreviewControl.h"
#include "worksheet/ui/MDIForm1.h"
#include "support/Hang.h"

using namespace affidavit;
using namespace affidavit::ui;
using platform::DialogKind;
using worksheet::ui::MDIForm1;

namespace {

PageId PageIdOf(const QString& name) {
  for (PageId id : {PageId::Form12, PageId::Form122, PageId::Form121, PageId::Form123})
    if (PageName(id) == name) return id;
  ADD_FAILURE() << name.toStdString();
  return PageId::Form12;
}

struct AffidavitEntryRuleTest : ::testing::Test, AffidavitFixture {
  QLineEdit* Box(const PageElement& e) {
    return qobject_cast<QLineEdit*>(P(PageIdOf(e.page))->Element(e.array, e.index));
  }
  // Into the box with a click, the text typed over what it held.
  static void Type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  std::vector<platform::DialogCall> Messages() const { return dialogs.CallsOf(DialogKind::MessageBox); }
  QString Place(const PageElement& e) {
    ProgramAffidavitPages pages(program);
    return ElementCaption(pages, e);
  }
  bool Previewed() {
    auto* vs = program.Find<shell::FormVS>(QStringLiteral("FormVS"));
    return vs && vs->isVisible();
  }
  QLineEdit* Focused() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // The Express screen's affidavit command, the frame then the active window.
  void Run(bool longForm) {
    RunAffidavit(program, longForm);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), testenv::kHangMs));
  }
  // The amount printed beside line `number` on page `page` (0 the first) of the preview.
  std::optional<double> Printed(int page, const char* number) {
    auto* vs = program.Find<shell::FormVS>(QStringLiteral("FormVS"));
    if (!vs || page >= vs->VS->Document().pageCount()) return std::nullopt;
    return PrintedOnLine(vs->VS->Document().pages.at(page), number);
  }
  void ExitPreview() {
    if (auto* vs = program.Find<shell::FormVS>(QStringLiteral("FormVS"))) vs->Exit_Click();
  }
};

// Every amount box of the four pages, enumerated from the pages' tables,
// with the Print menu's preview of its form: typed, a text that is not a
// number is refused as the box is left (Tab), and refused again by the
// preview, which the menu chooses without leaving the box, each naming page
// and caption; the text stays, selected, and no form is drawn. One command for
// every box covers the rule of each box (no affidavit box refuses a negative
// figure, so a text that is not a number is the kind every box refuses); the
// commands share one stop, which EveryCommand.StopsOnAnOpenedTextItsBoxRefuses
// drives from each command with a few boxes. A part of a form a case of the
// table.
struct EveryAmountBox : AffidavitEntryRuleTest, ::testing::WithParamInterface<affidavittest::AmountBoxPart> {};

TEST_P(EveryAmountBox, IsStoppedOnLeavingAndByThePreview) {
  const bool longForm = GetParam().mode == kLongForm;
  Run(longForm);
  const PageId id = PageIdOf(GetParam().Page());
  HideAllPages(program);
  ShowPage(program, id);
  int boxes = 0;
  for (const PageElement& element : affidavittest::AmountBoxesOf(GetParam())) {
    SCOPED_TRACE(ElementLabel(element).toStdString());
    QLineEdit* box = Box(element);
    ASSERT_NE(box, nullptr);
    const QString before = box->text();
    const std::size_t shown = Messages().size();
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    Type(box, "1,50O");
    QTest::keyClick(box, Qt::Key_Tab);
    P(id)->MenuItem(longForm ? "PreviewFinDec" : "ShortFinDec")->trigger();
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), shown + 2);
    EXPECT_EQ(messages[shown].prompt.toStdString(), (Place(element) + ": " + platform::NotANumberMessage()).toStdString());
    EXPECT_EQ(messages[shown + 1].title, "Entry Error");
    EXPECT_EQ(messages[shown + 1].prompt.toStdString(),
              (Place(element) + ": " + platform::NotANumberMessage()).toStdString());
    EXPECT_EQ(box->text(), "1,50O");
    EXPECT_EQ(box->selectedText(), "1,50O");
    EXPECT_EQ(Focused(), box);
    EXPECT_FALSE(Previewed());
    box->setText(before);
    ++boxes;
  }
  EXPECT_GE(boxes, GetParam().boxes);
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormParts, EveryAmountBox, ::testing::ValuesIn(affidavittest::kAmountBoxParts),
                         affidavittest::AmountBoxPartName);

// Each command that reads the pages, from the bar (a click, or the Space key
// on the button), the Print menu and the File menu, over a data file whose
// boxes hold "500 est": the file opens with the text shown and one message
// naming the box; each command then stops on it, shows its page with the
// box focused and the text selected, and runs nothing: no total changes, no
// question or dialog of its own, no preview. One box on each page of each
// form is enough: the stop reads every box of the form through one rule. A
// box a case of the table.
struct OpenedBox {
  const char* name;  // the test's name
  bool longForm;
  PageElement box;
};
std::vector<OpenedBox> OpenedBoxes() {
  return {{"LongFormFirstPage", true, {"Form12", "S1", 20}},
          {"LongFormSecondPage", true, {"Form122", "S3", 5}},
          {"ShortFormFirstPage", false, {"Form121", "S1", 5}},
          {"ShortFormSecondPage", false, {"Form123", "S4", 2}}};
}
struct EveryCommand : AffidavitEntryRuleTest, ::testing::WithParamInterface<OpenedBox> {};

TEST_P(EveryCommand, StopsOnAnOpenedTextItsBoxRefuses) {
  struct Command {
    const char* name;
    std::function<void(AffidavitPage*)> run;
  };
  const Command commands[] = {
      {"Calculate", [&](AffidavitPage*) { QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton); }},
      {"Calculate by key",
       [&](AffidavitPage*) {
         Frame().CalculateFD->setFocus(Qt::TabFocusReason);
         QTest::keyClick(Frame().CalculateFD, Qt::Key_Space);
       }},
      {"Get Data", [&](AffidavitPage*) { QTest::mouseClick(Frame().Command2, Qt::LeftButton); }},
      {"Transfer", [&](AffidavitPage*) { QTest::mouseClick(Frame().Command3, Qt::LeftButton); }},
      {"Estimate Taxes", [&](AffidavitPage*) { QTest::mouseClick(Frame().EstimateTaxes, Qt::LeftButton); }},
      {"Preview",
       [&](AffidavitPage* page) {
         page->MenuItem(program.State.FinDecFormType == kLongForm ? "PreviewFinDec" : "ShortFinDec")->trigger();
       }},
      {"Save", [&](AffidavitPage* page) { page->MenuItem("SaveFinDec")->trigger(); }},
  };
  const OpenedBox& row = GetParam();
  Run(row.longForm);
  const PageId first = row.longForm ? PageId::Form12 : PageId::Form121;
  // A data file whose box holds "500 est", and line 21 $40.
  P(first)->SetText("S1", 20, "$");
  P(first)->SetText("S1", 21, "$ 40");
  const QString path = Path("estimate.FIN").replace("estimate", row.box.page + row.box.array);
  dialogs.AnswerSaveDialog(path);
  P(first)->MenuItem("SaveFinDec")->trigger();
  SetSlotText(path, row.box, "\"500 est\"");
  P(first)->SetText("S1", 21, "$");
  dialogs.AnswerOpenDialog(path);
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  P(first)->MenuItem("OpenFinDec")->trigger();
  QLineEdit* box = Box(row.box);
  EXPECT_EQ(box->text(), "500 est");
  const QString opened = Messages().back().prompt;
  EXPECT_TRUE(opened.contains(Place(row.box) + ": " + platform::NotANumberMessage())) << opened.toStdString();
  const QString total = P(first)->Text("S1", 26);
  EXPECT_EQ(total, "$40");

  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    // Page 1 in front, the focus on no box.
    HideAllPages(program);
    ShowPage(program, first);
    const std::size_t shown = Messages().size();
    const std::size_t saves = dialogs.CallsOf(DialogKind::SaveFile).size();
    dialogs.AnswerMessageBox(platform::kAnswerOk);
    command.run(P(first));
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back().title, "Entry Error");
    EXPECT_EQ(messages.back().prompt.toStdString(),
              (Place(row.box) + ": " + platform::NotANumberMessage()).toStdString());
    EXPECT_TRUE(P(PageIdOf(row.box.page))->isVisible());
    EXPECT_EQ(box->text(), "500 est");
    EXPECT_EQ(box->selectedText(), "500 est");
    EXPECT_EQ(Focused(), box);
    EXPECT_EQ(P(first)->Text("S1", 26), total);
    EXPECT_EQ(dialogs.CallsOf(DialogKind::SaveFile).size(), saves);
    EXPECT_FALSE(Previewed());
  }
  // Corrected, the commands run again.
  Type(box, "500");
  QTest::keyClick(box, Qt::Key_Tab);
  QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton);
  EXPECT_EQ(P(first)->Text("S1", 26), row.box.index == 20 ? "$540" : "$40");
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boxes, EveryCommand, ::testing::ValuesIn(OpenedBoxes()),
                         [](const ::testing::TestParamInfo<OpenedBox>& info) { return std::string(info.param.name); });

// The form printed is the form as the boxes stand, however they changed
// since the last calculation. Long form: line 20 $100 and line 21 $50
// calculated, then line 21 changed to $70: the preview prints $100, $70 and
// line 26 $170. Short form: line 1a $7,169 calculated, then an older
// long-form data file opened (its totals empty the short page's line 1):
// run again, the short form prints line 1 and line 17 alike, $7,169.
TEST_F(AffidavitEntryRuleTest, APreviewPrintsTheBoxesAsTheyStandAndTotalled) {
  Run(true);
  const auto typed = [&](PageId page, int index, const char* figure) {
    QLineEdit* box = qobject_cast<QLineEdit*>(P(page)->Element("S1", index));
    Type(box, QLatin1String(figure));
    QTest::keyClick(box, Qt::Key_Tab);
  };
  typed(PageId::Form12, 20, "100");
  typed(PageId::Form12, 21, "50");
  QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton);
  EXPECT_EQ(P(PageId::Form12)->Text("S1", 26), "$150");
  typed(PageId::Form12, 21, "70");
  P(PageId::Form12)->MenuItem("PreviewFinDec")->trigger();
  ASSERT_TRUE(Previewed());
  EXPECT_EQ(Printed(2, "20.   "), 100);
  EXPECT_EQ(Printed(2, "21.   "), 70);
  EXPECT_EQ(Printed(2, "26.   "), 170);
  ExitPreview();
  EXPECT_EQ(P(PageId::Form12)->Text("S1", 26), "$170");

  // An older long-form data file: the first 768 values of a long-form save.
  const QString older = Path("older.FIN");
  dialogs.AnswerSaveDialog(older);
  P(PageId::Form12)->MenuItem("SaveFinDec")->trigger();
  {
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.mid(0, 768).join('\n') + '\n');
  }
  Run(false);
  typed(PageId::Form121, 32, "7169");
  QTest::mouseClick(Frame().CalculateFD, Qt::LeftButton);
  EXPECT_EQ(P(PageId::Form121)->Text("S1", 17), "$7,169");
  dialogs.AnswerOpenDialog(older);
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  P(PageId::Form121)->MenuItem("OpenFinDec")->trigger();
  EXPECT_EQ(program.State.FinDecFormType, 1);
  EXPECT_EQ(P(PageId::Form121)->Text("S1", 1), "");
  EXPECT_EQ(P(PageId::Form121)->Text("S1", 17), "");
  Run(false);
  P(PageId::Form121)->MenuItem("ShortFinDec")->trigger();
  ASSERT_TRUE(Previewed());
  EXPECT_EQ(Printed(0, "1.   "), 7169);
  EXPECT_EQ(Printed(0, "17.   "), 7169);
  ExitPreview();
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

// After the Entry Error the refused text is selected: the message box took
// the window's activation, and the focus comes back to the box with its text
// selected, so that what is typed next replaces it whole.
TEST_F(AffidavitEntryRuleTest, TheRefusedTextIsSelectedWhenTheFocusComesBack) {
  Run(true);
  MDIForm1& frame = Frame();
  QLineEdit* box = qobject_cast<QLineEdit*>(P(PageId::Form12)->Element("S1", 5));
  dialogs.AnswerMessageBox(platform::kAnswerOk);
  Type(box, "abc");
  QTest::keyClick(box, Qt::Key_Tab);
  ASSERT_EQ(Messages().size(), 1u);
  QWidget message;
  message.show();
  message.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&message, testenv::kHangMs));
  message.hide();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, testenv::kHangMs));
  EXPECT_EQ(Focused(), box);
  EXPECT_EQ(box->selectedText(), "abc");
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "12");
  EXPECT_EQ(box->text(), "12");
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("\n").toStdString();
}

}  // namespace
