// A save on a disk that fills during it keeps the file it would replace and
// says so: the case file from the Express screen and the worksheet, the
// affidavit data file, the preview's PDF and a print into a file, and the
// preferences. The disk fills through the file-size limit (FullDisk.h).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <ostream>

#include "affidavit/screens/ui/AffidavitFixture.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/SettingsStore.h"
#include "prefs/Preferences.h"
#include "shell/ui/Form18.h"
#include "shell/ui/FormVS.h"
#include "support/FullDisk.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/OpenWorksheet.h"

using platform::DialogKind;
using testenv::FileSizeLimit;

namespace {

struct FullDiskFixture : AffidavitFixture {
  express::Form1& Express() { return *program.Find<express::Form1>("Form1"); }

  // The last message box shown, or an empty call.
  platform::DialogCall LastMessage() const {
    const auto boxes = dialogs.CallsOf(DialogKind::MessageBox);
    return boxes.empty() ? platform::DialogCall{} : boxes.back();
  }
};

// One way of saving: the command a person gives, with the dialogs it shows
// answered as a person answers them (the file chosen, Yes to replacing it).
struct Save {
  const char* name;  // of the test case
  const char* suffix;
  const char* failureTitle;
  bool asksToReplace;
  std::function<void(FullDiskFixture&, const QString& path)> answer;  // queues the dialogs' answers
  std::function<void(FullDiskFixture&)> command;
};

void PrintTo(const Save& save, std::ostream* out) { *out << save.name; }

void ChooseFile(FullDiskFixture& t, const QString& path) {
  const bool replacing = QFile::exists(path);
  t.dialogs.AnswerSaveDialog(path);
  if (replacing) t.dialogs.AnswerMessageBox(platform::kAnswerYes);  // "already exists ... replace it?"
}

shell::FormVS& Preview(FullDiskFixture& t) {
  affidavit::ui::RunAffidavit(t.program, true);
  auto* vs = t.program.Find<shell::FormVS>("FormVS");
  if (!vs || !vs->isVisible()) {
    t.P(affidavit::PageId::Form12)->MenuItem("PreviewFinDec")->trigger();
    vs = t.program.Find<shell::FormVS>("FormVS");
  }
  return *vs;
}

const Save kSaves[] = {
    {"ExpressScreenCaseFile", ".PVX", "Case Not Saved", true, ChooseFile,
     [](FullDiskFixture& t) { t.Express().MenuItem("Save")->trigger(); }},
    {"WorksheetCaseFile", ".PVX", "Case Not Saved", true, ChooseFile,
     [](FullDiskFixture& t) {
       worksheet::ui::OpenWorksheet(t.program);
       t.program.Find<worksheet::ui::Form9>("Form9")->SaveWorksheet->trigger();
     }},
    {"AffidavitDataFile", ".FIN", "Affidavit Data File", true, ChooseFile,
     [](FullDiskFixture& t) {
       affidavit::ui::RunAffidavit(t.program, true);
       t.P(affidavit::PageId::Form12)->MenuItem("SaveFinDec")->trigger();
     }},
    {"PreviewPdf", ".pdf", "PDF File Not Saved", true, ChooseFile,
     [](FullDiskFixture& t) { Preview(t).SaveAsPDFile->trigger(); }},
    {"PrintIntoAFile", ".pdf", "Document Not Printed", false,
     [](FullDiskFixture& t, const QString& path) {
       platform::PrinterChoice intoFile;
       intoFile.outputFile = path;
       t.dialogs.AnswerPrintDialog(intoFile);
     },
     [](FullDiskFixture& t) { Preview(t).PrintDocument->trigger(); }},
};

// Over an earlier file of other content, the disk full from the first byte,
// half way and one byte short: the earlier file stays byte for byte and the
// message names the file and the reason; with room for it the file is
// written whole, as a save to a new name writes it.
struct FullDiskSaveTest : ::testing::TestWithParam<Save>, FullDiskFixture {};

TEST_P(FullDiskSaveTest, ASaveThatRunsOutOfRoomKeepsTheEarlierFileAndSaysSo) {
  incometest::KeyClicks(Express().ClaimantName, "Smith v. Jones");
  const QByteArray earlier = QByteArray("\"An earlier case\",#TRUE#\r\n").repeated(40);
  const Save& save = GetParam();
  const QString path = Path("Earlier") + save.suffix;
  const QString fresh = Path("Fresh") + save.suffix;
  QFile::remove(fresh);
  save.answer(*this, fresh);
  save.command(*this);
  DeleteClosed();
  const QByteArray whole = testenv::fileBytes(fresh);
  ASSERT_GT(whole.size(), 100) << "the save to a new name wrote no file";

  for (const rlim_t limit : {rlim_t(0), rlim_t(whole.size() / 2), rlim_t(whole.size() - 1)}) {
    SCOPED_TRACE(limit);
    ASSERT_TRUE(testenv::writeFile(path, earlier));
    const std::size_t messages = dialogs.CallsOf(DialogKind::MessageBox).size();
    save.answer(*this, path);
    dialogs.AnswerMessageBox(platform::kAnswerOk);  // the failure's message
    {
      FileSizeLimit full(limit);
      save.command(*this);
    }
    DeleteClosed();  // a notice closed goes, as the event loop lets it go
    EXPECT_EQ(testenv::fileBytes(path), earlier);
    EXPECT_EQ(dialogs.CallsOf(DialogKind::MessageBox).size(), messages + (save.asksToReplace ? 2 : 1));
    const platform::DialogCall said = LastMessage();
    EXPECT_EQ(said.title, save.failureTitle);
    EXPECT_TRUE(said.prompt.contains(QDir::toNativeSeparators(path))) << said.prompt.toStdString();
    EXPECT_TRUE(said.prompt.contains(testenv::kFileTooLarge)) << said.prompt.toStdString();
    EXPECT_TRUE(said.prompt.contains("Any earlier file of that name is unchanged.")) << said.prompt.toStdString();
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
  }

  ASSERT_TRUE(testenv::writeFile(path, earlier));
  save.answer(*this, path);
  {
    FileSizeLimit room(rlim_t(whole.size()));
    save.command(*this);
  }
  // A PDF carries the time it was made: as long as the one made before.
  if (QLatin1String(save.suffix) == QLatin1String(".pdf")) EXPECT_EQ(testenv::fileBytes(path).size(), whole.size());
  else EXPECT_EQ(testenv::fileBytes(path), whole);
  EXPECT_EQ(QDir(testenv::scratchFolder()).entryList({"*" + QString(save.suffix)}, QDir::Files),
            (QStringList{"Earlier" + QString(save.suffix), "Fresh" + QString(save.suffix)}));
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfSaving, FullDiskSaveTest, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<Save>& info) { return std::string(info.param.name); });

struct FullDiskPreferencesTest : ::testing::Test, FullDiskFixture {};

// The preparer's details, stored as the preparer dialog is closed by its
// title bar, on a full disk: the file of preferences keeps what it held, and
// the one message says so, naming the file and the reason; with room, every
// detail is stored.
TEST_F(FullDiskPreferencesTest, PreferencesThatCannotBeStoredAreSaidOnceAndTheFileIsKept) {
  prefs::PreparerName.write("Ann Lee");
  const QString file = platform::SettingsStore::filePath(prefs::kCaseApp);
  const QByteArray before = testenv::fileBytes(file);
  ASSERT_TRUE(before.contains("PreparerName=Ann Lee"));

  for (const bool room : {false, true}) {
    SCOPED_TRACE(room ? "room" : "full");
    Express().MenuItem("ChangePreparer")->trigger();
    auto* dialog = program.Find<shell::Form18>("Form18");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->PreparerName->selectAll();
    QTest::keyClicks(dialog->PreparerName, "Ann B. Lee");
    QTest::keyClicks(dialog->PreparerOffice, "Lee & Park, P.A.");
    if (!room) dialogs.AnswerMessageBox(platform::kAnswerOk);
    {
      FileSizeLimit limit(room ? RLIM_INFINITY : rlim_t(before.size()));
      dialog->close();
      QCoreApplication::processEvents();  // the message comes at the end of the turn
    }
    ProgramFixture::DeleteClosed();
    const auto said = dialogs.CallsOf(DialogKind::MessageBox);
    if (!room) {
      ASSERT_EQ(said.size(), 1u);
      EXPECT_EQ(said[0].title, "Preferences Not Saved");
      EXPECT_TRUE(said[0].prompt.contains(QDir::toNativeSeparators(file))) << said[0].prompt.toStdString();
      EXPECT_TRUE(said[0].prompt.contains(testenv::kFileTooLarge)) << said[0].prompt.toStdString();
      EXPECT_EQ(testenv::fileBytes(file), before);
      EXPECT_EQ(prefs::PreparerName.read(), "Ann Lee");
    } else {
      EXPECT_EQ(said.size(), 1u);  // no other
      EXPECT_EQ(prefs::PreparerName.read(), "Ann B. Lee");
      EXPECT_EQ(prefs::PreparerOffice.read(), "Lee & Park, P.A.");
    }
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

}  // namespace
