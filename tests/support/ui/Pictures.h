#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>

#include <cstdlib>
#include <functional>

#include "support/TestEnvironment.h"

namespace testenv {

// How many distinct colours a picture has (a blank one has one or two).
inline int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// Whether a pixel of a drawn page shows ink: darker than light grey (paper
// and the shade of a table's heading are lighter).
inline bool Inked(QRgb pixel) { return qGray(pixel) < 200; }

// How many lines of pixels (rows or columns) next to a rule show bare paper
// before the first that shows ink: from line `start` on the rule, past the
// rule's own lines (`ruled`), going by `step` (1 or -1); `inked` says
// whether a line shows ink. At most `most` lines are looked at.
inline int PaperLines(int start, int step, const std::function<bool(int)>& ruled,
                      const std::function<bool(int)>& inked, int most = 200) {
  int line = start;
  while (ruled(line + step) && std::abs(line - start) < most) line += step;
  int paper = 0;
  while (paper < most && !inked(line + step * (paper + 1))) ++paper;
  return paper;
}

// Saves a window's picture to the scratch folder, and to
// KELVANE_SCREENSHOT_DIR when that is set (the pictures in docs/ are made
// so); false when a save failed.
inline bool SavePicture(const QImage& picture, const QString& name) {
  bool saved = picture.save(QDir(scratchFolder()).filePath(name));
  const QString outside = qEnvironmentVariable("KELVANE_SCREENSHOT_DIR");
  if (!outside.isEmpty()) saved = picture.save(QDir(outside).filePath(name)) && saved;
  return saved;
}

}  // namespace testenv
