/*
 * Shows the deterioration points in a fixed table that cannot be edited here. The constructor lays
 * out the rows from kItems and keeps the labels and boxes it makes in owned_, with plain pointers
 * to the boxes in existence and degradation. Each showing of the form runs FormPaint, which sets
 * ticks, totals and factor again from the global points.
 */
#include "settings/Drekkado.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/core/form_layout.h"
#include "platform/core/format.h"

TDrekkadoDlg* DrekkadoDlg = nullptr;

namespace {

// One row of an item: its material and the defect looked for.
struct Finding {
  std::u16string_view material;
  std::u16string_view defect;
};

// The list only refers to an array, which lives as long as kItems because kItems is
// brace-initialised in place. An ItemRows copied from a temporary would be left referring to a
// dead array.
struct ItemRows {
  std::u16string_view part;
  std::initializer_list<Finding> findings;
};

constexpr std::u16string_view kWoodDefect = u"水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある";
constexpr std::u16string_view kCeramicDefect = u"こけ、割れ、ずれ、欠落、シール切れがある";
constexpr std::u16string_view kMetalDefect =
    u"変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある";
constexpr std::u16string_view kGutterDefect = u"変退色、さび、割れ、ずれ、欠落がある";
constexpr std::u16string_view kFloorDefect = u"傾斜、過度の振動、床鳴りがある";

// An item's position is its index into the weights and both point tables, so entries cannot be
// reordered here alone. The two gutter items share a part name, as do the two floor surface items,
// and differ by material.
const ItemRows kItems[kDeteriorationItems] = {
    {u"屋根 葺き材",
     {{u"金属板", u"変退色、さび、さび穴、ずれ、めくれがある"},
      {u"瓦・スレート", u"割れ、欠け、ずれ、欠落がある"}}},
    {u"樋", {{u"樋・呼び樋", kGutterDefect}}},
    {u"樋", {{u"竪樋", kGutterDefect}}},
    {u"外壁 仕上げ",
     {{u"木製板、合板", kWoodDefect},
      {u"窯業系ｻｲﾃﾞｨﾝｸﾞ", kCeramicDefect},
      {u"金属ｻｲﾃﾞｨﾝｸﾞ", kMetalDefect},
      {u"ﾓﾙﾀﾙ", u"こけ、0.3mm以上の亀裂、剥落がある"}}},
    {u"露出した躯体", {{u"", u"水浸み痕、こけ、腐朽、蟻道、蟻害がある"}}},
    {u"バルコニー 手すり壁",
     {{u"木製板、合板", kWoodDefect},
      {u"窯業系ｻｲﾃﾞｨﾝｸﾞ", kCeramicDefect},
      {u"金属ｻｲﾃﾞｨﾝｸﾞ", kMetalDefect}}},
    {u"バルコニー",
     {{u"外壁との接合部", u"外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある"}}},
    {u"バルコニー 床排水", {{u"", u"壁面を伝って流れている、または排水の仕組みが無い"}}},
    {u"内壁 一般室", {{u"内壁、窓下", u"水浸み痕、はがれ、亀裂、カビがある"}}},
    {u"内壁 浴室",
     {{u"タイル壁", u"目地の亀裂、タイルの割れがある"},
      {u"タイル以外", u"水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある"}}},
    {u"床 床面", {{u"一般室", kFloorDefect}}},
    {u"床 床面", {{u"廊下", kFloorDefect}}},
    {u"床 床下", {{u"", u"基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある"}}},
};

// Columns: 部位, 材料、部材等, 劣化事象, 存在点数, 劣化点数.
constexpr int kColumnLeft[] = {8, 120, 252, 648, 712};
constexpr int kRowHeight = 20;
constexpr int kTableTop = 34;

}  // namespace

TDrekkadoDlg::TDrekkadoDlg() : Form("DrekkadoDlg") {
  FrameDialog(*this, u"劣化度の確認", 780, 600);
  // The size of owned_ gives each label a distinct number. The returned reference stays good while
  // the vector grows, because the controls live on the heap.
  auto label = [this](int x, int y, int w, std::u16string_view caption) -> plat::Label& {
    owned_.push_back(std::make_unique<plat::Label>(this, "Label" + std::to_string(owned_.size())));
    auto& l = static_cast<plat::Label&>(*owned_.back());
    Put(l, x, y, w, 16, caption);
    return l;
  };
  const char16_t* headings[] = {u"部位", u"材料、部材等", u"劣化事象", u"存在点数", u"劣化点数"};
  // The cap keeps the last heading inside the 780 wide form: 780 - 712 = 68.
  for (int c = 0; c < 5; ++c) label(kColumnLeft[c], 12, std::min(100, 780 - kColumnLeft[c]), headings[c]);

  int y = kTableTop;
  for (int item = 0; item < kDeteriorationItems; ++item) {
    // Kept because y moves on with each finding, while the two boxes stand beside the item's first
    // row.
    const int top = y;
    label(kColumnLeft[0], y + 2, 108, kItems[item].part);
    for (const Finding& f : kItems[item].findings) {
      label(kColumnLeft[1], y + 2, 128, f.material);
      label(kColumnLeft[2], y + 2, 392, f.defect);
      y += kRowHeight;
    }
    const std::u16string points = plat::FormatW(u"%i", kDeteriorationWeights[item]);
    plat::CheckBox* boxes[2];
    for (int c = 0; c < 2; ++c) {
      owned_.push_back(std::make_unique<plat::CheckBox>(
          this, (c == 0 ? "Csonzai" : "Crekka") + std::to_string(item)));
      boxes[c] = static_cast<plat::CheckBox*>(owned_.back().get());
      Put(*boxes[c], kColumnLeft[3 + c], top + 1, 50, 18, points);
      boxes[c]->SetEnabled(false);
    }
    existence[item] = boxes[0];
    degradation[item] = boxes[1];
    y += 4;
  }
  y += 6;
  label(kColumnLeft[2], y, 300, u"合計");
  Put(Lsonzai, kColumnLeft[3] + 16, y, 40, 16);
  Put(Lrekka, kColumnLeft[4] + 16, y, 40, 16);
  y += 24;
  label(kColumnLeft[0], y, 200, u"劣化度による低減係数");
  Put(Lkeisuu, kColumnLeft[2], y, 392, 16);
  y += 24;
  label(kColumnLeft[0], y, 600, u"ここでは劣化度入力を変更出来ません。 概要の方で変更して下さい。");
  PutDefaultButton(OKBtn, 580, y + 24, 90, 28, u"OK");
  PutCancelButton(CancelBtn, 680, y + 24, 90, 28);
  // The height follows the table: twenty rows of 20 and thirteen gaps of 4 take y from 34 to 486,
  // the lines below bring it to 540, and the form becomes 604 high.
  SetClientSize(780, y + 64);
  OnShow = [this] { FormPaint(); };
}

void TDrekkadoDlg::FormPaint() {
  for (int item = 0; item < kDeteriorationItems; ++item) {
    const bool exists = gDeteriorationExistPoints[item] != 0;
    existence[item]->SetChecked(exists);
    // An item without existence points shows no degradation box. The totals below sum the stored
    // points, not the ticks.
    degradation[item]->SetVisible(exists);
    degradation[item]->SetChecked(exists && gDeteriorationDegradePoints[item] != 0);
  }
  const int existTotal = std::accumulate(std::begin(gDeteriorationExistPoints),
                                         std::end(gDeteriorationExistPoints), 0);
  const int degradeTotal = std::accumulate(std::begin(gDeteriorationDegradePoints),
                                           std::end(gDeteriorationDegradePoints), 0);
  Lsonzai.SetCaption(plat::FormatW(u"%3i", existTotal));
  Lrekka.SetCaption(plat::FormatW(u"%3i", degradeTotal));
  // With no existence points there is nothing to divide by, so dashes take the place of the
  // factor.
  Lkeisuu.SetCaption(std::u16string(u"Ｄ＝１－（劣化点数／存在点数）＝") +
                     (existTotal > 0
                          ? plat::FormatW(u"%5.2f", DeteriorationFactorOf(degradeTotal, existTotal))
                          : std::u16string(u"-.--")));
}
