/*
 * Reads back from the Qt widgets behind a form's controls what a user would see, so that tests can
 * compare it with what the controls ask for. Most probes start at WidgetOf and ask the widget or
 * its style. For misfits, Walk descends the control tree, lets a short-lived Measure judge each
 * caption, compares the control's edges with AreaFor, and appends to one shared vector. The focus
 * probes send key events straight to the widgets and map the focused widget back through
 * ControlShowing. They really move the focus, so the order in which a test calls them matters.
 */
#include "window_probes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "platform/qt/control_peers.h"

namespace testsupport {

namespace {

using plat::qt::WidgetOf;

// QRect's right() is the last pixel inside, while Box::Right() is one past it: x 10 and width 20
// give 29 and 30. Copying the width rather than the right edge keeps the two apart.
Box ToBox(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The edits' text starts this far inside their contents, as QLineEdit lays it out.
constexpr int kLineEditMargin = 2;
constexpr int kComboLabelMargin = 1;
constexpr int kTabRowHeight = 24;
constexpr int kPageBorder = 4;
// A push button's caption keeps this far from each side of the button.
constexpr int kButtonMargin = 2;

// The rectangle inside an edit's frame.
QRect ContentsOf(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  // A frameless edit gets line width 0, so the style takes no border off its contents.
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

// Contents 96 pixels wide, with no text margins set, leave 96 - 2 * 2 = 92 for the text.
int EditRoom(const QLineEdit& edit) {
  const QMargins margins = edit.textMargins();
  return ContentsOf(edit).width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

// A closed combo's text field: inside its frame, left of its drop-down arrow.
QRect TextFieldOf(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.rect = combo.rect();
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.subControls = QStyle::SC_All;
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                       QStyle::SC_ComboBoxEditField, &combo);
}

// An editable combo types in a line edit over the text field; a list's item is drawn a pixel
// in from each side of it.
int ComboRoom(const QComboBox& combo) {
  // A field of 80 pixels leaves 76 in an editable combo and 78 in a closed list.
  const int field = TextFieldOf(combo).width();
  return combo.lineEdit() ? field - 2 * kLineEditMargin : field - 2 * kComboLabelMargin;
}

// Measures one control's text and adds a Misfit for each dimension that falls short. The control's
// type picks the method, and the method then casts the widget statically, so each type must keep
// the peer its method expects: a QLabel for Framed and Centred, a QGroupBox for Titled, a
// QLineEdit for Typed.
class Measure {
 public:
  Measure(const plat::Control& c, const QWidget& w, std::string path, std::vector<Misfit>& out)
      : c_(c), w_(w), fm_(w.font()), path_(std::move(path)), out_(out) {}

  // The first type that matches decides, so where one control type derives from another the
  // derived one has to be asked first. A control that matches none, or an edit the user can scroll
  // through, reports nothing.
  void Caption() {
    if (auto* t = dynamic_cast<const plat::StaticText*>(&c_)) return Framed(t->Caption());
    if (dynamic_cast<const plat::Label*>(&c_)) return Plain();
    if (dynamic_cast<const plat::CheckBox*>(&c_)) {
      return Marked(QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    }
    if (dynamic_cast<const plat::RadioButton*>(&c_)) {
      return Marked(QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    }
    if (dynamic_cast<const plat::Button*>(&c_)) return Pressed();
    if (dynamic_cast<const plat::GroupBox*>(&c_) || dynamic_cast<const plat::RadioGroup*>(&c_)) {
      return Titled();
    }
    if (dynamic_cast<const plat::Panel*>(&c_)) return Centred();
    // A text the user cannot move through shows whole.
    if (auto* e = dynamic_cast<const plat::Edit*>(&c_); e && (e->readOnly || !EnabledAll())) {
      return Typed(e->Text());
    }
  }

 private:
  // A disabled parent disables what lies in it, so the control's own flag is not enough and the
  // whole chain up to the root is asked.
  bool EnabledAll() const {
    for (const plat::Control* c = &c_; c; c = c->Parent())
      if (!c->Enabled()) return false;
    return true;
  }
  // Blanks at the end show nothing, whether cut or not.
  static QString Text(std::u16string_view text) {
    // Both the ordinary and the full-width space are cut, at the end only; blanks in front still
    // push the text along and are measured. A text of blanks alone ends empty, which stops the
    // loop.
    QString s = QString::fromStdU16String(std::u16string(text));
    while (s.endsWith(u' ') || s.endsWith(u'\u3000')) s.chop(1);
    return s;
  }
  // An exact fit passes: 80 needed in 80 is fine, 81 is reported. The message quotes the text as
  // the control holds it, with the end blanks that the measuring left out.
  void Check(const std::string& what, int needed, int room) {
    const std::string text = QString::fromStdU16String(std::u16string(Shown())).toStdString();
    if (needed > room) out_.push_back({path_, what + " of \"" + text + "\"", needed, room});
  }
  std::u16string_view Shown() const {
    if (auto* e = dynamic_cast<const plat::Edit*>(&c_)) return e->Text();
    if (auto* b = dynamic_cast<const plat::ComboBox*>(&c_)) return b->Text();
    return c_.Caption();
  }
  // The two dimensions are judged apart, so one caption can yield two misfits.
  void Check(QSize needed, QSize room) {
    Check("width", needed.width(), room.width());
    Check("height", needed.height(), room.height());
  }
  // A label without a border: its text from its top left corner.
  void Plain() {
    if (c_.Caption().empty() || c_.Width() <= 0 || c_.Height() <= 0) return;
    // With flags 0 a line break in the caption starts a new line, so height counts all lines, and
    // an ampersand is measured as a drawn character. Nothing is wrapped to the label's width.
    Check(fm_.size(0, Text(c_.Caption())), QSize(c_.Width(), c_.Height()));
  }
  // A text inside a border, indented from the side and top it is aligned to.
  void Framed(std::u16string_view caption) {
    if (caption.empty()) return;
    const auto& label = static_cast<const QLabel&>(w_);
    // QLabel gives a negative indent when none is set; taken as it is, it would add to the room
    // below.
    const int indent = std::max(label.indent(), 0);
    const QSize room = label.contentsRect().size();
    const bool left = label.alignment() & Qt::AlignLeft, top = label.alignment() & Qt::AlignTop;
    // Contents of 100 by 20 with indent 4, aligned left and top, leave 96 by 16.
    Check(fm_.size(0, Text(caption)), room - QSize(left ? indent : 0, top ? indent : 0));
  }
  // A caption in the middle of a bordered panel: its ink shows whole.
  void Centred() {
    if (c_.Caption().empty()) return;
    // The height is that of the glyphs drawn, not of the font's line, so a panel lower than a full
    // line still passes if the ink fits. The width is the advance, side bearings included.
    const QRect ink = fm_.tightBoundingRect(Text(c_.Caption()));
    Check(QSize(fm_.horizontalAdvance(Text(c_.Caption())), ink.height()),
          static_cast<const QLabel&>(w_).contentsRect().size());
  }
  // A check box or radio button: the mark, the spacing, then the caption.
  void Marked(QStyle::PixelMetric mark, QStyle::PixelMetric spacing) {
    const int m = w_.style()->pixelMetric(mark, nullptr, &w_);
    // TextShowMnemonic leaves out the ampersand that marks the shortcut letter, since it is drawn
    // as an underline.
    const QSize text = fm_.size(Qt::TextShowMnemonic, Text(c_.Caption()));
    // A mark of 13, a spacing of 6 and a text of 50 need 69 pixels. Mark and text stand side by
    // side, so the taller of them sets the height.
    const int width = m + w_.style()->pixelMetric(spacing, nullptr, &w_) + text.width();
    Check(QSize(width, std::max(m, text.height())), QSize(c_.Width(), c_.Height()));
  }
  void Pressed() {
    const QSize text = fm_.size(Qt::TextShowMnemonic, Text(c_.Caption()));
    // A caption of 40 by 12 needs a button of at least 44 by 16.
    Check(text + QSize(2 * kButtonMargin, 2 * kButtonMargin), QSize(c_.Width(), c_.Height()));
  }
  // A group's title in its frame's top line, and the controls in it below the title.
  void Titled() {
    const auto& group = static_cast<const QGroupBox&>(w_);
    // The option is filled by hand to ask the style where it puts the title; alignment and text
    // both shift that rectangle.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    // right() is the last column used, so one more gives the width needed from the group's left
    // edge.
    if (!group.title().isEmpty()) Check("title", title.right() + 1, group.width());
    // The title's glyphs end a pixel above its rectangle's last row.
    const int textBottom = title.bottom() - 1;
    for (const plat::Control* child : c_.Children()) {
      // Only a shown child that starts at or left of the title's last column can run into it; one
      // further right may sit as high as it likes.
      if (!child->Visible() || group.title().isEmpty() || child->Left() > title.right()) continue;
      // The child's top serves as the room: with a title rectangle ending at row 14, textBottom is
      // 13, so a child at 13 passes and one at 12 is reported.
      Check(("title over " + child->Name()).c_str(), textBottom, child->Top());
    }
  }
  void Typed(std::u16string_view text) {
    const auto& edit = static_cast<const QLineEdit&>(w_);
    const QRect contents = ContentsOf(edit);
    const QMargins margins = edit.textMargins();
    // The width goes through EditRoom, which takes off the side margins; the height below loses
    // only the edit's own text margins.
    Check("text", fm_.horizontalAdvance(Text(text)), EditRoom(edit));
    Check("height", fm_.height(), contents.height() - margins.top() - margins.bottom());
  }
  const plat::Control& c_;
  const QWidget& w_;
  QFontMetrics fm_;
  std::string path_;
  std::vector<Misfit>& out_;
};

// Walk skips the edge check for these, but still measures their captions and goes on into their
// children.
bool PlacedByItsParent(const plat::Control& c) {
  return dynamic_cast<const plat::TabSheet*>(&c) || dynamic_cast<const plat::StatusBar*>(&c);
}

// Where a control's children may lie: inside a border, the page area of a page control, or the
// whole of a plain area.
QRect AreaFor(const plat::Control& child, const QWidget& parent) {
  // A page fills its page control but for the row of tabs and a border around.
  if (auto* sheet = dynamic_cast<const plat::TabSheet*>(child.Parent()); sheet && sheet->Parent()) {
    // The area is worked out from the page control's size, in the page's own coordinates, hence
    // the origin 0, 0. A page control of 300 by 200 gives 292 by 168.
    return {0, 0, sheet->Parent()->Width() - 2 * kPageBorder,
            sheet->Parent()->Height() - kTabRowHeight - 2 * kPageBorder};
  }
  if (auto* frame = qobject_cast<const QFrame*>(&parent)) return frame->contentsRect();
  // The border takes a pixel at the left, right and bottom. The top is left whole, as Titled
  // compares children with the title.
  if (qobject_cast<const QGroupBox*>(&parent)) return parent.rect().adjusted(1, 0, -1, -1);
  return parent.rect();
}

// Goes depth first below `parent`, which itself is not measured. `path` grows by one name at each
// level and becomes the Misfit's control.
void Walk(const plat::Control& parent, const std::string& path, std::vector<Misfit>& out) {
  for (const plat::Control* c : parent.Children()) {
    const QWidget* w = WidgetOf(*c);
    // Skipping a control skips all it holds as well, so the fields of a hidden panel are not
    // reported.
    if (!c->Visible() || !w || dynamic_cast<const plat::MainMenu*>(c)) continue;
    const std::string name = path + "/" + c->Name();
    Measure(*c, *w, name, out).Caption();
    if (!PlacedByItsParent(*c) && w->parentWidget()) {
      const QRect area = AreaFor(*c, *w->parentWidget());
      const QRect g = w->geometry();
      const std::string edge = " edge of \"" + QString::fromStdU16String(c->Caption()).toStdString() + "\"";
      // The comparison uses last pixels, the report lengths: in an area 292 wide from 0, a control
      // at 280 with width 20 ends at pixel 299 and is reported as needing 300, having 292.
      if (g.right() > area.right()) out.push_back({name, "right" + edge, g.right() + 1, area.width()});
      if (g.bottom() > area.bottom()) out.push_back({name, "bottom" + edge, g.bottom() + 1, area.height()});
    }
    Walk(*c, name, out);
  }
}

}  // namespace

std::string Describe(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
         "x" + std::to_string(b.height);
}

std::string Describe(const Misfit& m) {
  return m.control + " " + m.what + ": needs " + std::to_string(m.needed) + ", has " +
         std::to_string(m.room);
}

Box FrameOf(const plat::Form& form) {
  const QWidget* w = WidgetOf(form);
  return w ? ToBox(w->frameGeometry()) : Box{};
}

Box AvailableArea() { return ToBox(QGuiApplication::primaryScreen()->availableGeometry()); }

void ProcessEvents() { QApplication::processEvents(); }

// Blanks at the end count here, unlike in the misfit measuring. A control without a widget gives
// 0.
int TextWidthIn(const plat::Control& c, std::u16string_view text) {
  const QWidget* w = WidgetOf(c);
  if (!w) return 0;
  return QFontMetrics(w->font()).horizontalAdvance(QString::fromStdU16String(std::u16string(text)));
}

// A missing widget fails every cast and gives 0, as does a widget of another kind. Edits share
// EditRoom with the misfit check, so both agree on the room.
int TextRoomOf(const plat::Control& c) {
  const QWidget* w = WidgetOf(c);
  if (auto* combo = qobject_cast<const QComboBox*>(w)) return ComboRoom(*combo);
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return EditRoom(*edit);
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    const bool left = label->alignment() & Qt::AlignLeft;
    return label->contentsRect().width() - (left ? std::max(label->indent(), 0) : 0);
  }
  return 0;
}

std::u16string ShownText(const plat::Control& label) {
  auto* w = qobject_cast<const QLabel*>(WidgetOf(label));
  return w ? w->text().toStdU16String() : std::u16string();
}

int OpenListWidthOf(const plat::Control& c) {
  auto* combo = qobject_cast<QComboBox*>(WidgetOf(c));
  if (!combo) return 0;
  // The list is laid out when it opens, so it has to be open before it is measured. The viewport
  // leaves out the list's frame and any scroll bar beside the items.
  combo->showPopup();
  const int width = combo->view()->viewport()->width();
  combo->hidePopup();
  return width;
}

std::vector<Misfit> MisfitsOf(const plat::Form& form) {
  std::vector<Misfit> out;
  Walk(form, form.Name(), out);
  return out;
}

namespace {

// The control whose peer is `w` or holds it (a combo's line edit), under `root`.
const plat::Control* ControlShowing(const plat::Control& root, const QWidget* w) {
  for (const plat::Control* c : root.Children()) {
    // Children are searched before the control itself, so the innermost match wins: for an edit in
    // a panel the edit is returned, not the panel. The root is not a candidate.
    if (const plat::Control* found = ControlShowing(*c, w)) return found;
    const QWidget* peer = WidgetOf(*c);
    if (peer && (peer == w || peer->isAncestorOf(w))) return c;
  }
  return nullptr;
}

}  // namespace

std::vector<const plat::Control*> TabStopsOf(const plat::Form& form) {
  QWidget* window = WidgetOf(form);
  std::vector<const plat::Control*> stops;
  if (!window) return stops;
  // Tab pressed with nothing focused, then in each field it reaches, until it comes round.
  if (QWidget* focus = window->focusWidget()) focus->clearFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // sendEvent delivers at once, so focusWidget() below already tells where this Tab led.
  QCoreApplication::sendEvent(window, &tab);
  std::vector<const QWidget*> seen;
  // The cap ends the walk when the focus circles without coming back to the first field, or stays
  // in a later one that keeps Tab for itself.
  for (QWidget* focus = window->focusWidget(); focus && seen.size() < 1000;
       focus = window->focusWidget()) {
    if (!seen.empty() && focus == seen.front()) break;
    seen.push_back(focus);
    // A focused widget that belongs to no control is passed through but not listed.
    if (const plat::Control* c = ControlShowing(form, focus)) stops.push_back(c);
    QKeyEvent next(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &next);
  }
  return stops;
}

const plat::Control* FocusedControlOf(const plat::Form& form) {
  const QWidget* window = WidgetOf(form);
  // focusWidget() is the window's own record of its focus, so it answers even while another window
  // is active.
  return window ? ControlShowing(form, window->focusWidget()) : nullptr;
}

bool WaitUntilActive(const plat::Form& form) {
  QWidget* window = WidgetOf(form);
  if (!window) return false;
  QDeadlineTimer deadline(5000);
  // Up to five seconds. Activation comes as an event, so the queue must run while waiting; the
  // sleep keeps an empty queue from spinning the processor. With 5 ms or more a turn, the request
  // is repeated after 250 ms at the earliest.
  for (int tries = 0; !window->isActiveWindow() && !deadline.hasExpired(); ++tries) {
    if (tries % 50 == 0) window->activateWindow();  // again, should the first ask go unheard
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  // Runs what the activation left in the queue; the state is then read afresh, as those events may
  // change it.
  QApplication::processEvents();
  return window->isActiveWindow();
}

void PressTab(const plat::Form& form) {
  QWidget* window = WidgetOf(form);
  QWidget* focus = window ? window->focusWidget() : nullptr;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // With nothing focused the window itself gets the key, as for the first press in TabStopsOf.
  QCoreApplication::sendEvent(focus ? focus : window, &tab);
  QApplication::processEvents();
}

void ClearFocus(const plat::Form& form) {
  QWidget* window = WidgetOf(form);
  if (QWidget* focus = window ? window->focusWidget() : nullptr) focus->clearFocus();
  QApplication::processEvents();
}

Picture PictureOf(const plat::Control& c) {
  QWidget* w = WidgetOf(c);
  if (auto* pages = qobject_cast<QTabWidget*>(w)) w = pages->tabBar();
  if (!w) return {};
  // RGB32 gives each pixel one 32-bit value, which lets the rows be read as unsigned below. The
  // size is in device pixels: at a pixel ratio of 2, a control of 100 by 20 gives 200 by 40.
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Picture picture{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const unsigned*>(image.constScanLine(y));
    // Rows follow one another from the top, so pixel x, y lies at y * width + x.
    picture.pixels.insert(picture.pixels.end(), line, line + image.width());
  }
  return picture;
}

int PixelsDiffering(const Picture& a, const Picture& b) {
  // The larger picture counts in full: 10 by 10 against 10 by 12 gives 120. Equal sizes also let
  // the loop index both pixel lists alike.
  if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, b.width * b.height);
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}

void GiveFocus(const plat::Control& c) {
  // The reason matters to the widget: a line edit reached by Tab selects its whole text, which
  // shows in a picture.
  if (QWidget* w = WidgetOf(c)) w->setFocus(Qt::TabFocusReason);
}

bool ShownAndEnabled(const plat::Control& c) {
  const QWidget* w = WidgetOf(c);
  // Qt's isVisible() and isEnabled() already take the parents into account, so no walk up the tree
  // is needed here.
  return w && w->isVisible() && w->isEnabled();
}

}  // namespace testsupport
