/*
 * Tests the commands that save, clear and open a financial affidavit data file, run against fake
 * pages and scripted dialogs so that no window appears. Commands bundles the pages, dialogs,
 * settings, data folder and values into one FinDecSession, and records each layout the session
 * asks for. Each dialog answer must be queued before the command that shows that dialog, in the
 * order the dialogs appear, and a test fails if the queue and the calls do not match. Every file
 * goes to the test scratch folder, and the tests also set the save and data-location preferences
 * that decide where the dialogs open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "affidavit/calc/AffidavitCalc.h"
#include "affidavit/calc/ClearAffidavit.h"
#include "affidavit/commands/FinDecCommands.h"
#include "platform/AmountLimit.h"
#include "platform/AnsiText.h"
#include "platform/ScriptedDialogs.h"
#include "prefs/Preferences.h"
#include "support/TestEnvironment.h"

using namespace affidavit;
using platform::DialogKind;

namespace {

// Builds a page element from a page name, an array name and an index; the index is kSingle when
// none is given.
PageElement E(const char* page, const char* array, int index = kSingle) {
  return {QLatin1String(page), QLatin1String(array), index};
}

// session is declared last, so every member passed to it is constructed before it is. Its title
// "Smith / Jones: 2026?" becomes the suggested file name "Smith  Jones 2026": the "/", ":" and "?"
// are dropped, which leaves the double space.
struct Commands {
  FakeAffidavitPages pages;
  platform::ScriptedDialogs dialogs;
  FinDecSettings settings;
  QString dataFolder;
  casevars::AffidavitValues values;
  std::vector<AffidavitMode> layouts;
  // The callback appends each mode it receives to layouts, so a test can check which layout an
  // open switched to and how many times.
  FinDecSession session{pages, dialogs, settings, dataFolder, QStringLiteral("Smith / Jones: 2026?"), values,
                        [this](AffidavitMode mode) { layouts.push_back(mode); }};
};

// Joins a file name to the test environment's scratch folder.
QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }

}  // namespace

// Saved, cleared and opened again: the same pages and totals, in either form.
TEST(FinDecCommands, SaveClearOpenGivesThePagesBack) {
  // With "WindowsDefault" the dialogs ignore the data-folder preference; the last test relies on
  // the same setting.
  prefs::FileSaveDefault.write(QStringLiteral("WindowsDefault"));
  // Runs once for form 1, the long form (pages Form12 and Form122), and once for form 0, the short
  // form (Form121 and Form123).
  for (const std::int16_t form : {std::int16_t{1}, std::int16_t{0}}) {
    const QString current = QDir::currentPath();
    Commands c;
    c.settings.formType = form;
    const char* first = form == 1 ? "Form12" : "Form121";
    const char* second = form == 1 ? "Form122" : "Form123";
    ClearFinDecData(c.pages, form);
    c.pages.SetText(E(first, "S0T", 5), QStringLiteral("Pat Smith, Jr. "));
    c.pages.SetText(E(first, "S1", 2), QStringLiteral("$3,000"));
    c.pages.SetText(E(first, "S2", 1), QStringLiteral("1,250"));
    c.pages.SetText(E(second, "S3", 0), QStringLiteral("$9,000"));
    c.pages.SetValue(E(second, "S3c", 0), 2);
    c.pages.SetValue(E(first, "S1FileOp", 1), 1);
    // Values are assigned and totals calculated before the snapshot, so the stored totals must
    // also come back after the open.
    AssignFDVars(c.pages, form, c.values);
    CalculateFinDec(c.pages, form, c.values);
    const auto texts = c.pages.Texts();
    const auto values = c.pages.Values();

    // The path is chosen without an extension, so the check below proves that ".FIN" is added.
    const QString path = Scratch(QStringLiteral("Affidavit%1").arg(form));
    c.dialogs.AnswerSaveDialog(path);
    ASSERT_TRUE(SaveTheFinDec(c.session));
    const auto save = c.dialogs.CallsOf(DialogKind::SaveFile).at(0).file;
    EXPECT_EQ(save.fileName, "Smith  Jones 2026");
    EXPECT_EQ(save.defaultExtension, "FIN");
    EXPECT_TRUE(save.filter.contains(QLatin1String("*.FIN;*.fin")));
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".FIN")));

    c.dialogs.AnswerMessageBox(platform::kAnswerYes);
    ASSERT_TRUE(ClearFormCommand(c.pages, c.dialogs, form));
    // Clearing has to change the texts; otherwise the equality checks after the open would prove
    // nothing.
    EXPECT_NE(c.pages.Texts(), texts);
    // The form type is flipped so that the open must take the form from the file, not from the
    // settings.
    c.settings.formType = form == 1 ? 0 : 1;

    c.dialogs.AnswerOpenDialog(path + QStringLiteral(".FIN"));
    c.dialogs.AnswerMessageBox(platform::kAnswerOk);
    ASSERT_TRUE(OpenTheFinDec(c.session));
    EXPECT_EQ(c.settings.formType, form);
    EXPECT_EQ(c.layouts, std::vector<AffidavitMode>{static_cast<AffidavitMode>(form)});
    for (const auto& [element, text] : texts)
      EXPECT_EQ(c.pages.Text(element), text) << ElementLabel(element).toStdString();
    for (const auto& [element, value] : values)
      EXPECT_EQ(c.pages.Value(element), value) << ElementLabel(element).toStdString();
    // The S1 total at index 27 reads back "$3,000", the only S1 amount that was entered.
    EXPECT_EQ(c.pages.Text(E(first, "S1", 27)), "$3,000");
    const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
    EXPECT_EQ(boxes.back().prompt, form == 1 ? "You have opened a data file for use with the LONG FORM Affidavit"
                                             : "You have opened a data file for use with the SHORT FORM Affidavit");
    EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
    // Neither dialog nor file write may leave the process in a different working folder.
    EXPECT_EQ(QDir::currentPath(), current);
  }
}

// A refused file changes nothing; the totals of a previous affidavit do not stay.
TEST(FinDecCommands, OpenRefusesBrokenFilesAndRecomputes) {
  Commands c;
  c.pages.SetText(E("Form12", "S1", 2), QStringLiteral("$500"));
  const QString broken = Scratch(QStringLiteral("Broken.FIN"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 800 identical lines, each just a quoted "a", which the open refuses.
    file.write(QByteArray("\"a\"\r\n").repeated(800));
  }
  c.dialogs.AnswerOpenDialog(broken);
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);
  EXPECT_FALSE(OpenTheFinDec(c.session));
  EXPECT_TRUE(c.dialogs.CallsOf(DialogKind::MessageBox).at(0).prompt.contains(broken));
  // The one SetText above is the only page write, so a refused file writes nothing to the pages.
  EXPECT_EQ(c.pages.Writes, 1);

  // Save the empty pages, then show an old total and open.
  Commands empty;
  const QString path = Scratch(QStringLiteral("Empty.FIN"));
  empty.dialogs.AnswerSaveDialog(path);
  ASSERT_TRUE(SaveTheFinDec(empty.session));
  // Stale totals shown before the open must be replaced by totals recomputed from the empty file.
  empty.pages.SetText(E("Form12", "S1", 27), QStringLiteral("$9,999"));
  empty.pages.SetText(E("Form122", "S4", 42), QStringLiteral("$1"));
  empty.dialogs.AnswerOpenDialog(path);
  empty.dialogs.AnswerMessageBox(platform::kAnswerOk);
  ASSERT_TRUE(OpenTheFinDec(empty.session));
  EXPECT_EQ(empty.pages.Text(E("Form12", "S1", 27)), "$0");
  EXPECT_EQ(empty.pages.Text(E("Form122", "S4", 42)), "$0");
}

// A file whose amount boxes hold texts they refuse (written by hand, or by an
// earlier version) opens with every text as the file holds it, counted as no
// figure, and one message after the open names each box by page and caption.
TEST(FinDecCommands, AFileHoldingTextsItsBoxesRefuseOpensAndNamesThemOnce) {
  Commands c;
  ClearFinDecData(c.pages, kLongForm);
  c.pages.SetText(E("Form12", "S1", 20), QStringLiteral("500 est"));
  c.pages.SetText(E("Form12", "S1", 21), QStringLiteral("$ 40"));
  c.pages.SetText(E("Form122", "S3", 5), QStringLiteral("tbd"));
  const QString path = Scratch(QStringLiteral("Estimates.FIN"));
  c.dialogs.AnswerSaveDialog(path);
  ASSERT_TRUE(SaveTheFinDec(c.session));

  Commands open;
  ClearFinDecData(open.pages, kLongForm);
  open.dialogs.AnswerOpenDialog(path);
  open.dialogs.AnswerMessageBox(platform::kAnswerOk);
  // Two answers: one for the message about the form, one for the list of boxes whose texts were
  // refused.
  open.dialogs.AnswerMessageBox(platform::kAnswerOk);
  ASSERT_TRUE(OpenTheFinDec(open.session));
  EXPECT_EQ(open.pages.Text(E("Form12", "S1", 20)), "500 est");
  EXPECT_EQ(open.pages.Text(E("Form122", "S3", 5)), "tbd");
  // "$ 40" is read as 40 and "500 est" as no figure, so this total shows "$40".
  EXPECT_EQ(open.pages.Text(E("Form12", "S1", 26)), "$40");
  const auto boxes = open.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].prompt, "You have opened a data file for use with the LONG FORM Affidavit");
  EXPECT_EQ(boxes[1].title, "Affidavit Data File");
  const QString named = boxes[1].prompt;
  EXPECT_TRUE(named.contains(path)) << named.toStdString();
  EXPECT_TRUE(named.contains("Long form, page 1, 20. ") && named.contains("Long form, page 2, ")) << named.toStdString();
  // Two refused texts, "500 est" and "tbd", each give the not-a-number message once; "$ 40" is
  // accepted and gives none.
  EXPECT_EQ(named.count(platform::NotANumberMessage()), 2) << named.toStdString();
  EXPECT_FALSE(open.dialogs.Failed()) << open.dialogs.Failures().join(u'\n').toStdString();
}

// A save that fails on the very file it was to replace leaves that file whole.
TEST(FinDecCommands, FailedSaveIsReportedAndKeepsTheOldFile) {
  Commands c;
  c.dialogs.AnswerSaveDialog(Scratch(QStringLiteral("Kept.FIN")));
  ASSERT_TRUE(SaveTheFinDec(c.session));
  const QByteArray before = testenv::fileBytes(Scratch(QStringLiteral("Kept.FIN")));
  // An old file whose name is so long that no temporary file fits beside it.
  const QString old = Scratch(QString(250, u'k') + QStringLiteral(".FIN"));
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  // The change makes the new save differ from the old bytes, so an unchanged file proves the
  // failed save did not touch it.
  c.pages.SetText(E("Form12", "S0T", 5), QStringLiteral("Changed"));
  c.dialogs.AnswerSaveDialog(old);
  c.dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace it
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);   // the failure
  EXPECT_FALSE(SaveTheFinDec(c.session));
  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].title, "Affidavit Data File");
  EXPECT_TRUE(boxes[1].prompt.contains(old));
  EXPECT_EQ(testenv::fileBytes(old), before);
  // Two saves of the same pages are the same file.
  c.pages.SetText(E("Form12", "S0T", 5), QString());
  c.dialogs.AnswerSaveDialog(Scratch(QStringLiteral("Again.fin")));
  ASSERT_TRUE(SaveTheFinDec(c.session));
  EXPECT_EQ(testenv::fileBytes(Scratch(QStringLiteral("Again.fin"))), before);
  // Cancel: nothing.
  c.dialogs.AnswerSaveDialog(std::nullopt);
  EXPECT_FALSE(SaveTheFinDec(c.session));
  c.dialogs.AnswerOpenDialog(std::nullopt);
  EXPECT_FALSE(OpenTheFinDec(c.session));
  EXPECT_EQ(c.dialogs.CallsOf(DialogKind::MessageBox).size(), 2u);
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}

// A name with an initial is saved with ".FIN" added, and saving over it asks
// first; entries the file cannot hold are named before anything is written.
TEST(FinDecCommands, SavingOverAFileAndCharactersItCannotHoldAreAskedAbout) {
  Commands c;
  // The dot of the initial does not count as an extension, so ".FIN" is still added.
  const QString chosen = Scratch(QStringLiteral("Pat J. Smith"));
  const QString file = chosen + QStringLiteral(".FIN");
  c.dialogs.AnswerSaveDialog(chosen);
  ASSERT_TRUE(SaveTheFinDec(c.session));
  const QByteArray first = testenv::fileBytes(file);

  // ł, Ł and ź cannot be written to the file; ó can.
  c.pages.SetText(E("Form12", "S0T", 5), QStringLiteral("Paweł Łódź"));
  c.dialogs.AnswerSaveDialog(chosen);
  c.dialogs.AnswerMessageBox(platform::kAnswerNo);  // do not replace
  EXPECT_FALSE(SaveTheFinDec(c.session));
  c.dialogs.AnswerSaveDialog(chosen);
  c.dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace
  // The second question appears only after replacing was allowed, and answering No still keeps the
  // old file.
  c.dialogs.AnswerMessageBox(platform::kAnswerNo);   // but not with "?"
  EXPECT_FALSE(SaveTheFinDec(c.session));
  EXPECT_EQ(testenv::fileBytes(file), first);
  c.dialogs.AnswerSaveDialog(chosen);
  c.dialogs.AnswerMessageBox(platform::kAnswerYes);
  c.dialogs.AnswerMessageBox(platform::kAnswerYes);
  ASSERT_TRUE(SaveTheFinDec(c.session));
  // Characters the file cannot hold are written as "?".
  EXPECT_TRUE(testenv::fileBytes(file).contains(platform::toAnsi(QStringLiteral("\"Pawe? ?ód?\""))));

  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  // Five boxes: replace (No), then replace (Yes) and characters (No), then replace (Yes) and
  // characters (Yes).
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].prompt, "Pat J. Smith.FIN already exists.\r\nDo you want to replace it?");
  // The entry named by its page and the caption the page shows for it.
  EXPECT_TRUE(boxes[2].prompt.contains(QStringLiteral("Long form, page 1, Petitioner: \"Paweł Łódź\"")))
      << boxes[2].prompt.toStdString();
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}

// An existing data folder becomes the open dialog's first folder, and a missing one gives no first
// folder. In both cases the session's dataFolder takes the preference's value.
TEST(FinDecCommands, DialogsOpenInTheDataFolderWhenItExists) {
  const QString data = Scratch(QStringLiteral("findata"));
  QDir().mkpath(data);
  prefs::FileSaveDefault.write(QStringLiteral("UserDefault"));
  for (const QString& folder : {data, data + QStringLiteral("/gone")}) {
    Commands c;
    prefs::DataLoc.write(folder);
    c.dialogs.AnswerOpenDialog(std::nullopt);
    OpenTheFinDec(c.session);
    EXPECT_EQ(c.dialogs.CallsOf(DialogKind::OpenFile).at(0).file.initialFolder, folder == data ? data : QString());
    EXPECT_EQ(c.dataFolder, folder);
  }
  // "Always Open To The Last Location": where the last file was saved.
  prefs::FileSaveDefault.write(QStringLiteral("WindowsDefault"));
  Commands c;
  c.dialogs.AnswerSaveDialog(data + QStringLiteral("/Saved"));
  ASSERT_TRUE(SaveTheFinDec(c.session));
  c.dialogs.AnswerOpenDialog(std::nullopt);
  OpenTheFinDec(c.session);
  EXPECT_EQ(c.dialogs.CallsOf(DialogKind::OpenFile).at(0).file.initialFolder, data);
}
