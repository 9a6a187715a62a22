/*
 * Tests that open the shell's small windows through the shell::Open functions on a fresh fixture
 * program and check how each one opens. The preparer dialog is not modal and is sized and filled
 * from preferences, and the two help windows open at their top. The scaling and colour dialogs are
 * modal, so their clicks run from a WhenModal hook before the opener returns.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCursor>

#include "platform/ui/Form.h"
#include "prefs/Preferences.h"
#include "shell/ui/Form18.h"
#include "shell/ui/Form20.h"
#include "shell/ui/FormScaling.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/ShellDialogs.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/ProgramFixture.h"

namespace {
struct ShellDialogsTest : ::testing::Test, ProgramFixture {};
}  // namespace

TEST_F(ShellDialogsTest, PreparerDialogOpensFittedAndFilled) {
  prefs::PreparerOffice.write("Lee & Park");
  shell::OpenPreparerDialog(program);
  auto* dialog = program.Find<shell::Form18>("Form18");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  // 6480 × 1.28 = 8294.4, which a float can't hold exactly, so the product is rounded to float the
  // same way before comparing.
  EXPECT_EQ(platform::ui::Width(dialog), static_cast<float>(6480 * 1.28));  // stored as a single
  EXPECT_EQ(dialog->PreparerOffice->text(), "Lee & Park");
  EXPECT_TRUE(dialog->OptionOne->isChecked());
}

TEST_F(ShellDialogsTest, HelpWindowsOpenAtTheTopInTheScreensSize) {
  const struct {
    void (*open)(shell::Program&);
    const char* name;
    const char* heading;
  } cases[] = {{shell::OpenPresentValueHelp, "Form4", "Present Value Of The Alimony Award"},
               {shell::OpenPensionHelp, "Form8", "A Note On Pension Valuations In Dadudav"}};
  for (const auto& c : cases) {
    c.open(program);
    auto* help = program.Find<shell::HelpWindow>(c.name);
    ASSERT_NE(help, nullptr) << c.name;
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->PlainText().startsWith(c.heading)) << c.name;
    EXPECT_TRUE(help->RichTextBox1->isReadOnly());
    QTextCursor end(help->RichTextBox1->document());
    end.movePosition(QTextCursor::End);
    // The last character's size is 12 × 1.28 = 15.36 points, so the text is scaled all the way to
    // its end; a cursor at 0 shows the window opens at its top.
    EXPECT_DOUBLE_EQ(end.charFormat().fontPointSize(), 12 * 1.28) << c.name;
    EXPECT_EQ(help->RichTextBox1->textCursor().position(), 0);
  }
}

TEST_F(ShellDialogsTest, ScalingDialogIsModalAndReturnsWhenClosed) {
  const auto modal = testenv::WhenModal<shell::FormScaling>([](shell::FormScaling& dialog) {
    // The adjustment box starts at "1"; applying writes "0.7" to MonAdj, and OpenDisplayScaling
    // returns only once the dialog has closed.
    EXPECT_EQ(dialog.Adjustment->text(), "1");
    dialog.Adjustment->setText("0.7");
    dialog.ApplyScaling_Click();
    dialog.close();
  });
  shell::OpenDisplayScaling(program);
  EXPECT_EQ(prefs::MonAdj.read(), "0.7");
  EXPECT_FALSE(program.IsFormLoaded("FormScaling"));
}

TEST_F(ShellDialogsTest, ColourPickerIsModalAndReturnsOnUse) {
  const auto modal = testenv::WhenModal<shell::Form20>([](shell::Form20& picker) {
    // Option3 and then Button4 write "False" to VisualStyle and "3" to BorderStyle, and the picker
    // unloads itself.
    picker.Option3_Click();
    picker.Button4_Click();
  });
  shell::OpenButtonColorPicker(program);
  EXPECT_EQ(prefs::VisualStyle.read(), "False");
  EXPECT_EQ(prefs::BorderStyle.read(), "3");
  EXPECT_FALSE(program.IsFormLoaded("Form20"));
}
