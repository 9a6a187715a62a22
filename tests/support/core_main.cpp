// Test entry for code that needs no window: a GUI application object (fonts,
// pictures, PDF) on the offscreen platform, with isolated folders.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  testenv::isolateFolders();
  QGuiApplication app(argc, argv);
  // The fonts the program registers as it starts, for every test alike: a
  // test never finds the font database as an earlier test left it.
  platform::RegisterTahomaIfMissing();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
