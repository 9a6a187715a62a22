/*
 * Fits a window and its controls to a screen and recolours them from the stored colour
 * preferences. FitFormToScreen and FitTabFormToScreen overwrite the caller's ScreenFactors with
 * the screen's factors times the monitor adjustment. They then scale the window and visit every
 * control in turn: smallest text-box type, font, geometry, button scheme, then screen scheme. A
 * few windows, picked by name, get their own factors, colours or maximised state, and
 * ApplyGeometry runs last. CurrentScreenInfo gives the screen size and twips per pixel that the
 * fit starts from.
 */
#include "shell/ui/Fitting.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include "platform/Colors.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/TabControl.h"
#include "prefs/Preferences.h"

namespace shell {

using namespace platform;
using namespace platform::ui;

namespace {

// True only when the trimmed Tag parses as a number equal to 1000; a Tag that does not parse gives
// false.
bool TaggedForScheme(const QWidget* control) {
  bool ok = false;
  const double tag = Tag(control).trimmed().toDouble(&ok);
  return ok && tag == 1000;
}

bool NamedWithOwnBackground(const Form& window) {
  const QString n = window.Name();
  return n == "Box" || n == "Form16" || n == "frmSplash";
}

// Recolours one control under the stored screen scheme; with `window` set, a
// window of its own background takes the scheme's face colour too.
void Recolour(QWidget* control, Form* window) {
  // With no stored scheme (the preference is neither "TV" nor "Sys"), nothing is recoloured, not
  // even the window.
  const std::optional<ScreenScheme> scheme = StoredScreenScheme();
  if (!scheme) return;
  RecolourControl(control, *scheme);
  if (window && NamedWithOwnBackground(*window)) SetBackColor(window, SchemeFaceColour(*scheme));
}

// Only one of ScaleFontBefore and ScaleFontAfter acts for a given min, so each font is multiplied
// exactly once: a shrink (min ≤ 1) happens before the control's geometry is scaled, a growth
// after.
void ScaleFontBefore(QWidget* c, double min) {
  if (min <= 1 && HasFont(c)) SetFontSize(c, min * FontSize(c));
}
void ScaleFontAfter(QWidget* c, double min) {
  if (min > 1 && HasFont(c)) SetFontSize(c, min * FontSize(c));
}

// A text box's smallest type follows the monitor adjustment as its own type does.
void AdjustSmallestType(QWidget* c, double adjustment) {
  if (BoxTextFit* fit = BoxTextFit::Of(c)) fit->SetSmallestPoints(BoxTextFit::kSmallestPoints * adjustment);
}

// Twips per pixel are set from the screen before width, height and top are multiplied; the
// window's Left is not scaled.
void ScaleWindow(Form& window, const ScreenFactors& f, const ScreenInfo& screen) {
  window.SetTwipsPerPixel(screen.twipsPerPixelX, screen.twipsPerPixelY);
  SetWidth(&window, static_cast<float>(Width(&window) * f.ScaleFactorX));
  SetHeight(&window, static_cast<float>(Height(&window) * f.ScaleFactorY));
  SetTop(&window, static_cast<float>(Top(&window) * f.ScaleFactorY));
}

// Does nothing when the window has no "Picture5".
void CapResultPanelFont(Form& window, const ScreenFactors& f) {
  QWidget* panel = window.Control("Picture5");
  if (!panel) return;
  double s = FontSize(panel);
  // Each pass takes a growing step off the size read back from the panel, for at most 99,999
  // passes. Example: with ScaleFactorY 1 the limit is 8.4; a 9-point font loses 0.01, 0.02, …
  // until the total reaches 0.66 after 11 passes, leaving 8.34.
  for (int k = 1; s > 8.4 * f.ScaleFactorY && k < 100000; ++k) {
    SetFontSize(panel, s - 0.01 * k);
    s = FontSize(panel);
  }
  // The other panels take the panel's final size, whether or not the loop lowered it.
  for (const char* name : {"Picture6", "Picture7", "Picture1", "Picture2", "Picture3", "Picture4", "Picture8"})
    if (QWidget* other = window.Control(name)) SetFontSize(other, s);
}

}  // namespace

// Reads all five preferences on every call.
ButtonScheme ButtonScheme::Read() {
  return {prefs::ThemeColor.read(), prefs::BackColor.read(), prefs::ForeColor.read(),
          prefs::VisualStyle.read(), prefs::BorderStyle.read()};
}

// Only controls tagged 1000 take part. A ButtonPlus takes all five values. Any other control takes
// the back and fore colours separately, each only when it parses as an OLE colour.
void HandOverButtonScheme(QWidget* control, const ButtonScheme& scheme) {
  if (!TaggedForScheme(control)) return;
  if (auto* button = qobject_cast<ButtonPlus*>(control)) {
    button->SetBackColorText(scheme.back);
    button->SetForeColorText(scheme.fore);
    button->SetThemeColor(scheme.theme);
    button->SetUseVisualStyles(scheme.visualStyle);
    button->SetBorderStyle(scheme.borderStyle);
    return;
  }
  OleColor c = 0;
  if (ParseOleColor(scheme.back, &c)) SetBackColor(control, c);
  if (ParseOleColor(scheme.fore, &c)) SetForeColor(control, c);
}

std::optional<ScreenScheme> StoredScreenScheme() {
  const QString stored = prefs::ScreenDefault.read();
  if (stored == QLatin1String("TV")) return ScreenScheme::Program;
  if (stored == QLatin1String("Sys")) return ScreenScheme::System;
  return std::nullopt;
}

// Program gives the scheme's face colour; System gives the system button face.
OleColor SchemeFaceColour(ScreenScheme scheme) {
  return scheme == ScreenScheme::Program ? kSchemeFace : kSysButtonFace;
}

// Index 0 of each pair is the system colour and index 1 the program colour. Program maps system
// colours to program ones, System the reverse. Colours that match neither side are left alone.
void RecolourControl(QWidget* control, ScreenScheme scheme) {
  const bool program = scheme == ScreenScheme::Program;
  const OleColor caption[2] = {kSysActiveCaption, kSchemeCaption};
  const OleColor face[2] = {kSysButtonFace, kSchemeFace};
  const OleColor text[2] = {kSysButtonText, kSchemeText};
  const int from = program ? 0 : 1, to = program ? 1 : 0;
  if (ForeColor(control) == caption[from]) SetForeColor(control, caption[to]);
  if (BackColor(control) == face[from]) SetBackColor(control, face[to]);
  if (ForeColor(control) == text[from]) SetForeColor(control, text[to]);
}

// Uses the primary screen when the window is null or not on a screen. With no screen at all,
// returns a default-constructed ScreenInfo.
ScreenInfo CurrentScreenInfo(const QWidget* window) {
  QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  ScreenInfo info;
  if (!screen) return info;
  const QRect g = screen->geometry();
  info.widthPx = g.width();
  info.heightPx = g.height();
  const double dpiX = screen->logicalDotsPerInchX();
  const double dpiY = screen->logicalDotsPerInchY();
  // 1440 twips per inch over the dpi, so 96 dpi gives 15 and 120 dpi gives 12. A dpi of zero or
  // less falls back to 15.
  info.twipsPerPixelX = dpiX > 0 ? 1440.0 / dpiX : 15.0;
  info.twipsPerPixelY = dpiY > 0 ? 1440.0 / dpiY : 15.0;
  return info;
}

void FitOwnFont(QWidget& window, const QString& face, const ScreenFactors& factors) {
  QFont own = window.font();
  own.setFamily(face);
  // Example: an 8-point font with ScaleFactorMin 1.25 becomes 10 points.
  own.setPointSizeF(own.pointSizeF() * factors.ScaleFactorMin);
  window.setFont(own);
}

void ApplyButtonScheme(QWidget* control) { HandOverButtonScheme(control, ButtonScheme::Read()); }
void ApplyScreenScheme(QWidget* control) { Recolour(control, nullptr); }

// The override of ScaleFactorMin only for Form5 at 1280×960 depends on TwipsPerPixelX being
// exactly 12 or 15; at any other value the computed minimum stays.
void FitFormToScreen(Form& window, ScreenFactors& factors, const ScreenInfo& screen) {
  factors = ComputeScreenFactors(screen);
  const double savedMin = factors.ScaleFactorMin;
  const QString name = window.Name();
  if (name == "Form5" && factors.ScreenWidthPx == 1280 && factors.ScreenHeightPx == 960) {
    if (factors.TwipsPerPixelX == 12) factors.ScaleFactorMin = 1.24;
    else if (factors.TwipsPerPixelX == 15) factors.ScaleFactorMin = 1.58;
  }
  // FormVS is fitted with an adjustment of 1, so MonAdj does not affect it.
  const double adjustment = name != "FormVS" ? MonitorAdjustment(prefs::MonAdj.read()) : 1;
  ApplyMonitorAdjustment(factors, adjustment);

  ScaleWindow(window, factors, screen);
  const ButtonScheme scheme = ButtonScheme::Read();
  for (QWidget* c : window.Controls()) {
    AdjustSmallestType(c, adjustment);
    ScaleFontBefore(c, factors.ScaleFactorMin);
    if (HasGeometry(c)) {
      SetLeft(c, factors.ScaleFactorX * Left(c));
      SetTop(c, factors.ScaleFactorY * Top(c));
      SetWidth(c, factors.ScaleFactorX * Width(c));
      SetHeight(c, factors.ScaleFactorY * Height(c));
    }
    ScaleFontAfter(c, factors.ScaleFactorMin);
    HandOverButtonScheme(c, scheme);
    Recolour(c, &window);
  }

  if (name == "Form20") {
    if (QWidget* p = window.Control("Picture4")) SetBackColor(p, kSchemeFace);
    if (QWidget* p = window.Control("Picture5")) SetBackColor(p, kSysButtonFace);
  }
  if (name == "Form5") {
    // The fixed Form5 minimum served only the control pass; the computed one is back in factors
    // for the font cap and after return.
    factors.ScaleFactorMin = savedMin;
    CapResultPanelFont(window, factors);
  }
  if (name == "FormVS")
    if (QWidget* vs = window.Control("VS")) SetBackColor(vs, kWhite);
  if (name == "Form16") window.setWindowState(Qt::WindowMaximized);
  // Runs after every control and any maximising have been set.
  window.ApplyGeometry();
}

void FitFormToScreen(Form& window, ScreenFactors& factors) {
  FitFormToScreen(window, factors, CurrentScreenInfo(&window));
}

// Unlike FitFormToScreen, no window is picked out for special factors and no window background is
// recoloured.
void FitTabFormToScreen(Form& window, ScreenFactors& factors, const ScreenInfo& screen) {
  const ButtonScheme scheme = ButtonScheme::Read();
  factors = ComputeScreenFactors(screen);
  const double adjustment = MonitorAdjustment(prefs::MonAdj.read());
  ApplyMonitorAdjustment(factors, adjustment);
  ScaleWindow(window, factors, screen);

  // Our tab control keeps the controls of every page in place, so a control
  // whose Left is zero or more scales by the common factor, and one designed
  // at a negative Left keeps it.
  for (QWidget* c : window.Controls()) {
    AdjustSmallestType(c, adjustment);
    ScaleFontBefore(c, factors.ScaleFactorMin);
    if (HasGeometry(c)) {
      SetTop(c, factors.ScaleFactorY * Top(c));
      SetWidth(c, factors.ScaleFactorX * Width(c));
      SetHeight(c, factors.ScaleFactorY * Height(c));
    }
    ScaleFontAfter(c, factors.ScaleFactorMin);
    // Left is scaled by ScaleFactorMin, not ScaleFactorX, and only after the font. Example: Left
    // 1200 at min 0.8 becomes 960; a Left of -5000 stays -5000.
    if (HasGeometry(c) && Left(c) >= 0) SetLeft(c, factors.ScaleFactorMin * Left(c));
    HandOverButtonScheme(c, scheme);
    Recolour(c, nullptr);
  }

  // The tab control is one of the controls, so its captions' font has been
  // scaled once above, like every other font.
  if (auto* tabs = qobject_cast<TabControl*>(window.Control("SSTab1"))) {
    tabs->SetTabMaxWidth(factors.ScaleFactorX * tabs->TabMaxWidth());
    tabs->SetTabHeight(factors.ScaleFactorY * tabs->TabHeight());
    // Exact comparisons: only factors of exactly 0.8 or 0.64 shrink the tab control's width a
    // further time, on top of any scaling in the loop.
    if (factors.ScaleFactorX == 0.8) SetWidth(tabs, 0.8 * Width(tabs));
    if (factors.ScaleFactorX == 0.64) SetWidth(tabs, 0.64 * Width(tabs));
    if (window.Name() == "Form13" || window.Name() == "Form14")
      window.setWindowState(Qt::WindowMaximized);
  }
  window.ApplyGeometry();
}

void FitTabFormToScreen(Form& window, ScreenFactors& factors) {
  FitTabFormToScreen(window, factors, CurrentScreenInfo(&window));
}

}  // namespace shell
