#include "app/OuterSize.h"

#include <QTimer>
#include <QWidget>

namespace qel {

namespace {

// How long the window waits for its frame after the first show: up to 50 x 20 ms, since a
// busy window manager may frame it late.
constexpr int kFrameWaitAttempts = 50;
constexpr int kFrameWaitMs = 20;

void FitOuterSize(QWidget& window, const QRect& outer, int attemptsLeft) {
    if (window.windowState() != Qt::WindowNoState || window.size() != outer.size())
        return; // the user or the window manager has sized it already
    const QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isEmpty()) {
        if (attemptsLeft > 0)
            QTimer::singleShot(kFrameWaitMs, &window, [&window, outer, attemptsLeft] {
                FitOuterSize(window, outer, attemptsLeft - 1);
            });
        return;
    }
    window.resize(outer.size() - frame);
    window.move(outer.topLeft());
}

} // namespace

void FitOuterSize(QWidget& window, const QRect& outer) {
    FitOuterSize(window, outer, kFrameWaitAttempts);
}

} // namespace qel
