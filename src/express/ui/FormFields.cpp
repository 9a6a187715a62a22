/*
 * Gives the Express code access to a Qt form's controls by name. Each call finds "Name" or
 * "Name(i)" through ControlLabel and the form's Control lookup, then works by the widget's type. A
 * missing control reads as empty, off, disabled or hidden, and writes to it do nothing. Text
 * writes do not fire the form's handlers: line edits go through BoxTextFit::SetTextQuietly, and
 * other controls are written under a QSignalBlocker.
 */
#include "express/ui/FormFields.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/ui/BoxTextFit.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShowBox.h"

namespace express {

// An auto-exclusive button will not uncheck itself from code, so exclusivity is switched off for
// the call and then set back to what it was.
void TurnOff(QAbstractButton* option) {
  const bool exclusive = option->autoExclusive();
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(exclusive);
}

QWidget* FormFields::Find(const QString& name, int index) const {
  return form_.Control(ControlLabel(name, index));
}

// A missing control, or one of another type, reads as empty text.
QString FormFields::Text(const QString& name, int index) const {
  QWidget* c = Find(name, index);
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
  if (auto* frame = qobject_cast<QGroupBox*>(c)) return frame->title();
  if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->text();
  if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
  return {};
}

void FormFields::SetText(const QString& name, const QString& text, int index) {
  QWidget* c = Find(name, index);
  if (!c) return;
  if (auto* edit = qobject_cast<QLineEdit*>(c)) {
    platform::ui::BoxTextFit::SetTextQuietly(edit, text);
    return;
  }
  // Blocks signals so that combo and caption changes do not run the form's change handlers.
  const QSignalBlocker quiet(c);
  if (auto* combo = qobject_cast<QComboBox*>(c)) {
    combo->setCurrentText(text);
  } else {
    platform::ui::SetCaption(c, text);
  }
}

int FormFields::Value(const QString& name, int index) const {
  QWidget* c = Find(name, index);
  // A check box is tested before the general button case because it is also a QAbstractButton; a
  // partial check reads as 2, otherwise 1 or 0.
  if (auto* box = qobject_cast<QCheckBox*>(c)) return box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked();
  if (auto* option = qobject_cast<QAbstractButton*>(c)) return option->isChecked() ? kOn : kOff;
  return kOff;
}

void FormFields::SetValue(const QString& name, int value, int index) {
  QWidget* c = Find(name, index);
  if (auto* box = qobject_cast<QCheckBox*>(c)) {
    // 2 sets the partial state, and any other nonzero value sets the box checked.
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QAbstractButton*>(c)) {
    // Any value but kOff turns the option on; turning it off goes through TurnOff.
    if (value != kOff) option->setChecked(true);
    else TurnOff(option);
  }
}

QString FormFields::ComboText(const QString& name) const {
  auto* combo = qobject_cast<QComboBox*>(Find(name, kNoIndex));
  return combo ? combo->currentText() : QString();
}

bool FormFields::MenuChecked(const QString& name) const {
  // A menu item that does not exist reads as unchecked.
  QAction* item = form_.MenuItem(name);
  return item && item->isChecked();
}

void FormFields::SetFocus(const QString& name, int index) {
  if (QWidget* c = Find(name, index)) c->setFocus();
}

void FormFields::SelectText(const QString& name, int index) {
  if (auto* edit = qobject_cast<QLineEdit*>(Find(name, index))) platform::ui::ShowBox(edit);
}

bool FormFields::Enabled(const QString& name, int index) const {
  QWidget* c = Find(name, index);
  return c && c->isEnabled();
}

void FormFields::SetEnabled(const QString& name, bool enabled, int index) {
  if (QWidget* c = Find(name, index)) c->setEnabled(enabled);
}

bool FormFields::Visible(const QString& name, int index) const {
  QWidget* c = Find(name, index);
  // isHidden instead of isVisible: a control on a hidden window still reads as visible unless it
  // was hidden itself.
  return c && !c->isHidden();
}

void FormFields::SetVisible(const QString& name, bool visible, int index) {
  if (QWidget* c = Find(name, index)) c->setVisible(visible);
}

void FormFields::SetBackColor(const QString& name, std::uint32_t color, int index) {
  if (QWidget* c = Find(name, index)) platform::ui::SetBackColor(c, color);
}

void FormFields::Show() {
  form_.show();
  // Brings the form in front of the other windows.
  form_.raise();
}

}  // namespace express
