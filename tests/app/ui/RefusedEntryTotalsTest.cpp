// A box holding an entry it refuses counts as nothing in every total shown
// while it stands, and nothing of the case on the screen before shows once
// another is opened. For each window that totals its boxes: a case (or
// affidavit data file) with figures there is opened; then a file holding an
// entry that window refuses; every locked box of the program's windows shows
// what it shows for the same file with that box blank.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

#include "affidavit/screens/PageTables.h"
#include "affidavit/screens/ui/AffidavitFixture.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "casefile/ui/CaseFileProgramFixture.h"
#include "support/ui/ModalDriver.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/AmountLimit.h"

namespace {

using affidavit::PageId;

// Edits of a file: a case file's positions, or an affidavit data file's
// amount lines of the first page ("S1" index), each with its text.
using Edits = std::map<int, QString>;

struct TotalsCase {
  const char* name;
  const char* window;  // the window of the refused box
  bool affidavit;      // an affidavit data file (long or short form); else a case file
  bool longForm;
  Edits figures;       // the case before: figures in the window, the refused box's too
  Edits own;           // the case opened: its figures, the refused box blank
  int refusedAt;       // the box that holds the refused entry
  const char* refused;
};

void PrintTo(const TotalsCase& c, std::ostream* out) { *out << c.name; }

struct RefusedEntryTotals : CaseFileProgramFixture, ::testing::WithParamInterface<TotalsCase> {
  // Every locked box of the windows that show a case: its text, by window and
  // name; the income windows' also as their buttons on the Express screen
  // show them (a window showing an entry it refuses says so: answered OK).
  std::map<QString, QString> LockedBoxes(bool holdsRefused = false) {
    std::map<QString, QString> shown;
    const auto read = [&shown](QWidget& window, const QString& as) {
      for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isReadOnly() && !box->objectName().isEmpty()) shown[as + box->objectName()] = box->text();
    };
    for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form9", "Form12", "Form122",
                             "Form121", "Form123"})
      if (auto* window = program.Find<QWidget>(QLatin1String(name))) read(*window, QLatin1String(name) + QLatin1Char('.'));
    if (GetParam().affidavit) return shown;
    for (const auto& [name, button] : {std::pair{"Form13", Express().EnterClaimIncome},
                                       std::pair{"Form14", Express().EnterPayerIncome}}) {
      if (holdsRefused && QLatin1String(GetParam().window) == QLatin1String(name))
        dialogs.AnswerMessageBox(platform::kAnswerOk);
      const auto modal = testenv::WhenModal<income::IncomeWindow>([&read, name = name](income::IncomeWindow& w) {
        read(w, QStringLiteral("shown ") + QLatin1String(name) + QLatin1Char('.'));
        w.hide();
      });
      QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
    return shown;
  }

  // A fresh case saved by File > Save, or a fresh affidavit of the form by its
  // page's File > Save; the file with `edits` written in as a hand edit.
  QString Base() {
    const TotalsCase& c = GetParam();
    const QString path = Scratch(c.affidavit ? "Base.FIN" : "Base.PVX");
    dialogs.AnswerSaveDialog(path);
    if (c.affidavit) {
      affidavit::ui::RunAffidavit(program, c.longForm);
      affidavit::ui::Page(program, FirstPage())->MenuItem("SaveFinDec")->trigger();
    } else {
      Express().MenuItem("Save")->trigger();
    }
    return path;
  }
  PageId FirstPage() const { return GetParam().longForm ? PageId::Form12 : PageId::Form121; }
  QString Edited(const QString& base, const Edits& edits, const char* name) {
    if (!GetParam().affidavit) return HandEdited(base, edits, QLatin1String(name));
    const QString path = Scratch(QLatin1String(name));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(base, path));
    for (const auto& [line, text] : edits)
      AffidavitFixture::SetSlotText(path, {affidavit::PageName(FirstPage()), QStringLiteral("S1"), line},
                                    QLatin1Char('"') + text + QLatin1Char('"'));
    return path;
  }
  // File > Open, the messages the open shows answered with OK: an
  // affidavit's form, and the entries a box refuses.
  void Open(const QString& path, bool holdsRefused = false) {
    dialogs.AnswerOpenDialog(path);
    const int messages = (GetParam().affidavit ? 1 : 0) + (holdsRefused ? 1 : 0);
    for (int i = 0; i < messages; ++i) dialogs.AnswerMessageBox(platform::kAnswerOk);
    if (GetParam().affidavit) affidavit::ui::Page(program, FirstPage())->MenuItem("OpenFinDec")->trigger();
    else Express().MenuItem("Open")->trigger();
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
  }
};

TEST_P(RefusedEntryTotals, TheOpenedCasesTotalsShowTheRefusedBoxCountedAsNothing) {
  const TotalsCase& c = GetParam();
  const QString base = Base();
  Edits refused = c.own;
  refused[c.refusedAt] = QLatin1String(c.refused);
  const QString figures = Edited(base, c.figures, c.affidavit ? "Figures.FIN" : "Figures.PVX");
  const QString own = Edited(base, c.own, c.affidavit ? "Own.FIN" : "Own.PVX");
  const QString held = Edited(base, refused, c.affidavit ? "Refused.FIN" : "Refused.PVX");

  Open(own);
  const std::map<QString, QString> expected = LockedBoxes();
  Open(figures);
  ASSERT_NE(LockedBoxes(), expected) << "the case before shows no figure of its own in the window";
  Open(held, true);
  EXPECT_TRUE(dialogs.CallsOf(platform::DialogKind::MessageBox).back().prompt.contains(
      platform::RefusalMessage(platform::ReadAmount(QString::fromLatin1(c.refused), platform::AmountSign::MayBeNegative))));
  const std::map<QString, QString> shown = LockedBoxes(true);
  for (const auto& [box, text] : expected) {
    const auto at = shown.find(box);
    EXPECT_TRUE(at != shown.end() && at->second == text)
        << box.toStdString() << " shows \"" << (at == shown.end() ? QString() : at->second).toStdString()
        << "\", not \"" << text.toStdString() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedEntryTotals,
    ::testing::Values(
        // Business A's wages of the claimant (position 280) and the other
        // party (281); Business B's beside them (282, 283).
        TotalsCase{"ClaimantsBusiness", "Form26", false, false, {{280, "$ 52,000.00"}}, {{282, "$ 5,000.00"}}, 280, "1,2OO"},
        TotalsCase{"OtherPartysBusiness", "Form27", false, false, {{281, "$ 52,000.00"}}, {{283, "$ 5,000.00"}}, 281, "1,2OO"},
        // Earned wages (45, 46) beside tax-free income (49, 50).
        TotalsCase{"ClaimantsIncome", "Form13", false, false, {{45, "$ 60,000.00"}}, {{49, "$ 3,000.00"}}, 45, "$ 42,17O.00"},
        TotalsCase{"OtherPartysIncome", "Form14", false, false, {{46, "$ 60,000.00"}}, {{50, "$ 3,000.00"}}, 46, "-"},
        // The worksheet's line 1 (102) and its total (122) beside line 5a (104).
        TotalsCase{"Worksheet", "Form9", false, false, {{102, "$ 5,000.00"}, {122, "$ 5,000.00"}}, {{104, "$ 300.00"}}, 102,
                   "5,0O0"},
        // Affidavit lines 18 and 19, totalled on line 26.
        TotalsCase{"LongFormAffidavit", "Form12", true, true, {{18, "150,000"}}, {{19, "220"}}, 18, "1,2OO"},
        TotalsCase{"ShortFormAffidavit", "Form121", true, false, {{18, "150,000"}}, {{19, "220"}}, 18, "1,2OO"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
