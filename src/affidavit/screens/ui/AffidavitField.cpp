#include "affidavit/screens/ui/AffidavitField.h"

#include <QKeyEvent>

#include "affidavit/screens/PageRules.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/BoxTextFit.h"
#include "platform/ui/EntryBox.h"

namespace affidavit::ui {

AffidavitField::AffidavitField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, &AffidavitField::FilterEdit);
}

void AffidavitField::keyPressEvent(QKeyEvent* event) {
  if (KeyDown) KeyDown(event->key() == Qt::Key_Backspace ? 8 : event->key());
  if (event->text() == QStringLiteral("\"")) {
    if (!isReadOnly()) insert(QString(FilterTyped(QChar('"'))));
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void AffidavitField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A box holding a text its rule refuses (its Entry Error just shown) has
  // the text selected, so that what is typed next replaces it.
  if (const auto* guard = platform::ui::AmountLimitGuard::Of(this); guard && guard->HoldsRefusedEntry()) {
    selectAll();
  } else if (SelectsFigure) {
    platform::ui::SelectFigureOnEntering(*this, *event);
  }
}

void AffidavitField::FilterEdit(const QString& text) {
  const QString filtered = FilterPasted(text);
  if (filtered == text) return;
  const int caret = std::min<int>(cursorPosition() - int(text.size() - filtered.size()), int(filtered.size()));
  platform::ui::BoxTextFit::SetTextQuietly(this, filtered, std::max(caret, 0));
}

}  // namespace affidavit::ui
