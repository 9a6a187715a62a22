/*
 * Tests of the four affidavit pages, driven through a ProgramFixture whose program has the pages
 * fitted but not yet shown. Each test calls RunAffidavit with true for the long form (Form12 and
 * Form122) or false for the short form (Form121 and Form123), then calls the pages' click handlers
 * or sends real mouse and key events. It checks element values, visibility, menu states and the
 * program's State and Case fields. Any dialog a handler opens is answered from the fixture's
 * scripted dialogs, so each answer is queued before the call that asks for it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "platform/ui/EntryBox.h"
#include "platform/Fonts.h"
#include "shell/ui/FormVS.h"
#include "shell/ui/PreviewControl.h"
#include "support/Hang.h"
#include "support/ui/Pictures.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/MDIForm1.h"

using namespace affidavit;
using namespace affidavit::ui;

namespace {

// The fixture registers the Tahoma face before FitAffidavitPages, so the fit measures captions
// with that face already available.
struct AffidavitPagesTest : ::testing::Test, ProgramFixture {
  AffidavitPagesTest() {
    platform::RegisterTahomaIfMissing();
    FitAffidavitPages(program);
  }
  AffidavitPage* P(PageId id) { return Page(program, id); }
  // qobject_cast yields null when the element is not a line edit, so a test that uses the result
  // without checking relies on the array and index naming a QLineEdit.
  QLineEdit* Field(PageId id, const char* array, int index) {
    return qobject_cast<QLineEdit*>(P(id)->Element(array, index));
  }
  bool Shown(PageId id) { return P(id)->isVisible(); }
  // The EXPECT_NE records a failure but still returns the null pointer, so the test keeps running;
  // Click below ignores a null box.
  QCheckBox* Check(PageId id, const char* array, int index) {
    auto* box = qobject_cast<QCheckBox*>(P(id)->Element(array, index));
    EXPECT_NE(box, nullptr) << array << index;
    return box;
  }
  // A click on the box itself, as the user clicks it.
  static void Click(QCheckBox* box) {
    // The click lands 6 pixels from the left edge, halfway down the box, as a real mouse event. It
    // therefore goes through the widget's own mouse handling rather than setChecked.
    if (box) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  // Every text of the document in the preview.
  QStringList PreviewTexts() {
    // The result is empty when no FormVS window exists. Otherwise it holds every text run of every
    // page, in page order.
    QStringList texts;
    if (auto* vs = program.Find<shell::FormVS>("FormVS"))
      for (const platform::Page& page : vs->VS->Document().pages)
        for (const platform::TextRun* run : page.textRuns()) texts << run->text;
    return texts;
  }
};

// These checks run before RunAffidavit, so they see the state the pages are built with.
TEST_F(AffidavitPagesTest, FreshPagesHoldTheirDesignState) {
  EXPECT_EQ(Field(PageId::Form12, "S2", 64)->text(), "$");
  EXPECT_TRUE(Field(PageId::Form12, "S2", 105)->isReadOnly());
  EXPECT_FALSE(Field(PageId::Form12, "S2", 1)->isReadOnly());
  EXPECT_EQ(Field(PageId::Form121, "S2N", 64)->text(), "Medical/Dental (not on Line 23)");
  EXPECT_TRUE(Field(PageId::Form12, "S1T", 3)->isReadOnly());
  // Visibility is judged relative to the page's Sheet, because the page itself is not shown yet.
  EXPECT_FALSE(P(PageId::Form12)->Element("S1T", 23)->isVisibleTo(P(PageId::Form12)->Sheet));
  EXPECT_EQ(P(PageId::Form12)->Value("FAClaim", -1), 1);
  EXPECT_EQ(P(PageId::Form122)->Value("S5op", 13), 1);
  // Element returns null for an index that the page does not have.
  EXPECT_EQ(P(PageId::Form123)->Element("S3", 18), nullptr);
  // Menus: design states by page.
  EXPECT_TRUE(P(PageId::Form12)->MenuItem("PreviewFinDec")->isEnabled());
  EXPECT_FALSE(P(PageId::Form12)->MenuItem("ShortFinDec")->isEnabled());
  EXPECT_FALSE(P(PageId::Form121)->MenuItem("PreviewFinDec")->isEnabled());
  EXPECT_FALSE(P(PageId::Form12)->MenuItem("PrintBlankFA")->isVisible());
  // The pages are windows of the frame, which scrolls them.
  auto* frame = program.Find<worksheet::ui::MDIForm1>("MDIForm1");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->Children->isAncestorOf(P(PageId::Form12)));
  // Before the run, the page is the size of its sheet. After the run, the page is taller than the
  // frame's viewport and the frame's Children widget takes the page's size, so the frame scrolls
  // it.
  EXPECT_EQ(P(PageId::Form12)->size(), P(PageId::Form12)->Sheet->size());
  RunAffidavit(program, true);
  EXPECT_GT(P(PageId::Form12)->height(), frame->Sheet->viewport()->height());
  EXPECT_EQ(frame->Children->size(), P(PageId::Form12)->size());
}

// A check box of the pages ticks on one click and clears on the next, and
// what is ticked prints its mark: the amended title, the asset requested and
// the means of service.
TEST_F(AffidavitPagesTest, ACheckBoxClickedOnceTicksAndPrintsItsMark) {
  // Starting from clear, the clicks give ticked, clear, ticked. Ending ticked is what puts the
  // AMENDED title into the preview below.
  RunAffidavit(program, true);
  QCheckBox* amended = Check(PageId::Form12, "FaAmended", -1);
  for (int expected : {1, 0, 1}) {
    Click(amended);
    EXPECT_EQ(P(PageId::Form12)->Value("FaAmended", -1), expected);
    EXPECT_EQ(amended->checkState(), expected ? Qt::Checked : Qt::Unchecked);
  }
  Click(Check(PageId::Form12, "S1Check", 1));  // a. Unemployed
  EXPECT_EQ(P(PageId::Form12)->Value("S1Check", 1), 1);
  // Command2_Click moves from page 1 to Form122, where the asset and service boxes live.
  P(PageId::Form12)->Command2_Click();
  Click(Check(PageId::Form122, "S3c", 1));
  Click(Check(PageId::Form122, "S5opMailed", 0));
  EXPECT_EQ(P(PageId::Form122)->Value("S3c", 1), 1);
  EXPECT_EQ(P(PageId::Form122)->Value("S5opMailed", 0), 1);

  // The preview is started from page 2 and still collects the marks ticked on both pages.
  P(PageId::Form122)->PreviewFinDec_Click();
  const QStringList texts = PreviewTexts();
  EXPECT_TRUE(texts.contains("AMENDED - FAMILY LAW FINANCIAL AFFIDAVIT (LONG FORM)"));
  EXPECT_TRUE(texts.contains(" X "));          // the employment blank of a. Unemployed
  EXPECT_TRUE(texts.contains("X"));            // the asset's mark in column A
  EXPECT_TRUE(texts.contains(" (X) mailed "));
}

// Radio buttons deselect only the others in their own container: option 2 clears option 1, while
// options 6 and 13 keep the design selection checked in the first test.
TEST_F(AffidavitPagesTest, OptionsGoByContainer) {
  AffidavitPage* p = P(PageId::Form122);
  // Choosing 2 deselects 1 only; 6 and 13 stay.
  qobject_cast<QRadioButton*>(p->Element("S5op", 2))->click();
  EXPECT_EQ(p->Value("S5op", 1), 0);
  EXPECT_EQ(p->Value("S5op", 6), 1);
  EXPECT_EQ(p->Value("S5op", 13), 1);
  // A group may hold none selected.
  p->SetValue("S5op", 2, 0);
  EXPECT_EQ(p->Value("S5op", 1) + p->Value("S5op", 2), 0);
  // Element is called here with the name alone; choosing FAOther clears FAClaim on the same page.
  qobject_cast<QRadioButton*>(P(PageId::Form12)->Element("FAOther"))->click();
  EXPECT_EQ(P(PageId::Form12)->Value("FAClaim", -1), 0);
}

// Page buttons move between the pages of the form chosen by RunAffidavit. Only one page of the
// pair is shown at a time.
TEST_F(AffidavitPagesTest, PageButtonsFollowTheAffidavitMode) {
  RunAffidavit(program, true);
  EXPECT_TRUE(Shown(PageId::Form12));
  P(PageId::Form12)->Command2_Click();
  EXPECT_TRUE(Shown(PageId::Form122));
  EXPECT_FALSE(Shown(PageId::Form12));
  P(PageId::Form122)->ButtonPlus1_Click();
  EXPECT_TRUE(Shown(PageId::Form12));
  // With FinDecFormType set to 3, the same ButtonPlus1 on Form12 leads to Form123 instead of
  // Form122.
  program.State.FinDecFormType = 3;
  P(PageId::Form12)->ButtonPlus1_Click();
  EXPECT_TRUE(Shown(PageId::Form123));
  EXPECT_FALSE(Shown(PageId::Form12));
  // Running the short form shows Form121 and changes which menu items are enabled on the pages.
  RunAffidavit(program, false);
  EXPECT_TRUE(Shown(PageId::Form121));
  EXPECT_FALSE(P(PageId::Form12)->MenuItem("PreviewFinDec")->isEnabled());
  EXPECT_TRUE(P(PageId::Form122)->MenuItem("ShortFinDec")->isEnabled());
  EXPECT_FALSE(P(PageId::Form12)->MenuItem("PrintBlankFA")->isVisible());
}

// The entry locks itself (becomes read-only) once its text, measured by MeasureEntry in the
// current face at 9 points, passes a limit.
TEST_F(AffidavitPagesTest, TypingStopsAtTheDesignWidthWhateverTheSheetSize) {
  RunAffidavit(program, true);
  QLineEdit* name = Field(PageId::Form12, "S2N", 3);
  name->setFocus();
  name->clear();
  const QString face = program.Case.AffidavitPages.FDFontName;
  // The limit is the design width of S2N 3 less 200, taken from the design, not from the fitted
  // widget.
  const double limit = Design(PageId::Form12).Find("S2N", 3)->width - 200;
  auto typeUntilLocked = [&] {
    // The cap of 400 keys ends the loop if the lock never comes. The loop stops at the first key
    // after which the box is read-only.
    for (int i = 0; i < 400 && !name->isReadOnly(); ++i) QTest::keyClick(name, Qt::Key_W);
    return name->text();
  };
  const QString full = typeUntilLocked();
  ASSERT_TRUE(name->isReadOnly());
  // The last key taken carried the text past the limit; the one before fit.
  EXPECT_GT(MeasureEntry(full, face, 9), limit);
  EXPECT_LE(MeasureEntry(full.chopped(1), face, 9), limit);
  QTest::keyClick(name, Qt::Key_W);
  EXPECT_EQ(name->text(), full);  // refused
  {
    // Locked by its length, the entry is one that takes typing: a command
    // that rewrites it leaves the new text selected, for the next key to
    // replace.
    auto* frame = program.Find<worksheet::ui::MDIForm1>("MDIForm1");
    // The frame must be the active window so that name really holds focus, which the rewrite
    // command depends on.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, testenv::kHangMs));
    ASSERT_EQ(QApplication::focusWidget(), name);
    // The command object lives only inside this block. The selection check below runs after the
    // block ends, when the object has been destroyed.
    const platform::ui::RewriteOfTheFocusBox command;
    name->setText(full.chopped(2));
  }
  EXPECT_EQ(name->selectedText(), full.chopped(2));
  // Backspace still shortens the box while it is locked, so the user can always back out of the
  // lock.
  name->setText(full);
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_EQ(name->text(), full.chopped(1));
  // Reduced, the same text fills the same limit.
  P(PageId::Form12)->ZoomIn_Click();
  name->clear();
  name->setReadOnly(false);
  EXPECT_EQ(typeUntilLocked(), full);
}

// Typed and pasted text is filtered the same way. A double quote becomes a single quote, and a
// pasted line break becomes one space: "Rent \"A\"\r\nand B" arrives as "Rent 'A' and B".
TEST_F(AffidavitPagesTest, QuotesAndPastesArriveAsTheDataFileCanCarryThem) {
  RunAffidavit(program, true);
  QLineEdit* amount = Field(PageId::Form12, "S2New", 1);  // no width check, filtered all the same
  amount->setFocus();
  amount->setText("$");
  QTest::keyClicks(amount, "5\"");
  EXPECT_EQ(amount->text(), "$5'");
  QLineEdit* desc = Field(PageId::Form12, "S2T", 0);
  desc->setFocus();
  QApplication::clipboard()->setText("Rent \"A\"\r\nand B");
  desc->paste();
  EXPECT_EQ(desc->text(), "Rent 'A' and B");
  // An amount entered shows its figure selected; a box holding only the
  // "$", the caret after it.
  auto* frame = program.Find<worksheet::ui::MDIForm1>("MDIForm1");
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame, testenv::kHangMs));
  QLineEdit* s1 = Field(PageId::Form12, "S1", 2);
  // Focus goes to desc first so that s1 receives a real focus-in, which is what sets its caret or
  // selection.
  desc->setFocus();
  s1->setFocus();
  EXPECT_EQ(s1->text(), "$");
  EXPECT_EQ(s1->cursorPosition(), 1);
  EXPECT_FALSE(s1->hasSelectedText());
  // With a figure after the "$", the next focus-in selects only the figure, "1,200". A box holding
  // only "$" gets the caret at position 1 instead.
  s1->setText("$1,200");
  desc->setFocus();
  s1->setFocus();
  EXPECT_EQ(s1->selectedText(), "1,200");
}

// Reduce scales positions by FDZoomFactor, and Full Size restores the exact fitted values, with no
// rounding drift.
TEST_F(AffidavitPagesTest, ReduceAndFullSizeReturnExactlyToTheFittedLayout) {
  RunAffidavit(program, true);
  AffidavitPage* p = P(PageId::Form122);
  QWidget* box = p->Element("S3", 10);
  const double left = platform::ui::Left(box), width = platform::ui::Width(box);
  const double font = platform::ui::FontSize(p->Element("S3T", 63));
  p->ZoomIn_Click();
  EXPECT_EQ(program.State.FDZoomState, "Small");
  const double f = program.State.FDZoomFactor;
  EXPECT_DOUBLE_EQ(platform::ui::Left(box), left * f);
  EXPECT_TRUE(Shown(PageId::Form122));
  EXPECT_FALSE(Shown(PageId::Form12));
  // A second reduce while already "Small" leaves Left at left * f, so the factor is not applied
  // twice.
  p->ZoomIn_Click();  // a second reduce does nothing
  EXPECT_DOUBLE_EQ(platform::ui::Left(box), left * f);
  // The shell fits another window on another screen in between.
  program.State.Screen.ScaleFactorX = 1.44;
  P(PageId::Form121)->ZoomOut_Click();
  EXPECT_EQ(program.State.FDZoomState, "Large");
  EXPECT_DOUBLE_EQ(platform::ui::Left(box), left);
  EXPECT_DOUBLE_EQ(platform::ui::Width(box), width);
  EXPECT_DOUBLE_EQ(platform::ui::FontSize(p->Element("S3T", 63)), font);
  EXPECT_TRUE(Shown(PageId::Form121));
  // Full Size at full size does nothing.
  const double zoom = program.State.FDZoomFactor;
  P(PageId::Form121)->ZoomOut_Click();
  EXPECT_DOUBLE_EQ(program.State.FDZoomFactor, zoom);
}

// RunAffidavit puts the pages back to "Large" before showing a form, so a reduce on one form does
// not carry over to the other.
TEST_F(AffidavitPagesTest, RunButtonsRestoreFullSizeFirst) {
  RunAffidavit(program, true);
  QWidget* box = P(PageId::Form121)->Element("S2", 5);
  const double top = platform::ui::Top(box);
  P(PageId::Form12)->ZoomIn_Click();
  EXPECT_NE(platform::ui::Top(box), top);
  RunAffidavit(program, false);
  EXPECT_EQ(program.State.FDZoomState, "Large");
  EXPECT_DOUBLE_EQ(platform::ui::Top(box), top);
  EXPECT_TRUE(Shown(PageId::Form121));
  EXPECT_FALSE(Shown(PageId::Form12));
}

TEST_F(AffidavitPagesTest, FontCommandFacesAndSizes) {
  RunAffidavit(program, true);
  // A null answer stands for Cancel; the face stays Tahoma.
  dialogs.AnswerFontDialog(std::nullopt);  // Cancel changes nothing
  P(PageId::Form122)->ChangeFont_Click();
  EXPECT_EQ(program.Case.AffidavitPages.FDFontName, "Tahoma");
  ASSERT_EQ(dialogs.CallsOf(platform::DialogKind::Font).size(), 1u);
  // The request pins both the minimum and maximum size to 9 and asks for faces only.
  const auto request = dialogs.CallsOf(platform::DialogKind::Font)[0].font;
  EXPECT_EQ(request.minSize, 9);
  EXPECT_EQ(request.maxSize, 9);
  EXPECT_EQ(request.font.face, "Tahoma");
  EXPECT_TRUE(request.faceOnly);  // faces at 9 points: no size, style or effect offered

  dialogs.AnswerFontDialog(platform::FontChoice{"DejaVu Sans", 9});
  P(PageId::Form122)->ChangeFont_Click();
  EXPECT_EQ(program.Case.AffidavitPages.FDFontName, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(program.Case.AffidavitPages.FDFontSizePoints, 9);
  // Long-page fonts become 9 points times the fitted ScaleFactorMin; for example, a ScaleFactorMin
  // of 1.2 gives 10.8 points, within 0.01.
  const double sfMin = P(PageId::Form12)->FittedFactors().ScaleFactorMin;
  QWidget* heading = P(PageId::Form12)->Element("S2", 3);
  EXPECT_NEAR(platform::ui::FontSize(heading), 9 * sfMin, 0.01);
  EXPECT_EQ(heading->font().family(), "DejaVu Sans");
  // The short pages are not touched by a long page's command.
  EXPECT_NE(P(PageId::Form121)->Element("S2", 3)->font().family(), "DejaVu Sans");
  // A face box left empty keeps the face.
  dialogs.AnswerFontDialog(platform::FontChoice{"", 9});
  P(PageId::Form12)->ChangeFont_Click();
  EXPECT_EQ(program.Case.AffidavitPages.FDFontName, "DejaVu Sans");
  EXPECT_EQ(heading->font().family(), "DejaVu Sans");

  // Short form: face only, notes at 8 x ScaleFactorMin.
  RunAffidavit(program, false);
  QWidget* field = P(PageId::Form121)->Element("S2", 3);
  const double before = platform::ui::FontSize(field);
  dialogs.AnswerFontDialog(platform::FontChoice{"DejaVu Sans", 9});
  P(PageId::Form123)->ChangeFont_Click();
  EXPECT_DOUBLE_EQ(platform::ui::FontSize(field), before);
  // The notes take 8 x ScaleFactorMin, lowered only as far as the wider face
  // needs for the note to stay whole in its place.
  auto* note = qobject_cast<QLabel*>(P(PageId::Form121)->Element("Label60"));
  ASSERT_NE(note, nullptr);
  // The note stays between 0.9 and 1.0 times 8 x ScaleFactorMin and must fit its width. With a
  // ScaleFactorMin of 1.25, that is between 9 and 10 points.
  EXPECT_LE(platform::ui::FontSize(note), 8 * sfMin + 0.01);
  EXPECT_GE(platform::ui::FontSize(note), 8 * sfMin * 0.9);
  EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->contentsRect().width());
}

// A preview first reads the pages' texts into the Case, so "$ 900" in S2 1 becomes
// FDExpenseValues[1] of 900.
TEST_F(AffidavitPagesTest, PreviewsReadTheValuesHideThePagesAndShowTheDocument) {
  auto* frame = program.Find<worksheet::ui::MDIForm1>("MDIForm1");
  RunAffidavit(program, true);
  P(PageId::Form12)->SetText("S2", 1, "$ 900");
  P(PageId::Form12)->ButtonPlus1_Click();
  P(PageId::Form122)->PreviewFinDec_Click();
  EXPECT_EQ(program.State.PreviewReportKind, "FD");
  EXPECT_DOUBLE_EQ(program.Case.Affidavit.FDExpenseValues[1].OrZero(), 900);
  // The preview hides the frame's Picture5 and Picture1 as well as the page it was not started
  // from.
  EXPECT_FALSE(frame->Picture5->isVisible());
  EXPECT_FALSE(frame->Picture1->isVisible());
  EXPECT_FALSE(P(PageId::Form12)->isVisibleTo(frame));
  EXPECT_TRUE(P(PageId::Form122)->isVisibleTo(frame));  // chosen on page 2: that page stays
  auto* vs = program.Find<shell::FormVS>("FormVS");
  ASSERT_NE(vs, nullptr);
  EXPECT_TRUE(vs->isVisible());
  EXPECT_EQ(vs->VS->PageCount(), 13);  // the long form's pages 1 to 13
  // Leaving the preview brings page 1 back with the affidavit bar.
  vs->Exit_Click();
  EXPECT_TRUE(Shown(PageId::Form12));
  EXPECT_FALSE(P(PageId::Form122)->isVisibleTo(frame));
  EXPECT_TRUE(frame->Picture5->isVisible());
  EXPECT_FALSE(frame->Picture1->isVisible());

  // The short form chosen on page 1 hides both pages of the list.
  RunAffidavit(program, false);
  P(PageId::Form121)->ShortFinDec_Click();
  EXPECT_FALSE(P(PageId::Form12)->isVisibleTo(frame));
  EXPECT_FALSE(P(PageId::Form123)->isVisibleTo(frame));
  EXPECT_TRUE(P(PageId::Form121)->isVisibleTo(frame));
  ASSERT_NE(program.Find<shell::FormVS>("FormVS"), nullptr);
  EXPECT_TRUE(program.Find<shell::FormVS>("FormVS")->isVisible());
  EXPECT_EQ(program.Find<shell::FormVS>("FormVS")->VS->PageCount(), 5);  // short pages 1 to 5
}

TEST_F(AffidavitPagesTest, BlankShortFormPrintsWithoutTouchingTheEntries) {
  AffidavitServices& services = Services(program);
  std::vector<platform::PrinterChoice> sent;
  QString failure;
  // The lambda captures sent and failure by reference, so setting failure later makes every later
  // send return that failure.
  services.SendToPrinter = [&](const platform::Document&, const platform::PrinterChoice& printer) {
    sent.push_back(printer);
    return platform::OutputResult{failure};
  };
  RunAffidavit(program, false);
  P(PageId::Form121)->SetText("S2T", 16, "Bank");
  P(PageId::Form121)->SetText("S2", 3, "$ 75");
  // A null print-dialog answer is Cancel: nothing reaches SendToPrinter and the entries keep their
  // text.
  dialogs.AnswerPrintDialog(std::nullopt);  // Cancel: nothing printed, nothing cleared
  P(PageId::Form12)->PrintBlankFA_Click();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(P(PageId::Form121)->Text("S2T", 16), "Bank");

  // The printer chosen in Printer Setup is the one the print goes to.
  platform::PrinterChoice office;
  office.printerName = "Office";
  dialogs.AnswerPrinterSetup(office);
  // Printer Setup is chosen from Form123 and printing from Form12; the setup choice still decides
  // the printer.
  P(PageId::Form123)->PrinterSetup_Click();
  platform::PrinterChoice range;
  range.allPages = false;
  range.fromPage = 2;
  range.toPage = 3;
  dialogs.AnswerPrintDialog(range);
  P(PageId::Form12)->PrintBlankFA_Click();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].printerName, "Office");
  EXPECT_EQ(P(PageId::Form121)->Text("S2T", 16), "Bank");
  EXPECT_EQ(P(PageId::Form121)->Text("S2", 3), "$ 75");
  // BlankFAPrint is 0 after a print, and no message box is shown on success.
  EXPECT_EQ(program.State.BlankFAPrint, 0);
  EXPECT_TRUE(dialogs.CallsOf(platform::DialogKind::MessageBox).empty());  // asks nothing
  const auto asked = dialogs.CallsOf(platform::DialogKind::Print);
  ASSERT_FALSE(asked.empty());
  // The print dialog offers pages 1 to 6 for the blank form.
  EXPECT_EQ(asked.back().print.maxPage, 6);

  // With failure set, the output result's message is shown to the user as a message box, and page
  // 1 of the form in use is shown afterwards.
  failure = "No printer is available.";
  dialogs.AnswerPrintDialog(platform::PrinterChoice{});
  P(PageId::Form12)->PrintBlankFA_Click();
  const auto told = dialogs.CallsOf(platform::DialogKind::MessageBox);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].prompt, "No printer is available.");
  EXPECT_TRUE(Shown(PageId::Form121));  // page 1 of the form in use
  EXPECT_EQ(program.State.BlankFAPrint, 0);
}

TEST_F(AffidavitPagesTest, PrinterSetupChoiceIsKeptForLaterPrints) {
  platform::PrinterChoice choice;
  choice.printerName = "Office";
  // A cancelled Printer Setup leaves ChosenPrinter empty; a choice is then kept in Services for
  // later prints.
  dialogs.AnswerPrinterSetup(std::nullopt);
  P(PageId::Form123)->PrinterSetup_Click();
  EXPECT_FALSE(Services(program).ChosenPrinter);
  dialogs.AnswerPrinterSetup(choice);
  P(PageId::Form123)->PrinterSetup_Click();
  ASSERT_TRUE(Services(program).ChosenPrinter);
  EXPECT_EQ(Services(program).ChosenPrinter->printerName, "Office");
}

// Both closing a page and Quit_Click ask the quit question. No keeps the program running and the
// entries intact.
TEST_F(AffidavitPagesTest, ClosingAPageAsksToQuitAndOnlyYesQuits) {
  RunAffidavit(program, true);
  P(PageId::Form12)->SetText("S0T", 7, "Jane Doe");
  dialogs.AnswerMessageBox(platform::kAnswerNo);
  P(PageId::Form12)->close();
  EXPECT_TRUE(Shown(PageId::Form12));
  EXPECT_FALSE(program.Ended());
  EXPECT_EQ(P(PageId::Form12)->Text("S0T", 7), "Jane Doe");
  dialogs.AnswerMessageBox(platform::kAnswerNo);
  P(PageId::Form12)->Quit_Click();
  EXPECT_FALSE(program.Ended());
  const auto asked = dialogs.CallsOf(platform::DialogKind::MessageBox);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].prompt, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
  EXPECT_EQ(asked[1].title, "Exit");
  dialogs.AnswerMessageBox(platform::kAnswerYes);
  P(PageId::Form122)->close();
  EXPECT_TRUE(program.Ended());
  // The answer Yes to the third question ends the program, and no further question is asked after
  // it.
  EXPECT_EQ(dialogs.CallsOf(platform::DialogKind::MessageBox).size(), 3u);  // asked once more, not again
  EXPECT_FALSE(dialogs.Failed());
}

// Fills sample entries and saves pictures of each page at 1000 x 740.
TEST_F(AffidavitPagesTest, Screenshots) {
  RunAffidavit(program, true);
  AffidavitPage* p12 = P(PageId::Form12);
  p12->SetText("S0T", 1, "Ninth");
  p12->SetText("S0T", 2, "Orange");
  p12->SetText("S0T", 3, "2026-DR-1234");
  p12->SetText("S0T", 5, "Jane Doe");
  p12->SetText("S0T", 6, "John Doe");
  p12->SetText("S0T", 7, "Jane Doe");
  p12->SetText("S1T", 1, "41");
  p12->SetText("S1T", 2, "Nurse");
  Click(Check(PageId::Form12, "S1Check", 2));
  p12->SetText("S1T", 5, "County Hospital");
  p12->SetValue("S1Op", 2, 1);
  p12->SetText("S1T", 9, "$ 2,400");
  p12->resize(1000, 740);
  EXPECT_TRUE(testenv::SavePicture(p12->grab().toImage(), "affidavit-form12.png"));
  // RunAffidavit is called again to return to page 1 of the long form before moving to page 2.
  RunAffidavit(program, true);
  p12->ButtonPlus1_Click();
  AffidavitPage* p122 = P(PageId::Form122);
  p122->SetText("S3", 0, "$ 350");
  p122->SetText("S3O", 1, "Joint");
  p122->SetText("S3", 1, "$ 12,500");
  Click(Check(PageId::Form122, "S3c", 1));
  p122->SetText("S3T", 2, "Savings at First Bank");
  p122->SetText("S3", 2, "$ 4,000");
  Click(Check(PageId::Form122, "S4c", 28));
  p122->SetText("S4T", 28, "Inheritance from an aunt's estate");
  p122->SetText("S4D", 28, "Wife");
  p122->SetText("S4", 28, "$ 20,000");
  p122->SetText("S4T", 34, "Lawsuit over a car accident");
  p122->SetText("S4", 34, "$ 5,000");
  // Page 2 from its net worth down: the contingent items' instructions and tables.
  const int netWorth = p122->Element("S4", 42)->y() - 10;
  EXPECT_TRUE(testenv::SavePicture(p122->Sheet->grab(QRect(0, netWorth, 1000, 740)).toImage(),
                                   "affidavit-form122.png"));
  // The short form is run, and its two pages are filled and saved in the same way.
  RunAffidavit(program, false);
  P(PageId::Form121)->resize(1000, 740);
  EXPECT_TRUE(testenv::SavePicture(P(PageId::Form121)->grab().toImage(), "affidavit-form121.png"));
  P(PageId::Form121)->ButtonPlus1_Click();
  AffidavitPage* p123 = P(PageId::Form123);
  p123->SetText("S3", 0, "$ 350");
  Click(Check(PageId::Form123, "s3ch", 0));
  p123->resize(1000, 740);
  EXPECT_TRUE(testenv::SavePicture(p123->grab().toImage(), "affidavit-form123.png"));
}

}  // namespace
