#include "platform/qt/interface_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace plat::qt {

namespace {

constexpr int kInterfaceFontPixels = 12;
constexpr int kCheckMarkSize = 13;     // the square of a check box, the circle of a radio
constexpr int kCheckLabelSpacing = 4;  // from the mark to its caption
constexpr int kComboArrowWidth = 15;
constexpr int kComboFrame = 2;
// A tab is as wide as its caption with 6 pixels each side, so that the rows of tabs laid out for
// the forms' framework fit their page controls without scroll arrows.
constexpr int kTabPadding = 12;
// The focus mark of a push button or a tab lies this far inside its edge, inside its outline.
constexpr int kFocusInset = 3;

// The mark of the control that has the focus: a dotted rectangle in the control's text colour,
// which shows on any face, also on a default button, whose outline the style already draws in
// the highlight colour.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

// A list that has the focus shows it on its frame too, also while no row is current.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(palette.color(QPalette::Active, QPalette::Highlight));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace

QFont InterfaceFont() {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPixelSize(kInterfaceFontPixels);
  return font;
}

QFont TitleBarFont() {
  QFont font = InterfaceFont();
  font.setBold(true);
  return font;
}

InterfaceStyle::InterfaceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int InterfaceStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return kCheckMarkSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return kCheckLabelSpacing;
    case PM_TabBarTabHSpace: return kTabPadding;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

// The arrow of a combo is narrow and its text starts just inside the frame, so that a combo laid
// out 46 pixels wide shows "100" whole with the line edit's own margins.
QRect InterfaceStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl sub, const QWidget* widget) const {
  if (control == CC_ComboBox && option) {
    const QRect r = option->rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
    const QRect arrow(r.right() - kComboArrowWidth + 1, r.top(), kComboArrowWidth, r.height());
    switch (sub) {
      case SC_ComboBoxArrow: return visualRect(option->direction, option->rect, arrow);
      case SC_ComboBoxEditField: {
        const QRect field(r.left(), r.top(), arrow.left() - r.left(), r.height());
        return visualRect(option->direction, option->rect, field);
      }
      default: break;
    }
  }
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

// The focused control always shows its mark: the base style draws it only after the keyboard has
// moved the focus in the window, on a default button draws none that differs from the button's
// own outline, and on a tab only a faint one.
void InterfaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    DrawFocusMark(*painter, option->rect, option->palette);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element == PE_Frame && (option->state & State_HasFocus) &&
      qobject_cast<const QAbstractItemView*>(widget)) {
    DrawFocusFrame(*painter, option->rect, option->palette);
  }
}

void InterfaceStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool marked = element == CE_PushButton || element == CE_TabBarTabLabel;
  if (marked && (option->state & State_HasFocus)) {
    const int inset = kFocusInset;
    DrawFocusMark(*painter, option->rect.adjusted(inset, inset, -inset, -inset), option->palette);
  }
}

void InstallInterfaceStyle() {
  QApplication::setStyle(new InterfaceStyle);
  QApplication::setFont(InterfaceFont());
}

}  // namespace plat::qt
