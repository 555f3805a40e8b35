// The look of the forms' controls: the interface font and the metrics of the form framework's
// controls (check marks, their spacing, the combo's arrow), so that every caption laid out for
// that framework fits its control's bounds, and the mark of the focused control.
#pragma once

#include <QFont>
#include <QProxyStyle>

namespace plat::qt {

// "ＭＳ Ｐゴシック" of 12 pixels (9 points on a 96 dpi screen), the forms' own font.
QFont InterfaceFont();
// The font of the windows' title bars as the system draws them: the interface font in bold.
QFont TitleBarFont();

class InterfaceStyle : public QProxyStyle {
 public:
  InterfaceStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub, const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

// Sets the interface font and style on the application.
void InstallInterfaceStyle();

}  // namespace plat::qt
