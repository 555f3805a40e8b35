/*
 * Builds the controls of the outline dialog at run time, computing their places from caption
 * widths and from the bottoms that the group helpers return. The helpers also enter fields in the
 * dialog's lists of texts, numbers, flags and choices with a pointer to the setting behind each;
 * no setting is read or written here. A radio's value is its position in its choice, so the order
 * of creation is part of the data. BuildOutlinePages is the entry: it reserves the number list,
 * runs the page builders, then attaches the typed-number checks. It is meant for one run per
 * dialog, since a second would append every radio and list entry again.
 */
#include "settings/gaiyou_pages.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

namespace {

using Captions = std::initializer_list<std::u16string_view>;

// Radios and check boxes are 18 high, so this step leaves two pixels between rows.
constexpr int kRow = 20;       // a row of radios or check boxes
// Edits are 20 high, which leaves four pixels between rows.
constexpr int kEditRow = 24;   // a row of edits
// Child coordinates count from the group's own corner, so the same offset serves nested groups
// too.
constexpr int kGroupTop = 18;  // the first row below a group's caption
// The group helpers do not include this in the bottom they return; the caller adds it, or a
// smaller gap of its own, before placing the next group.
constexpr int kGap = 6;        // between groups

// Colours carry red in the lowest byte and blue in the highest: 0x0000FF is red, and 0xFFFFC0
// below is a pale cyan, not a yellow.
constexpr plat::Color kRed = 0x0000FF;
constexpr plat::Color kGreen = 0xC0FFC0;  // the legend's 緑の項目: they feed the deterioration
constexpr plat::Color kCyan = 0xFFFFC0;   // the legend's 水色の項目: they feed the calculation
// The number fields: their formats ("%4.0f", "%6.3f") and what the project file keeps, whole
// newtons per square metre in five characters, thousandths of heights and areas. A unit load of 0
// would be read back as the start value, and none is below zero. The law areas take what nine
// places show whole.
constexpr plat::NumberField kUnitLoadField{
    .width = 4,
    .decimals = 0,
    .kept = {.lo = -9999, .hi = 99999, .decimals = 0, .refusesZero = true},
    .notBelowZero = true};
// Three decimals in six places reach 99.999, ample for a storey in metres; a height of 2.8 shows
// as 2.800 with one place of padding.
constexpr plat::NumberField kStoreyHeightField{
    .width = 6, .decimals = 3, .kept = plat::kThousandthsField, .notBelowZero = true};
// An area outgrows the six places sooner than a height does: 12345.678 needs nine, which is what
// wholeWidth grants.
constexpr plat::NumberField kLawAreaField{
    .width = 6,
    .decimals = 3,
    .kept = plat::kThousandthsField,
    .notBelowZero = true,
    .wholeWidth = 9};

// The width a caption takes in the interface font: full-width characters take the font's size,
// the others about half of it.
int CaptionWidth(std::u16string_view text) {
  // The sum runs in half pixels, 13 for a narrow character and 24 for a full-width one, so that
  // only the final division rounds: 屋根 gives 48 / 2 = 24, and "1.0" gives 39 / 2 = 19. Half-width
  // katakana (U+FF61 to U+FF9F) count as narrow. The result is the bare text; callers add room for
  // the margin, the box or the radio circle.
  int halves = 0;
  for (char16_t c : text) halves += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 13 : 24;
  return halves / 2;
}

// Places the dialog's controls; each helper returns what it made and moves nothing else.
struct Pages {
  // Only a reference: the controls belong to the dialog through Make, and this builder can go away
  // once the pages stand.
  TgaiyouDlg& d;

  // A width of 0 means the measured caption plus 4. Pass a width where the label must end before a
  // neighbour or where several captions should share a column.
  plat::Label& Text(plat::Control& parent, int x, int y, std::u16string_view caption,
                    int width = 0) {
    auto& label = d.Make<plat::Label>(parent);
    Put(label, x, y, width ? width : CaptionWidth(caption) + 4, 16, caption);
    return label;
  }

  // A colour of 0 leaves the group's background as it is, so black cannot be asked for here.
  // Callers that size the group from its contents pass a provisional height and call SetHeight
  // afterwards.
  plat::GroupBox& Group(plat::Control& parent, int x, int y, int w, int h,
                        std::u16string_view caption, plat::Color colour = 0) {
    auto& group = d.Make<plat::GroupBox>(parent);
    Put(group, x, y, w, h, caption);
    if (colour != 0) group.SetBackColor(colour);
    return group;
  }

  // Makes the box without tying it to a setting; Flag does that. The parent must already have its
  // final width, because the box is clipped against it.
  plat::CheckBox& Check(plat::Control& parent, int x, int y, std::u16string_view caption,
                        std::string name = {}) {
    auto& box = d.Make<plat::CheckBox>(parent, std::move(name));
    // No wider than the room its parent leaves it.
    const int room = parent.Width() > 0 ? parent.Width() - 1 - x : CaptionWidth(caption) + 24;
    // For the longest box of the bathroom group, 28 full-width characters ask for 336 + 24 = 360,
    // but a parent 340 wide leaves 340 - 1 - 8 = 331 at x = 8, so 331 is used.
    Put(box, x, y, std::min(CaptionWidth(caption) + 24, room), 18, caption);
    return box;
  }

  // The size is the whole array, terminator included, which is why the limit is one less: a field
  // of 41 with a maxLength of 48 accepts 40 characters. A maxLength of 0 takes the field's own
  // limit.
  plat::Edit& TextEdit(plat::Control& parent, int x, int y, int w, std::string name,
                       char16_t* field, int size, int maxLength) {
    auto& edit = d.Make<plat::Edit>(parent, std::move(name));
    Put(edit, x, y, w, 20);
    // No more than the field keeps, so that nothing typed is cut when it is stored; a text
    // without a limit of its own takes what the field keeps.
    edit.maxLength = maxLength > 0 ? std::min(maxLength, size - 1) : size - 1;
    // The list keeps the field's address, not its text, so the field has to outlive the dialog;
    // the settings passed here are globals.
    d.texts.push_back({&edit, field, size});
    return edit;
  }

  // Takes the size from the array itself, so that the limit follows when a setting's array is
  // resized. Prefer it to passing a size by hand.
  template <int N>
  plat::Edit& TextEdit(plat::Control& parent, int x, int y, int w, std::string name,
                       char16_t (&field)[N], int maxLength) {
    return TextEdit(parent, x, y, w, std::move(name), field, N, maxLength);
  }

  // A caption, its edit and the edit's setting on one row.
  template <int N>
  plat::Edit& LabelledText(plat::Control& parent, int x, int y, int labelWidth, int w,
                           std::u16string_view caption, std::string name, char16_t (&field)[N],
                           int maxLength) {
    // The label is lowered by 3 to line up with the text inside the edit. The edit is returned,
    // not a bottom, so callers advance y by kEditRow themselves.
    Text(parent, x, y + 3, caption, labelWidth);
    return TextEdit(parent, x + labelWidth, y, w, std::move(name), field, maxLength);
  }

  // A derived class the dialog's paint writes, in red after its caption.
  plat::Label& ClassLabel(plat::Control& parent, int x, int y, std::u16string_view caption,
                          std::string name) {
    // The value label stays empty here and starts 8 pixels after the measured caption: 基礎種別： is 60
    // wide, so at x = 332 the class stands at 400.
    Text(parent, x, y + 2, caption);
    auto& label = d.Make<plat::Label>(parent, std::move(name));
    Put(label, x + CaptionWidth(caption) + 8, y, 80, 20);
    label.SetFontColor(kRed);
    return label;
  }

  // Adds an edit to the dialog's numbers and returns a pointer into that vector. The pointer stays
  // good only while the vector does not reallocate, hence the reserve in BuildOutlinePages. The
  // entry starts with the default asFiled; a field that is filed differently must replace it
  // through the returned pointer.
  OutlineNumber* Number(plat::Control& parent, int x, int y, int w, std::u16string field,
                        const plat::NumberField& declared) {
    auto& edit = d.Make<plat::Edit>(parent);
    Put(edit, x, y, w, 20);
    d.numbers.push_back({&edit, std::move(field), declared});
    return &d.numbers.back();
  }

  // Check plus an entry in the dialog's flags. A box made with Check alone is not in that list and
  // has to be reached through a member of its own.
  plat::CheckBox& Flag(plat::Control& parent, int x, int y, std::u16string_view caption, int& flag,
                       std::string name = {}) {
    auto& box = Check(parent, x, y, caption, std::move(name));
    d.flags.push_back({&box, &flag});
    return box;
  }

  // The radios of a choice in rows, as many to a row as fit `width`; returns the bottom. The
  // group they stand in is the choice's unless it has one.
  int Radios(OutlineChoice& choice, plat::Control& parent, int x, int y, int width,
             Captions captions) {
    // The first call decides the group, so a choice built by several calls, or given its group
    // beforehand, keeps it. If the parent is no GroupBox the cast gives null and the choice has no
    // group.
    if (!choice.group) choice.group = dynamic_cast<plat::GroupBox*>(&parent);
    int left = x;
    for (std::u16string_view caption : captions) {
      // Capping at the full width guarantees that the first radio of a row fits, so a caption that
      // is too long gets a clipped row of its own.
      const int w = std::min(CaptionWidth(caption) + 26, width);
      // A radio that ends exactly at the limit still fits. For the part weights, x = 8 and width =
      // 104: 軽い takes 8 to 58, 重い 62 to 112, which equals the limit 112, and 非重 would start at 116
      // and moves to the next row.
      if (left > x && left + w > x + width) {
        left = x;
        y += kRow;
      }
      auto& radio = d.Make<plat::RadioButton>(parent);
      Put(radio, left, y, w, 18, caption);
      // Appending makes the position the value. Inserting or reordering captions changes what the
      // stored numbers mean.
      choice.radios.push_back(&radio);
      left += w + 4;
    }
    // The bottom is that of the last row in the parent's coordinates, and it counts one row even
    // for an empty caption list.
    return y + kRow;
  }

  // A group holding only the radios of a choice; returns the bottom of the group.
  int Choice(OutlineChoice& choice, plat::Control& parent, int x, int y, int w,
             std::u16string_view caption, Captions captions, plat::Color colour = 0) {
    // The group starts with height 0, because its height is known only after the radios have
    // wrapped. It is set before Radios runs, so Radios keeps it as the choice's group.
    choice.group = &Group(parent, x, y, w, 0, caption, colour);
    // Eight pixels stay free on either side, so a group of width w wraps its radios within w - 16.
    const int bottom = Radios(choice, *choice.group, 8, kGroupTop, w - 16, captions);
    choice.group->SetHeight(bottom + 4);
    // The returned bottom is in the parent's coordinates, without a gap: a one-row group at y = 74
    // has radios down to 38, gets height 42 and returns 116.
    return y + bottom + 4;
  }

  // A choice tied to a setting; see TgaiyouDlg::ChoiceField.
  void Bind(OutlineChoice& choice, int& setting, bool lastWhenOutOfRange, bool lastWhenNone) {
    // Keeps the addresses of the choice and of the setting, so both must stay where they are while
    // the dialog lives. With three radios and lastWhenOutOfRange, a stored 7 shows the third;
    // without it, no radio is checked. lastWhenNone makes an empty group count as its last radio
    // instead of leaving the setting alone.
    d.choices.push_back({&choice, &setting, lastWhenOutOfRange, lastWhenNone});
  }

  void BasicsPage();
  void BuildingPage();
  void PlanBuilding(plat::Control& sheet, int plan);
  void FoundationPage();
  void DeteriorationPage();
  void RulesPage();
  void DisplayPage();
  void ReportPage();
  void Date(plat::Control& parent, int x, int y, int date);
};

// The mode, the method and the deterioration value for the verification method get no Bind, so a
// walk over the dialog's choices does not reach them; they need handling of their own.
void Pages::BasicsPage() {
  plat::TabSheet& page = d.TabSheet2;
  // 動作モード: never shown; the other two modes are offered disabled.
  d.modeGroup = &Group(page, 440, 400, 220, 110, u"動作モード");
  // The mode's radios come from three calls so that explanatory labels can stand beside each. Each
  // call appends, which gives ［全国版］ 0, ［朝凪版］ 1 and ［2004年改訂版］ 2; the calls must keep this order.
  Radios(d.mode, *d.modeGroup, 8, kGroupTop, 100, {u"［全国版］"});
  Text(*d.modeGroup, 110, kGroupTop, u"建築防災協会 基準に準拠");
  Text(*d.modeGroup, 110, kGroupTop + 16, u"2012年改訂版");
  Radios(d.mode, *d.modeGroup, 8, 54, 100, {u"［朝凪版］"});
  // Only the labels of the second and third modes are collected, so that they can be greyed
  // together with their radios; those of ［全国版］ are left out.
  d.cityLabels.push_back(&Text(*d.modeGroup, 110, 54, u"朝凪市の基準で計算"));
  d.cityLabels.push_back(&Text(*d.modeGroup, 110, 70, u"朝凪版は平屋・２階のみ"));
  Radios(d.mode, *d.modeGroup, 8, 88, 120, {u"［2004年改訂版］"});
  d.cityLabels.push_back(&Text(*d.modeGroup, 130, 88, u"改訂による変化の研究用です"));
  d.modeGroup->SetVisible(false);

  plat::GroupBox& methods = Group(page, 8, 6, 250, 172, u"計算方法", kCyan);
  // Set by hand because the radios below are made one at a time, without Radios to fill it in.
  d.method.group = &methods;
  Text(methods, 10, kGroupTop, u"精密診断法２");
  const char16_t* precise2[] = {u"保有水平耐力計算１", u"保有水平耐力計算２", u"限界耐力計算",
                                u"時刻歴応答計算"};
  // All four are shown disabled, but only the first has a method value. It has to be appended
  // before the next loop runs, so that it becomes 0 and the selectable methods become 1, 2 and 3.
  for (int i = 0; i < 4; ++i) {
    auto& radio = d.Make<plat::RadioButton>(methods);
    Put(radio, 24, 34 + 18 * i, 200, 18, precise2[i]);
    radio.SetEnabled(false);
    if (i == 0) {
      d.method.radios.push_back(&radio);
    } else {
      d.precise2Siblings.push_back(&radio);
    }
  }
  // These follow 保有水平耐力計算１ in the same vector: 精密診断法１ is method 1, 一般診断法 2 and 新耐震木造住宅検証法 3.
  const char16_t* others[] = {u"精密診断法１", u"一般診断法", u"新耐震木造住宅検証法"};
  for (int i = 0; i < 3; ++i) {
    auto& radio = d.Make<plat::RadioButton>(methods);
    Put(radio, 10, 110 + 19 * i, 220, 18, others[i]);
    d.method.radios.push_back(&radio);
  }

  // The right-hand column is stacked through y: this group wraps to two rows and ends at 68, so
  // the next one starts at 74.
  int y = Choice(d.evaluation, page, 266, 6, 384, u"その他の耐震要素の耐力",
                 {u"方法１（在来軸組構法及び枠組壁工法）", u"方法２（伝統的構法）"}, kCyan);
  Bind(d.evaluation, gEvaluationMethod, true, true);
  y = Choice(d.otherElements, page, 266, y + kGap, 384, u"その他の耐震要素の耐力",
             {u"有開口壁長による算定", u"無開口壁率による算定"}, kCyan);
  Bind(d.otherElements, gOtherElementsBasis, true, false);
  const int top = y + kGap;
  y = Choice(d.required, page, 266, top, 190, u"必要耐力算出",
             {u"建築基準法に準拠", u"簡易重量表を用いる方法", u"必要耐力表を用いる方法",
              u"簡易耐力表を用いる方法"},
             kCyan);
  Bind(d.required, gRequiredStrengthMethod, true, false);
  // From here y follows the narrower column at x = 462 only. The bottom of the group beside it is
  // dropped on purpose, as the deterioration group goes below this one.
  y = Choice(d.balance, page, 462, top, 188, u"耐力要素の配置等による低減係数",
             {u"偏心率法", u"４分割法"}, kCyan);
  Bind(d.balance, gBalanceMethod, true, false);

  plat::GroupBox& deterioration = Group(page, 462, y + kGap, 188, 96, u"劣化度");
  Text(deterioration, 8, kGroupTop, u"新耐震木造住宅");
  Text(deterioration, 8, kGroupTop + 16, u"検証法における");
  Text(deterioration, 8, kGroupTop + 32, u"劣化度の値");
  Radios(d.verificationDeterioration, deterioration, 100, kGroupTop, 90,
         {u"1.0", u"0.85", u"0.7", u"劣化計算値"});

  plat::GroupBox& mixed = Group(page, 8, 186, 250, 62, u"混構造の有無", kCyan);
  Text(mixed, 10, kGroupTop, u"ありの場合の１階構造");
  Radios(d.mixedStructure, mixed, 10, kGroupTop + 20, 230, {u"なし", u"ＲＣ造", u"Ｓ造"});
  Bind(d.mixedStructure, gMixedStructure, true, true);

  Text(page, 10, 262, u"積雪深さ（ｍ）");
  d.snowDepth = &d.Make<plat::ComboBox>(page, "Cseki");
  Put(*d.snowDepth, 110, 258, 140, 20);
  d.snowDepth->style = plat::ComboBox::Style::DropDownList;
  d.snowDepth->AddItem(u"無し（1.0ｍ未満）");
  // Entry k stands for (9 + k) / 10 metres, written with integer division and remainder: k = 1
  // gives 1.0ｍ and k = 16 gives 25, so 2.5ｍ. Index 0 is the entry for no snow.
  for (int k = 1; k <= 16; ++k) {
    d.snowDepth->AddItem(plat::FormatW(u"%i.%iｍ", (9 + k) / 10, (9 + k) % 10));
  }
  Text(page, 10, 290, u"地域係数Ｚ");
  // The measured width would be 30 + 4 = 34 and reach x = 114, over the combo that begins at 110.
  Text(page, 80, 290, u"Ｚ ＝", 30);  // up to the combo beside it
  d.zone = &d.Make<plat::ComboBox>(page, "Cchiiki");
  Put(*d.zone, 110, 286, 140, 20);
  d.zone->style = plat::ComboBox::Style::DropDownList;
  // The index runs from the largest factor to the smallest, so code that uses the selected index
  // depends on this order.
  d.zone->SetItems({u"1.2 （静岡）", u"1.0", u"0.9", u"0.8", u"0.7"});

  plat::GroupBox& cover = Group(page, 8, 318, 642, 100, u"表紙印刷設定");
  LabelledText(cover, 10, kGroupTop, 70, 180, u"建物名", "Eshoname", gBuildingName, 20);
  Flag(cover, 266, kGroupTop + 1, u"邸を付ける", gCoverHonorific, "Cteifuka");
  Text(cover, 366, kGroupTop + 3, u"（建物所有者＋邸）　または　建物の名称");
  LabelledText(cover, 10, kGroupTop + kEditRow, 70, 400, u"建物所在地", "Eshozachiban",
               gBuildingLotAddress, 48);
  // A maxLength of 0 lets the designer's name use all that its setting can hold.
  LabelledText(cover, 10, kGroupTop + 2 * kEditRow, 70, 300, u"設計者", "Esekname1", gDesignerName,
               0);

  plat::GroupBox& use = Group(page, 8, 424, 300, 70, u"建物用途");
  Flag(use, 10, kGroupTop, u"専用住宅では無い", gNotDwelling, "Chijuutaku");
  LabelledText(use, 10, kGroupTop + 22, 90, 190, u"表示する用途", "Ehijuutakuyouto", gDisplayedUse,
               40);

  plat::GroupBox& built = Group(page, 316, 424, 334, 70, u"竣工年月　（数字を含め全角文字で入力）");
  Text(built, 10, kGroupTop + 14, u"竣工年月");
  // Date 0 is the completion of the building itself; dates 1 and up stand on the report page.
  Date(built, 70, kGroupTop + 10, 0);
}

// The era combo, the year and the month of date `date`.
void Pages::Date(plat::Control& parent, int x, int y, int date) {
  // The three controls go into arrays by date index and not into the dialog's texts, since
  // together they make up one date. That is also why their length limits are set here and not by
  // TextEdit.
  d.era[date] = &d.Make<plat::ComboBox>(parent, "Ekounen" + std::to_string(date) + "g");
  Put(*d.era[date], x, y, 62, 20);
  d.era[date]->style = plat::ComboBox::Style::DropDownList;
  // The empty last entry, index 6, allows a date without an era. The indexes are positions in this
  // list, so a new era placed before it would shift it.
  d.era[date]->SetItems({u"西暦", u"明治", u"大正", u"昭和", u"平成", u"令和", u""});
  d.year[date] = &d.Make<plat::Edit>(parent, "Ekounen" + std::to_string(date));
  Put(*d.year[date], x + 66, y, 56, 20);
  d.year[date]->maxLength = 4;
  Text(parent, x + 126, y + 3, u"年");
  d.month[date] = &d.Make<plat::Edit>(parent, "Ekoumon" + std::to_string(date));
  Put(*d.month[date], x + 146, y, 40, 20);
  d.month[date]->maxLength = 4;
  Text(parent, x + 190, y + 3, u"月");
}

// Runs once for each plan on a sheet of its own. Everything made here is stored under the plan's
// index, and the number fields carry the plan's name so that a refusal says which sheet is meant.
void Pages::PlanBuilding(plat::Control& sheet, int plan) {
  const std::u16string planName[] = {u"現況", u"改修案１", u"改修案２"};
  Choice(d.storeys[plan], sheet, 8, 6, 150, u"建物階数", {u"平屋", u"２階建", u"３階建"}, kCyan);
  // Wide to click, within the group.
  for (plat::RadioButton* radio : d.storeys[plan].radios)
    radio->SetWidth(std::min(120, d.storeys[plan].group->Width() - 1 - radio->Left()));
  // The radio's position is the index of the top floor, counted from 0: 平屋 is 0 and ３階建 is 2.
  Bind(d.storeys[plan], gTopFloor[plan], true, true);

  plat::GroupBox& weight = Group(sheet, 166, 6, 240, 126, u"建物の重さの区分", kCyan);
  // A width of 100 forces one radio per row. The three rows end at 18 + 3 * 20 = 78, exactly where
  // the attic group below begins; a fourth class would run into it.
  Radios(d.weightClass[plan], weight, 8, kGroupTop, 100,
         {u"軽い建物", u"重い建物", u"非常に重い建物"});
  Bind(d.weightClass[plan], gWeightClass[plan], true, true);
  Choice(d.attic[plan], weight, 8, 78, 224, u"小屋裏収納", {u"無", u"有"});
  Bind(d.attic[plan], gAtticStorage[plan], true, true);

  plat::GroupBox& heights = Group(sheet, 8, 96, 150, 96, u"階高", kCyan);
  const char16_t* heightCaptions[] = {u"１階階高", u"２階階高", u"３階階高"};
  for (int floor = 0; floor < kFloors; ++floor) {
    const int y = kGroupTop + floor * kEditRow;
    auto& caption = Text(heights, 8, y + 3, heightCaptions[floor], 62);
    // The name is assembled for messages, for example 階高（現況）：１階階高.
    d.storeyHeights[plan][floor] =
        Number(heights, 70, y, 56, u"階高（" + planName[plan] + u"）：" + heightCaptions[floor],
               kStoreyHeightField);
    auto& unit = Text(heights, 130, y + 3, u"ｍ", 14);
    // The ground floor always exists, so only floors 1 and 2 are collected, under index 0 for ２階
    // and 1 for ３階. Caption, edit and unit go in together so that the whole row can be greyed.
    if (floor > 0) {
      d.upperFloorInputs[plan][floor - 1].insert(
          d.upperFloorInputs[plan][floor - 1].end(),
          {&caption, d.storeyHeights[plan][floor]->edit, &unit});
    }
  }

  plat::GroupBox& areas = Group(sheet, 412, 6, 218, 146, u"基準法上の面積 ");
  const char16_t* areaCaptions[] = {u"建 築 面 積", u"１ 階床面積", u"２ 階床面積", u"３ 階床面積",
                                    u"延べ床面積"};
  for (int row = 0; row < kLawAreaRows; ++row) {
    const int y = kGroupTop + row * kEditRow;
    auto& caption = Text(areas, 8, y + 3, areaCaptions[row], 90);
    // The index order is row first, then plan, the reverse of the storey heights.
    d.lawAreas[row][plan] =
        Number(areas, 100, y, 80,
               u"基準法上の面積（" + planName[plan] + u"）：" + areaCaptions[row], kLawAreaField);
    auto& unit = Text(areas, 184, y + 3, u"㎡", 20);
    // Rows 2 and 3 are the areas of ２階 and ３階, which become index 0 and 1 in the same lists as the
    // storey heights. The building area, the ground floor and the total apply to any number of
    // storeys and stay out.
    if (row == 2 || row == 3) {
      d.upperFloorInputs[plan][row - 2].insert(d.upperFloorInputs[plan][row - 2].end(),
                                               {&caption, d.lawAreas[row][plan]->edit, &unit});
    }
  }

  plat::GroupBox& makeup = Group(sheet, 166, 140, 240, 66, u"建物仕様（精密診断法・朝凪版）");
  d.roofWallGroup[plan] = &makeup;
  // Roof and wall have no Bind, so they are not among the dialog's choices.
  Choice(d.roof[plan], makeup, 8, kGroupTop, 108, u"屋根", {u"軽い", u"重い"});
  Choice(d.wall[plan], makeup, 124, kGroupTop, 108, u"壁", {u"軽い", u"重い"});

  plat::GroupBox& parts = Group(sheet, 8, 214, 622, 96, u"住宅の簡易重量表における部位別重量");
  const char16_t* partCaptions[] = {u"屋根", u"外壁", u"内壁", u"床", u"積載荷重"};
  int bottom = 0;
  for (int part = 0; part < kWeightParts; ++part) {
    // The five groups have the same captions and width, so they wrap alike and the last bottom
    // holds for all. A part with longer captions would need the maximum.
    bottom = Choice(d.partWeights[plan][part], parts, 8 + part * 122, kGroupTop, 120,
                    partCaptions[part], {u"軽い", u"重い", u"非重"});
    // Neither fallback is used: a stored value outside the three weights shows nothing, and an
    // empty group leaves it as it was.
    Bind(d.partWeights[plan][part], gPartWeights[plan][part], false, false);
  }
  parts.SetHeight(bottom + 6);
}

// Holds a nested page control with one sheet per plan; the use, garage, basement and unit loads
// below it are shared by all plans.
void Pages::BuildingPage() {
  plat::TabSheet& page = d.TabSheet3;
  auto& plans = d.Make<plat::PageControl>(page, "PageControl3");
  Put(plans, 4, 4, 646, 346);
  const char16_t* planNames[] = {u"現況", u"改修案１", u"改修案２"};
  for (int plan = 0; plan < kPlans; ++plan) {
    auto& sheet = d.Make<plat::TabSheet>(plans);
    sheet.SetCaption(planNames[plan]);
    PlanBuilding(sheet, plan);
  }

  plat::GroupBox& use = Group(page, 4, 356, 330, 84, u"用途");
  Radios(d.use, use, 8, kGroupTop, 300, {u"専用住宅", u"店舗", u"事務所", u"その他"});
  Bind(d.use, gBuildingUse, true, true);
  // Free text for その他, placed one row below the radios, which all fit on the first row.
  TextEdit(use, 28, kGroupTop + 2 * kRow, 290, "Eyouto_sonota", gBuildingUseOther, 30);
  int y = Choice(d.garage, page, 342, 356, 308, u"地上階ガレージ", {u"なし", u"組込", u"別棟"});
  Bind(d.garage, gGarage, true, true);
  Choice(d.basement, page, 342, y + 2, 308, u"地階・地下車庫", {u"なし または 別棟", u"あり"});
  Bind(d.basement, gBasement, true, true);

  d.loadsGroup = &Group(page, 4, 446, 646, 186, u"荷重拾いによる方法における各部位の荷重");
  plat::GroupBox& loads = *d.loadsGroup;
  const char16_t* weights[] = {u"軽い", u"重い", u"非重"};
  const char16_t* rows[] = {u"床", u"ﾊﾞﾙｺﾆｰ床", u"屋根", u"軒庇", u"外周壁", u"間仕切壁"};
  for (int w = 0; w < 3; ++w) Text(loads, 100 + w * 70, kGroupTop, weights[w]);
  for (int part = 0; part < 6; ++part) {
    const int y = kGroupTop + 18 + part * kEditRow;
    Text(loads, 8, y + 3, rows[part], 88);
    for (int w = 0; w < 3; ++w) {
      // The first index is the building part in the order of the captions, the second the weight
      // class, light to very heavy.
      d.unitLoads[part][w] =
          Number(loads, 96 + w * 70, y, 60,
                 std::u16string(u"各部位の荷重：") + rows[part] + u" " + weights[w],
                 kUnitLoadField);
      // Number has set the default, so this has to follow it. It makes the value compared and
      // stored for a unit load the one its own place in the project file gives back.
      d.unitLoads[part][w]->asFiled = UnitLoadAsFiled;
    }
    Text(loads, 306, y + 3, u"N/㎡");
  }
  // The very heavy walls are not offered; their value is kept.
  d.unitLoads[4][2]->edit->SetVisible(false);
  // Hidden edits are still entries of the dialog's numbers, so the checks attached at the end
  // cover them like the visible ones.
  d.unitLoads[5][2]->edit->SetVisible(false);
  Text(loads, 370, kGroupTop + 18, u"非重：非常に重い");
  auto& note = Text(loads, 370, kGroupTop + 42, u"※荷重は任意の値に設定可能");
  note.SetFontColor(kRed);
  Text(loads, 370, kGroupTop + 60, u"（データファイルに記憶される。）");
  Text(loads, 370, kGroupTop + 84, u"個別荷重の値は要素毎に設定。");
}

void Pages::FoundationPage() {
  plat::TabSheet& page = d.TabSheet4;
  // The coloured inputs here feed the derived class shown beside them; the label itself is only
  // placed, and the dialog's paint fills it.
  plat::GroupBox& foundation = Group(
      page, 8, 6, 642, 100, u"基礎 （ここは計算の為の入力、劣化入力とは連動しません。）", kCyan);
  Choice(d.construction, foundation, 8, kGroupTop, 316, u"形式",
         {u"鉄筋コンクリート", u"無筋コンクリート", u"玉石基礎", u"その他"});
  // 玉石基礎 and その他 with its text on the second row.
  for (int i : {2, 3}) {
    // Wrapping alone would already put these two on the second row. The explicit bounds move その他
    // from x = 86 to 100, where it ends at 162 and leaves room for its text at 170.
    plat::RadioButton& radio = *d.construction.radios[i];
    radio.SetBounds(i == 2 ? 8 : 100, kGroupTop + kRow, radio.Width(), 18);
  }
  // Set again after the move: 18 + 40 + 6 = 64, enough for the edit, which ends at 37 + 20 = 57.
  d.construction.group->SetHeight(kGroupTop + 2 * kRow + 6);
  TextEdit(*d.construction.group, 170, kGroupTop + kRow - 1, 136, "Ekisomemo", gFoundationNote, 32);
  Bind(d.construction, gFoundationConstruction, true, false);
  Choice(d.cracks, foundation, 332, kGroupTop, 110, u"亀裂", {u"無", u"有"});
  Bind(d.cracks, gFoundationCracks, true, false);
  Choice(d.footingTie, foundation, 450, kGroupTop, 110, u"足固め", {u"無", u"有"});
  Bind(d.footingTie, gFootingTie, true, false);
  d.Lkisoshu = &ClassLabel(foundation, 332, 70, u"基礎種別：", "Lkisoshu");

  plat::GroupBox& uniform = Group(page, 8, 112, 642, 44, u"基礎の個別入力");
  d.uniformFoundation =
      &Flag(uniform, 10, kGroupTop, u"基礎(Ⅰ、Ⅱ、Ⅲ)の個別入力を行わない。(全て上記の基礎にする）",
            gUniformFoundation);

  plat::GroupBox& floors = Group(page, 8, 162, 642, 96, u"床仕様（１階・２階 天井面）", kCyan);
  Choice(d.floorMaterial, floors, 8, kGroupTop, 250, u"床材",
         {u"全て合板", u"その他", u"目視不可"});
  Bind(d.floorMaterial, gFloorMaterial, true, false);
  Choice(d.braces, floors, 264, kGroupTop, 200, u"火打ち梁", {u"無", u"有", u"目視不可"});
  Bind(d.braces, gHorizontalBraces, true, false);
  Choice(d.largeVoid, floors, 470, kGroupTop, 170, u"一辺４ｍ以上の吹抜け", {u"無", u"有"});
  Bind(d.largeVoid, gLargeVoid, true, false);
  // The three groups above take one row each and end at 60, which leaves this line free for the
  // class.
  d.Lyukashu = &ClassLabel(floors, 10, 66, u"床仕様種別：", "Lyukashu");

  plat::GroupBox& uniformFloors = Group(page, 8, 264, 642, 44, u"床仕様の個別入力");
  d.uniformFloorSpec =
      &Flag(uniformFloors, 10, kGroupTop,
            u"床仕様（Ⅰ、Ⅱ、Ⅲ）の個別入力を行わない。（上記床仕様で計算する）", gUniformFloorSpec);

  Choice(d.ground, page, 8, 314, 320, u"地盤", {u"良い", u"普通", u"悪い"}, kCyan);
  Bind(d.ground, gGroundClass, true, false);
  plat::GroupBox& soft = Group(page, 336, 314, 314, 44, u"著しく軟弱な地盤の指定", kCyan);
  Flag(soft, 10, kGroupTop, u"著しく軟弱な地盤", gVerySoftGround);
}

// Two columns of groups, each placed from the real height of the one above, then one group across
// both. Set a group's height before using it to place the next, or the groups overlap.
void Pages::DeteriorationPage() {
  plat::TabSheet& page = d.TabSheet5;
  // Left column.
  plat::GroupBox& roof = Group(page, 4, 4, 300, 118, u"屋根", kGreen);
  int y = Radios(d.roofDeterioration, roof, 8, kGroupTop, 284, {u"無", u"有", u"改"});
  Bind(d.roofDeterioration, gRoofDeterioration, true, false);
  LabelledText(roof, 8, y, 40, 244, u"仕上げ", "Eyaneshiage", gRoofFinish, 79);
  LabelledText(roof, 8, y + kEditRow, 40, 244, u"場所", "Eyanerekkab", gRoofDeteriorationPlace, 32);
  LabelledText(roof, 8, y + 2 * kEditRow, 40, 244, u"状況", "Eyanerekkaj", gRoofDeteriorationState,
               32);

  plat::GroupBox& gutters = Group(page, 4, 128, 300, 150, u"樋", kGreen);
  y = Choice(d.gutter, gutters, 8, kGroupTop, 284, u"樋・呼び樋",
             {u"無", u"変退色、さび、割れ、ずれ、欠落がある", u"改", u"樋・呼び樋が無い"});
  Bind(d.gutter, gGutterDeterioration, true, false);
  y = Choice(d.downpipe, gutters, 8, y + 2, 284, u"竪樋",
             {u"無", u"変退色、さび、割れ、ずれ、欠落がある", u"改", u"竪樋が無い"});
  Bind(d.downpipe, gDownpipeDeterioration, true, false);
  // Both gutter choices wrap to three rows, so y is 184 here and the height becomes 190 instead of
  // the provisional 150.
  gutters.SetHeight(y + 6);

  // The 12 is the 6 pixels of bottom margin just added to the gutter group plus a gap of 6: 128 +
  // 184 + 12 = 324, the same as 128 + 190 + 6.
  plat::GroupBox& outer = Group(page, 4, 128 + y + 12, 300, 138, u"外壁", kGreen);
  y = Radios(d.outerWall, outer, 8, kGroupTop, 284, {u"無", u"有", u"改"});
  Bind(d.outerWall, gOuterWallDeterioration, true, false);
  LabelledText(outer, 8, y, 40, 244, u"仕上げ", "Egaishiage", gOuterWallFinish, 40);
  LabelledText(outer, 8, y + kEditRow, 40, 150, u"下地", "Egaishitaji", gOuterWallBase, 40);
  Text(outer, 200, y + kEditRow + 3, u"(不明は無記入)");
  LabelledText(outer, 8, y + 2 * kEditRow, 40, 244, u"場所", "Egairekkab",
               gOuterWallDeteriorationPlace, 32);
  LabelledText(outer, 8, y + 3 * kEditRow, 40, 244, u"状況", "Egairekkaj",
               gOuterWallDeteriorationState, 32);
  const int innerTop = outer.Top() + outer.Height() + kGap;

  plat::GroupBox& inner = Group(page, 4, innerTop, 300, 120, u"内壁（一般室）", kGreen);
  y = Radios(d.innerWall, inner, 8, kGroupTop, 284,
             {u"無", u"有　(水浸み痕、はがれ、亀裂、カビがある)", u"改"});
  Bind(d.innerWall, gInnerWallDeterioration, true, false);
  LabelledText(inner, 8, y, 40, 244, u"仕上げ", "Enaishiage", gInnerWallFinish, 40);
  LabelledText(inner, 8, y + kEditRow, 40, 244, u"下地", "Enaishitaji", gInnerWallBase, 40);
  LabelledText(inner, 8, y + 2 * kEditRow, 40, 244, u"場所", "Enairekkab",
               gInnerWallDeteriorationPlace, 40);
  inner.SetHeight(y + 3 * kEditRow + 4);

  // Right column.
  plat::GroupBox& frame = Group(page, 310, 4, 340, 108, u"露出した躯体", kGreen);
  // These radios stand directly in the outer group, which becomes their choice's group; the
  // condition below gets a nested group, so the two choices have different parents. Neither is
  // bound to a setting here.
  y = Radios(d.exposedPresent, frame, 8, kGroupTop, 324,
             {u"露出した躯体無し", u"露出した躯体有り"});
  y = Choice(d.exposed, frame, 8, y, 324, u"劣化",
             {u"無", u"水浸み痕、こけ、腐朽、蟻道、蟻害がある", u"改"});
  // Must come before the balcony group, whose top is computed from this height: the frame starts
  // at 4 and the gap is 6, hence the + 10.
  frame.SetHeight(y + 6);

  plat::GroupBox& balcony =
      Group(page, 310, frame.Height() + 10, 340, 290, u"バルコニー（後付型も含む）", kGreen);
  y = Radios(d.balconyPresent, balcony, 8, kGroupTop, 324, {u"バルコニー無し", u"バルコニー有り"});
  // The presence radios above and the three condition groups below have no Bind; of this group
  // only the material enters a list, that of the texts.
  LabelledText(balcony, 8, y, 40, 280, u"材質", "Ebalzai", gBalconyMaterial, 0);
  y += kEditRow;
  y = Choice(d.balconyItems[0], balcony, 8, y, 324, u"手すり壁の劣化",
             {u"無", u"こけ、割れ、ずれ、シール切れ等がある", u"改"});
  y = Choice(d.balconyItems[1], balcony, 8, y + 2, 324, u"外部との接合部",
             {u"無", u"外壁面との接合部に亀裂、隙間、緩み、シール切れがある", u"改"});
  y = Choice(d.balconyItems[2], balcony, 8, y + 2, 324, u"床排水の劣化",
             {u"無", u"壁面を伝わって流れている、または排水の仕組みが無い", u"改"});
  // The bathroom group is placed from this height, so it has to be final by now.
  balcony.SetHeight(y + 6);

  plat::GroupBox& bath =
      Group(page, 310, balcony.Top() + balcony.Height() + kGap, 340, 120, u"内壁（浴室）", kGreen);
  y = Choice(d.bathFinish, bath, 8, kGroupTop, 324, u"仕上げ",
             {u"タイル壁", u"タイル壁以外", u"浴室が無い"});
  Bind(d.bathFinish, gBathFinish, true, false);
  y = Choice(d.bath, bath, 8, y + 2, 324, u"劣化", {u"無", u"有", u"改"});
  Bind(d.bath, gBathDeterioration, true, false);
  // The two damage flags are independent of each other and of the radios above; each has its own
  // setting.
  Flag(bath, 8, y + 2, u"タイル壁：目地の亀裂、タイルの割れがある", gBathTileCracks);
  Flag(bath, 8, y + 2 + kRow, u"タイル以外：水侵み痕、変色、亀裂、カビ、腐朽、蟻害がある",
       gBathOtherDamage);
  bath.SetHeight(y + 2 * kRow + 8);

  // Along the bottom, both columns wide.
  const int floorTop = std::max(inner.Top() + inner.Height(), bath.Top() + bath.Height()) + kGap;
  // Starts below the longer of the two columns, so it clears both whichever captions have wrapped.
  plat::GroupBox& floors = Group(page, 4, floorTop, 646, 100, u"床面　床下", kGreen);
  y = Choice(d.floorSurface, floors, 8, kGroupTop, 312, u"一般室",
             {u"劣化無し", u"傾斜、過度の振動、床鳴りがある", u"改"});
  Bind(d.floorSurface, gFloorSurfaceDeterioration, true, false);
  // The bottom of this group is not taken, because it wraps to two rows like the one beside it;
  // its second radio ends at 292, exactly the limit. If a caption here came to need a third row,
  // the underfloor group would have to start below the taller of the two.
  Choice(d.corridor, floors, 336, kGroupTop, 300, u"廊下",
         {u"劣化無し", u"傾斜、過度の振動、床鳴りがある", u"改"});
  Bind(d.corridor, gCorridorDeterioration, true, false);
  y = Choice(d.underfloor, floors, 8, y + 2, 630, u"基礎床下部材",
             {u"劣化無し", u"基礎の亀裂あり　部材に腐朽、蟻道、蟻害がある", u"改"});
  Bind(d.underfloor, gUnderfloorDeterioration, true, false);
  floors.SetHeight(y + 6);
}

void Pages::RulesPage() {
  plat::TabSheet& page = d.TabSheet6;
  plat::GroupBox& rules = Group(page, 4, 4, 646, 760, u"計算条件");
  struct Rule {
    int* setting;
    const char16_t* caption;
    const char16_t* first;
    const char16_t* second;
  };
  // The first ten rows line up with the dialog's rules array, and the last is the retrofit rule.
  // The first caption is value 0 and the second value 1, so rows and captions must not be swapped.
  const Rule table[] = {
      {&gDistinguishBraceDirection, u"一方向筋かいの方向", u"一方向筋かいの方向を区別しない。",
       u"一方向筋かいの方向を区別する。"},
      {&gSlantedWallRule, u"斜め壁の耐力・剛性", u"45°を超える場合の耐力・剛性は無しとする。",
       u"45°を超える場合でも耐力・剛性を見込む。"},
      {&gJointClassRule, u"接合部ⅢⅣの判断", u"通し柱に挟まれた間を接合部Ⅲにする。",
       u"構面の両端柱が通し柱の場合のみ接合部Ⅲにする。"},
      {&gGravityCentreRule, u"重心の算定", u"床仕様の違いは考慮しない。",
       u"床と軽い屋根と重い屋根屋根を区別する。"},
      {&gWallStrengthStandard, u"壁の基準耐力", u"日本建築防災協会の基準に従って算出する。",
       u"朝凪市の基準に従って算出する。"},
      {&gNValueMultiplierRule, u"Ｎ値計算における壁倍率の値",
       u"全ての壁倍率の値を 基準耐力／1.96ｋＮ として計算する。",
       u"定義されている壁倍率の値のみで計算する。"},
      {&gEavesColumnRule, u"下屋柱の柱接合部による低減係数",
       u"下屋柱はその他の階の低減係数にする。", u"下屋柱は最上階の低減係数にする。"},
      {&gOpeningWallStrengthRule, u"有開口壁の耐力（一般診断法）",
       u"耐力評価できない有開口壁でも耐力ありにする。",
       u"耐力評価できない有開口壁は耐力なしにする。"},
      {&gWeakWallReductionRule, u"壁基準耐力2kN/m未満の壁の低減係数（診断法）",
       u"壁基準耐力2kN/mの値にする。", u"壁基準耐力2kN/mの値と1kN/mの値の直線補完値にする。"},
      {&gSolidWallNoStrengthRule, u"耐力評価できない無開口壁の取り扱い",
       u"同じ長さで耐力なしの有開口壁とみなす。", u"長さが無く耐力も無い有開口壁とみなす。"},
      {&gRetrofitDeteriorationRule, u"改修時劣化度の取り扱い （一般診断法　改修案・改修案２）",
       u"劣化度上限を現況時劣化度と0.9の高い方とする。",
       u"劣化事象がある時は劣化度上限を0.9にする。"},
  };
  // Two columns, but for the rules with the longest captions, which take the whole width below.
  // The right column the wider, for the longest of its radios.
  constexpr int kRuleColumnX[2] = {8, 322}, kRuleColumnWidth[2] = {310, 320};
  // One running bottom per column, so that each column grows by itself.
  int y[2] = {kGroupTop, kGroupTop};
  // Column of each table row; -1 marks rules 5 and 8, which the first loop skips and a later one
  // places across the full width.
  const int column[11] = {0, 0, 0, 0, 0, -1, 1, 1, -1, 1, 1};
  for (int i = 0; i < 11; ++i) {
    if (column[i] < 0) continue;
    // Index 10 lies outside the rules array and goes to its own member.
    OutlineChoice& choice = i < 10 ? d.rules[i] : d.retrofitRule;
    y[column[i]] = Choice(choice, rules, kRuleColumnX[column[i]], y[column[i]], kRuleColumnWidth[column[i]], table[i].caption,
                          {table[i].first, table[i].second}) +
                   4;
    // With neither fallback, a stored rule outside 0 and 1 shows no selection and an empty group
    // does not overwrite it.
    Bind(choice, *table[i].setting, false, false);
  }
  y[1] = Choice(d.columnHardware, rules, kRuleColumnX[1], y[1], kRuleColumnWidth[1], u"柱頭柱脚金物の算定",
                {u"Ｎ値計算に準じて求める。（壁基準耐力より算出する。）",
                 u"変換Ｎ値計算て求める。（低減後の壁耐力より算出する。）",
                 u"許容応力度計算で求める。"}) +
         4;
  // Disabled but still present, so that a stored 2 remains in range and can be shown, though the
  // user cannot pick it.
  d.columnHardware.radios[2]->SetEnabled(false);
  Bind(d.columnHardware, gColumnHardwareMethod, false, false);
  y[0] = Choice(d.method2Column, rules, 8, y[0], 310,
                u"方法2における 柱の耐力剛性 (両側の壁種が異なる場合)",
                {u"耐力評価の低い側の値にする", u"耐力評価の高い側の値にする",
                 u"それぞれの評価の合算"}) +
         4;
  Bind(d.method2Column, gMethod2ColumnRule, false, false);

  // The full-width rules start under the taller column; from here a single bottom is enough.
  int top = std::max(y[0], y[1]);
  for (int i : {5, 8}) {
    top = Choice(d.rules[i], rules, 8, top, 630, table[i].caption,
                 {table[i].first, table[i].second}) +
          4;
    Bind(d.rules[i], *table[i].setting, false, false);
  }
  // The provisional height is replaced below. The three choices inside are not bound, so they are
  // not in the dialog's list of choices.
  plat::GroupBox& eccentricity = Group(rules, 8, top, 630, 100, u"偏心率");
  int e = Choice(d.eccentricityA, eccentricity, 8, kGroupTop, 614, u"耐力無し時の偏心率",
                 {u"無し（計算上は0.0）とする。　　　　 →　偏心していない。",
                  u"無限大（計算上は99.99）とする。　→　大きく偏心している。"});
  e = Choice(d.eccentricityB, eccentricity, 8, e + 2, 614, u"偏心によるねじれを考慮した割増係数",
             {u"Ce ＝ 0.5 ＋ 10/3 × 偏心率", u"Ce ＝ ねじれ補正係数αの値"});
  // The returned bottom is ignored because the group is hidden: e still ends at the choice above,
  // so the surrounding group reserves no room for it. Showing it would mean taking that bottom
  // into e.
  Choice(d.eccentricityC, eccentricity, 8, e + 2, 614, u"偏心率による割増係数の取り扱い",
         {u"偏心率≦0.15 → Ce =1.0　偏心率＞0.3 → Ce＝1.5",
          u"偏心率≦0.15 → Ce =1.0　偏心率＞0.3 → 制限なし",
          u"偏心率≦0.15 → 制限なし　偏心率＞0.3 → Ce＝1.5",
          u"偏心率≦0.15 → 制限なし　偏心率＞0.3 → 制限なし"});
  d.eccentricityC.group->SetVisible(false);
  eccentricity.SetHeight(e + 6);
  // Comes after the eccentricity group has its final height, which this one depends on.
  rules.SetHeight(top + eccentricity.Height() + 8);
}

void Pages::DisplayPage() {
  plat::TabSheet& page = d.TabSheet7;
  plat::GroupBox& display = Group(page, 4, 4, 330, 110, u"壁(柱)入力時の画面表示");
  struct Switch {
    int* flag;
    const char16_t* caption;
  };
  const Switch switches[8] = {
      {&gShowColumnNValue, u"柱Ｎ値"},
      {&gShowWallElements, u"壁要素or補強No."},
      {&gShowRetrofitPlaces, u"改修箇所"},
      {&gShowWallStrength, u"壁耐力"},
      {&gShowOtherFloorWalls, u"他階耐力壁or基礎"},
      {&gShowWallReduction, u"壁低減値or基準耐力"},
      {&gShowBeamStress, u"横架材応力"},
      {&gShowRetrofitCaution, u"改修注意"},
  };
  // Parallel to the switches: name i belongs to flag i, so both tables must change together.
  const char* names[8] = {"Ccnchi",  "Cwyouso",     "Ckaishu", "Cwtairyoku",
                          "CtakaiW", "Cwteigenchi", "Cwouka",  "Cwkaishu"};
  for (int i = 0; i < 8; ++i) {
    d.displayFlags[i] = switches[i].flag;
    // Filled row by row in two columns: switch 5 goes to column 1, row 2, at x = 168 and y = 58.
    // Box and flag are kept in two arrays under one index, not in the dialog's flags.
    d.displaySwitches[i] = &Check(display, 8 + (i % 2) * 160, kGroupTop + (i / 2) * kRow,
                                  switches[i].caption, names[i]);
  }
  // This choice and the two grid name choices below have no Bind and are not in the dialog's
  // choices.
  Choice(d.snowCase, page, 342, 4, 308, u"多雪区域の場合", {u"無積雪時", u"積雪時"});
  plat::GroupBox& naming = Group(page, 342, 52, 308, 62, u"通り芯名");
  Choice(d.gridX, naming, 8, kGroupTop, 142, u"Ｘ座標", {u"X0～", u"X1～"});
  Choice(d.gridY, naming, 158, kGroupTop, 142, u"Ｙ座標", {u"Y0～", u"Y1～"});
  naming.SetHeight(kGroupTop + 48);
  Choice(d.structure, page, 4, 120, 646, u"建物構造",
         {u"在来軸組構造", u"伝統的工法", u"枠組壁工法"});
  d.structure.radios[1]->SetEnabled(false);
  d.structure.radios[2]->SetEnabled(false);
  d.structure.group->SetVisible(false);
  // The group is hidden, but its setting stays among the choices, so it takes part whenever that
  // list is walked.
  Bind(d.structure, gStructureType, true, true);

  // Lies over the place of the hidden structure group, 120 against 124 from the top. Making that
  // one visible would need one of them moved.
  d.wallQuantityGroup = &Group(page, 4, 124, 646, 208, u"壁量計算");
  plat::GroupBox& areas =
      Group(*d.wallQuantityGroup, 8, kGroupTop, 630, 182, u"必要耐力算出用床面積");
  Text(areas, 8, kGroupTop,
       u"オーバーハングや小屋裏収納等がある場合は修正して手動で入れて下さい。");
  // Made with Check, so the dialog's flags do not include it; it is reached through its member.
  d.manualAreas = &Check(areas, 8, kGroupTop + 18, u"面積を手動で入力する。");
  auto& plans = d.Make<plat::PageControl>(areas, "PageControl4");
  Put(plans, 8, kGroupTop + 40, 614, 120);
  const char16_t* planNames[] = {u"現況", u"改修案１", u"改修案２"};
  const char16_t* columns[] = {u"床面積", u"領域ａ", u"領域ｂ", u"領域１", u"領域２"};
  const char16_t* floorNames[] = {u"１階", u"２階", u"３階"};
  for (int plan = 0; plan < kPlans; ++plan) {
    auto& sheet = d.Make<plat::TabSheet>(plans);
    sheet.SetCaption(planNames[plan]);
    for (int c = 0; c < 5; ++c) Text(sheet, 60 + c * 90, 4, columns[c]);
    for (int floor = 0; floor < kFloors; ++floor) {
      const int y = 20 + floor * 22;
      Text(sheet, 8, y + 3, floorNames[floor]);
      for (int c = 0; c < 5; ++c) {
        // Indexed by plan, floor and column, with column 0 the whole floor area and 1 to 4 the
        // regions ａ, ｂ, １ and ２. That makes 3 * 3 * 5 = 45 edits, the largest share of the
        // numbers.
        d.floorAreas[plan][floor][c] =
            Number(sheet, 50 + c * 90, y, 80,
                   std::u16string(u"必要耐力算出用床面積（") + planNames[plan] + u"）：" +
                       floorNames[floor] + u" " + columns[c],
                   kFloorAreaField);
      }
    }
  }
}

// The sheet is not shown, yet its texts and flags join the same lists as those of the visible
// pages, so leaving this out would change what those lists cover.
void Pages::ReportPage() {
  plat::TabSheet& page = d.TabSheet8;
  plat::GroupBox& client = Group(page, 8, 8, 650, 96, u"診断依頼者");
  LabelledText(client, 8, kGroupTop, 40, 400, u"住所", "Eshiaddr", gClientAddress, 48);
  LabelledText(client, 8, kGroupTop + kEditRow, 40, 200, u"氏名", "Eshiname", gClientName, 20);
  LabelledText(client, 8, kGroupTop + 2 * kEditRow, 40, 160, u"TEL", "Eshitel", gClientPhone, 16);

  plat::GroupBox& owner = Group(page, 8, 110, 650, 96, u"建物所有者");
  Text(owner, 8, kGroupTop + 3, u"〒", 40);
  // The postcode and the address below are made without TextEdit, so they are missing from the
  // dialog's texts, and their limits are set by hand.
  d.postcode = &d.Make<plat::Edit>(owner, "Epost");
  Put(*d.postcode, 48, kGroupTop, 90, 20);
  d.postcode->maxLength = 8;  // the places the owner's address keeps for it
  Text(owner, 8, kGroupTop + kEditRow + 3, u"住所", 40);
  d.ownerAddress = &d.Make<plat::Edit>(owner, "Eshoaddr");
  Put(*d.ownerAddress, 48, kGroupTop + kEditRow, 400, 20);
  d.ownerAddress->maxLength = 48;
  LabelledText(owner, 8, kGroupTop + 2 * kEditRow, 40, 160, u"TEL", "Eshotel", gOwnerPhone, 16);

  plat::GroupBox& place = Group(page, 8, 212, 650, 48, u"建物所在地");
  LabelledText(place, 8, kGroupTop, 70, 400, u"住居表示", "Eshozaaddr", gBuildingAddress, 48);

  plat::GroupBox& crack = Group(page, 8, 266, 650, 72, u"基礎に亀裂がある場合");
  TextEdit(crack, 8, kGroupTop, 400, "Ehibikasho", gCrackLocations, 40);
  Text(crack, 8, kGroupTop + 27, u"原因");
  const char16_t* causes[] = {u"地盤沈下", u"鉄筋のさび等", u"その他"};
  for (int i = 0; i < 3; ++i) {
    // The control names count from 1 and the settings from 0: Ehibigen1 belongs to cause 0.
    Flag(crack, 48 + i * 110, kGroupTop + 25, causes[i], gCrackCauses[i],
         "Ehibigen" + std::to_string(i + 1));
  }
  TextEdit(crack, 380, kGroupTop + 24, 260, "Ehibigeng", gCrackCauseNote, 58);

  plat::GroupBox& confirmation =
      Group(page, 8, 344, 650, 48, u"建築確認　（数字を含め全角文字で入力）");
  const char16_t* works[] = {u"新築", u"増築１回目", u"増築２回目", u"増築３回目"};
  // The index is that of the dates, with 新築 as 0, so flag i speaks about date i although date 0
  // itself stands on the basics page.
  for (int i = 0; i < kDates; ++i) {
    Text(confirmation, 8 + i * 160, kGroupTop + 3, works[i], 70);
    Flag(confirmation, 80 + i * 160, kGroupTop, u"不明", gCompletionUnknown[i],
         "Ekoufumei" + std::to_string(i));
  }

  plat::GroupBox& extensions = Group(page, 8, 398, 650, 96, u"増築･改築･その他");
  const char16_t* rounds[] = {u"第１回", u"第２回", u"第３回"};
  // Starts at 1 because date 0 was made by BasicsPage. Round i - 1 names date i, so 第１回 goes with
  // date 1.
  for (int i = 1; i < kDates; ++i) {
    const int y = kGroupTop + (i - 1) * kEditRow;
    Flag(extensions, 8, y, rounds[i - 1], gExtensionDone[i], "Ekouzou" + std::to_string(i));
    Date(extensions, 100, y, i);
  }
}

}  // namespace

// Expects a dialog whose lists and choices are still empty, as the helpers only append.
void BuildOutlinePages(TgaiyouDlg& d) {
  // The pages make at most 15 law areas, 9 storey heights, 18 unit loads and 45 floor areas, 87 in
  // all. Adding fields beyond 128 would let the vector move and leave every stored pointer
  // dangling, so raise this first.
  d.numbers.reserve(128);  // the number fields are pointed at: no reallocation
  Pages pages{d};
  pages.BasicsPage();
  pages.BuildingPage();
  pages.FoundationPage();
  pages.DeteriorationPage();
  pages.RulesPage();
  pages.DisplayPage();
  pages.ReportPage();
  // Runs after the last page so that it meets every number the pages made; a number added later
  // would get no check.
  for (OutlineNumber& number : d.numbers)
    plat::CheckTypedNumbers(*number.edit, number.field, number.declared, number.shown);
}
