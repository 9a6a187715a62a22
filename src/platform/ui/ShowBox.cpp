#include "platform/ui/ShowBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>
#include <vector>

#include "platform/ui/EntryBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/TabControl.h"

namespace platform::ui {

namespace {

constexpr int kMargin = 12;  // pixels of the sheet kept in view around the box

// Scrolls `area` so that the whole of `box` lies in its viewport (its top
// left corner first when it is larger).
void ScrollAreaTo(QScrollArea& area, const QWidget& box) {
  // The area shows or hides its scroll bars, which narrow its viewport, by
  // a queued call after its contents change size (a sheet just shown).
  QCoreApplication::sendPostedEvents(&area, QEvent::MetaCall);
  const QRect r(box.mapTo(area.widget(), QPoint(0, 0)), box.size());
  area.ensureVisible(r.right(), r.bottom(), kMargin, kMargin);
  area.ensureVisible(r.left(), r.top(), kMargin, kMargin);
}

}  // namespace

void ScrollIntoView(const QWidget& control) {
  const QWidget* window = control.window();
  for (QWidget* w = control.parentWidget(); w && w != window; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) ScrollAreaTo(*area, control);
}

void ShowBox(QLineEdit* box) {
  if (!box) return;
  QWidget* window = box->window();
  std::vector<QWidget*> around;  // from the window's own controls down to the box
  for (QWidget* w = box->parentWidget(); w && w != window; w = w->parentWidget()) around.push_back(w);
  std::reverse(around.begin(), around.end());
  BringToFront(*window);
  for (QWidget* w : around) {
    if (qobject_cast<Form*>(w) && w->isHidden()) w->show();  // a window held in a frame
    if (auto* tabs = qobject_cast<TabControl*>(w)) tabs->SetTab(tabs->PageOf(box));
  }
  ScrollIntoView(*box);
  SelectEntry(box);
}

namespace {

void Select(QLineEdit* box) {
  if (auto* entry = qobject_cast<EntryBox*>(box); entry && entry->IsAmountBox()) SelectFigure(*entry);
  else box->selectAll();
}

// A line edit clears its selection when its window becomes active while the
// focus has not reached it yet. A box selected in a window not yet active
// (one just shown) is selected again as the focus reaches it, once the
// activation's handling is done.
class SelectOnFocus : public QObject {
 public:
  static constexpr const char* kName = "SelectOnFocus";
  explicit SelectOnFocus(QLineEdit* box) : QObject(box), box_(box) {
    setObjectName(QLatin1String(kName));
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::FocusIn) {
      QMetaObject::invokeMethod(box_, [box = QPointer<QLineEdit>(box_)] {
        if (box && box->hasFocus()) Select(box);
      }, Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  QLineEdit* box_;
};

}  // namespace

void SelectEntry(QLineEdit* box) {
  if (!box) return;
  box->setFocus(Qt::OtherFocusReason);
  Select(box);
  if (!box->hasFocus() && !box->findChild<QObject*>(QLatin1String(SelectOnFocus::kName), Qt::FindDirectChildrenOnly))
    new SelectOnFocus(box);
}

}  // namespace platform::ui
