#pragma once

#include <QString>

#include <functional>

namespace platform {

// The program's screens and documents are set in Tahoma. When the system has
// no face of that name, the Tahoma-compatible face shipped with Debian's
// fonts-wine package is registered for this run. Returns true when a Tahoma
// face is available afterwards.
bool RegisterTahomaIfMissing();

// True when the font system knows a face of this name (compared without regard
// to case); a font system that does not know a name substitutes another face.
bool IsFontInstalled(const QString& name);

// The steps a text is set smaller in until it fits: from `points` down by 3%
// a step to the first size at which `fits` holds, or `smallestPoints`.
// Captions (platform::ui::FitCaptionFont), the texts of boxes
// (platform::ui::BoxTextFit) and the result panels (results::DrawInFittingType)
// take them.
double FittingPoints(double points, double smallestPoints, const std::function<bool(double points)>& fits);

}  // namespace platform
