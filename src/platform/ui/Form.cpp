/*
 * Keeps each control's geometry as twips in Qt dynamic properties and turns them into pixels
 * through the owning Form's twips per pixel, so every setter moves the widget at once. A Form
 * holds its registered controls in a client widget placed below an optional menu bar. The window's
 * own Width and Height count its frame, or, for a window designed by client area, its menu bar
 * instead. Frame margins come from the window system once it reports them, and are shared through
 * a file-wide assumed frame for windows that have not reported one yet. sizeClient, resizeEvent
 * and event keep the twips, the Qt size and the place in the work area in step.
 */
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QVariant>
#include <QWindow>
#include <cmath>

#include "platform/BoxLayout.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/MenuKeys.h"
#include "platform/ui/OptionClick.h"

namespace platform::ui {

namespace {

constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";
constexpr const char* kTag = "Tag";
constexpr const char* kBackColor = "BackColor";
constexpr const char* kForeColor = "ForeColor";

// A property never set reads as 0.
double Prop(const QWidget* w, const char* name) { return w->property(name).toDouble(); }

int ToPixels(double twips, double twipsPerPixel) {
  // Rounds to nearest: 1000 twips at 15 twips per pixel is 66.67, giving 67.
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// A control without Left is skipped, and one outside any Form converts at 15 twips per pixel. The
// Form itself goes through PlaceWindow so that its frame is counted.
void ApplyControlGeometry(QWidget* w) {
  if (!HasGeometry(w)) return;
  Form* form = FormOf(w);
  const double tx = form ? form->TwipsPerPixelX() : 15.0;
  const double ty = form ? form->TwipsPerPixelY() : 15.0;
  if (w == form) {
    form->PlaceWindow();
    return;
  }
  // A negative width or height is clamped to 0 before it reaches setGeometry.
  w->setGeometry(ToPixels(Prop(w, kLeft), tx), ToPixels(Prop(w, kTop), ty),
                 std::max(0, ToPixels(Prop(w, kWidth), tx)), std::max(0, ToPixels(Prop(w, kHeight), ty)));
}

// Stores one property, then reapplies the whole geometry from all four.
void SetGeometryProp(QWidget* w, const char* name, double twips) {
  w->setProperty(name, twips);
  ApplyControlGeometry(w);
}

// Shared by every Form: the last frame any window reported, used by windows that have not reported
// their own; empty at first.
QMargins g_assumedFrame;
// When set, replaces every screen's work area.
std::optional<QRect> g_workArea;

}  // namespace

QMargins AssumedFrameMargins() { return g_assumedFrame; }
void SetAssumedFrameMargins(const QMargins& frame) { g_assumedFrame = frame; }

QRect WorkArea(const QWidget* window) {
  if (g_workArea) return *g_workArea;
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Falls back to the primary screen, and to an empty rectangle when there is no screen at all.
  return screen ? screen->availableGeometry() : QRect();
}
void SetWorkArea(const std::optional<QRect>& area) { g_workArea = area; }

QSize ClientSize(QSize outer, const QMargins& frame) {
  // An outer 800 x 600 with frame (4, 30, 4, 4) gives 792 x 566; each side is kept at 1 or more.
  return QSize(std::max(1, outer.width() - frame.left() - frame.right()),
               std::max(1, outer.height() - frame.top() - frame.bottom()));
}

// Only Left is checked, because Place and the Form constructor set all four together.
bool HasGeometry(const QWidget* control) { return control->property(kLeft).isValid(); }
double Left(const QWidget* control) { return Prop(control, kLeft); }
double Top(const QWidget* control) { return Prop(control, kTop); }
double Width(const QWidget* control) { return Prop(control, kWidth); }
double Height(const QWidget* control) { return Prop(control, kHeight); }
void SetLeft(QWidget* control, double twips) { SetGeometryProp(control, kLeft, twips); }
void SetTop(QWidget* control, double twips) { SetGeometryProp(control, kTop, twips); }
void SetWidth(QWidget* control, double twips) { SetGeometryProp(control, kWidth, twips); }
void SetHeight(QWidget* control, double twips) { SetGeometryProp(control, kHeight, twips); }

// All four properties are set before a single apply, so the widget moves once rather than four
// times.
void Place(QWidget* control, double left, double top, double width, double height) {
  control->setProperty(kLeft, left);
  control->setProperty(kTop, top);
  control->setProperty(kWidth, width);
  control->setProperty(kHeight, height);
  ApplyControlGeometry(control);
}

bool HasFont(const QWidget*) { return true; }
double FontSize(const QWidget* control) {
  if (const BoxTextFit* fit = BoxTextFit::Of(control)) return fit->BoxPoints();
  return control->font().pointSizeF();
}

void SetFontSize(QWidget* control, double points) {
  // Written as a negation so that NaN is rejected along with zero and negative sizes.
  if (!(points > 0)) return;
  if (BoxTextFit* fit = BoxTextFit::Of(control)) return fit->SetBoxPoints(points);
  QFont f = control->font();
  f.setPointSizeF(points);
  control->setFont(f);
}

QString Tag(const QWidget* control) { return control->property(kTag).toString(); }
void SetTag(QWidget* control, const QString& tag) { control->setProperty(kTag, tag); }

// A colour never set gives nullopt, which tells it apart from every stored colour value.
static std::optional<OleColor> ColourProp(const QWidget* control, const char* name) {
  const QVariant v = control->property(name);
  if (!v.isValid()) return std::nullopt;
  return static_cast<OleColor>(v.toUInt());
}

std::optional<OleColor> BackColor(const QWidget* control) { return ColourProp(control, kBackColor); }
std::optional<OleColor> ForeColor(const QWidget* control) { return ColourProp(control, kForeColor); }

// `everywhere` roles take the colour in every state; `enabledOnly` roles
// only while the control is enabled, so that a disabled control shows the
// desktop's greyed text and entry background.
static void SetColourProp(QWidget* control, const char* name, OleColor colour,
                          std::initializer_list<QPalette::ColorRole> everywhere,
                          std::initializer_list<QPalette::ColorRole> enabledOnly) {
  // Stored as uint, which ColourProp reads back with toUInt.
  control->setProperty(name, static_cast<uint>(colour));
  QPalette p = control->palette();
  const QColor c = ToQColor(colour);
  // The two-argument setColor sets every colour group, Disabled included.
  for (auto role : everywhere) p.setColor(role, c);
  for (auto role : enabledOnly)
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, role, c);
  control->setPalette(p);
}

void SetBackColor(QWidget* control, OleColor colour) {
  SetColourProp(control, kBackColor, colour, {QPalette::Window, QPalette::Button}, {QPalette::Base});
  // Without auto-fill the Window colour would not be painted behind the control.
  control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, OleColor colour) {
  SetColourProp(control, kForeColor, colour, {}, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

Form::Form(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setProperty("IsProgramForm", true);
  UseDesktopKeys();
  // Every control later takes this font through registerControl.
  QFont f("Tahoma");
  f.setPointSizeF(8.25);
  setFont(f);
  SetBackColor(this, kSysButtonFace);
  // layoutClient, run from resizeEvent, dereferences client_, so it must exist before any geometry
  // is applied.
  client_ = new QWidget(this);
  client_->setObjectName(name + "_client");
  setProperty(kLeft, 0.0);
  setProperty(kTop, 0.0);
  // 12000 x 9000 twips, which is 800 x 600 pixels at 15 twips per pixel.
  setProperty(kWidth, 800.0 * 15);
  setProperty(kHeight, 600.0 * 15);
  ApplyControlGeometry(this);
}

Form::~Form() = default;

void Form::SetTwipsPerPixel(double x, double y) {
  // A non-positive value leaves the previous ratio in place.
  if (x > 0) twipsPerPixelX_ = x;
  if (y > 0) twipsPerPixelY_ = y;
}

void Form::registerControl(QWidget* control, const QString& name, double left, double top,
                           double width, double height) {
  // Controls placed directly on the window go into the client widget, so their twips count from
  // below the menu bar.
  if (control->parentWidget() == this) control->setParent(client_);
  control->setObjectName(name);
  control->setFont(control->parentWidget()->font());
  // The desktop's colours that a design leaves in place: window colours for
  // entry fields, button-face colours for everything else.
  if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
      qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QComboBox*>(control)) {
    SetBackColor(control, kSysWindow);
    SetForeColor(control, kSysWindowText);
  } else if (!qobject_cast<ButtonPlus*>(control)) {
    SetBackColor(control, kSysButtonFace);
    SetForeColor(control, kSysButtonText);
  }
  // The order of pushes is the design order; with duplicate names, Control returns the first one.
  controls_.push_back(control);
  Place(control, left, top, width, height);
  control->show();
  if (auto* box = qobject_cast<QLineEdit*>(control)) BoxTextFit::Attach(box);
  if (auto* option = qobject_cast<QRadioButton*>(control)) OptionClick::Attach(option);
}

QMenuBar* Form::MenuBar() {
  // The bar is created on first use, and layoutClient then moves the client widget down by the
  // bar's height.
  if (!menuBar_) {
    menuBar_ = MenuBarShowingTheKeyboard(*this);
    // A native bar would sit outside the widget, and its height would then be wrong in
    // layoutClient and countedFrame.
    menuBar_->setNativeMenuBar(false);
    ReachMenusByKeyboard(*this, *menuBar_);
    layoutClient();
  }
  return menuBar_;
}

QMenu* Form::addMenu(const QString& name, const QString& caption) {
  QMenu* menu = MenuBar()->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  // The menu's own action is recorded, so MenuItem finds top-level menus as well as items.
  menuItems_.push_back(menu->menuAction());
  return menu;
}

QAction* Form::addMenuItem(const QString& name, const QString& caption, QMenu* menu) {
  // Without a menu, the item goes straight onto the bar.
  QAction* item = menu ? menu->addAction(caption) : MenuBar()->addAction(caption);
  item->setObjectName(name);
  menuItems_.push_back(item);
  return item;
}

QWidget* Form::Control(const QString& name) const {
  for (QWidget* c : controls_)
    if (c->objectName() == name) return c;
  return nullptr;
}

QAction* Form::MenuItem(const QString& name) const {
  for (QAction* a : menuItems_)
    if (a->objectName() == name) return a;
  return nullptr;
}

// The window is sized first, then the controls are moved, then the client is laid out at the
// window's new size.
void Form::ApplyGeometry() {
  ApplyControlGeometry(this);
  for (QWidget* c : controls_) ApplyControlGeometry(c);
  layoutClient();
}

QMargins Form::FrameMargins() const {
  if (!isWindow() || (windowFlags() & Qt::FramelessWindowHint)) return {};
  if (const QWindow* handle = windowHandle()) {
    const QMargins reported = handle->frameMargins();
    // A null report means the frame is not known yet, so the assumed frame is used.
    if (!reported.isNull()) return reported;
  }
  return g_assumedFrame;
}

void Form::PlaceWindow() {
  // The client is sized even when maximised, so that usedFrame_ is refreshed.
  sizeClient();
  if (!sizedBySystem())
    move(ToPixels(Prop(this, kLeft), twipsPerPixelX_), ToPixels(Prop(this, kTop), twipsPerPixelY_));
  // A hidden window is kept in the work area when it is shown, through event().
  if (isVisible()) KeepInWorkArea();
}

void Form::CentreOn(const QWidget* over) {
  const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  // Twips become pixels here: 6000 twips at 15 twips per pixel is 400 pixels.
  QSize outer(static_cast<int>(std::lround(Width(this) / twipsPerPixelX_)),
              static_cast<int>(std::lround(Height(this) / twipsPerPixelY_)));
  // A window designed by client area has Width and Height without the frame, so the frame is added
  // back before centring.
  if (byClientArea_) outer = outer.grownBy(FrameMargins());
  const QPoint place = CentredBoxPlace(outer, over ? over->frameGeometry() : QRect(), area);
  // SetLeft and SetTop each reapply the geometry through PlaceWindow.
  SetLeft(this, place.x() * twipsPerPixelX_);
  SetTop(this, place.y() * twipsPerPixelY_);
}

void Form::KeepInWorkArea() {
  if (!isWindow() || sizedBySystem()) return;
  const QRect area = WorkArea(this);
  if (area.isEmpty()) return;
  const QMargins frame = FrameMargins();
  const QRect outer = geometry().marginsAdded(frame);
  QPoint to = outer.topLeft();
  // Clamps into the area. In a 1920-wide area, an 800-wide window at x=1500 moves to 1120. A
  // window wider than the area gets a negative bound from min, and max then puts it at
  // area.left().
  to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - outer.width())));
  to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - outer.height())));
  // The client area moves by what the frame's corner must: placed so, the
  // window stands where asked whether or not the window system has told its
  // frame yet, and an edge already inside stays where it is.
  const QPoint shift = to - outer.topLeft();
  // The shift is applied to the client geometry, because the frame moves with it.
  if (!shift.isNull()) setGeometry(QRect(geometry().topLeft() + shift, size()));
}

bool Form::sizedBySystem() const {
  return isWindow() && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QMargins Form::countedFrame() const {
  if (!byClientArea_) return usedFrame_;
  // With the menu height h as a negative top margin, ClientSize returns the design height plus h,
  // so the bar sits above the designed area.
  return QMargins(0, menuBar_ ? -menuBar_->sizeHint().height() : 0, 0, 0);
}

void Form::SetDesignedByClientArea(bool byClientArea) {
  byClientArea_ = byClientArea;
  sizeClient();
}

void Form::sizeClient() {
  // Recorded before the early return, so that noteFrame compares against the frame last used even
  // for a maximised window.
  usedFrame_ = FrameMargins();
  if (sizedBySystem()) return;
  const QSize outer(ToPixels(Prop(this, kWidth), twipsPerPixelX_), ToPixels(Prop(this, kHeight), twipsPerPixelY_));
  const QSize client = ClientSize(outer, countedFrame());
  // A window of fixed size keeps it fixed at its new size.
  if (minimumSize() == maximumSize()) setFixedSize(client);
  else resize(client);
}

void Form::noteFrame() {
  if (!isWindow() || (windowFlags() & Qt::FramelessWindowHint)) return;
  const QWindow* handle = windowHandle();
  if (!handle) return;
  const QMargins reported = handle->frameMargins();
  if (reported.isNull()) return;  // no window manager, or not reported yet
  // Any later window of the program starts from this frame.
  g_assumedFrame = reported;
  // Resizing only when the frame differs keeps the Move and Resize events this causes from
  // resizing again.
  if (reported != usedFrame_) sizeClient();
}

bool Form::event(QEvent* event) {
  // The base class handles the event first; the reaction below runs after it.
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
      opening_ = true;
      [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      noteFrame();
      if (opening_ && isWindow()) {
        // Under a window manager the frame of a window's first showing is
        // known only once the window is up, and the window may have been put
        // with its title bar off the screen meanwhile.
        KeepInWorkArea();
        const QWindow* handle = windowHandle();
        // Until the frame is reported, every move or resize clamps the window again.
        if (handle && !handle->frameMargins().isNull()) opening_ = false;
      }
      break;
    case QEvent::Hide:
      opening_ = false;
      break;
    default:
      break;
  }
  return handled;
}

void Form::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape on a modal top-level window closes it; everything else is handled by the
  // base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow() &&
      windowModality() != Qt::NonModal) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form::layoutClient() {
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
  // The client's height is clamped at 0 when the window is shorter than the bar.
  client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

void Form::ShowModal(const std::function<void()>& afterShow) {
  // Tracks deletion during afterShow or show, after which this must not be used.
  QPointer<Form> self(this);
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  if (afterShow) afterShow();
  if (!self || !isVisible()) return;
  // A window destroyed on closing is waited for until it is gone.
  QEventLoop wait;
  // For a window deleted on close, only destroyed ends the wait, so the wait lasts until the
  // object is gone.
  if (!testAttribute(Qt::WA_DeleteOnClose)) connect(this, &Form::Hidden, &wait, &QEventLoop::quit);
  connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
  wait.exec();
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Emitted after the base handling; ShowModal's event loop quits on it.
  emit Hidden();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A window resized by the user or the window manager reports its new
  // size, frame included.
  const QSize expected = ClientSize(
      QSize(ToPixels(Prop(this, kWidth), twipsPerPixelX_), ToPixels(Prop(this, kHeight), twipsPerPixelY_)),
      countedFrame());
  // The window's size turned back into outer size, in the same counting of the frame that Width
  // and Height use.
  const QSize outer = size().grownBy(countedFrame());
  // Only a side that differs is rewritten, so rounding does not drift a side that did not change.
  // A width of 792 with a frame of 8 gives 800, which is 12000 twips.
  if (expected.width() != width()) setProperty(kWidth, outer.width() * twipsPerPixelX_);
  if (expected.height() != height()) setProperty(kHeight, outer.height() * twipsPerPixelY_);
  layoutClient();
}

void SetCaption(QWidget* control, const QString& caption) {
  // QAbstractButton covers push buttons, check boxes and option buttons.
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(caption);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(caption);
  else if (auto* frame = qobject_cast<QGroupBox*>(control))
    frame->setTitle(caption);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->setText(caption);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
    plain->setPlainText(caption);
}

void BringToFront(QWidget& window) {
  // Only the minimised flag is cleared, so a maximised window comes back maximised.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

Form* FormOf(const QWidget* control) {
  // Walks up through the parents starting at the control itself and returns the first Form found.
  for (const QWidget* w = control; w; w = w->parentWidget())
    if (auto* form = qobject_cast<const Form*>(w)) return const_cast<Form*>(form);
  return nullptr;
}

}  // namespace platform::ui
