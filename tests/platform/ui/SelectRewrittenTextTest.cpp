// A command that rewrites the box holding the keyboard (RewriteOfTheFocusBox)
// selects the new text where the next key would type into it: a box that
// takes typing, and one its length limit locked (which the next key
// unlocks); a read-only box is left as it is, caret and all. A command that
// leaves the text as it was leaves the caret where it stood.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "platform/ui/EntryBox.h"
#include "platform/ui/Form.h"
#include "support/Hang.h"

namespace {

struct Rewrite {
  std::string name;
  std::function<void(QLineEdit&)> state;  // what the box is before the command
  bool rewrites;                          // the command changes the text
  bool selected;                          // the new text selected after it
};
void PrintTo(const Rewrite& row, std::ostream* out) { *out << row.name; }

class SelectRewrittenText : public ::testing::TestWithParam<Rewrite> {};

TEST_P(SelectRewrittenText, WhereTheNextKeyTypes) {
  const Rewrite& row = GetParam();
  platform::ui::Form window(QStringLiteral("Window"));
  window.resize(400, 120);
  auto* box = new QLineEdit(&window);
  box->setGeometry(10, 10, 200, 24);
  box->setText(QStringLiteral("Smith"));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kHangMs));
  box->setFocus();
  box->setCursorPosition(2);
  row.state(*box);
  {
    const platform::ui::RewriteOfTheFocusBox command;
    if (row.rewrites) {
      box->setText(QStringLiteral("Jones"));
      box->setCursorPosition(3);
    }
  }
  EXPECT_EQ(box->hasSelectedText(), row.selected);
  if (row.selected) {
    EXPECT_EQ(box->selectedText(), box->text());
  } else {
    EXPECT_EQ(box->cursorPosition(), row.rewrites ? 3 : 2) << "the caret moved";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SelectRewrittenText,
    ::testing::Values(Rewrite{"TakesTyping", [](QLineEdit&) {}, true, true},
                      Rewrite{"ReadOnly", [](QLineEdit& b) { b.setReadOnly(true); }, true, false},
                      Rewrite{"LockedByLength", [](QLineEdit& b) { platform::ui::SetLockedByLength(b, true); },
                              true, true},
                      Rewrite{"UnlockedAgain",
                              [](QLineEdit& b) {
                                platform::ui::SetLockedByLength(b, true);
                                platform::ui::SetLockedByLength(b, false);
                              },
                              true, true},
                      // A read-only box its lock never marked: the lock lifted,
                      // it is read-only as before.
                      Rewrite{"ReadOnlyNotMarkedByALock",
                              [](QLineEdit& b) {
                                platform::ui::SetLockedByLength(b, true);
                                platform::ui::SetLockedByLength(b, false);
                                b.setReadOnly(true);
                              },
                              true, false},
                      Rewrite{"TextAsItWas", [](QLineEdit&) {}, false, false}),
    [](const ::testing::TestParamInfo<Rewrite>& info) { return info.param.name; });

}  // namespace
