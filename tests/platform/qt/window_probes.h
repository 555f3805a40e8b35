// What the windows of forms show on the screen, for tests above the Qt layer: frames, the
// screen's available area, and the captions measured in the interface font against the room
// their controls give them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/controls.h"

namespace testsupport {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(const Box& b) const {
    return b.left >= left && b.top >= top && b.Right() <= Right() && b.Bottom() <= Bottom();
  }
};
std::string Describe(const Box& b);

// The frame of the form's window, title bar included, on the screen.
Box FrameOf(const plat::Form& form);
// The primary screen's area that windows may take.
Box AvailableArea();
// Runs the events waiting in the queue, as the event loop would.
void ProcessEvents();

// A text that its control cuts, or a control that its parent's area cuts.
struct Misfit {
  std::string control;  // the form's name, then the control's path
  std::string what;
  int needed = 0;
  int room = 0;
};
std::string Describe(const Misfit& m);

// Every caption, label and text of the form's shown controls measured in its font against its
// control's room (the indicator of a check box or radio taken off, a frame's border, an edit's
// margins), and every shown control against the area of the control it lies in.
std::vector<Misfit> MisfitsOf(const plat::Form& form);

// The width of `text` in the control's font, and the width an edit, a closed combo or a label
// shows its text in: an edit's contents less its margins, a combo's text field (its frame and
// drop-down arrow taken off, as the interface style lays them out) less the label's or line
// edit's own, a label's contents less its indent.
int TextWidthIn(const plat::Control& c, std::u16string_view text);
int TextRoomOf(const plat::Control& c);
// The text a label shows on the screen, which for a figure may differ from its caption.
std::u16string ShownText(const plat::Control& label);
// The width of a combo's open list inside its frame: the list opened, measured and closed.
int OpenListWidthOf(const plat::Control& combo);

// The controls of the form's window that Tab stops at, in the order it visits them, pressed with
// nothing focused and then in each field it reaches, once round.
std::vector<const plat::Control*> TabStopsOf(const plat::Form& form);
// The control whose widget, or a widget inside it, has its form window's focus; nullptr for none.
const plat::Control* FocusedControlOf(const plat::Form& form);
// Gives the control's widget the focus, as Tab does.
void GiveFocus(const plat::Control& c);
// Waits, up to seconds, until the window system has activated the form's window, so that a
// control in it holds the keyboard's focus (at once on the offscreen platform; under a window
// manager a moment after the window shows). Whether it is active.
bool WaitUntilActive(const plat::Form& form);
// Presses Tab in the control that has its window's focus, as the user does.
void PressTab(const plat::Form& form);
// Takes the focus from every control of the form's window.
void ClearFocus(const plat::Form& form);
// A picture of the control as its window shows it now, to compare with another; of a page
// control, its row of tabs (its page's fields show their own focus).
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
};
Picture PictureOf(const plat::Control& c);
// How many pixels two pictures of a control differ in (all of them when the sizes differ).
int PixelsDiffering(const Picture& a, const Picture& b);
// Whether the control's window shows it (its page current, its parents shown) and takes input.
bool ShownAndEnabled(const plat::Control& c);

}  // namespace testsupport
