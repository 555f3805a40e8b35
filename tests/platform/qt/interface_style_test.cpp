/*
 * Builds small forms, turns them into live Qt widgets and measures these with the application's
 * font, to see that captions and pages fit the bounds the forms give. A form is filled first,
 * BuildPeers then makes its widgets, WidgetOf hands them out, and ReleasePeers parts the two while
 * the form still exists. The tests need a QApplication with the interface style installed, which
 * the global test environment sets up beforehand.
 */
#include "platform/qt/interface_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/controls.h"
#include "platform/qt/control_peers.h"

namespace {

using namespace plat;
using namespace plat::qt;

TEST(InterfaceStyle, TheFormsFontIsTwelvePixelsOfTheJapaneseGothic) {
  // QFont tells what was asked for, QFontInfo what the system found for it: a missing gothic
  // passes the first check and fails the second.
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
    // The size hint counts the indicator and its gap too: where a kanji advances 12 pixels, the
    // check box's four take 48 of its 72 and leave 24 for both.
    EXPECT_LE(box->sizeHint().width(), c->Width()) << c->Name();
    const int mark = box->style()->pixelMetric(QStyle::PM_IndicatorHeight);
    EXPECT_LE(std::max(mark, metrics.height()), c->Height()) << c->Name();
  }
  auto* button = static_cast<QAbstractButton*>(WidgetOf(form.button));
  // Six kanji of 12 pixels take 72 and, with the 4 spare ones, fill the button's 76 exactly.
  EXPECT_LE(metrics.horizontalAdvance(button->text()) + 4, form.button.Width());
  // A framed text shows its glyphs whole: the border, a pixel, then the line.
  for (const StaticText* t : {&form.weight, &form.steps}) {
    auto* label = static_cast<QLabel*>(WidgetOf(*t));
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << t->Name();
    // Qt indents a framed label by half an "x" unless told otherwise.
    const int indent = label->indent() >= 0 ? label->indent() : metrics.horizontalAdvance('x') / 2;
    // With a border of 1, the label 16 high has 14 inside: an indent of 1 leaves 13 for the line.
    EXPECT_LE(indent + metrics.height(), label->contentsRect().height()) << t->Name();
  }
  auto* combo = static_cast<QComboBox*>(WidgetOf(form.scale));
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  // The style divides the combo itself, so the field it returns leaves out the arrow button that
  // shares the 46 pixels.
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  for (const char* scale : {"100", "150", "200"})
    EXPECT_LE(metrics.horizontalAdvance(scale) + 4, field.width()) << scale;  // with the margins
  ReleasePeers(form);
}

}  // namespace

namespace {

// The page controls of the forms with the most tabs, at their widths: every tab shows without
// scroll arrows, and a page keeps the room the forms lay their pages out in (the tabs' row 24
// pixels high, a border of 4 around).
TEST(InterfaceStyle, TabRowsFitTheirPageControls) {
  const struct {
    int width;
    std::vector<std::u16string> captions;
  } cases[] = {
      {660,
       {u"基本事項（診断法）", u"建物概要・階数・重さ・面積", u"基礎・床仕様・軟弱な地盤", u"劣化",
        u"計算条件", u"壁量計算・画面表示"}},
      {894,
       {u"表紙", u"平面図", u"基礎", u"必要耐力", u"壁耐力剛性", u"重心", u"剛心･偏心率",
        u"柱引抜力", u"柱引抜軸組図", u"床耐力", u"床耐力検定", u"上部構造評点", u"壁量計算",
        u"検証法表紙"}},
  };
  for (const auto& c : cases) {
    struct TabsForm : Form {
      TabsForm() : Form("TabsForm") {}
    } form;
    form.SetClientSize(c.width + 20, 600);
    // Declared after the form, and the sheets after the pages, so that sheets, pages and form are
    // destroyed in that order, each child before its parent.
    PageControl pages(&form, "pages");
    pages.SetBounds(0, 0, c.width, 500);
    std::vector<std::unique_ptr<TabSheet>> sheets;
    for (const std::u16string& caption : c.captions) {
      sheets.push_back(std::make_unique<TabSheet>(&pages, "sheet"));
      sheets.back()->SetCaption(caption);
    }
    BuildPeers(form);
    // The pages get their final size only once the window is shown and its layout events have run.
    form.Show();
    QApplication::processEvents();
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(pages));
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), c.width) << c.captions.size() << " tabs";
    const QWidget* page = WidgetOf(*sheets.front());
    // The border of 4 on both sides takes 8: a control 660 wide must leave a page of 652, and 500
    // high one of 468.
    EXPECT_GE(page->width(), c.width - 8) << c.captions.size() << " tabs";
    EXPECT_GE(page->height(), 500 - 24 - 8) << c.captions.size() << " tabs";
    ReleasePeers(form);
  }
}

// The default button of the print dialog is bold.
TEST(InterfaceStyle, ABoldButtonShowsItsCaptionBold) {
  struct ButtonForm : Form {
    ButtonForm() : Form("ButtonForm") {
      SetClientSize(200, 100);
      print.SetBounds(10, 10, 68, 28);
      print.SetCaption(u"印刷");
      print.isDefault = true;
      print.bold = true;
      cancel.SetBounds(90, 10, 68, 28);
    }
    Button print{this, "print"};
    Button cancel{this, "cancel"};
  } form;
  BuildPeers(form);
  auto* print = static_cast<QPushButton*>(WidgetOf(form.print));
  auto* cancel = static_cast<QPushButton*>(WidgetOf(form.cancel));
  EXPECT_TRUE(print->font().bold());
  EXPECT_TRUE(print->isDefault());
  // The plain button is the counter-check: a style that made every button bold would pass the
  // checks on the first one alone.
  EXPECT_FALSE(cancel->font().bold());
  EXPECT_FALSE(cancel->isDefault());
  ReleasePeers(form);
}

}  // namespace
