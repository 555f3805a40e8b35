/*
 * Lays out a tool window whose two lists and shape radios hold the settings of the next area. The
 * choices live in globals, not in the form: the change handlers write the selected rows to them,
 * and FormShow reads them back each time the window is shown. The shape goes through
 * ChooseAreaShape instead, which also drops a click sequence already begun. The colour keys are
 * built once, in the constructor.
 */
#include "elements/Dyukashiyou.h"

#include <memory>
#include <vector>

#include "elements/area_shapes.h"
#include "elements/radio_choice.h"
#include "model/catalogue_tables.h"
#include "model/element_records.h"
#include "model/palette.h"
#include "model/plan_tables.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"

TDyukashiyouDlg* DyukashiyouDlg = nullptr;
int gNewFloorSpec = 12;
int gNewHorizontalBrace = 0;

namespace {

constexpr std::u16string_view kReference = u"改修計画の参考値です。";

// Adds the key panels of a legend to `panels`: one coloured panel per class.
void AddLegend(std::vector<std::unique_ptr<plat::Panel>>& panels, plat::GroupBox& group,
               const char* prefix, std::initializer_list<std::u16string_view> captions,
               std::span<const plat::Color> colours, int width) {
  // One index serves the panel's name, place and colour, so colours needs at least as many entries
  // as there are captions. With width 34 the pitch is 36 and panel 10 starts at 8 + 360 = 368.
  int i = 0;
  for (std::u16string_view caption : captions) {
    auto panel = std::make_unique<plat::Panel>(&group, plat::Format("%s%d", prefix, i));
    Put(*panel, 8 + i * (width + 2), 14, width, 14, caption);
    panel->SetBackColor(colours[i]);
    // legend_ owns the panels. It is declared last in the class, so they are destroyed before the
    // group boxes they have as parent.
    panels.push_back(std::move(panel));
    ++i;
  }
}

template <std::size_t Rows, std::size_t N>
std::vector<std::u16string> NumberedRows(const char16_t (&names)[Rows][N]) {
  std::vector<std::u16string> rows;
  // The printed number is the array index, so it equals the list row that the globals store; row
  // 12 begins with "12)".
  for (std::size_t i = 0; i < Rows; ++i)
    rows.push_back(plat::FormatW(u"%2i)%s", static_cast<int>(i), names[i]));
  return rows;
}

}  // namespace

TDyukashiyouDlg::TDyukashiyouDlg() : Form("DyukashiyouDlg") {
  SetCaption(u"屋根床仕様の設定");
  DesignAsToolWindow(570, 88);
  Put(GroupBox1, 4, 0, 128, 30, u"入力形状");
  Put(Rkukei, 8, 14, 52, 15, u"矩形");
  Put(Rsankaku, 62, 14, 62, 15, u"三角形");
  Rkukei.SetChecked(true);
  Put(Label1, 140, 9, 28, 14, u"仕様");
  // The make-up list takes the room its longest row needs; the brace list, whose rows
  // are shorter, keeps the rest of the fixed width and opens as wide as its rows.
  Put(Cshiyou, 170, 5, 198, 22);
  Cshiyou.style = plat::ComboBox::Style::DropDownList;
  Put(Label2, 378, 9, 40, 14, u"火打ち");
  Put(Chiuchi, 420, 5, 146, 22);
  Chiuchi.style = plat::ComboBox::Style::DropDownList;
  Put(GroupBox2, 4, 30, 562, 29, u"床耐力の検証（存在耐力／必要耐力）");
  GroupBox2.SetHint(kReference);
  Put(GroupBox3, 4, 59, 562, 29, u"横架材引抜力（最大の推定値 ｋN）");
  GroupBox3.SetHint(kReference);
  AddLegend(legend_, GroupBox2, "PanelR",
            {u"≧1.0", u"≧0.9", u"≧0.8", u"≧0.7", u"≧0.6", u"≧0.5", u"≧0.4", u"≧0.3", u"≧0.2",
             u"≧0.1", u"＜0.1"},
            gRatioClassColours, 34);
  AddLegend(legend_, GroupBox3, "PanelP", {u"≦3.0", u"≦7.5", u"≦8.5", u"≦10.1", u"≦15.9", u">15.9"},
            gBeamPullOutColours, 44);
  Rkukei.OnClick = [] { ChooseAreaShape(0); };
  Rsankaku.OnClick = [] { ChooseAreaShape(1); };
  Cshiyou.OnChange = [this] { gNewFloorSpec = Cshiyou.ItemIndex(); };
  Chiuchi.OnChange = [this] { gNewHorizontalBrace = Chiuchi.ItemIndex(); };
  OnShow = [this] { FormShow(); };
}

void TDyukashiyouDlg::FormShow() {
  Cshiyou.SetItems(NumberedRows(gFloorSpecNames));
  Chiuchi.SetItems(NumberedRows(gHiuchiSpecNames));
  // The selection follows SetItems because the rows must exist before one can be chosen.
  Cshiyou.SetItemIndex(gNewFloorSpec);
  Chiuchi.SetItemIndex(gNewHorizontalBrace);
  // The area mode shares gShapeTriangle and may have changed it, so the radios are set again here;
  // a value other than 1 shows the rectangle.
  CheckIndex(RadioRow<2>{&Rkukei, &Rsankaku}, gShapeTriangle == 1 ? 1 : 0);
}
