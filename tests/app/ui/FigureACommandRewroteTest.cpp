// FigureACommandRewroteIsReplaced: a command that rewrites the box holding
// the keyboard (the worksheet's Get Data From Express Form and Clear Sheet,
// whose buttons take no focus; File > Open of the worksheet and of the
// Express screen) leaves the new figure selected after its "$" (a worksheet
// name box its length limit locked, the whole new name), so that a figure
// typed at once replaces it: the box and the worksheet's Calculate
// are those of the same figure typed over the new one after a click. So
// after the command chosen with the keyboard in the menu bar (Alt or F10,
// the same click, Escape; or the menu item chosen with the keys).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ui/CaseCommands.h"
#include "express/ui/Form1.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/Form.h"
#include "worksheet/WorksheetBoxes.h"
#include "worksheet/ui/Form9.h"
#include "worksheet/ui/MDIForm1.h"

namespace {

using namespace casecommands;

enum class Where { Worksheet, WorksheetName, Express };
enum class Way { Straight, Alt, F10, Keys };

// The menu item chosen as the row's way chooses it.
void Choose(QMenuBar* bar, QAction* item, Way way) {
  if (way == Way::Keys) ChooseWithTheKeys(bar, item);
  else ChooseWithTheMouse(bar, item);
}

struct Row {
  std::string name;
  Where where;
  Way way;
  const char* typedBefore;  // typed into the box before the command, never left
  const char* typed;        // typed at once after the command, then Tab
  const char* kept;         // the box after that
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// A command as the row runs it, on the window `Setup` left in front.
struct Setup {
  QLineEdit* box = nullptr;
  QMenuBar* bar = nullptr;
  std::function<void()> command;  // a click on its button, or its menu item chosen with the mouse
  std::function<void()> calculate;  // the sheet's own Calculate, where it has one
  QStringList windows;              // the windows whose boxes are compared
};

// What a person sees after the figure is typed and the sheet calculated.
struct Seen {
  std::string box;
  std::map<QString, QString> screen;
  std::string messages;
};

const char* const kWorksheetCommands[] = {"GetData", "Clear", "Open"};

// The row's window with the case Y typed (and saved, for the Open rows),
// the box clicked into and `typedBefore` typed; the command.
Setup Prepare(Started& s, const Row& row, const std::string& command, const QString& saved) {
  Setup setup;
  switch (row.where) {
    case Where::Worksheet:
    case Where::WorksheetName: {
      QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
      QTest::mouseClick(s.Frame().GetDataFromCommand, Qt::LeftButton);
      auto& sheet = *s.program.Find<worksheet::ui::Form9>("Form9");
      InFront(s.Frame());
      setup.box =
          sheet.BoxControl(row.where == Where::WorksheetName ? worksheet::Box::WSCase : worksheet::Box::WS1f);
      setup.bar = s.Frame().MenuBar();
      setup.windows = {QStringLiteral("Form9")};
      setup.calculate = [&s] { QTest::mouseClick(s.Frame().CalculateWSCommand, Qt::LeftButton); };
      worksheet::ui::MDIForm1* frame = &s.Frame();
      if (command == "GetData") setup.command = [frame] { QTest::mouseClick(frame->GetDataFromCommand, Qt::LeftButton); };
      if (command == "Clear")
        setup.command = [&s, frame] {
          s.dialogs.AnswerMessageBox(platform::kAnswerYes);
          QTest::mouseClick(frame->Clear, Qt::LeftButton);
        };
      if (command == "Calculate")
        setup.command = [frame] { QTest::mouseClick(frame->CalculateWSCommand, Qt::LeftButton); };
      if (command == "Open")
        setup.command = [&s, &sheet, saved, bar = setup.bar, way = row.way] {
          s.dialogs.AnswerOpenDialog(saved);
          Choose(bar, sheet.OpenWorksheet, way);
        };
      break;
    }
    case Where::Express: {
      express::Form1& e = s.Express();
      InFront(e);
      setup.box = e.ClaimDayCare;
      setup.bar = e.MenuBar();
      setup.windows = {QStringLiteral("Form1")};
      setup.command = [&s, &e, saved, way = row.way] {
        s.dialogs.AnswerOpenDialog(saved);
        Choose(e.MenuBar(), e.MenuItem("Open"), way);
      };
      break;
    }
  }
  if (row.where != Where::Express) s.Frame().Sheet->ensureWidgetVisible(setup.box);
  return setup;
}

// The file the Open rows open: the case Y saved by the program itself.
QString Saved(Started& s) {
  const QString file = s.Scratch(QStringLiteral("rewrite.PVX"));
  s.Save(file);
  return file;
}

// The row's command run over the box with `typedBefore` in it, then
// `typed` typed at once (`atOnce`), or after a click into the box over the
// figure the command left (End, then Backspace up to the "$"); Tab, and the
// sheet's Calculate.
Seen Typed(const Row& row, const std::string& command, bool atOnce) {
  Seen seen;
  Started s;
  s.Type(kY);
  const bool opens = command == "Open";
  if (row.where == Where::WorksheetName) {
    // The case's worksheet holds a case number, which File > Open writes
    // into the box.
    QTest::mouseClick(s.Express().RunWaWs, Qt::LeftButton);
    InFront(s.Frame());
    Enter(s.program.Find<worksheet::ui::Form9>("Form9")->BoxControl(worksheet::Box::WSCase), "DR-26");
  }
  const QString saved = opens ? Saved(s) : QString();
  const Setup setup = Prepare(s, row, command, saved);
  QLineEdit* box = setup.box;
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, QLatin1String(row.typedBefore));
  const std::size_t before = s.dialogs.Calls().size();
  if (row.way != Way::Straight) QTest::keyClick(box, row.way == Way::F10 ? Qt::Key_F10 : Qt::Key_Alt);
  setup.command();
  if (row.way == Way::Alt || row.way == Way::F10) {
    // Escape, as a person leaves the bar; the keyboard in the box either way.
    QWidget* focus = QApplication::focusWidget();
    if (focus) QTest::keyClick(focus, Qt::Key_Escape);
  }
  EXPECT_EQ(QApplication::focusWidget(), box) << "the box does not have the keyboard after the command";
  if (!atOnce) ClickAndClearFigure(box);
  QTest::keyClicks(box, QLatin1String(row.typed));
  QTest::keyClick(box, Qt::Key_Tab);
  seen.box = box->text().toStdString();
  if (setup.calculate) setup.calculate();
  seen.messages = MessagesSince(s, before).join(u'\n').toStdString();
  seen.screen = Screen(s, setup.windows);
  return seen;
}

class FigureACommandRewroteIsReplaced : public ::testing::TestWithParam<Row> {};

TEST_P(FigureACommandRewroteIsReplaced, AsAfterAClick) {
  const Row& row = GetParam();
  const std::string command = row.name.substr(0, row.name.find('_'));
  const Seen afterClick = Typed(row, command, false);
  ASSERT_FALSE(HasFatalFailure());
  const Seen atOnce = Typed(row, command, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(atOnce.box, row.kept);
  EXPECT_EQ(afterClick.box, row.kept);
  EXPECT_EQ(atOnce.messages, afterClick.messages);
  ExpectSameScreen(atOnce.screen, afterClick.screen, "after a click");
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  const std::pair<Way, const char*> ways[] = {{Way::Straight, "Straight"}, {Way::Alt, "Alt"}, {Way::F10, "F10"}};
  // The worksheet's line 1 A, the petitioner's present gross monthly income
  // ("$ 3,917" from the Express screen), 5000 typed over it and never left.
  const std::map<std::string, const char*> worksheetKept = {
      {"GetData", "$ 7"}, {"Clear", "$7"}, {"Open", "$7"}};
  for (const char* command : kWorksheetCommands)
    for (auto [way, wayName] : ways)
      rows.push_back({std::string(command) + "_Worksheet" + wayName, Where::Worksheet, way, "5", "7",
                      worksheetKept.at(command)});
  // Chosen from the menu with the keys.
  rows.push_back({"Open_WorksheetKeys", Where::Worksheet, Way::Keys, "5", "7", "$7"});
  // The case number, typed until its length limit locks the box.
  const char* pastTheLimit = "1234567890123456789012345678901234567890123456789012345678901234567890";
  rows.push_back({"Open_WorksheetLockedName", Where::WorksheetName, Way::Straight, pastTheLimit, "7", "7"});
  rows.push_back({"Open_WorksheetLockedNameKeys", Where::WorksheetName, Way::Keys, pastTheLimit, "7", "7"});
  for (auto [way, wayName] : {std::pair{Way::Straight, "Straight"}, std::pair{Way::Alt, "Alt"},
                              std::pair{Way::F10, "F10"}, std::pair{Way::Keys, "Keys"}}) {
    // The Express screen's day care ("$0" in the case), 300 typed.
    rows.push_back({std::string("Open_Express") + wayName, Where::Express, way, "300", "7", "$7"});
  }
  return rows;
}
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Commands, FigureACommandRewroteIsReplaced, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
