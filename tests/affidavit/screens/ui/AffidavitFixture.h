#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "affidavit/datafile/FinDecSlots.h"
#include "affidavit/screens/ui/AffidavitPage.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "app/ui/StartupLayout.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/document/Document.h"
#include "support/TestEnvironment.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/MDIForm1.h"

// The program after its start-up layout pass, at 1024 x 768, with the
// affidavit's pages, its frame and its data files at hand.
struct AffidavitFixture : ProgramFixture {
  AffidavitFixture() {
    platform::RegisterTahomaIfMissing();
    app::FitStartupWindows(program);
  }
  affidavit::ui::AffidavitPage* P(affidavit::PageId id) { return affidavit::ui::Page(program, id); }
  worksheet::ui::MDIForm1& Frame() { return *program.Find<worksheet::ui::MDIForm1>("MDIForm1"); }
  bool Shown(affidavit::PageId id) { return P(id)->isVisible(); }
  QString Path(const char* name) { return QDir(testenv::scratchFolder()).filePath(QLatin1String(name)); }

  // The amount printed on a page of a form beside the line number `number`
  // ("26.   "); none when the line prints no amount.
  static std::optional<double> PrintedOnLine(const platform::Page& page, const char* number) {
    for (const platform::TextRun* n : page.textRuns())
      if (n->text == QLatin1String(number))
        for (const platform::TextRun* r : page.textRuns())
          if (std::abs(r->position.y() - n->position.y()) < 1 && r->text.contains(u'$'))
            return platform::AmountFromText(r->text);
    return std::nullopt;
  }

  // The line of a data file that holds an element of the pages.
  static int SlotOf(const affidavit::PageElement& element) {
    using namespace affidavit;
    for (const auto* table : {&LongFormSaveSlots(), &ShortFormSaveSlots(), &BothFormsSaveSlots()})
      for (const SlotSource& s : *table)
        if (s.element == element) return s.slot;
    ADD_FAILURE() << ElementLabel(element).toStdString() << " has no slot";
    return 0;
  }
  static QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  }
  static QString SlotText(const QString& path, const affidavit::PageElement& element) {
    return Lines(path).value(SlotOf(element) - 1);
  }
  // Writes `text` as the file's value of the element, as a hand edit would.
  static void SetSlotText(const QString& path, const affidavit::PageElement& element, const QString& text) {
    SetSlotText(path, SlotOf(element), text);
  }
  // Writes `text` as the file's value in slot `slot` (its line), as a hand edit would.
  static void SetSlotText(const QString& path, int slot, const QString& text) {
    QStringList lines = Lines(path);
    ASSERT_GT(slot, 0);
    ASSERT_LT(slot - 1, lines.size());
    lines[slot - 1] = text;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1());
  }
};
