// Where a form's window goes on the screen: its frame, title bar included, placed as the form
// asks and kept whole inside the screen's available area.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace plat::qt {

// The frame around a window's client area as the window system draws it, once the window has
// one; before that, the borders and title bar the forms are designed with.
QMargins FrameMarginsOf(const QWidget& window);
QMargins EstimatedFrameMargins();

// The largest client area whose frame (`margins` around it) fits `available`: `wanted` itself
// when it fits, else cut to the room in each direction it overruns.
QSize FittedClientSize(QSize wanted, const QMargins& margins, const QRect& available);

// The frame `frame` moved, whole, inside `available`: a frame that fits is left where it is
// unless it overruns an edge; a frame larger than the area starts at its top left.
QRect KeptInside(QRect frame, const QRect& available);

// A frame of `size` centred in `outer`.
QRect CentredIn(QSize size, const QRect& outer);

// The narrowest client area whose title bar shows `title` whole in `titleFont`: the title with
// room each side, the window's icon and its three buttons, each as wide as the bar is high.
int MinimumWidthForTitle(const QString& title, const QFont& titleFont);

}  // namespace plat::qt
