#pragma once

// The program as the case file tests drive it: every window fitted at
// start-up, in the program's grey scheme, with the windows a case spans at hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "app/ui/StartupLayout.h"
#include "business/ui/BusinessWindow.h"
#include "casefile/ui/CaseFileMenus.h"
#include "express/ui/Form1.h"
#include "income/ui/IncomeWindow.h"
#include "prefs/Preferences.h"
#include "support/TestEnvironment.h"
#include "support/ui/ProgramFixture.h"
#include "worksheet/ui/Form9.h"

struct CaseFileProgramFixture : ::testing::Test, ProgramFixture {
  void SetUp() override {
    prefs::ScreenDefault.write("TV");
    app::FitStartupWindows(program);
  }

  express::Form1& Express() { return *program.Find<express::Form1>("Form1"); }
  income::IncomeWindow& Income(const char* name) { return *program.Find<income::IncomeWindow>(name); }
  business::BusinessWindow& Business(const char* name) { return *program.Find<business::BusinessWindow>(name); }
  worksheet::ui::Form9& Sheet() { return *program.Load<worksheet::ui::Form9>("Form9"); }
  casefile::CaseFields& Fields() { return casefile::ui::Session(program)->fields; }
  QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }
};
