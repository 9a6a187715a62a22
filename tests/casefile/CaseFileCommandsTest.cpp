#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "case/CaseVars.h"
#include "casefile/CaseFileCommands.h"
#include "casefile/CaseFileFixture.h"
#include "casefile/CaseRecord.h"
#include "casefile/NewCase.h"
#include "platform/AmountLimit.h"
#include "platform/ScriptedDialogs.h"
#include "prefs/FileFolders.h"
#include "prefs/Preferences.h"

using namespace casefile;
using namespace casefile_test;
using platform::DialogKind;

namespace {

struct Commands {
  FakeCaseFields fields;
  casevars::CaseVars vars;
  platform::ScriptedDialogs dialogs;
  QString dataFolder;
  QString caseFolder;
  CaseFileSession session{fields, vars, dialogs, dataFolder, caseFolder};
};

QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }

}  // namespace

TEST(CaseFileCommands, SaveProposesTheCaseNameAndAlwaysEndsInPVX) {
  const QString current = QDir::currentPath();
  Commands c;
  c.fields.SetText(C("Form1", "ClaimantName"), QStringLiteral("a/b:c?d"));
  c.dialogs.AnswerSaveDialog(Scratch(QStringLiteral("Smith v. Jones")));
  ASSERT_TRUE(SaveCaseCommand(c.session));
  const auto calls = c.dialogs.CallsOf(DialogKind::SaveFile);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file.fileName, "abcd");
  EXPECT_EQ(calls[0].file.defaultExtension, "PVX");
  EXPECT_TRUE(calls[0].file.filter.contains(QLatin1String("*.PVX")));
  EXPECT_TRUE(calls[0].file.filter.contains(QLatin1String("*.pvx")));
  EXPECT_TRUE(QFileInfo::exists(Scratch(QStringLiteral("Smith v. Jones.PVX"))));
  EXPECT_TRUE(c.dialogs.CallsOf(DialogKind::MessageBox).empty());
  EXPECT_EQ(QDir::currentPath(), current);
}

// A name holding a period is no extension: the second save of "Case No. 12"
// writes the same file, and asks before it replaces it.
TEST(CaseFileCommands, SavingOverACaseAsksFirstAndNoKeepsIt) {
  Commands c;
  const QString chosen = Scratch(QStringLiteral("Case No. 12"));
  const QString file = chosen + QStringLiteral(".PVX");
  c.fields.SetText(C("Form1", "ClaimantName"), QStringLiteral("First"));
  c.dialogs.AnswerSaveDialog(chosen);
  ASSERT_TRUE(SaveCaseCommand(c.session));
  const QByteArray first = testenv::fileBytes(file);
  EXPECT_TRUE(c.dialogs.CallsOf(DialogKind::MessageBox).empty());

  c.fields.SetText(C("Form1", "ClaimantName"), QStringLiteral("Second"));
  c.dialogs.AnswerSaveDialog(chosen);
  c.dialogs.AnswerMessageBox(platform::kAnswerNo);
  EXPECT_FALSE(SaveCaseCommand(c.session));
  EXPECT_EQ(testenv::fileBytes(file), first);

  c.dialogs.AnswerSaveDialog(chosen);
  c.dialogs.AnswerMessageBox(platform::kAnswerYes);
  ASSERT_TRUE(SaveCaseCommand(c.session));
  EXPECT_TRUE(testenv::fileBytes(file).startsWith("\"Second\""));
  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].prompt, "Case No. 12.PVX already exists.\r\nDo you want to replace it?");
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}

// Characters the file cannot hold are named before anything is written: No
// leaves the file as it was, Yes saves them as "?".
TEST(CaseFileCommands, CharactersTheFileCannotHoldAreNamedFirst) {
  Commands c;
  const QString file = Scratch(QStringLiteral("Kowalski.PVX"));
  c.dialogs.AnswerSaveDialog(file);
  ASSERT_TRUE(SaveCaseCommand(c.session));
  const QByteArray before = testenv::fileBytes(file);

  c.fields.SetText(C("Form1", "ClaimantName"), QStringLiteral("Łódź v. Kowalski"));
  c.fields.SetText(C("Form9", "WSPet"), QStringLiteral("Zoë Müller"));  // Western: saved as typed
  c.fields.SetText(C("Form9", "WSRes"), QStringLiteral("Paweł Kowalski"));
  c.fields.Captions[C("Form9", "WSRes")] = QStringLiteral("Worksheet, Respondent");  // as the window shows it
  for (const int answer : {platform::kAnswerNo, platform::kAnswerYes}) {
    c.dialogs.AnswerSaveDialog(file);
    c.dialogs.AnswerMessageBox(platform::kAnswerYes);  // replace
    c.dialogs.AnswerMessageBox(answer);
    EXPECT_EQ(SaveCaseCommand(c.session), answer == platform::kAnswerYes);
    if (answer == platform::kAnswerNo) {
      EXPECT_EQ(testenv::fileBytes(file), before);
    }
  }
  const QString question = c.dialogs.CallsOf(DialogKind::MessageBox).at(1).prompt;
  EXPECT_TRUE(question.contains(QStringLiteral("Form1.ClaimantName: \"Łódź v. Kowalski\""))) << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("Worksheet, Respondent: \"Paweł Kowalski\"")));
  EXPECT_FALSE(question.contains(QStringLiteral("Zoë")));

  FakeCaseFields reopened;
  casevars::CaseVars vars;
  ASSERT_FALSE(OpenCase(reopened, vars, file));
  EXPECT_EQ(reopened.Text(C("Form1", "ClaimantName")), "?ód? v. Kowalski");
  EXPECT_EQ(reopened.Text(C("Form9", "WSPet")), "Zoë Müller");
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}

TEST(CaseFileCommands, CancelIsSilent) {
  Commands c;
  const QStringList before = QDir(testenv::scratchFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  c.dialogs.AnswerSaveDialog(std::nullopt);
  EXPECT_FALSE(SaveCaseCommand(c.session));
  c.dialogs.AnswerOpenDialog(std::nullopt);
  EXPECT_FALSE(OpenCaseCommand(c.session));
  EXPECT_TRUE(c.dialogs.CallsOf(DialogKind::MessageBox).empty());
  EXPECT_TRUE(c.fields.Log.empty());
  EXPECT_EQ(QDir(testenv::scratchFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot), before);
}

TEST(CaseFileCommands, FailuresAreReported) {
  Commands c;
  c.fields.SetText(C("Form1", "ClaimantName"), QStringLiteral("Before"));
  const QString short184 = WriteScratch(QStringLiteral("Short.PVX"), LineOf(HandTokens(), 184));
  c.dialogs.AnswerOpenDialog(short184);
  EXPECT_FALSE(OpenCaseCommand(c.session));
  c.dialogs.AnswerSaveDialog(Scratch(QStringLiteral("no folder/case.PVX")));
  EXPECT_FALSE(SaveCaseCommand(c.session));
  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "Case Not Opened");
  EXPECT_TRUE(boxes[0].prompt.contains(short184));
  EXPECT_EQ(boxes[1].title, "Case Not Saved");
  EXPECT_EQ(c.fields.Text(C("Form1", "ClaimantName")), "Before");
}

TEST(CaseFileCommands, DialogsOpenWhereTheFolderPreferenceSays) {
  const QString data = Scratch(QStringLiteral("data"));
  QDir().mkpath(data);
  const QString defaultData = prefs::DefaultDataFolder();
  ASSERT_TRUE(defaultData.endsWith(QLatin1String("/Pvx Data")));
  const QString current = QDir::currentPath();
  auto startFolder = [](Commands& c) {
    c.dialogs.AnswerOpenDialog(std::nullopt);
    OpenCaseCommand(c.session);
    return c.dialogs.CallsOf(DialogKind::OpenFile).back().file.initialFolder;
  };

  prefs::FileSaveDefault.write(QStringLiteral("UserDefault"));
  // The data folder.
  {
    Commands c;
    prefs::DataLoc.write(data);
    EXPECT_EQ(startFolder(c), data);
    EXPECT_EQ(c.dataFolder, data);
  }
  // A chosen data folder that no longer exists: the dialog's own default folder.
  {
    Commands c;
    prefs::DataLoc.write(data + QStringLiteral("/gone"));
    EXPECT_EQ(startFolder(c), "");
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/gone")));
  }
  // The default data folder is made when first used.
  {
    Commands c;
    QDir(defaultData).removeRecursively();
    prefs::DataLoc.write(defaultData);
    EXPECT_EQ(startFolder(c), defaultData);
    EXPECT_TRUE(QFileInfo(defaultData).isDir());
  }
  // "Always Open To The Last Location": the default data folder before any
  // file, then the folder of the last file opened or saved, in a later run too.
  prefs::FileSaveDefault.write(QStringLiteral("WindowsDefault"));
  {
    Commands c;
    QDir(defaultData).removeRecursively();
    EXPECT_EQ(startFolder(c), defaultData);
    EXPECT_TRUE(QFileInfo(defaultData).isDir());
    c.dialogs.AnswerSaveDialog(data + QStringLiteral("/Kept.PVX"));
    ASSERT_TRUE(SaveCaseCommand(c.session));
    EXPECT_EQ(startFolder(c), data);
    EXPECT_EQ(c.caseFolder, data);
  }
  {
    Commands nextRun;
    EXPECT_EQ(startFolder(nextRun), data);
    EXPECT_EQ(nextRun.caseFolder, "");
  }
  EXPECT_EQ(QDir::currentPath(), current);
}

// A case saved while the claimant's income window shows monthly amounts,
// cleared by New case and opened again, is the same case in yearly entry.
TEST(CaseFileCommands, SavedInMonthlyEntryClearedAndOpenedAgain) {
  Commands c;
  ASSERT_FALSE(OpenCase(c.fields, c.vars, HandBuiltPath()));
  for (const Position& p : CasePositions())  // figures where the hand-built file has "Tn"
    if (HoldsAmount(p)) c.fields.SetText(ControlOf(p), QStringLiteral("$ %1.00").arg(p.position));
  bool monthly = true;
  c.fields.SetText(C("Form13", "ClaimEarned"), QStringLiteral("$ 4,000.00"));  // a month
  c.fields.OnRun = [&](const QString& window, const QString& method, int) {
    if (window == QLatin1String("Form13") && method == QLatin1String("Yearly_Click") && monthly) {
      c.fields.SetText(C("Form13", "ClaimEarned"), QStringLiteral("$ 48,000.00"));
      monthly = false;
    }
    return true;
  };
  c.dialogs.AnswerSaveDialog(Scratch(QStringLiteral("Round Trip")));
  ASSERT_TRUE(SaveCaseCommand(c.session));
  const auto saved = GatherCase(c.fields);

  c.dialogs.AnswerMessageBox(platform::kAnswerYes);
  ASSERT_TRUE(ClearData(c.fields, c.dialogs));
  EXPECT_EQ(c.fields.Text(C("Form13", "ClaimEarned")), "");

  c.dialogs.AnswerOpenDialog(Scratch(QStringLiteral("Round Trip.PVX")));
  ASSERT_TRUE(OpenCaseCommand(c.session));
  EXPECT_EQ(c.fields.Text(C("Form13", "ClaimEarned")), "$ 48,000.00");
  // The worksheet's line 11 is emptied by the opening; everything else comes back.
  EXPECT_EQ(GatherCase(c.fields), saved);
  EXPECT_FALSE(c.dialogs.Failed());
}

// Nothing is saved from a box that shows what it refuses: before any dialog,
// the Entry Error names the first such box by its window and caption, and
// the box is brought before the user.
TEST(CaseFileCommands, SaveStopsFirstOnAnEntryABoxRefuses) {
  Commands c;
  c.fields.SetText(C("Form13", "ClaimEarned"), QStringLiteral("$ 42,17O.00"));
  c.fields.SetText(C("Form1", "ClaimDayCare"), QStringLiteral("-50"));
  c.fields.SetText(C("Form1", "CurrentMaintTransfer"), QStringLiteral("-50"));  // a transfer may be negative
  c.fields.Captions[C("Form1", "ClaimDayCare")] = QStringLiteral("Case Data Express Entry, Claimant's Monthly Day Care");
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);
  EXPECT_FALSE(SaveCaseCommand(c.session));
  EXPECT_TRUE(c.dialogs.CallsOf(DialogKind::SaveFile).empty());
  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Entry Error");
  EXPECT_EQ(boxes[0].prompt, QStringLiteral("Case Data Express Entry, Claimant's Monthly Day Care: ") +
                                 platform::NegativeAmountMessage());
  EXPECT_EQ(c.fields.Log, (std::vector<QString>{"show Form1.ClaimDayCare"}));  // nothing switched, nothing run
  EXPECT_EQ(c.fields.Text(C("Form1", "ClaimDayCare")), "-50");

  c.fields.SetText(C("Form1", "ClaimDayCare"), QStringLiteral("50"));
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);
  EXPECT_FALSE(SaveCaseCommand(c.session));
  EXPECT_EQ(c.dialogs.CallsOf(DialogKind::MessageBox).back().prompt,
            QStringLiteral("Form13.ClaimEarned: ") + platform::NotANumberMessage());

  // A box the case hides (a new spouse's wages of a party filing alone), which
  // the user cannot reach to correct, keeps the text a file gave it: the case
  // is saved with it as it stands, and names it again when opened.
  c.fields.SetText(C("Form13", "ClaimEarned"), QString());
  c.fields.SetText(C("Form13", "ClaimEarned1"), QStringLiteral("abc"));
  c.fields.Hidden.insert(C("Form13", "ClaimEarned1"));
  const QString path = Scratch(QStringLiteral("Corrected"));
  c.dialogs.AnswerSaveDialog(path);
  EXPECT_TRUE(SaveCaseCommand(c.session));
  const auto saved = platform::readSequentialFile(path + QStringLiteral(".PVX"), kPositionCount);
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved.value().at(186).text(), "abc");
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}

// An opened case whose boxes hold entries they refuse is told once, after
// the open, naming every such box.
TEST(CaseFileCommands, AnOpenedCaseNamesTheEntriesItsBoxesRefuseInOneMessage) {
  Commands c;
  QStringList tokens = HandTokens();
  for (const Position& p : CasePositions())
    if (HoldsAmount(p)) tokens[p.position - 1] = QStringLiteral("\"$ 1.00\"");
  tokens[30] = QStringLiteral("\"-50\"");           // 31, Claimant's Monthly Day Care
  tokens[44] = QStringLiteral("\"$ 42,17O.00\"");   // 45, Claimant's earned wages
  const QString path = WriteScratch(QStringLiteral("Older.PVX"), LineOf(tokens, 399));
  c.dialogs.AnswerOpenDialog(path);
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);
  ASSERT_TRUE(OpenCaseCommand(c.session));
  const auto boxes = c.dialogs.CallsOf(DialogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Case Opened");
  EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("Form1.ClaimDayCare: ") + platform::NegativeAmountMessage()));
  EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("Form13.ClaimEarned: ") + platform::NotANumberMessage()));
  EXPECT_EQ(c.fields.Text(C("Form13", "ClaimEarned")), "$ 42,17O.00");
  EXPECT_EQ(c.caseFolder, QFileInfo(path).absolutePath());

  // A box the case does not show is named apart: it stops nothing.
  c.fields.Hidden.insert(C("Form13", "ClaimEarned"));
  c.dialogs.AnswerOpenDialog(path);
  c.dialogs.AnswerMessageBox(platform::kAnswerOk);
  ASSERT_TRUE(OpenCaseCommand(c.session));
  const QString prompt = c.dialogs.CallsOf(DialogKind::MessageBox).back().prompt;
  const qsizetype apart = prompt.indexOf(QStringLiteral("The case as it stands does not use this box"));
  ASSERT_GT(apart, prompt.indexOf(QStringLiteral("Form1.ClaimDayCare: "))) << prompt.toStdString();
  EXPECT_GT(prompt.indexOf(QStringLiteral("Form13.ClaimEarned: ")), apart);
  EXPECT_FALSE(c.dialogs.Failed()) << c.dialogs.Failures().join(u'\n').toStdString();
}
