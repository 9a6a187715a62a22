/*
 * Looks for Tahoma by case-insensitive family name and registers the wine package's regular and
 * bold Tahoma files when it is absent. It also shrinks a point size until a caller's test passes.
 */
#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {
constexpr auto kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";
constexpr auto kWineTahomaBold = "/usr/share/wine/fonts/tahomabd.ttf";
}  // namespace

bool IsFontInstalled(const QString& name) {
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool RegisterTahomaIfMissing() {
  if (IsFontInstalled("Tahoma")) return true;
  for (const char* path : {kWineTahoma, kWineTahomaBold})
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  // Checked again, since either file may be missing or fail to load.
  return IsFontInstalled("Tahoma");
}

double FittingPoints(double points, double smallestPoints, const std::function<bool(double points)>& fits) {
  while (!fits(points) && points > smallestPoints) points = std::max(smallestPoints, points * 0.97);
  return points;
}

}  // namespace platform
