#include "platform/qt/window_placement.h"

#include <QFontMetrics>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/core/controls.h"

namespace plat::qt {

QMargins ReportedFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  // The window system reports no frame for a window it has not made yet.
  if (handle && handle->handle() && window.isVisible()) return handle->frameMargins();
  return {};
}

QMargins FrameMarginsOf(const QWidget& window) {
  const QMargins margins = ReportedFrameMargins(window);
  return margins.isNull() ? EstimatedFrameMargins() : margins;
}

bool PlacedAgain(std::chrono::milliseconds sinceShown, const QMargins& reported,
                 const QMargins& placedWith, const QRect& frame, const QRect& available) {
  if (sinceShown >= kPlacementSettles || reported.isNull()) return false;
  return reported != placedWith || KeptInside(frame, available).topLeft() != frame.topLeft();
}

QMargins EstimatedFrameMargins() {
  constexpr int border = Form::kFrameWidth / 2;
  return {border, Form::kFrameHeight - border, border, border};
}

QSize FittedClientSize(QSize wanted, const QMargins& margins, const QRect& available) {
  return wanted.boundedTo(available.size().shrunkBy(margins)).expandedTo(QSize(0, 0));
}

QRect KeptInside(QRect frame, const QRect& available) {
  const int left = std::max(std::min(frame.left(), available.right() - frame.width() + 1),
                            available.left());
  const int top = std::max(std::min(frame.top(), available.bottom() - frame.height() + 1),
                           available.top());
  frame.moveTopLeft({left, top});
  return frame;
}

QRect CentredIn(QSize size, const QRect& outer) {
  return {outer.left() + (outer.width() - size.width()) / 2,
          outer.top() + (outer.height() - size.height()) / 2, size.width(), size.height()};
}

int MinimumWidthForTitle(const QString& title, const QFont& titleFont) {
  constexpr int kTitlePadding = 8;  // each side of the title
  constexpr int kBarItems = 4;      // the icon, minimise, maximise and close
  const QMargins frame = EstimatedFrameMargins();
  const int barHeight = frame.top() - frame.bottom();
  // The bar spans the side borders too, but they are thinner on some systems than on others:
  // the client area alone gives the bar its room.
  return QFontMetrics(titleFont).horizontalAdvance(title) + 2 * kTitlePadding +
         kBarItems * barHeight;
}

}  // namespace plat::qt
