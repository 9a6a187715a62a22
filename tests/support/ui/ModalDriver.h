#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

#include "support/Hang.h"

// Acts on a modal window from inside its event loop. Nothing here judges
// speed: its only limit (testenv::kHangMs) tells a hang from work, however
// loaded the machine.
namespace testenv {

// Made by WhenModal, before the code that shows a modal window, and kept in a
// named variable of the scope that shows it:
//
//   const auto modal = testenv::WhenModal<W>([&](W& w) { ... });
//   button->click();
//
// As soon as a modal window is shown within that scope, `act` runs on it
// (cast to W), once. The window acted on must be closed (hidden) within the
// hang limit; one still open then fails the test and is closed, so the test
// ends.
// What it arms (its poll, its guard over the window acted on) lives in it and
// ends with the scope: it never acts on a later window of this test or the
// next, nor on the frames of a function that has returned. A scope that ends
// without a modal window shown fails the test.
template <class W = QWidget>
class [[nodiscard]] ModalAct : public QObject {
 public:
  explicit ModalAct(std::function<void(W&)> act, int hangMs = kHangMs) : act_(std::move(act)), hangMs_(hangMs) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    stayedOpen_.setSingleShot(true);
    QObject::connect(&stayedOpen_, &QTimer::timeout, [this] { CloseStayedOpen(); });
    poll_.start(5);
  }
  ~ModalAct() override {
    poll_.stop();
    stayedOpen_.stop();
    if (acted_) acted_->removeEventFilter(this);
    if (!shown_) ADD_FAILURE() << "no modal window was shown";
  }
  ModalAct(const ModalAct&) = delete;
  ModalAct& operator=(const ModalAct&) = delete;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll_.stop();
    shown_ = true;
    W* w = qobject_cast<W*>(modal);
    if (!w) {
      ADD_FAILURE() << "the modal window is a " << modal->metaObject()->className();
      modal->close();
      return;
    }
    // Armed before acting, since acting may itself open a modal window; the
    // window's hiding disarms it, so that a later showing of the same window
    // is not held to this one's limit.
    acted_ = modal;
    modal->installEventFilter(this);
    stayedOpen_.start(hangMs_);
    act_(*w);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == acted_ && event->type() == QEvent::Hide) {
      stayedOpen_.stop();
      acted_->removeEventFilter(this);
    }
    return false;
  }

  void CloseStayedOpen() {
    if (!acted_ || !acted_->isVisible()) return;
    ADD_FAILURE() << "the modal window stayed open";
    for (int i = 0; i < 10 && acted_ && acted_->isVisible(); ++i) {
      QWidget* top = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
      else if (top) top->close();
      else acted_->close();
    }
  }

  std::function<void(W&)> act_;
  int hangMs_;
  QTimer poll_;
  QTimer stayedOpen_;
  QPointer<QWidget> acted_;
  bool shown_ = false;
};

template <class W = QWidget>
ModalAct<W> WhenModal(std::function<void(W&)> act, int hangMs = kHangMs) {
  return ModalAct<W>(std::move(act), hangMs);
}

// Runs `command`, which opens modal windows one over another (a business
// window over its income window, as their buttons open them). Once `window`
// is the modal window in front, `act` runs on it; then every modal window
// still open is hidden, so the command returns. A test never hangs: when
// another modal window stands in front for the hang limit, the test fails and
// every modal window is hidden.
inline void WhileModal(QWidget* window, const std::function<void()>& act, const std::function<void()>& command) {
  bool acted = false;
  QDeadlineTimer hang(kHangMs);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (!acted && modal == window) {
      acted = true;
      act();
    } else if (!acted && hang.hasExpired()) {
      acted = true;
      ADD_FAILURE() << "the window did not come up; the modal window is a " << modal->metaObject()->className();
    }
    if (acted && modal->isVisible()) modal->hide();
  });
  poll.start(5);
  command();
  EXPECT_TRUE(acted) << "no modal window was shown";
}

}  // namespace testenv
