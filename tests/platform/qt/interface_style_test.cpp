#include "platform/qt/interface_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/controls.h"
#include "platform/qt/control_peers.h"

namespace {

using namespace plat;
using namespace plat::qt;

TEST(InterfaceStyle, TheFormsFontIsTwelvePixelsOfTheJapaneseGothic) {
  const QFont font = QApplication::font();
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_TRUE(QFontInfo(font).family().startsWith("IPA")) << QFontInfo(font).family().toStdString();
}

// The tightest captions of the main window's panel, in their controls' bounds there.
struct TightForm : Form {
  TightForm() : Form("TightForm") {
    SetClientSize(200, 300);
    radio.SetBounds(4, 4, 84, 17);
    radio.SetCaption(u"屋根床仕様");
    check.SetBounds(4, 24, 72, 17);
    check.SetCaption(u"改修注意");
    button.SetBounds(4, 44, 76, 24);
    button.SetCaption(u"耐力要素編集");
    weight.SetBounds(4, 70, 154, 16);
    weight.SetCaption(u"建物重量変更は");
    steps.SetBounds(4, 90, 154, 17);
    steps.SetCaption(u"↓13手前まで");
    scale.SetBounds(4, 110, 46, 22);
    scale.SetItems({u"30", u"50", u"75", u"100", u"150", u"200"});
  }
  RadioButton radio{this, "radio"};
  CheckBox check{this, "check"};
  Button button{this, "button"};
  StaticText weight{this, "weight"};
  StaticText steps{this, "steps"};
  ComboBox scale{this, "scale"};
};

TEST(InterfaceStyle, EveryCaptionFitsItsControlsBounds) {
  TightForm form;
  BuildPeers(form);
  const QFontMetrics metrics(QApplication::font());
  for (const Control* c : {static_cast<Control*>(&form.radio), static_cast<Control*>(&form.check)}) {
    const QWidget* box = WidgetOf(*c);
    EXPECT_LE(box->sizeHint().width(), c->Width()) << c->Name();
    const int mark = box->style()->pixelMetric(QStyle::PM_IndicatorHeight);
    EXPECT_LE(std::max(mark, metrics.height()), c->Height()) << c->Name();
  }
  auto* button = static_cast<QAbstractButton*>(WidgetOf(form.button));
  EXPECT_LE(metrics.horizontalAdvance(button->text()) + 4, form.button.Width());
  // A framed text shows its glyphs whole: the border, a pixel, then the line.
  for (const StaticText* t : {&form.weight, &form.steps}) {
    auto* label = static_cast<QLabel*>(WidgetOf(*t));
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << t->Name();
    // Qt indents a framed label by half an "x" unless told otherwise.
    const int indent = label->indent() >= 0 ? label->indent() : metrics.horizontalAdvance('x') / 2;
    EXPECT_LE(indent + metrics.height(), label->contentsRect().height()) << t->Name();
  }
  auto* combo = static_cast<QComboBox*>(WidgetOf(form.scale));
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  for (const char* scale : {"100", "150", "200"})
    EXPECT_LE(metrics.horizontalAdvance(scale) + 4, field.width()) << scale;  // with the margins
  ReleasePeers(form);
}

}  // namespace
