// A window's starting place and size given as its outer frame, as the user sees it. The frame
// is known only once the window manager has framed the window, a moment after the first show.
#pragma once

#include <QRect>

class QWidget;

namespace qel {

// Call after the first show: sizes the window so that its frame has outer's size, and puts
// the frame's corner at outer's, as soon as the frame is known (it waits a little for it).
// Nothing happens when the user or the window manager has sized the window already.
void FitOuterSize(QWidget& window, const QRect& outer);

} // namespace qel
