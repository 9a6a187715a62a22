/*
 * Works out how messages name a control. ControlCaption gives a button its own cleaned text. For
 * other controls it gathers the window's labels and line or combo boxes that are seen together
 * with it, as rectangles in window coordinates, and lets FieldCaption choose. ControlPlace and
 * FramedPlace join the window, a frame title and that caption with commas, falling back to the
 * object name. DeclaredPlace asks the EntryBox or the amount guard, and the message helpers prefix
 * it.
 */
#include "platform/ui/ControlCaption.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "platform/AmountLimit.h"
#include "platform/FieldCaption.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/EntryBox.h"

namespace platform::ui {

namespace {

// Whether the label is seen together with the control: a hidden widget (a
// tab page not in front, a frame not in use) around either holds both.
bool SeenWith(const QWidget* label, const QWidget* control, const QWidget* window) {
  // Climbs from the label up to the window. A hidden ancestor that does not also hold the control
  // hides the label alone, such as a label on a tab page that is not in front.
  for (const QWidget* w = label; w && w != window; w = w->parentWidget())
    if (w->isHidden() && !w->isAncestorOf(control)) return false;
  // Starts at the control's parent, so whether the control itself is hidden is not checked.
  for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
    if (w->isHidden() && !w->isAncestorOf(label)) return false;
  return true;
}

QRectF InWindow(const QWidget* w, const QWidget* window) {
  // Maps the top-left corner to window coordinates so that all rectangles compare in one system.
  return QRectF(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
}

}  // namespace

QString ControlCaption(const QWidget* control) {
  if (!control) return {};
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return CleanCaption(button->text());
  const QWidget* window = control->window();
  std::vector<CaptionText> texts;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !SeenWith(label, control, window)) continue;
    // The last field records whether the label shares the control's parent.
    texts.push_back({InWindow(label, window), label->text(), label->parentWidget() == control->parentWidget()});
  }
  std::vector<QRectF> entries;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // The control itself is among these when it is a line or combo box.
    if ((qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)) && SeenWith(w, control, window))
      entries.push_back(InWindow(w, window));
  }
  return FieldCaption(InWindow(control, window), texts, entries);
}

QString ControlPlace(const QString& window, const QWidget* control) {
  QString caption = ControlCaption(control);
  // A null control gives "<window>, ".
  if (caption.isEmpty() && control) caption = control->objectName();
  return window + QStringLiteral(", ") + caption;
}

QString FramedPlace(const QWidget* box) {
  QStringList parts{box->window()->windowTitle()};
  // Only the nearest group box with a non-empty cleaned title counts; untitled frames are passed
  // over.
  for (const QWidget* w = box->parentWidget(); w && w != box->window(); w = w->parentWidget()) {
    const auto* frame = qobject_cast<const QGroupBox*>(w);
    if (frame && !CleanCaption(frame->title()).isEmpty()) {
      parts << CleanCaption(frame->title());
      break;
    }
  }
  const QString caption = ControlCaption(box);
  if (!caption.isEmpty()) parts << caption;
  // With only the title found, the object name is added.
  if (parts.size() == 1) parts << box->objectName();
  // Drops empty parts, so an empty title and caption "Amount" with no frame give just "Amount".
  parts.removeAll(QString());
  return parts.join(QStringLiteral(", "));
}

QString DeclaredPlace(const QWidget* box) {
  if (const auto* entry = qobject_cast<const EntryBox*>(box); entry && entry->Place) return entry->Place();
  if (const AmountLimitGuard* guard = AmountLimitGuard::Of(qobject_cast<const QLineEdit*>(box))) return guard->Place();
  return {};
}

QString NamedEntryMessage(const QWidget* box, const QString& message) {
  return PlacedMessage(DeclaredPlace(box), message);
}

QString EntryMessageAbout(const QWidget* box, const QString& message) {
  // Only messages that name no box get the place prefix.
  return NamesNoBox(message) ? NamedEntryMessage(box, message) : message;
}

}  // namespace platform::ui
