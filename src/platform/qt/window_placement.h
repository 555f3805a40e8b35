// Where a form's window goes on the screen: its frame, title bar included, placed as the form
// asks and kept whole inside the screen's available area.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <chrono>

class QWidget;

namespace plat::qt {

// The frame around a window's client area as the window system draws it, once the window has
// one; before that, the borders and title bar the forms are designed with.
QMargins FrameMarginsOf(const QWidget& window);
QMargins EstimatedFrameMargins();

// The frame the window system reports around the window, null while it reports none (before
// the window shows, or on a system that draws no frames).
QMargins ReportedFrameMargins(const QWidget& window);

// How long after a window shows its frame may still be reported, and the window placed, by the
// window system (a window manager that races the first showing).
constexpr std::chrono::milliseconds kPlacementSettles{600};

// Whether a window shown `sinceShown` ago is placed again as its frame moves or is reported:
// while the window system may still be placing it, when it reports a frame (`reported`) other
// than the one the last placement reckoned with (`placedWith`), or the frame at `frame` leaves
// `available`. Later moves are the user's own.
bool PlacedAgain(std::chrono::milliseconds sinceShown, const QMargins& reported,
                 const QMargins& placedWith, const QRect& frame, const QRect& available);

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
