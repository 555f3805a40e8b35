#include "platform/qt/control_peers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <type_traits>

#include "platform/qt/raster_canvas.h"
#include "platform/qt/replay.h"
#include "platform/qt/window_placement.h"

namespace plat::qt {

std::u16string FromQString(const QString& s) { return s.toStdU16String(); }

namespace {

// The background a control shows: its own colour, or that of the nearest parent with one.
Color EffectiveBackColor(const Control& control) {
  const Control* c = &control;
  while (c->ParentColor() && c->Parent()) c = c->Parent();
  return c->BackColor();
}

// A form has no parent to take its colour from, so its own always counts.
bool HasOwnColour(const Control& c) { return !c.ParentColor() || !c.Parent(); }

void SyncColours(QWidget& w, const Control& c, bool fillBackground) {
  QPalette palette = w.palette();
  if (HasOwnColour(c)) palette.setColor(w.backgroundRole(), ToQColor(c.BackColor()));
  // Only the active and inactive groups: a disabled control keeps the grey text of its style.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, ToQColor(c.FontColor()));
    }
  }
  w.setPalette(palette);
  w.setAutoFillBackground(fillBackground && HasOwnColour(c));
}

// The parts of a hint: the tooltip shows the part before the '|', the status bar the part after
// it; a hint without one shows whole in both.
std::u16string ShortHint(const std::u16string& hint) { return hint.substr(0, hint.find(u'|')); }

std::u16string LongHint(const std::u16string& hint) {
  const auto bar = hint.find(u'|');
  return bar == std::u16string::npos ? hint : hint.substr(bar + 1);
}

StatusBar* FindStatusBar(Control& root) {
  for (Control* child : root.Children()) {
    if (auto* bar = dynamic_cast<StatusBar*>(child)) return bar;
    if (StatusBar* bar = FindStatusBar(*child)) return bar;
  }
  return nullptr;
}

Form* FormOf(Control& c) {
  Control* top = &c;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<Form*>(top);
}

// The hint of the menu item or control under the pointer shows in its form's status bar.
void ShowFormHint(Control& c, const std::u16string& text) {
  Form* form = FormOf(c);
  if (StatusBar* bar = form ? FindStatusBar(*form) : nullptr) bar->SetSimpleText(text);
}

// Position, size, visibility, enabled state and colours: what every child control shares.
void SyncChild(QWidget& w, const Control& c) {
  w.setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
  w.setToolTip(ToQString(ShortHint(c.Hint())));
  w.setVisible(c.Visible());
  w.setEnabled(c.Enabled());
  SyncColours(w, c, true);
}

// A widget of type W that shows control C. The model drives every state of the widget; the
// widget's signals reach the model only when they come from the user, never while the widget is
// following the model (which would loop back).
template <class W, class C>
class Peer : public W, public ControlPeer {
 public:
  template <class Parent>
  Peer(C& control, Parent* parent) : W(parent), control_(control) {
    control.peer = this;
  }
  ~Peer() override {
    W::blockSignals(true);
    if (control_.peer == this) control_.peer = nullptr;
  }

  // A control with a hint shows it in its form's status bar while the pointer is over it. The
  // focus the user gives a control is its form's focus.
  bool event(QEvent* e) override {
    if constexpr (std::is_base_of_v<QWidget, W>) {
      if (e->type() == QEvent::FocusIn && !W::isWindow() && FromUser()) control_.SetFocus();
    }
    const bool enter = e->type() == QEvent::Enter;
    if ((enter || e->type() == QEvent::Leave) && !control_.Hint().empty() && FromUser()) {
      ShowFormHint(control_, enter ? LongHint(control_.Hint()) : u"");
    }
    return W::event(e);
  }

  void StateChanged() final {
    const bool was = syncing_;
    syncing_ = true;
    Sync(control_);
    syncing_ = was;
    ready_ = true;
  }

 protected:
  virtual void Sync(C& c) = 0;
  // True when a signal of the widget is the user's doing: not the widget following the model,
  // nor the widget being built.
  bool FromUser() const { return ready_ && !syncing_; }

  C& control_;

 private:
  bool syncing_ = false;
  bool ready_ = false;
};

// A plain child with an OnClick on the left mouse button.
template <class C>
class ClickableLabel : public Peer<QLabel, C> {
 public:
  using Peer<QLabel, C>::Peer;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()) &&
        this->FromUser() && this->control_.OnClick) {
      this->control_.OnClick();
    }
  }
};

// The sizes a label takes when it has none of its own, as an auto-sized label does.
QSize LabelSize(const QLabel& w, const Control& c) {
  const QSize hint = w.sizeHint();
  return {c.Width() > 0 ? c.Width() : hint.width(), c.Height() > 0 ? c.Height() : hint.height()};
}

class LabelPeer : public ClickableLabel<Label> {
 public:
  // The figure if the label's contents (less its indent) show it whole, else as many "#" as
  // they show.
  QString WholeOrMarked(const QString& figure) const {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width() - std::max(indent(), 0);
    if (metrics.horizontalAdvance(figure) <= room) return figure;
    QString marks;
    while (metrics.horizontalAdvance(marks + u'#') <= room) marks += u'#';
    return marks;
  }

  LabelPeer(Label& label, QWidget* parent) : ClickableLabel(label, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  void Sync(Label& c) override {
    setText(ToQString(c.Caption()));
    SyncChild(*this, c);
    resize(LabelSize(*this, c));
    if (c.figure) setText(WholeOrMarked(text()));
    setAutoFillBackground(!c.ParentColor() && !c.transparent);
  }
};

class StaticTextPeer : public LabelPeer {
 public:
  // The text starts a pixel inside the border, as the framework draws it: Qt would indent it by
  // half an "x" from a framed label's top, cutting the glyphs at the bottom.
  StaticTextPeer(StaticText& text, QWidget* parent) : LabelPeer(text, parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(1);
  }
};

// Written plat::Panel: inside a QFrame, Panel names a frame shape.
class PanelPeer : public ClickableLabel<plat::Panel> {
 public:
  PanelPeer(plat::Panel& panel, QWidget* parent) : ClickableLabel(panel, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
  }

 protected:
  void Sync(plat::Panel& c) override {
    setText(ToQString(c.Caption()));
    SyncChild(*this, c);
  }
};

class ButtonPeer : public Peer<QPushButton, Button> {
 public:
  ButtonPeer(Button& button, QWidget* parent) : Peer(button, parent) {
    connect(this, &QPushButton::clicked, this, [this] {
      if (FromUser()) control_.Click();
    });
    // A click that drops the typing leaves the focus in the field typed into: leaving it would
    // refuse what is about to be dropped.
    if (button.dropsTyping) setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void Sync(Button& c) override {
    setText(ToQString(c.Caption()));
    setDefault(c.isDefault);
    QFont captionFont = font();
    captionFont.setBold(c.bold);
    setFont(captionFont);
    SyncChild(*this, c);
  }
};

// The state of a check box or radio button is the model's: a click asks the model, and the
// widget then shows what the model decided.
class CheckBoxPeer : public Peer<QCheckBox, CheckBox> {
 public:
  CheckBoxPeer(CheckBox& box, QWidget* parent) : Peer(box, parent) {
    connect(this, &QCheckBox::clicked, this, [this] {
      if (FromUser()) control_.SetChecked(!control_.Checked());
    });
  }

 protected:
  void nextCheckState() override {}
  void Sync(CheckBox& c) override {
    setText(ToQString(c.Caption()));
    setChecked(c.Checked());
    SyncChild(*this, c);
  }
};

class RadioButtonPeer : public Peer<QRadioButton, RadioButton> {
 public:
  RadioButtonPeer(RadioButton& radio, QWidget* parent) : Peer(radio, parent) {
    setAutoExclusive(false);  // the model unchecks the siblings
    connect(this, &QRadioButton::clicked, this, [this] {
      if (FromUser()) control_.SetChecked(true);
    });
  }

 protected:
  void nextCheckState() override {}
  void Sync(RadioButton& c) override {
    setText(ToQString(c.Caption()));
    setChecked(c.Checked());
    SyncChild(*this, c);
  }
};

// Whether `widget`, or a part of it (a combo's line edit), is its window's focus: the widget that
// has the focus, or gets it when the window is next activated.
bool HoldsWindowFocus(const QWidget& widget) {
  const QWidget* focus = widget.window()->focusWidget();
  return focus && (focus == &widget || widget.isAncestorOf(focus));
}

// The focus went from `widget` to another control of its window: the control's OnExit runs once
// the focus has moved, so that a message it shows comes after the change and not inside it, and
// not when the focus has come back meanwhile. Going to another window or a popup is no exit, as
// the form framework has it.
void ExitAfterFocusOut(QWidget& widget, Control& control, const QFocusEvent& e) {
  if (e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason) return;
  QPointer<QWidget> alive(&widget);
  QMetaObject::invokeMethod(
      &widget,
      [alive, &control] {
        if (alive && !HoldsWindowFocus(*alive)) control.Leave();
      },
      Qt::QueuedConnection);
}

// The model's focus as it comes to the control (`shown`: the state last shown): a form that
// sends the user back to a control gives it the focus, and its window too when the user works
// in another (a tool window whose number a new element would use). Only the coming counts:
// while the user moves the focus away, the model follows a moment later and must not pull it
// back meanwhile.
void SyncFocus(QWidget& widget, bool focused, bool& shown) {
  const bool comes = focused && !shown;
  shown = focused;
  if (!comes) return;
  if (!HoldsWindowFocus(widget)) widget.setFocus(Qt::OtherFocusReason);
  QWidget* window = widget.window();
  if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

// The model's whole-text selection, for the user to retype the text.
void SyncSelection(QLineEdit& line, bool allSelected) {
  if (allSelected && line.selectedText() != line.text()) line.selectAll();
}

bool ShowsAllSelected(const QLineEdit& line) {
  return line.hasSelectedText() && line.selectedText() == line.text();
}

// The limit stops typing only: a longer text set by the program shows whole (Qt would cut it).
// Qt sets its text anew with a new limit, which sends the caret to the end: only a limit that
// changes is set, and the caret stays where the user works.
void SyncLimit(QLineEdit& line, int maxLength, qsizetype textSize) {
  const int limit = maxLength > 0 ? maxLength : 32767;
  const int wanted = std::max(limit, static_cast<int>(textSize));
  if (line.maxLength() == wanted) return;
  const int caret = line.cursorPosition();
  line.setMaxLength(wanted);
  line.setCursorPosition(caret);
}

// A field shown anew (its form opened again, its tab chosen) shows the start of its text, as one
// the program puts in, wherever the user left the caret; a whole selection stays whole.
void ShowStart(QLineEdit& line, const QShowEvent& e) {
  if (e.spontaneous()) return;  // a window restored: the user goes on where he was
  const int size = static_cast<int>(line.text().size());
  if (ShowsAllSelected(line)) line.setSelection(size, -size);
  else line.setCursorPosition(0);
}

// What the user typed or pasted, as the model takes it; where the model cut it, the widget shows
// the model's text again.
template <class Field>
void TypeInto(Field& control, const QLineEdit& line) {
  const std::u16string typed = FromQString(line.text());
  control.Type(typed, static_cast<std::size_t>(line.cursorPosition()));
  if (control.Text() != typed && control.peer) control.peer->StateChanged();
}

class EditPeer : public Peer<QLineEdit, Edit> {
 public:
  EditPeer(Edit& edit, QWidget* parent) : Peer(edit, parent) {
    // The model cuts a paste into a longer text of the program's to its limit (Qt lets the
    // limit grow to that text).
    connect(this, &QLineEdit::textEdited, this, [this] {
      if (FromUser()) TypeInto(control_, *this);
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
      if (FromUser()) control_.SetAllSelected(ShowsAllSelected(*this));
    });
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLineEdit::mouseDoubleClickEvent(e);
    if (FromUser() && control_.OnDblClick) control_.OnDblClick();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (FromUser()) ExitAfterFocusOut(*this, control_, *e);
  }
  void showEvent(QShowEvent* e) override {
    QLineEdit::showEvent(e);
    ShowStart(*this, *e);
  }
  void Sync(Edit& c) override {
    setReadOnly(c.readOnly);
    const QString text = ToQString(c.Text());
    SyncLimit(*this, c.maxLength, text.size());
    if (this->text() != text) {
      setText(text);
      // A text the program puts in shows its start, however long; where the user types, the
      // caret stays at the end of what he typed.
      if (!hasFocus()) setCursorPosition(0);
    }
    SyncChild(*this, c);
    SyncFocus(*this, c.Focused(), shownFocus_);
    SyncSelection(*this, c.AllSelected());
  }

 private:
  bool shownFocus_ = false;
};

QStringList ToQStringList(const std::vector<std::u16string>& items) {
  QStringList list;
  for (const auto& item : items) list.append(ToQString(item));
  return list;
}

class ComboBoxPeer : public Peer<QComboBox, ComboBox> {
 public:
  ComboBoxPeer(ComboBox& combo, QWidget* parent) : Peer(combo, parent) {
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
      if (FromUser()) control_.Choose(index);
    });
  }

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    QComboBox::focusOutEvent(e);
    if (FromUser()) ExitAfterFocusOut(*this, control_, *e);
  }
  void showEvent(QShowEvent* e) override {
    QComboBox::showEvent(e);
    if (isEditable()) ShowStart(*lineEdit(), *e);
  }
  void Sync(ComboBox& c) override {
    const bool editable = c.style == ComboBox::Style::DropDown;
    if (isEditable() != editable) {
      setEditable(editable);
      if (editable) {
        // Qt would complete "1" to an item "100" on screen while the model holds "1".
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
          if (FromUser()) TypeInto(control_, *lineEdit());
        });
        connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] {
          if (FromUser()) control_.SetAllSelected(ShowsAllSelected(*lineEdit()));
        });
      }
    }
    setMaxVisibleItems(c.dropDownCount);
    if (editable) SyncLimit(*lineEdit(), c.maxLength, static_cast<qsizetype>(c.Text().size()));
    const QStringList items = ToQStringList(c.Items());
    if (Items() != items) {
      clear();
      addItems(items);
    }
    const QString text = ToQString(c.Text());
    if (currentIndex() != c.ItemIndex() || currentText() != text) {
      // Keep the caret where the user types when the text itself stays.
      const QString before = currentText();
      const int caret = editable ? lineEdit()->cursorPosition() : 0;
      setCurrentIndex(c.ItemIndex());
      if (editable && currentText() != text) setEditText(text);
      if (editable && text == before) lineEdit()->setCursorPosition(caret);
      else if (editable && !lineEdit()->hasFocus()) lineEdit()->setCursorPosition(0);
    }
    SyncChild(*this, c);
    SyncFocus(*this, c.Focused(), shownFocus_);
    if (editable) SyncSelection(*lineEdit(), c.AllSelected());
  }

 private:
  bool shownFocus_ = false;
  QStringList Items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i) list.append(itemText(i));
    return list;
  }
};

// The chosen row is the list's selection. While the list has the focus and no row is chosen,
// its cursor stands on the first row, marked but not chosen, so that the user sees where an
// arrow moves from: the first arrow down chooses the second row, Space or a click the marked one.
class ListBoxPeer : public Peer<QListWidget, ListBox> {
 public:
  ListBoxPeer(ListBox& list, QWidget* parent) : Peer(list, parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      const QList<QListWidgetItem*> chosen = selectedItems();
      const int row = chosen.isEmpty() ? -1 : this->row(chosen.front());
      if (FromUser() && row >= 0 && row != control_.ItemIndex()) control_.Choose(row);
    });
  }

 protected:
  // A click on the row already chosen is a click on it all the same: the form hears it, as it
  // does a click on another row (a picker puts that row's value back over one typed since).
  void mousePressEvent(QMouseEvent* e) override {
    const int chosen = control_.ItemIndex();
    QListWidget::mousePressEvent(e);
    const QListWidgetItem* at = itemAt(e->position().toPoint());
    if (FromUser() && at && chosen >= 0 && row(at) == chosen && control_.ItemIndex() == chosen)
      control_.Choose(chosen);
  }
  void focusInEvent(QFocusEvent* e) override {
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(e);
    ShowRow(control_.ItemIndex());
  }
  void focusOutEvent(QFocusEvent* e) override {
    QListWidget::focusOutEvent(e);
    const QSignalBlocker quiet(this);
    ShowRow(control_.ItemIndex());
  }
  void Sync(ListBox& c) override {
    const QStringList items = ToQStringList(c.Items());
    bool same = count() == items.size();
    for (int i = 0; same && i < count(); ++i) same = item(i)->text() == items[i];
    if (!same) {
      clear();
      addItems(items);
    }
    ShowRow(c.ItemIndex());
    SyncChild(*this, c);
  }

 private:
  // The model's row chosen, or none: the cursor on the first row while the list has the focus.
  void ShowRow(int row) {
    if (row >= 0) {
      setCurrentRow(row);
      return;
    }
    clearSelection();
    const QModelIndex cursor = hasFocus() && count() > 0 ? model()->index(0, 0) : QModelIndex();
    selectionModel()->setCurrentIndex(cursor, QItemSelectionModel::NoUpdate);
  }
};

template <class C>
class GroupBoxPeer : public Peer<QGroupBox, C> {
 public:
  using Peer<QGroupBox, C>::Peer;

 protected:
  void Sync(C& c) override {
    this->setTitle(ToQString(c.Caption()));
    SyncChild(*this, c);
  }
};

// A container of no kind the layer knows: a plain area for its children.
class ContainerPeer : public Peer<QWidget, Control> {
 public:
  using Peer::Peer;

 protected:
  void Sync(Control& c) override { SyncChild(*this, c); }
};

// The scroll box's children sit on a content area of the model's range; the model holds the
// scroll positions, and the user's scrolling moves them.
class ScrollBoxPeer : public Peer<QScrollArea, ScrollBox> {
 public:
  ScrollBoxPeer(ScrollBox& box, QWidget* parent) : Peer(box, parent), content_(new QWidget) {
    setWidget(content_);
    setWidgetResizable(false);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { Scrolled(&ScrollBox::SetHorzPosition, v); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { Scrolled(&ScrollBox::SetVertPosition, v); });
  }
  QWidget* Content() const { return content_; }

 protected:
  void Sync(ScrollBox& c) override {
    SyncChild(*this, c);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, ToQColor(EffectiveBackColor(c)));
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    content_->resize(c.HorzRange(), c.VertRange());
    // A position the model clamped below the user's own stays as the user left it.
    if (!userScrolling_) ApplyPositions();
  }
  // The bars know their ranges only once the content has its size on screen.
  void showEvent(QShowEvent* e) override {
    QScrollArea::showEvent(e);
    StateChanged();
  }
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    StateChanged();
  }

 private:
  void Scrolled(void (ScrollBox::*set)(int), int v) {
    if (!FromUser()) return;
    userScrolling_ = true;
    (control_.*set)(v);
    userScrolling_ = false;
  }
  void ApplyPositions() {
    horizontalScrollBar()->setValue(control_.HorzPosition());
    verticalScrollBar()->setValue(control_.VertPosition());
  }

  QWidget* content_;
  bool userScrolling_ = false;
};

// The part of a widget that its ancestors leave visible, in the widget's coordinates.
QRect VisibleRect(const QWidget& w) {
  QRect r = w.rect();
  QPoint offset;
  for (const QWidget* p = &w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
    offset += p->pos();
    r &= p->parentWidget()->rect().translated(-offset);
  }
  return r;
}

// A picture is replayed for the visible part of the control only: stretched at a high zoom, the
// control may be far larger than any image could be. The replay is kept until the picture or
// its size changes or a part beyond it comes into view.
class ImagePeer : public ClickableLabel<Image> {
 public:
  using ClickableLabel::ClickableLabel;

 protected:
  void Sync(Image& c) override {
    SyncChild(*this, c);
    update();
  }
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    Replay();
    if (!image_.isNull()) QPainter(this).drawImage(shownArea_.topLeft(), image_);
  }

 private:
  void Replay() {
    const std::shared_ptr<const DisplayList>& picture = control_.Picture();
    QSize size;
    if (picture) size = control_.stretch ? this->size() : QSize(picture->width, picture->height);
    const QRect area = VisibleRect(*this) & QRect(QPoint(), size);
    if (picture == shown_ && size == shownSize_ && shownArea_.contains(area)) return;
    shown_ = picture;
    shownSize_ = size;
    shownArea_ = area;
    image_ = picture && !area.isEmpty() ? RenderPage(*picture, size, area) : QImage();
  }

  std::shared_ptr<const DisplayList> shown_;
  QSize shownSize_;
  QRect shownArea_;
  QImage image_;
};

// The plan view may be far larger than any image, so the peer keeps an image of the visible
// part only. Painting runs from the event loop after an invalidation; Qt's paintEvent only shows
// the image, and asks for a new one when the visible part has moved.
class PaintBoxPeer : public Peer<QWidget, PaintBox>, public PaintBoxScreen {
 public:
  PaintBoxPeer(PaintBox& box, QWidget* parent) : Peer(box, parent) {
    setMouseTracking(true);
    box.screen = this;
  }
  ~PaintBoxPeer() override {
    if (control_.screen == this) control_.screen = nullptr;
  }

  void Draw(const std::function<void(Canvas&)>& drawing) override {
    if (image_.isNull() || painting_) return;
    {
      RasterCanvas canvas(image_, imageRect_.x(), imageRect_.y());
      drawing(canvas);
    }
    update(imageRect_);
  }

 protected:
  void Sync(PaintBox& c) override {
    SyncChild(*this, c);
    if (c.Invalidated()) RequestPaint();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (image_.isNull()) {
      painter.fillRect(rect(), ToQColor(Background()));
    } else {
      painter.drawImage(imageRect_.topLeft(), image_);
    }
    if (VisibleRect(*this) != imageRect_) RequestPaint();
  }
  void mousePressEvent(QMouseEvent* e) override { Mouse(&PaintBox::OnMouseDown, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { Mouse(&PaintBox::OnMouseUp, e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (FromUser() && control_.OnMouseMove) control_.OnMouseMove(p.x(), p.y());
  }
  // The pointer comes back without a move where a window over it closes (a dialog's OK): where
  // it is then counts as a move there.
  void enterEvent(QEnterEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (FromUser() && control_.OnMouseMove) control_.OnMouseMove(p.x(), p.y());
  }
  void leaveEvent(QEvent*) override {
    if (FromUser() && control_.OnMouseLeave) control_.OnMouseLeave();
  }

 private:
  Color Background() const { return EffectiveBackColor(control_); }

  // One paint at a time: a paint asked for while one runs (in a dialog's loop, say) follows it.
  void RequestPaint() {
    if (pending_) return;
    pending_ = true;
    if (!painting_) PostPaint();
  }
  void PostPaint() { QMetaObject::invokeMethod(this, [this] { RunPaint(); }, Qt::QueuedConnection); }

  // What must not happen inside painting runs after it, with the new image already on screen.
  void RunPaint() {
    pending_ = false;
    const QRect visible = VisibleRect(*this);
    if (!isVisible() || visible.isEmpty()) return;
    painting_ = true;
    QImage image(visible.size(), QImage::Format_RGB32);
    image.fill(ToQColor(Background()));
    {
      RasterCanvas canvas(image, visible.x(), visible.y());
      control_.Paint(canvas);
    }
    painting_ = false;
    image_ = std::move(image);
    imageRect_ = visible;
    update(visible);
    if (pending_) PostPaint();
    control_.AfterPaint();
  }

  void Mouse(std::function<void(MouseButton, int, int)> PaintBox::*handler, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    MouseButton button;
    switch (e->button()) {
      case Qt::LeftButton: button = MouseButton::Left; break;
      case Qt::RightButton: button = MouseButton::Right; break;
      case Qt::MiddleButton: button = MouseButton::Middle; break;
      default: return;
    }
    if (FromUser() && control_.*handler) (control_.*handler)(button, p.x(), p.y());
  }

  QImage image_;
  QRect imageRect_;
  bool pending_ = false;
  bool painting_ = false;
};

// The model counts only the tabs that are shown.
class PageControlPeer : public Peer<QTabWidget, PageControl> {
 public:
  PageControlPeer(PageControl& pages, QWidget* parent) : Peer(pages, parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
      if (!FromUser()) return;
      control_.SetTabIndex(ShownIndex(index));
      if (control_.OnChange) control_.OnChange();
    });
  }

 protected:
  void Sync(PageControl& c) override {
    const auto pages = c.Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
      setTabText(static_cast<int>(i), ToQString(pages[i]->Caption()));
      setTabVisible(static_cast<int>(i), pages[i]->TabVisible());
    }
    setCurrentIndex(PageIndex(c.TabIndex()));
    SyncChild(*this, c);
  }

 private:
  int ShownIndex(int page) const {
    int shown = 0;
    for (int i = 0; i < page; ++i) shown += isTabVisible(i) ? 1 : 0;
    return page < 0 ? -1 : shown;
  }
  int PageIndex(int shown) const {
    for (int i = 0; i < count(); ++i) {
      if (isTabVisible(i) && shown-- == 0) return i;
    }
    return -1;
  }
};

// A page of a tab widget: the tab widget places it and shows its caption.
class TabSheetPeer : public Peer<QWidget, TabSheet> {
 public:
  TabSheetPeer(TabSheet& sheet, QTabWidget* tabs) : Peer(sheet, tabs) {
    tabs->addTab(this, ToQString(sheet.Caption()));
  }

 protected:
  void Sync(TabSheet& c) override {
    setEnabled(c.Enabled());
    SyncColours(*this, c, true);
    if (c.Parent() && c.Parent()->peer) c.Parent()->peer->StateChanged();
  }
};

// The status bar lies along the bottom of its parent, whatever its own position says.
class StatusBarPeer : public Peer<QLabel, StatusBar> {
 public:
  StatusBarPeer(StatusBar& bar, QWidget* parent) : Peer(bar, parent) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    parent->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parentWidget() && e->type() == QEvent::Resize) StateChanged();
    return false;
  }
  void Sync(StatusBar& c) override {
    setText(ToQString(c.SimpleText()));
    SyncChild(*this, c);
    const int height = c.Height() > 0 ? c.Height() : sizeHint().height();
    setGeometry(0, parentWidget()->height() - height, parentWidget()->width(), height);
  }
};

void SyncAction(QAction& action, const MenuItem& item) {
  action.setText(ToQString(item.Caption()));
  action.setSeparator(item.Caption() == u"-");
  action.setShortcut(QKeySequence(ToQString(item.shortCut)));
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
  action.setVisible(item.Visible());
  action.setEnabled(item.Enabled());
}

class MenuActionPeer : public Peer<QAction, MenuItem> {
 public:
  MenuActionPeer(MenuItem& item, QObject* parent) : Peer(item, parent) {
    connect(this, &QAction::triggered, this, [this] {
      if (!FromUser()) return;
      control_.Click();
      StateChanged();  // a checkable action toggled itself; the model decides
    });
    connect(this, &QAction::hovered, this, [this] {
      if (FromUser()) ShowFormHint(control_, LongHint(control_.Hint()));
    });
  }

 protected:
  void Sync(MenuItem& c) override { SyncAction(*this, c); }
};

class SubMenuPeer : public Peer<QMenu, MenuItem> {
 public:
  SubMenuPeer(MenuItem& item, QWidget* parent) : Peer(item, parent) {
    connect(this, &QMenu::aboutToHide, this, [this] {
      if (FromUser()) ShowFormHint(control_, u"");
    });
  }

 protected:
  void Sync(MenuItem& c) override {
    setTitle(ToQString(c.Caption()));
    SyncAction(*menuAction(), c);
  }
};

class MenuBarPeer : public Peer<QMenuBar, MainMenu> {
 public:
  using Peer::Peer;

 protected:
  void Sync(MainMenu& c) override {
    setVisible(c.Visible());
    setEnabled(c.Enabled());
  }
};

bool HasMenuItems(const Control& c) {
  return std::any_of(c.Children().begin(), c.Children().end(),
                     [](Control* child) { return dynamic_cast<MenuItem*>(child) != nullptr; });
}

// An item with items of its own is a menu; any other is an action, in a menu or in the bar.
template <class MenuWidget>
void BuildMenuItems(Control& parent, MenuWidget* menu) {
  for (Control* child : parent.Children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!item) continue;
    ControlPeer* peer;
    if (HasMenuItems(*item)) {
      auto* sub = new SubMenuPeer(*item, menu);
      menu->addMenu(sub);
      BuildMenuItems(*item, sub);
      peer = sub;
    } else {
      auto* action = new MenuActionPeer(*item, menu);
      menu->addAction(action);
      peer = action;
    }
    peer->StateChanged();
  }
}

}  // namespace

// The buttons are named, not left to the window system: given no hints, a window manager may
// offer a dialog its minimise and maximise buttons.
Qt::WindowFlags WindowFlagsOf(const Form& form, bool owned) {
  if (owned &&
      (form.formStyle == FormStyle::StayOnTop || form.borderStyle == BorderStyle::ToolWindow)) {
    return Qt::Tool;
  }
  Qt::WindowFlags flags = owned && form.borderStyle == BorderStyle::Dialog ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  const int icons = form.TitleBarIcons();
  if (icons & kBiSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (icons & kBiMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (icons & kBiMaximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

namespace {

// The control under `root` that `peer` shows, or nullptr.
Control* ControlOf(Control& root, const ControlPeer* peer) {
  if (root.peer == peer) return &root;
  for (Control* child : root.Children())
    if (Control* found = ControlOf(*child, peer)) return found;
  return nullptr;
}

// The runs of `controls` that a straight gap parts, which no control spans: across the area
// (`across`: rows, top to bottom) or down it (columns, left to right). One run when none does.
// A control that reaches into the one before it by less than a quarter of its own extent (an
// edit a pixel into the row of radios above it) still starts a run.
std::vector<std::vector<const Control*>> PartedRuns(std::vector<const Control*> controls,
                                                    bool across) {
  const auto start = [across](const Control* c) { return across ? c->Top() : c->Left(); };
  const auto extent = [across](const Control* c) { return across ? c->Height() : c->Width(); };
  const auto end = [&](const Control* c) { return start(c) + extent(c); };
  std::stable_sort(controls.begin(), controls.end(),
                   [&](const Control* a, const Control* b) { return start(a) < start(b); });
  std::vector<std::vector<const Control*>> runs;
  int reached = 0;
  for (const Control* c : controls) {
    if (runs.empty() || start(c) + extent(c) / 4 >= reached) runs.emplace_back();
    runs.back().push_back(c);
    reached = runs.back().size() == 1 ? end(c) : std::max(reached, end(c));
  }
  return runs;
}

// Whether the controls of two neighbouring columns stand in one grid: single controls, no
// groups (whose columns read whole), that together part into rows, each row holding some of each
// column (the buttons of a dialog in two rows of three).
bool OneGrid(const std::vector<const Control*>& left, const std::vector<const Control*>& right) {
  std::vector<const Control*> both = left;
  both.insert(both.end(), right.begin(), right.end());
  if (std::any_of(both.begin(), both.end(), [](const Control* c) { return !c->Children().empty(); }))
    return false;
  const std::vector<std::vector<const Control*>> rows = PartedRuns(both, true);
  if (rows.size() < 2) return false;
  const auto holdsAny = [](const std::vector<const Control*>& row,
                           const std::vector<const Control*>& column) {
    return std::any_of(row.begin(), row.end(), [&column](const Control* c) {
      return std::find(column.begin(), column.end(), c) != column.end();
    });
  };
  return std::all_of(rows.begin(), rows.end(), [&](const std::vector<const Control*>& row) {
    return holdsAny(row, left) && holdsAny(row, right);
  });
}

// The columns with the neighbours they stand in one grid with joined, so that a grid is read
// row by row however the area around it parts.
std::vector<std::vector<const Control*>> JoinedGrids(
    const std::vector<std::vector<const Control*>>& columns) {
  std::vector<std::vector<const Control*>> joined;
  for (const auto& column : columns) {
    if (!joined.empty() && OneGrid(joined.back(), column)) {
      joined.back().insert(joined.back().end(), column.begin(), column.end());
    } else {
      joined.push_back(column);
    }
  }
  return joined;
}

// Controls in reading order: the area is parted along the gaps that no control spans, across it
// first (rows from the top), else down it (columns from the left, each read whole, as the
// columns of groups of a dialog are, but the columns of one grid read together, row by row), and
// each part is read so in turn. Controls that no gap parts read by their tops, then from the
// left.
std::vector<const Control*> InReadingOrder(const std::vector<const Control*>& controls) {
  if (controls.size() <= 1) return controls;
  for (bool across : {true, false}) {
    std::vector<std::vector<const Control*>> runs = PartedRuns(controls, across);
    if (!across) runs = JoinedGrids(runs);
    if (runs.size() < 2) continue;
    std::vector<const Control*> ordered;
    for (const auto& run : runs) {
      const std::vector<const Control*> part = InReadingOrder(run);
      ordered.insert(ordered.end(), part.begin(), part.end());
    }
    return ordered;
  }
  std::vector<const Control*> ordered = controls;
  std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  return ordered;
}

// Whether Tab stops at the control's widget: one that takes the focus by Tab, shown, enabled. A
// scroll box holds controls and shows nothing of its own that the focus could mark: Tab passes
// it by (a click still gives it the focus, as the plan view takes it).
QWidget* TabStopOf(const Control& c, const QWidget& window) {
  auto* widget = dynamic_cast<QWidget*>(c.peer);
  const bool stops = widget && !dynamic_cast<const ScrollBox*>(&c) &&
                     (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) &&
                     widget->isEnabled();
  return stops ? widget : nullptr;
}

// The widgets that Tab stops at under `parent`, in reading order of the controls that are stops
// or hold some (labels have no say in the rows), a container (a group, a panel, a page) read whole
// where it stands.
std::vector<QWidget*> TabStops(const Control& parent, const QWidget& window) {
  std::vector<Control*> holders;
  std::map<const Control*, std::vector<QWidget*>> held;
  for (Control* child : parent.Children()) {
    std::vector<QWidget*> stops;
    if (QWidget* own = TabStopOf(*child, window)) stops.push_back(own);
    const std::vector<QWidget*> inner = TabStops(*child, window);
    stops.insert(stops.end(), inner.begin(), inner.end());
    if (stops.empty()) continue;
    holders.push_back(child);
    held[child] = std::move(stops);
  }
  std::vector<QWidget*> stops;
  for (const Control* holder : InReadingOrder({holders.begin(), holders.end()}))
    stops.insert(stops.end(), held[holder].begin(), held[holder].end());
  return stops;
}

// A form's window: an optional menu bar above the client area, which holds the controls. The
// form's size is that of the client area. The window keeps its frame inside the screen's
// available area: a sizeable form larger than the room takes the room as its client size (its
// own layout then fits it), while a fixed one keeps its size and its client area scrolls.
class FormPeer : public Peer<QWidget, Form> {
 public:
  FormPeer(Form& form, QWidget* owner)
      : Peer(form, owner), scroll_(new QScrollArea(this)), client_(new QWidget) {
    setWindowFlags(WindowFlagsOf(form, owner != nullptr));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_);
    if (form.HandlesMouseWheel()) QCoreApplication::instance()->installEventFilter(this);
  }
  QWidget* ClientArea() const { return client_; }
  void SetMenuBar(QMenuBar* bar) { layout()->setMenuBar(bar); }

  // A window that cannot be shown (no size, or hidden again as it showed) would hold a modal
  // loop that no user could end, while the windows below it still took clicks: its run ends at
  // once with the cancel result.
  int RunModal() {
    if (ClientSize(control_).isEmpty()) return kMrCancel;
    setWindowModality(Qt::ApplicationModal);
    KeepAbove(QApplication::activeWindow());
    QEventLoop loop;
    modalLoop_ = &loop;
    control_.BeginModal();
    const bool shown = isVisible();
    while (shown && control_.ModalResult() == kMrNone && !App().Terminated()) loop.exec();
    modalLoop_ = nullptr;
    const int result = control_.ModalResult() != kMrNone ? control_.ModalResult() : kMrCancel;
    control_.EndModal();
    setWindowModality(Qt::NonModal);
    return result;
  }

 protected:
  void Sync(Form& f) override {
    setWindowTitle(ToQString(f.Caption()));
    setEnabled(f.Enabled());
    SyncColours(*client_, f, true);
    FitToScreen(f);
    // Placed where the program puts it; a move of the user's own is left alone.
    const QPoint designed(f.Left(), f.Top());
    if (f.position == FormPosition::Designed && !isMaximized() &&
        (designed != pos() || !isVisible())) {
      PlaceFrameAt(designed);
    }
    if (f.Visible() && !isVisible()) ShowWindow(f);
    if (!f.Visible() && isVisible()) hide();
    if (modalLoop_ && f.ModalResult() != kMrNone) modalLoop_->quit();
  }
  // Tab and Shift+Tab go from the stop that holds the focus (the last one that holds it: a page's
  // field is inside its page control) to the next or the previous in reading order, round the
  // form; with none holding it, to the first or the last.
  bool focusNextPrevChild(bool next) override {
    const std::vector<QWidget*> stops = TabStops(control_, *this);
    if (stops.empty()) return QWidget::focusNextPrevChild(next);
    const QWidget* focus = focusWidget();
    std::ptrdiff_t at = -1;
    for (std::size_t i = 0; i < stops.size(); ++i)
      if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus))) at = static_cast<std::ptrdiff_t>(i);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the model hides the window, or keeps it
    if (FromUser()) control_.Close();
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    PlaceAgainWhileSettling();
    // A hidden window's client area is laid out only as it shows: until then its size is none the
    // form has.
    if (FromUser() && isVisible()) control_.SetClientSize(client_->width(), client_->height());
  }
  // The form's position follows every move of its window: the user's, the window system's
  // placing, and the centring as the window shows. The form hears of it once the move is over,
  // so that the window does not change under the form while following it.
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    PlaceAgainWhileSettling();
    QTimer::singleShot(0, this, [this] {
      if (pos() != QPoint(control_.Left(), control_.Top()))
        control_.SetBounds(x(), y(), control_.Width(), control_.Height());
    });
  }
  // The wheel over any of the form's widgets goes to the form, in whole steps, before a scroll
  // area beneath the pointer can take it.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == windowHandle()) {
      if (e->type() == QEvent::Expose && correctOnExpose_ && windowHandle()->isExposed()) {
        correctOnExpose_ = false;
        CorrectPlacement();
      }
      if (e->type() == QEvent::Expose) PlaceAgainWhileSettling();
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (e->type() != QEvent::Wheel || !widget || widget->window() != this || !FromUser()) {
      return false;
    }
    wheel_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
    for (; wheel_ <= -kWheelStep; wheel_ += kWheelStep) control_.MouseWheel(true);
    for (; wheel_ >= kWheelStep; wheel_ -= kWheelStep) control_.MouseWheel(false);
    return true;
  }
  // Enter goes to the focused control that takes it, else presses the default button; Escape
  // goes to the form (Form::PressEscape).
  void keyPressEvent(QKeyEvent* e) override {
    if (!FromUser()) {
      QWidget::keyPressEvent(e);
      return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (!control_.PressEnter(FocusedControl())) QWidget::keyPressEvent(e);
      return;
    }
    if (e->key() != Qt::Key_Escape || !control_.PressEscape()) QWidget::keyPressEvent(e);
  }

 private:
  // A modal window stays above the window it was opened from (the report preview, say), and so
  // keeps that one above the main window: the window system raises a window's owner with it.
  // Without a window in front, its owner.
  void KeepAbove(QWidget* opener) {
    if (!opener || opener == this) opener = parentWidget() ? parentWidget()->window() : nullptr;
    if (!opener || !opener->windowHandle()) return;
    winId();  // the window exists before it is shown
    windowHandle()->setTransientParent(opener->windowHandle());
  }
  // The control whose widget, or a part of it (a combo's line edit), has the focus.
  Control* FocusedControl() {
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
      if (auto* peer = dynamic_cast<ControlPeer*>(w)) return ControlOf(control_, peer);
    return nullptr;
  }
  static QSize ClientSize(const Form& f) {
    if (f.ClientWidth() > 0 && f.ClientHeight() > 0) return {f.ClientWidth(), f.ClientHeight()};
    return {f.Width(), f.Height()};
  }
  int MenuBarHeight() const {
    QWidget* bar = layout()->menuBar();
    return bar && bar->isVisibleTo(this) ? bar->sizeHint().height() : 0;
  }
  void ShowWindow(const Form& f) {
    if (f.position != FormPosition::Designed) Place(f);
    // A tool window never takes the focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating, f.formStyle == FormStyle::StayOnTop);
    switch (f.windowState) {
      case WindowState::Maximized: showMaximized(); break;
      case WindowState::Minimized: showMinimized(); break;
      case WindowState::Normal: show(); break;
    }
    if (&control_ != App().MainForm()) FocusFirstField();
    // The frame was estimated before the window system drew one: once it shows, the window is
    // fitted and placed again with the real frame, and again while the window system, which may
    // report the frame and place the window its own way a moment later, moves it.
    correctOnExpose_ = true;
    shownAt_.start();
    windowHandle()->installEventFilter(this);
    // A modal window opened from a click comes up in front of the window clicked, also where the
    // window manager would keep a window that did not take the focus at once below it: once it
    // is mapped, it is raised and activated.
    if (f.IsModal()) {
      QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
      });
    }
  }

  // Each showing of a form starts at its first field in reading order (a form of buttons only
  // at its first button); the main window keeps the focus in its plan view.
  void FocusFirstField() {
    const std::vector<QWidget*> stops = TabStops(control_, *this);
    if (stops.empty()) return;
    const auto field = std::find_if(stops.begin(), stops.end(), [this](QWidget* w) {
      const Control* c = ControlOf(control_, dynamic_cast<ControlPeer*>(w));
      return dynamic_cast<const Edit*>(c) || dynamic_cast<const ComboBox*>(c) ||
             dynamic_cast<const CheckBox*>(c) || dynamic_cast<const RadioButton*>(c) ||
             dynamic_cast<const ListBox*>(c);
    });
    (field != stops.end() ? *field : stops.front())->setFocus(Qt::OtherFocusReason);
  }

  QRect Available() const { return screen()->availableGeometry(); }

  // The client area (with the menu bar) as large as the form's, or as the screen leaves room for.
  void FitToScreen(Form& f) {
    const QSize menu(0, MenuBarHeight());
    const QSize wanted = ClientSize(f) + menu;
    const QSize size = FittedClientSize(wanted, FrameMarginsOf(*this), Available());
    if (f.borderStyle != BorderStyle::Sizeable) {
      client_->setMinimumSize(ClientSize(f));
      setFixedSize(size);
    } else if (!isMaximized()) {
      client_->setMinimumSize(0, 0);
      resize(size);
      if (size != wanted) f.SetClientSize(size.width(), size.height() - menu.height());
    }
  }

  QSize FrameSize() const { return size().grownBy(FrameMarginsOf(*this)); }

  // The window moved so that its frame lies at `topLeft`, or as near as keeps it inside the
  // available area.
  void PlaceFrameAt(QPoint topLeft) {
    const QPoint kept = KeptInside(QRect(topLeft, FrameSize()), Available()).topLeft();
    if (kept != pos()) move(kept);
  }

  // What the form is centred in: the screen's available area, or the main form's window when
  // it shows.
  QRect CentringArea(const Form& f) const {
    const QWidget* main = parentWidget();
    if (f.position == FormPosition::MainFormCenter && main && main->isVisible())
      return main->frameGeometry();
    return Available();
  }

  // Placed where the form says, its frame kept inside the available area.
  void Place(const Form& f) {
    PlaceFrameAt(f.position == FormPosition::Designed ? pos()
                                                      : CentredIn(FrameSize(), CentringArea(f)).topLeft());
  }

  void CorrectPlacement() {
    if (isMaximized() || isMinimized()) return;
    placedWith_ = ReportedFrameMargins(*this);
    FitToScreen(control_);
    Place(control_);
  }

  // Once the event that moved the window is over, so that the window system's own placing ends
  // first.
  void PlaceAgainWhileSettling() {
    if (!shownAt_.isValid() || isMaximized() || isMinimized() || !isVisible()) return;
    const std::chrono::milliseconds since(shownAt_.elapsed());
    if (!PlacedAgain(since, ReportedFrameMargins(*this), placedWith_, frameGeometry(), Available()))
      return;
    placedWith_ = ReportedFrameMargins(*this);
    QTimer::singleShot(0, this, [this] { CorrectPlacement(); });
  }

  static constexpr int kWheelStep = 120;  // one notch, in eighths of a degree

  QScrollArea* scroll_;
  QWidget* client_;
  bool correctOnExpose_ = false;
  QElapsedTimer shownAt_;  // since the window last showed
  QMargins placedWith_;    // the frame the last placement reckoned with, as reported
  QEventLoop* modalLoop_ = nullptr;
  int wheel_ = 0;  // the part of a step the wheel has turned so far
};

// Makes the peer of a child control and returns the widget its own children go on.
QWidget* MakePeer(Control& c, QWidget* parent) {
  if (auto* x = dynamic_cast<StaticText*>(&c)) return new StaticTextPeer(*x, parent);
  if (auto* x = dynamic_cast<Label*>(&c)) return new LabelPeer(*x, parent);
  if (auto* x = dynamic_cast<Button*>(&c)) return new ButtonPeer(*x, parent);
  if (auto* x = dynamic_cast<CheckBox*>(&c)) return new CheckBoxPeer(*x, parent);
  if (auto* x = dynamic_cast<RadioButton*>(&c)) return new RadioButtonPeer(*x, parent);
  if (auto* x = dynamic_cast<Edit*>(&c)) return new EditPeer(*x, parent);
  if (auto* x = dynamic_cast<ComboBox*>(&c)) return new ComboBoxPeer(*x, parent);
  if (auto* x = dynamic_cast<ListBox*>(&c)) return new ListBoxPeer(*x, parent);
  if (auto* x = dynamic_cast<GroupBox*>(&c)) return new GroupBoxPeer<GroupBox>(*x, parent);
  if (auto* x = dynamic_cast<RadioGroup*>(&c)) return new GroupBoxPeer<RadioGroup>(*x, parent);
  if (auto* x = dynamic_cast<Panel*>(&c)) return new PanelPeer(*x, parent);
  if (auto* x = dynamic_cast<ScrollBox*>(&c)) return (new ScrollBoxPeer(*x, parent))->Content();
  if (auto* x = dynamic_cast<PaintBox*>(&c)) return new PaintBoxPeer(*x, parent);
  if (auto* x = dynamic_cast<Image*>(&c)) return new ImagePeer(*x, parent);
  if (auto* x = dynamic_cast<PageControl*>(&c)) return new PageControlPeer(*x, parent);
  if (auto* x = dynamic_cast<StatusBar*>(&c)) return new StatusBarPeer(*x, parent);
  if (auto* x = dynamic_cast<TabSheet*>(&c)) {
    if (auto* tabs = dynamic_cast<QTabWidget*>(parent)) return new TabSheetPeer(*x, tabs);
  }
  return new ContainerPeer(c, parent);
}

// Each peer follows its control once its own children exist (a page control needs its pages).
void BuildChildren(Control& parent, QWidget* area, FormPeer& form) {
  for (Control* child : parent.Children()) {
    if (auto* menu = dynamic_cast<MainMenu*>(child)) {
      auto* bar = new MenuBarPeer(*menu, &form);
      form.SetMenuBar(bar);
      BuildMenuItems(*menu, bar);
    } else {
      BuildChildren(*child, MakePeer(*child, area), form);
    }
    child->peer->StateChanged();
  }
}

}  // namespace

// The style marks the focused control (a button's ring, a check box's dotted frame) only in a
// window where the keyboard moved the focus, and a click takes that back: a window always marks
// it, so that the user sees what Space or Enter will press.
void MarkTheFocusAlways() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
      if (now && !now->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        now->update();
      }
    });
    return true;
  }();
  (void)connected;
}

QWidget* BuildPeers(Form& form) {
  if (form.peer) return WidgetOf(form);
  MarkTheFocusAlways();
  Form* main = App().MainForm();
  QWidget* owner = main && main != &form ? WidgetOf(*main) : nullptr;
  auto* peer = new FormPeer(form, owner);
  BuildChildren(form, peer->ClientArea(), *peer);
  peer->StateChanged();
  return peer;
}

// From the top down: a peer being deleted is silenced first, so the widgets it takes along
// cannot stir its signals (a tab widget losing its pages would report a change of tab).
void ReleasePeers(Control& control) {
  delete dynamic_cast<QObject*>(control.peer);
  for (Control* child : control.Children()) ReleasePeers(*child);
}

QWidget* WidgetOf(const Control& control) { return dynamic_cast<QWidget*>(control.peer); }

QAction* ActionOf(const MenuItem& item) {
  if (auto* action = dynamic_cast<QAction*>(item.peer)) return action;
  if (auto* menu = dynamic_cast<QMenu*>(item.peer)) return menu->menuAction();
  return nullptr;
}

int RunModal(Form& form) {
  if (!form.peer) BuildPeers(form);
  return static_cast<FormPeer*>(form.peer)->RunModal();
}

}  // namespace plat::qt
