#pragma once

// The program as the case file tests drive it: every window fitted at
// start-up, in the program's grey scheme, with the windows a case spans at hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <map>

#include "app/ui/StartupLayout.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/CaseFileCommands.h"
#include "casefile/CasePositions.h"
#include "casefile/ui/CaseFileMenus.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "platform/SequentialFile.h"
#include "prefs/Preferences.h"
#include "support/TestEnvironment.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"

// A program started as a person starts it: every window fitted at start-up,
// in the program's grey scheme, with the windows a case spans at hand.
struct CaseFileProgram : ProgramFixture {
  void Start() {
    prefs::ScreenDefault.write("TV");
    app::FitStartupWindows(program);
  }

  express::Form1& Express() { return *program.Find<express::Form1>("Form1"); }
  income::IncomeWindow& Income(const char* name) { return *program.Find<income::IncomeWindow>(name); }
  business::BusinessWindow& Business(const char* name) { return *program.Find<business::BusinessWindow>(name); }
  worksheet::ui::Form9& Sheet() { return *program.Load<worksheet::ui::Form9>("Form9"); }
  casefile::CaseFields& Fields() { return casefile::ui::Session(program)->fields; }
  static QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }

  // The case file `from` with the texts `edits` (position, text) in place of
  // its own, written to `name` in the scratch folder as a hand edit leaves
  // it; its path.
  static QString HandEdited(const QString& from, const std::map<int, QString>& edits, const QString& name) {
    const auto saved = platform::readSequentialFile(from, casefile::kPositionCount);
    EXPECT_TRUE(saved.ok()) << from.toStdString();
    QList<platform::SequentialValue> values;
    for (int slot = 1; saved.ok() && slot <= saved.value().count(); ++slot) values << saved.value().at(slot);
    for (const auto& [position, text] : edits) values[position - 1] = platform::SequentialValue::fromText(text);
    platform::SequentialWriter writer;
    writer.writeLine(values);
    const QString path = Scratch(name);
    EXPECT_FALSE(writer.save(path));
    return path;
  }
};

// The same program for a test of its own.
struct CaseFileProgramFixture : ::testing::Test, CaseFileProgram {
  void SetUp() override { Start(); }
};
