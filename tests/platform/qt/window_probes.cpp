#include "window_probes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>

#include "platform/qt/control_peers.h"

namespace testsupport {

namespace {

using plat::qt::WidgetOf;

Box ToBox(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The edits' text starts this far inside their contents, as QLineEdit lays it out.
constexpr int kLineEditMargin = 2;
// A push button's caption keeps this far from each side of the button.
constexpr int kButtonMargin = 2;

class Measure {
 public:
  Measure(const plat::Control& c, const QWidget& w, std::string path, std::vector<Misfit>& out)
      : c_(c), w_(w), fm_(w.font()), path_(std::move(path)), out_(out) {}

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
    if (dynamic_cast<const plat::Panel*>(&c_)) return Framed(c_.Caption());
    if (auto* e = dynamic_cast<const plat::Edit*>(&c_)) return Typed(e->Text());
    if (auto* b = dynamic_cast<const plat::ComboBox*>(&c_)) return Chosen(b->Text());
  }

 private:
  QString Text(std::u16string_view text) const { return QString::fromStdU16String(std::u16string(text)); }
  void Check(const char* what, int needed, int room) {
    if (needed > room) out_.push_back({path_, what, needed, room});
  }
  void Check(QSize needed, QSize room) {
    Check("width", needed.width(), room.width());
    Check("height", needed.height(), room.height());
  }
  // A label without a border: its text from its top left corner.
  void Plain() {
    if (c_.Caption().empty() || c_.Width() <= 0 || c_.Height() <= 0) return;
    Check(fm_.size(0, Text(c_.Caption())), QSize(c_.Width(), c_.Height()));
  }
  // A text inside a border, indented from the side and top it is aligned to.
  void Framed(std::u16string_view caption) {
    if (caption.empty()) return;
    const auto& label = static_cast<const QLabel&>(w_);
    const int indent = std::max(label.indent(), 0);
    const QSize room = label.contentsRect().size();
    const bool left = label.alignment() & Qt::AlignLeft, top = label.alignment() & Qt::AlignTop;
    Check(fm_.size(0, Text(caption)), room - QSize(left ? indent : 0, top ? indent : 0));
  }
  // A check box or radio button: the mark, the spacing, then the caption.
  void Marked(QStyle::PixelMetric mark, QStyle::PixelMetric spacing) {
    const int m = w_.style()->pixelMetric(mark, nullptr, &w_);
    const QSize text = fm_.size(Qt::TextShowMnemonic, Text(c_.Caption()));
    const int width = m + w_.style()->pixelMetric(spacing, nullptr, &w_) + text.width();
    Check(QSize(width, std::max(m, text.height())), QSize(c_.Width(), c_.Height()));
  }
  void Pressed() {
    const QSize text = fm_.size(Qt::TextShowMnemonic, Text(c_.Caption()));
    Check(text + QSize(2 * kButtonMargin, 2 * kButtonMargin), QSize(c_.Width(), c_.Height()));
  }
  // A group's title in its frame's top line, and the controls in it below the title.
  void Titled() {
    const auto& group = static_cast<const QGroupBox&>(w_);
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    if (!group.title().isEmpty()) Check("title", title.right() + 1, group.width());
    for (const plat::Control* child : c_.Children()) {
      if (!child->Visible() || group.title().isEmpty()) continue;
      Check(("title over " + child->Name()).c_str(), title.bottom() + 1, child->Top());
    }
  }
  void Typed(std::u16string_view text) {
    const auto& edit = static_cast<const QLineEdit&>(w_);
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    Check("text", fm_.horizontalAdvance(Text(text)),
          contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin);
    Check("height", fm_.height(), contents.height() - margins.top() - margins.bottom());
  }
  void Chosen(std::u16string_view text) {
    const auto& combo = static_cast<const QComboBox&>(w_);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = combo.isEditable();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    Check("text", fm_.horizontalAdvance(Text(text)), field.width() - 2 * kLineEditMargin);
  }

  const plat::Control& c_;
  const QWidget& w_;
  QFontMetrics fm_;
  std::string path_;
  std::vector<Misfit>& out_;
};

bool PlacedByItsParent(const plat::Control& c) {
  return dynamic_cast<const plat::TabSheet*>(&c) || dynamic_cast<const plat::StatusBar*>(&c);
}

void Walk(const plat::Control& parent, const std::string& path, std::vector<Misfit>& out) {
  for (const plat::Control* c : parent.Children()) {
    const QWidget* w = WidgetOf(*c);
    if (!c->Visible() || !w || dynamic_cast<const plat::MainMenu*>(c)) continue;
    const std::string name = path + "/" + c->Name();
    Measure(*c, *w, name, out).Caption();
    if (!PlacedByItsParent(*c) && w->parentWidget()) {
      const QRect area = w->parentWidget()->rect();
      const QRect g = w->geometry();
      if (g.right() > area.right()) out.push_back({name, "right edge", g.right() + 1, area.width()});
      if (g.bottom() > area.bottom()) out.push_back({name, "bottom edge", g.bottom() + 1, area.height()});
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

std::vector<Misfit> MisfitsOf(const plat::Form& form) {
  std::vector<Misfit> out;
  Walk(form, form.Name(), out);
  return out;
}

}  // namespace testsupport
