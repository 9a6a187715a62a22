// A name that is no regular file, chosen in an Open dialog, is refused at
// once: a pipe nothing writes to, a link to a device that never ends; a file
// that holds nothing is said to be empty. The case on the screen stays as it
// was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <functional>

#include "affidavit/screens/ui/AffidavitFixture.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindowFixture.h"
#include "platform/SequentialFile.h"
#include "support/Hang.h"
#include "support/TestEnvironment.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/OpenWorksheet.h"

using platform::DialogKind;
using testenv::Outcome;

namespace {

struct OpenNoFileTest : ::testing::Test, AffidavitFixture {
  express::Form1& Express() { return *program.Find<express::Form1>("Form1"); }
};

struct Open {
  const char* name;
  const char* suffix;
  const char* title;  // of the refusal
  std::function<void(OpenNoFileTest&)> command;
};

const Open kOpens[] = {
    {"Express screen", ".PVX", "Case Not Opened",
     [](OpenNoFileTest& t) { t.Express().MenuItem("Open")->trigger(); }},
    {"worksheet", ".PVX", "Case Not Opened",
     [](OpenNoFileTest& t) {
       worksheet::ui::OpenWorksheet(t.program);
       t.program.Find<worksheet::ui::Form9>("Form9")->OpenWorksheet->trigger();
     }},
    {"affidavit", ".FIN", "Affidavit Data File",
     [](OpenNoFileTest& t) {
       affidavit::ui::RunAffidavit(t.program, true);
       t.P(affidavit::PageId::Form12)->MenuItem("OpenFinDec")->trigger();
     }},
};

// Each window's Open, given a pipe and a link to /dev/zero: the refusal comes
// before anything opens the file (the pipe's writer never finds a reader
// waiting on it, however slow the machine) and names the file and what it
// is; the case typed stays. The pipe's writer lets a waiting reader go after
// three seconds and a reader that would read /dev/zero for ever is first
// tried in a process of its own, so this test ends by itself whatever the
// readers do.
TEST_F(OpenNoFileTest, ANameThatIsNoFileIsRefusedAtOnceAndTheCaseStays) {
  incometest::KeyClicks(Express().ClaimantName, "Smith v. Jones");
  const QString zero = Path("zero");
  ASSERT_TRUE(QFile::link("/dev/zero", zero + ".PVX"));
  ASSERT_TRUE(QFile::link("/dev/zero", zero + ".FIN"));
  const Outcome reading = testenv::RunWithin([&] { return !platform::readSequentialFile(zero + ".PVX", 399).ok(); });
  EXPECT_EQ(reading, Outcome::Passed) << "a link to /dev/zero is read " << (reading == Outcome::Hung ? "without end" : "as a file");

  int pipes = 0;
  for (const Open& open : kOpens) {
    SCOPED_TRACE(open.name);
    const QString pipe = Path("pipe") + QString::number(++pipes) + open.suffix;
    testenv::PipeWithLateWriter writer(pipe, 3.0);
    ASSERT_TRUE(writer.made());
    for (const auto& [path, kind] : {std::pair{pipe, "a pipe"}, std::pair{zero + open.suffix, "a device"}}) {
      SCOPED_TRACE(kind);
      if (path != pipe && reading != Outcome::Passed) continue;  // the windows would read it for ever
      dialogs.AnswerOpenDialog(path);
      dialogs.AnswerMessageBox(platform::kAnswerOk);
      open.command(*this);
      const auto boxes = dialogs.CallsOf(DialogKind::MessageBox);
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().title, open.title);
      EXPECT_EQ(boxes.back().prompt, QStringLiteral("\"%1\" is %2, not a file.").arg(path, kind));
      EXPECT_EQ(Express().ClaimantName->text(), "Smith v. Jones");
    }
    EXPECT_FALSE(writer.readerWaited()) << "the Open waited on the pipe";
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

// Each window's Open, given an empty file (no byte, or blank lines alone):
// "The file ... is empty.", and the case typed stays.
TEST_F(OpenNoFileTest, AnEmptyFileIsSaidToBeEmptyAndTheCaseStays) {
  incometest::KeyClicks(Express().ClaimantName, "Smith v. Jones");
  for (const Open& open : kOpens) {
    SCOPED_TRACE(open.name);
    for (const char* bytes : {"", "\r\n\r\n"}) {
      const QString path = Path(*bytes ? "blank" : "empty") + open.suffix;
      ASSERT_TRUE(testenv::writeFile(path, bytes));
      dialogs.AnswerOpenDialog(path);
      dialogs.AnswerMessageBox(platform::kAnswerOk);
      open.command(*this);
      const auto boxes = dialogs.CallsOf(DialogKind::MessageBox);
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().title, open.title);
      EXPECT_EQ(boxes.back().prompt, QStringLiteral("The file \"%1\" is empty.").arg(path));
      EXPECT_EQ(Express().ClaimantName->text(), "Smith v. Jones");
    }
  }
  EXPECT_FALSE(dialogs.Failed()) << dialogs.Failures().join("; ").toStdString();
}

}  // namespace
