/*
 * Draws the cover of the report for the current plan from the global settings and result tables,
 * calculating almost nothing itself. DrawCoverPage begins a page, has a short-lived CoverPage draw
 * ruled boxes, labels and values at fixed millimetre positions, and ends it; with the general
 * method a second page follows for the deterioration sheet. The result boxes and the deterioration
 * column come from functions outside the class that draw on the same page. The steps share the
 * page's pen and font, so their order matters.
 */
#include "report/sheets/cover_page.h"

#include <string>

#include "calc/strength/calc_support.h"
#include "model/deterioration.h"
#include "model/element_records.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/format.h"
#include "report/sheets/sheet_form.h"

namespace {

using plat::FormatW;

constexpr std::u16string_view kBuildingUseNames[4] = {u"専用住宅", u"店舗付き併用住宅",
                                                      u"事務所付き併用住宅", u"その他の併用住宅"};
// By the era digit of a completion year; 6 is no era.
constexpr int kNoEra = 6;
// The index is the first digit of the completion year text, so the order is part of the data
// format. The blank last entry keeps the column's width when there is no era.
constexpr std::u16string_view kEraNames[7] = {u"西暦", u"明治", u"大正", u"昭和",
                                              u"平成", u"令和", u"　　"};
constexpr std::u16string_view kGroundNames[3] = {u"良い", u"普通", u"悪い"};
constexpr std::u16string_view kWeightNames[3] = {u"軽い建物", u"重い建物", u"非常に重い建物"};
constexpr std::u16string_view kRoofWallNames[4] = {u"軽い屋根 軽い外壁", u"軽い屋根 重い外壁",
                                                   u"重い屋根 軽い外壁", u"重い屋根 重い外壁"};
constexpr std::u16string_view kFoundationNames[3] = {u"基礎Ⅰ", u"基礎Ⅱ", u"基礎Ⅲ"};
constexpr std::u16string_view kFloorNames[3] = {u"Ⅰ 合板", u"Ⅱ 火打ち＋荒板", u"Ⅲ 火打ち無"};
// By gUniformFoundation or gUniformFloorSpec.
constexpr std::u16string_view kIndividualNotes[2] = {u"（個別入力）", u""};
constexpr std::u16string_view kVoidNames[2] = {u"４ｍ以上の吹抜け 無し", u"４ｍ以上の吹抜け 有り"};
constexpr std::u16string_view kJointSymbols[4] = {u" Ⅰ ", u" Ⅱ ", u" Ⅲ ", u" Ⅳ "};
// Indexed by gMixedStructure. The same table feeds the building box and the required-strength
// rows, so both show one factor; classes 1 and 2 both give 1.2.
constexpr double kMixedStructureFactors[3] = {1.0, 1.2, 1.2};
constexpr double kSoftGroundFactors[2] = {1.0, 1.5};
// The brace items from 90x15 on are wooden braces.
constexpr int kFirstWoodenBrace = 3;
// The snow factor per metre of snow depth.
constexpr double kSnowFactorPerMetre = 0.26;

// Each rule is left, top, right, bottom, on the same millimetre grid as the texts: the label at
// (25, 34) lies inside the box that starts at (22, 33).
constexpr FormRule kHeavyRects[] = {{17, 6, 196, 26},   {22, 33, 196, 57},   {22, 65, 196, 77},
                                    {22, 85, 196, 109}, {22, 116, 196, 200}, {22, 207, 196, 276},
                                    {22, 283, 196, 289}};
constexpr FormRule kHeavyLines[] = {{22, 39, 196, 39},    {22, 51, 196, 51},   {102, 33, 102, 39},
                                    {102, 51, 102, 57},   {102, 65, 102, 77},  {102, 85, 102, 109},
                                    {22, 122, 196, 122},  {22, 158, 196, 158}, {22, 182, 196, 182},
                                    {132, 122, 132, 158}, {22, 225, 196, 225}};
constexpr FormRule kThinLines[] = {
    {22, 45, 196, 45},       {22, 71, 196, 71},    {22, 91, 196, 91},       {22, 97, 196, 97},
    {22, 103, 196, 103},     {34, 128, 196, 128},  {34, 134, 196, 134},     {34, 140, 196, 140},
    {34, 146, 196, 146},     {34, 152, 196, 152},  {22, 164, 196, 164},     {102, 170, 154, 170},
    {22, 188, 196, 188},     {22, 194, 196, 194},  {34, 233.5, 196, 233.5}, {22, 242, 196, 242},
    {34, 250.5, 196, 250.5}, {22, 259, 196, 259},  {34, 267.5, 196, 267.5}, {34, 122, 34, 158},
    {34, 164, 34, 200},      {34, 207, 34, 276},   {43, 207, 43, 276},      {51, 33, 51, 57},
    {51, 65, 51, 77},        {51, 85, 51, 109},    {51, 158, 51, 200},      {67, 116, 67, 158},
    {67, 207, 67, 276},      {84, 51, 84, 57},     {84, 164, 84, 200},      {102, 45, 102, 51},
    {102, 122, 102, 158},    {102, 164, 102, 200}, {102, 207, 102, 276},    {120, 170, 120, 200},
    {120, 207, 120, 276},    {137, 170, 137, 200}, {137, 207, 137, 276},    {132, 33, 132, 39},
    {132, 45, 132, 57},      {132, 65, 132, 77},   {132, 85, 132, 109},     {154, 164, 154, 200},
    {154, 207, 154, 276},    {154, 283, 154, 289}, {162, 128, 162, 158},    {166, 225, 166, 276},
    {166, 283, 166, 289}};

// The first five titles stand 5 mm above the top of their box (28 over 33, 60 over 65); the last
// stands inside its own.
constexpr FormText kBoxTitles[] = {{23, 28, u"基本項目"},  {23, 60, u"立地条件"},
                                   {23, 80, u"建物仕様"},  {23, 111, u"評価"},
                                   {23, 202, u"診断結果"}, {27, 284, u"総合評点"}};

constexpr FormText kFixedLabels[] = {{25, 34, u"建物名"},
                                     {105, 34, u"構法"},
                                     {25, 40, u"建物所在地"},
                                     {105, 46, u"建物用途"},
                                     {25, 46, u"竣工年月"},
                                     {105, 52, u"設計者"},
                                     {25, 52, u"診断法・対象"},
                                     {105, 66, u"積雪深さ"},
                                     {25, 66, u"地域係数　Ｚ"},
                                     {105, 72, u"軟弱地盤割増"},
                                     {25, 72, u"地盤種別"},
                                     {105, 86, u"形状割増係数"},
                                     {25, 86, u"建物重量"},
                                     {105, 92, u"基礎形式"},
                                     {25, 92, u"混構造割増"},
                                     {105, 98, u"木製筋かい"},
                                     {25, 98, u"柱頭柱脚接合部"},
                                     {105, 104, u"吹抜け"},
                                     {25, 104, u"床仕様"},
                                     {25, 117, u"劣化度低減係数"},
                                     {27, 134, u"床"},
                                     {27, 138, u"面"},
                                     {27, 142, u"積"},
                                     {74, 123, u"基準法上の面積"},
                                     {107, 123, u"診断上の面積"},
                                     {155, 123, u"計算条件"},
                                     {37, 129, u"建築面積"},
                                     {37, 147, u"１階床面積"},
                                     {37, 153, u"延べ床面積"},
                                     {135, 129, u"筋かいの方向"},
                                     {135, 135, u"斜め壁の評価"},
                                     {135, 141, u"柱引抜計算"},
                                     {135, 147, u"耐力無し時"},
                                     {135, 153, u"途中計算の丸め"},
                                     {25, 159, u"必要耐力"},
                                     // The required-strength table's heads of every method.
                                     {27, 171, u"階"},
                                     {122, 165, u"割増係数"},
                                     {86, 171, u"地域係数"},
                                     {104, 171, u"軟弱地盤"},
                                     {125, 171, u"形状"},
                                     {140, 171, u"混構造"},
                                     {160, 171, u"必要耐力"},
                                     {163, 177, u"(kＮ)"}};
// These heads and the area method's heads fill the same three columns between x 34 and 84, so one
// set or the other may be drawn, not both.
constexpr FormText kWeightTableHeads[] = {
    {35, 171, u"支持重量"},   {39, 177, u"(kＮ)"},    {54, 165, u"振動"},  {52, 171, u"特性係数"},
    {67, 165, u"層せん断力"}, {68, 171, u"分布係数"}, {56, 177, u"(Ｒt)"}, {72, 177, u"(Ａi)"}};
constexpr FormText kAreaTableHeads[] = {{37, 165, u"算定用"}, {54, 165, u"床面積あたりの"},
                                        {37, 171, u"床面積"}, {52, 171, u"必要耐力"},
                                        {37, 177, u"Ａ(㎡)"}, {52, 177, u"(kＮ／㎡)"}};
constexpr FormText kAreaTableSnowHeads[] = {{70, 171, u"積雪用"}, {68, 177, u"(kＮ／㎡)"}};
constexpr FormText kSnowHeads[] = {{180, 171, u"(積雪用)"}, {183, 177, u"(kＮ)"}};

// The rows of the area and required-strength tables: ３階, ２階, １階.
constexpr double kAreaRowY[3] = {147, 141, 135};
// The row of gLawAreas for a storey. Row 0 is the building area and row 4 the total floor area, so
// storey 0 is found in row 1.
constexpr int kLawAreaStoreyRow[3] = {1, 2, 3};
// Indexed by storey from the ground up while y grows downwards: storey 0 is the lowest row, at
// 195.
constexpr double kRequiredRowY[3] = {195, 189, 183};
constexpr std::u16string_view kStoreyNames[3] = {u"１階", u"２階", u"３階"};

class CoverPage {
 public:
  // Takes the canvas once, so the object is made after Begin and used for that one page. It keeps
  // a reference to `pages`, which must outlive it.
  CoverPage(ReportPages& pages, int plan)
      : pages_(pages), p_(plan), top_(TopFloorOf(plan)), canvas_(pages.Canvas()) {}

  void Draw() {
    ClearFormBrush(pages_);
    Frame();
    // Leaves the standard font selected. The steps from Labels to Conditions, and the
    // deterioration column among them, write in it without selecting a font themselves.
    Heading();
    Labels();
    BuildingData();
    DeteriorationLine();
    DrawCoverDeteriorationColumn(pages_, p_);
    Areas();
    RequiredStrength();
    Conditions();
    // Comes last because it changes to smaller fonts and does not restore the standard one.
    DrawCoverResults(pages_, p_);
  }

 private:
  void Text(double x, double y, std::u16string_view text) {
    DrawTextAtMm(canvas_, pages_.Scale(), x, y, text);
  }
  void Standard() { SelectFormFont(pages_, 3.5, 1.75); }

  // The pen stays in force until the next SetFormPen, so the heavy rules must be drawn before the
  // change to 0.1.
  void Frame() {
    SetFormPen(pages_, 0.4);
    DrawFormRects(pages_, kHeavyRects);
    DrawFormLines(pages_, kHeavyLines);
    SetFormPen(pages_, 0.1);
    DrawFormLines(pages_, kThinLines);
  }

  void Heading() {
    Standard();
    Text(47, 8,
         gDiagnosisMethod == MethodNewVerification
             ? u"新耐震基準の木造住宅の耐震性能検証法（財団法人　日本建築防災協会）に基づく"
             : u"木造住宅の耐震診断と補強方法〈財団法人　日本建築防災協会〉に基づく");
    SelectFormFont(pages_, 6, 3, 800);
    // Any other method, such as MethodPrecise2, leaves the title line empty.
    switch (gDiagnosisMethod) {
      case MethodPrecise1: Text(72, 13, u"「精密診断法１」による診断"); break;
      case MethodGeneral: Text(72, 13, u"「一般診断法」による診断"); break;
      case MethodNewVerification: Text(72, 13, u"「一般診断法」に準ずる検証"); break;
      default: break;
    }
    SelectFormFont(pages_, 4, 2, 800);
    DrawFormTexts(pages_, kBoxTitles);
    Standard();
    Text(140, 21, u"つみき判定丸2012");
  }

  void Labels() {
    DrawFormTexts(pages_, kFixedLabels);
    // The ruled rows are the same for every building; a storey that does not exist keeps an empty
    // row. The first storey's label is among the fixed ones.
    if (top_ >= 2) Text(37, 135, u"３階床面積");
    if (top_ >= 1) Text(37, 141, u"２階床面積");
    switch (gRequiredStrengthMethod) {
      case ReqSimpleStrengthTable: Text(54, 159, u"略算による必要耐力表を用いる方法"); break;
      case ReqStrengthTable: Text(54, 159, u"各階の床面積を考慮した必要耐力の算出法"); break;
      case ReqSimpleWeightTable: Text(54, 159, u"簡易重量表を用いる方法"); break;
      default: break;
    }
    if (gRequiredStrengthMethod == ReqSimpleWeightTable) {
      DrawFormTexts(pages_, kWeightTableHeads);
    } else {
      DrawFormTexts(pages_, kAreaTableHeads);
      // Without snow the third of the shared columns stays without a head, and RequiredStrength
      // writes no value there.
      if (gSnowFactor != 0) DrawFormTexts(pages_, kAreaTableSnowHeads);
    }
    if (gSnowFactor != 0) DrawFormTexts(pages_, kSnowHeads);
    for (int s = 0; s <= top_; ++s) Text(25, kRequiredRowY[s], kStoreyNames[s]);
    DrawCoverResultLabels(pages_, p_);
  }

  void BuildingData() {
    Text(54, 34, FormatW(gCoverHonorific == 1 ? u"%s 邸" : u"%s", gBuildingName));
    Text(54, 40, gBuildingLotAddress);
    Text(135, 34, gEvaluationMethod == 0 ? u"在来軸組構法（方法１）" : u"伝統的構法（方法２）");
    Text(54, 46, CompletionDate());
    // The cast gives both branches one type, so a use from the table and a use typed as text can
    // share the expression.
    Text(135, 46,
         gNotDwelling == 0 ? kBuildingUseNames[TableIndex(gBuildingUse, 4)]
                           : std::u16string_view(gDisplayedUse));
    Text(54, 52, gDiagnosisMethod == MethodPrecise1 ? u"精密診断法1" : u"一般診断法");
    Text(87, 52, p_ == 0 ? u"　現況" : p_ == 1 ? u"改修案１" : u"改修案２");
    Text(135, 52, gDesignerName);
    Text(54, 66, FormatW(u"%7.2f", gZoneFactor));
    // Turns the factor back into a depth: 0.52 / 0.26 prints 2.0 ｍ. A factor of 0 stands for less
    // than one metre and is worded instead of divided.
    Text(135, 66,
         gSnowFactor == 0 ? FormatW(u"無し(１ｍ未満)")
                          : FormatW(u"%6.1f ｍ", gSnowFactor / kSnowFactorPerMetre));
    // Only the remainder by 8 tells the ground class: a value of 9 gives 1, 普通.
    Text(54, 72, kGroundNames[TableIndex(gGroundClass % 8, 3)]);
    Text(135, 72,
         gVerySoftGround == 1 ? FormatW(u"軟弱地盤(係数＝%7.2f)", kSoftGroundFactors[1])
                              : FormatW(u"無し(係数＝1.0)"));
    // The combined roof and wall wording needs both city mode and the first precise method; every
    // other combination shows the weight class. Both are kept per plan.
    Text(54, 86,
         gOperatingMode == OperatingModeCity && gDiagnosisMethod == MethodPrecise1
             ? kRoofWallNames[TableIndex(gRoofWallSpec[p_], 4)]
             : kWeightNames[TableIndex(gWeightClass[p_], 3)]);
    Text(135, 86, ShapeFactors());
    Text(54, 92, FormatW(u"%7.2f", kMixedStructureFactors[TableIndex(gMixedStructure, 3)]));
    Text(135, 92,
         FormatW(u"%-5s%6s", kFoundationNames[CoverFoundationClass()],
                 kIndividualNotes[TableIndex(gUniformFoundation, 2)]));
    WallJointsAndBraces();
    Text(54, 104,
         FormatW(u"%-8s%6s", kFloorNames[CoverFloorClass()],
                 kIndividualNotes[TableIndex(gUniformFloorSpec, 2)]));
    Text(135, 104, FormatW(u"%-24s", kVoidNames[TableIndex(gLargeVoid, 2)]));
  }

  // Only the completion (the first of the four dates) is shown, without its day. An era digit
  // without a name shows as no era.
  static std::u16string CompletionDate() {
    int era = kNoEra;
    std::u16string year;
    // Splits one text into era and year: "415" gives era 4, 平成, and year "15".
    plat::SScanfW(gCompletionYears[0], u"%1i%8s", &era, &year);
    // Digits 7 to 9 have no entry in kEraNames, so this check also keeps the index below within
    // the table.
    if (era < 0 || era > kNoEra) era = kNoEra;
    return FormatW(gCompletionUnknown[0] == 0 ? u"%4s %4s 年 %4s 月" : u"%4s %4s 年 %4s 月 頃",
                   kEraNames[era], year, gCompletionMonths[0]);
  }

  // Leaves out the top storey's factor: one storey gives an empty text, two storeys show １階, three
  // show １階 and ２階. The required-strength table prints the factor of every storey.
  std::u16string ShapeFactors() const {
    std::u16string text;
    if (top_ >= 1) text = FormatW(u"１階＝%4.2f", gShapeFactor[p_][0]);
    if (top_ == 2) text += FormatW(u",２階＝%4.2f", gShapeFactor[p_][1]);
    return text;
  }

  // The class the cover names, from the foundation form as surveyed; the calculation keeps its
  // own gFoundationClass.
  static int CoverFoundationClass() {
    const int construction = gFoundationConstruction, cracks = gFoundationCracks;
    // Starts from the best class for uncracked RC and the worst for all else; the test further
    // down lifts some of the rest to class 1 and cannot touch uncracked RC.
    int cls = construction == ConstructionRc && cracks == 0 ? 0 : 2;
    // Cracks count against plain concrete in national mode only: with cracks it is class 2 there
    // and class 1 in the other modes.
    const bool plain = construction == ConstructionPlainConcrete &&
                       (gOperatingMode != OperatingModeNational || cracks == 0);
    if ((construction == ConstructionRc && cracks == 1) || plain ||
        (construction == ConstructionStone && gFootingTie == 1))
      cls = 1;
    return cls;
  }

  // Material 1 needs horizontal braces for class 1; without them it falls to class 2, as does
  // every other material but 0. The result stays within 0 to 2, so it indexes kFloorNames
  // directly.
  static int CoverFloorClass() {
    if (gFloorMaterial == 0) return 0;
    return gFloorMaterial == 1 && gHorizontalBraces == 1 ? 1 : 2;
  }

  // The column-base joints that occur among the walls, and the kinds of wooden braces.
  void WallJointsAndBraces() {
    // Flags rather than a list, so a class found in many walls is named once and in table order:
    // classes 2, 0, 2 print Ⅰ and Ⅲ.
    bool joint[4] = {}, nailed = false, withHardware = false, anyBrace = false;
    for (int s = 0; s <= top_; ++s) {
      const int count = CountOf(gWallCount[p_][s], kMaxWalls);
      for (int w = 0; w < count; ++w) {
        const int cls = gWallResults[p_][s][w].jointClass;
        // A class outside 0 to 3 has no symbol and is passed over, which also guards the array.
        if (cls >= 0 && cls < 4) joint[cls] = true;
        const WallRecord& wall = gWalls[p_][s][w];
        if (wall.brace < kFirstWoodenBrace) continue;
        // Any end that is not nailed counts as having hardware, so a wooden brace sets one of the
        // two flags and the no-brace text below cannot overwrite them.
        anyBrace = true;
        (wall.braceEnd == BraceEndNailed ? nailed : withHardware) = true;
      }
    }
    std::u16string joints, braces;
    for (int j = 0; j < 4; ++j)
      if (joint[j]) joints += kJointSymbols[j];
    if (nailed) braces += u"金物 無し　";
    if (withHardware) braces += u"金物 有り　";
    if (!anyBrace) braces = u"筋カイ無し（不明）";
    Text(54, 98, joints);
    Text(135, 98, braces);
  }

  void DeteriorationLine() {
    const int method = gDiagnosisMethod;
    if (method == MethodPrecise2 || method == MethodPrecise1) {
      Text(70, 117, u"一般診断法による劣化度（建物全体）は考慮しない");
    } else if (method == MethodGeneral ||
               (method == MethodNewVerification && gVerificationDeterioration == 0)) {
      // The points appear twice, the second time swapped to form the fraction: 20 existing and 5
      // degraded print 1.0 - 5/20. The factor after it is read from the results, not worked out
      // here.
      const char16_t* format =
          u"存在点数:%3i　劣化点数:%3i　(1.0 - %3i/%3i ＝)　劣化度低減係数＝%6.3f";
      if (p_ == 0) {
        const int exist = gDeteriorationTotals[0], degrade = gDeteriorationTotals[1];
        Text(70, 117, FormatW(format, exist, degrade, degrade, exist, gDeteriorationFactor));
      } else {
        // For a retrofit plan the survey's factor goes one line higher, above the box, and the
        // leading spaces push it to the right. Both retrofit plans share totals 2 and 3.
        Text(70, 111,
             FormatW(u"                                現況調査における劣化度低減係数＝%6.3f",
                     gDeteriorationFactor));
        const int exist = gDeteriorationTotals[2], degrade = gDeteriorationTotals[3];
        Text(70, 117,
             FormatW(format, exist, degrade, degrade, exist, gRetrofitDeteriorationFactor));
      }
    } else if (method == MethodNewVerification) {
      // The setting is a percentage, so 70 prints 0.700; 0 means that the general method's points
      // are used, handled above. DrawCoverDeteriorationColumn chooses by the same conditions, and
      // the two must stay alike for the line and the column to agree.
      Text(70, 117,
           FormatW(u"一般診断法に準じた方法における劣化度による低減係数＝%6.3f",
                   gVerificationDeterioration / 100.0));
    }
  }

  void Areas() {
    // gLawAreas is indexed by row and then plan, the reverse of gStoreyLoad48, which takes the
    // plan first.
    Text(75, 129, FormatW(u"%8.3f ㎡", CountedSize(gLawAreas[0][p_])));
    for (int s = 0; s <= top_; ++s) {
      Text(75, kAreaRowY[s], FormatW(u"%8.3f ㎡", CountedSize(gLawAreas[kLawAreaStoreyRow[s]][p_])));
      Text(108, kAreaRowY[s], FormatW(u"%8.3f ㎡", gStoreyLoad48[p_][s]));
    }
    Text(75, 153, FormatW(u"%8.3f ㎡", CountedSize(gLawAreas[4][p_])));
  }

  void RequiredStrength() {
    const int method = gRequiredStrengthMethod;
    const bool areaMethod = method == ReqStrengthTable || method == ReqSimpleStrengthTable;
    for (int s = 0; s <= top_; ++s) {
      const double y = kRequiredRowY[s];
      if (areaMethod) {
        Text(33, y, FormatW(u"%8.3f", gStoreyLoad80[p_][s]));
        Text(51, y, FormatW(u"%7.3f", gStoreyLoad05[p_][s]));
        if (gSnowFactor != 0) Text(69, y, FormatW(u"%7.3f", gSnowFactor));
      } else if (method == ReqSimpleWeightTable) {
        Text(36, y, FormatW(u"%7.3f", gStoreyLoad17[p_][s]));
        // Has no storey index: the value belongs to the whole plan and repeats in each row.
        Text(51, y, FormatW(u"%7.3f", gStoreyLoad22[p_]));
        Text(69, y, FormatW(u"%7.3f", gStoreyLoad19[p_][s]));
      }
      Text(86, y, FormatW(u"%7.3f", gZoneFactor));
      Text(104, y, FormatW(u"%7.3f", kSoftGroundFactors[TableIndex(gVerySoftGround, 2)]));
      Text(121, y, FormatW(u"%7.3f", gShapeFactor[p_][s]));
      Text(138, y, FormatW(u"%7.3f", kMixedStructureFactors[TableIndex(gMixedStructure, 3)]));
      // The factors to the left are shown for information and not multiplied here. The results box
      // reads gStoreyLoad31 and gStoreyLoad41 as well, so both places print the same required
      // strength.
      Text(155, y, FormatW(u"%8.3f kN", gStoreyLoad31[p_][s]));
      if (gSnowFactor != 0) Text(175, y, FormatW(u"(%7.3f kN)", gStoreyLoad41[p_][s]));
    }
  }

  void Conditions() {
    Text(165, 129, gDistinguishBraceDirection == 0 ? u"考慮しない" : u"考慮する");
    Text(165, 135, gSlantedWallRule == 0 ? u"45°以下のみ" : u"全て考慮");
    Text(165, 141, gColumnHardwareMethod == 0 ? u"Ｎ値法" : u"変換Ｎ値法");
    // Only whether the number is odd matters here: 2 prints 0.0 and 3 prints 99.99.
    Text(165, 147, gEccentricityOptions % 2 == 0 ? u"偏心率＝ 0.0" : u"偏心率＝99.99");
    Text(165, 153, u"行わない");
  }

  ReportPages& pages_;
  // The plan is 0 for the present state and 1 or 2 for a retrofit. The top storey counts from 0,
  // which is why the storey loops include it.
  int p_, top_;
  plat::Canvas& canvas_;
};

}  // namespace

// Returns 1 when End answers true after the first page, with the deterioration sheet not drawn,
// and 0 otherwise. The flag passed to End tells whether a second page is to follow, so it must
// match the test that draws one.
int DrawCoverPage(double scale, int pageNumber) {
  const int plan = CurrentPlan();
  const bool deteriorationSheet = gDiagnosisMethod == MethodGeneral;
  ReportPages pages(kSectionCover, scale, pageNumber);
  pages.Begin();
  CoverPage(pages, plan).Draw();
  if (pages.End(deteriorationSheet)) return 1;
  if (!deteriorationSheet) return 0;
  pages.Begin();
  DrawDeteriorationSheet(pages, plan);
  pages.End(false);
  return 0;
}
