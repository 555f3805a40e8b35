// The cover (its form, results and verdicts, and the deterioration sheet) and the verification
// cover, over settings and results set as the outline dialog and the evaluation leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/deterioration.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/verification_cover_page.h"
#include "sheet_pages.h"

namespace {

using plat::FormatW;

// Globals a test changes, put back as they were when it ends.
class KeptGlobals {
 public:
  template <class T>
  void Keep(T& global) {
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &global, sizeof(T));
    restores_.push_back([&global, bytes] { std::memcpy(&global, bytes.data(), sizeof(T)); });
  }
  void Restore() {
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    restores_.clear();
  }

 private:
  std::vector<std::function<void()>> restores_;
};

void KeepCoverGlobals(KeptGlobals& kept) {
  kept.Keep(gCurrentPlan), kept.Keep(gTopFloor), kept.Keep(gDiagnosisMethod);
  kept.Keep(gOperatingMode), kept.Keep(gRequiredStrengthMethod), kept.Keep(gSnowCase);
  kept.Keep(gBuildingName), kept.Keep(gCoverHonorific), kept.Keep(gCompletionYears);
  kept.Keep(gCompletionMonths), kept.Keep(gCompletionUnknown), kept.Keep(gFoundationConstruction);
  kept.Keep(gFoundationCracks), kept.Keep(gFootingTie), kept.Keep(gUniformFoundation);
  kept.Keep(gMixedStructure), kept.Keep(gEccentricityOptions), kept.Keep(gShapeFactor);
  kept.Keep(gVerificationDeterioration), kept.Keep(gRetrofitDeteriorationRule);
  kept.Keep(gDeteriorationExistPoints), kept.Keep(gDeteriorationDegradePoints);
  kept.Keep(gRetrofitDegradePoints), kept.Keep(gDeteriorationTotals);
  kept.Keep(gDeteriorationFactor), kept.Keep(gRetrofitDeteriorationFactor);
  kept.Keep(gWallResults[0][0][0]), kept.Keep(gWallResults[0][1][0]);
  kept.Keep(gStoreyLoad31), kept.Keep(gStoreyLoad41), kept.Keep(gStoreyLoad03);
  kept.Keep(gStoreyLoad04), kept.Keep(gWallTotals37), kept.Keep(gWallTotals38);
  kept.Keep(gWallTotals39), kept.Keep(gWallTotals40), kept.Keep(gFloorRigidity00);
  kept.Keep(gFloorRigidity01), kept.Keep(gFloorRigidity02), kept.Keep(gFloorRigidity03);
  kept.Keep(gScoreTable05), kept.Keep(gScoreTable17), kept.Keep(gScoreTable19);
  kept.Keep(gScoreTable20), kept.Keep(gScoreTable21), kept.Keep(gScoreTable24);
  kept.Keep(gScoreTable25), kept.Keep(gMinScoreFloor), kept.Keep(gWallTotals31),
  kept.Keep(gWallTotals32), kept.Keep(gWallTotals33), kept.Keep(gWallTotals34), kept.Keep(gScoreIndexB);
  kept.Keep(gMinScoreFloorSnow), kept.Keep(gScoreIndexA), kept.Keep(gScoreIndexASnow);
}

void SetText(char16_t* field, std::size_t size, std::u16string_view text) {
  plat::CopyTerminated(field, size, text);
}

// A page of a fixed form, with the globals its tests change kept.
class FormPage : public sheettest::SheetPages {
 protected:
  FormPage(int section, ReportPageFunction draw) : SheetPages(section, draw) {}
  void SetUp() override {
    KeepCoverGlobals(kept_);
    SheetPages::SetUp();
    gTopFloor[0] = gTopFloor[1] = 1;
    gDiagnosisMethod = MethodGeneral;
    gOperatingMode = OperatingModeNational;
  }
  void TearDown() override {
    kept_.Restore();
    SheetPages::TearDown();
  }
  // The text written with its top-left corner at (x, y) mm, or "(none)".
  std::u16string At(double x, double y) const {
    for (const plat::DisplayOp* op : TextOps())
      if (op->points[0].x == Mm(x, kPreviewScale) && op->points[0].y == Mm(y, kPreviewScale))
        return op->text;
    return u"(none)";
  }
  // The height of the font of the text at (x, y) mm, in the preview's units, or -1.
  int FontHeightAt(double x, double y) const {
    for (const plat::DisplayOp* op : TextOps())
      if (op->points[0].x == Mm(x, kPreviewScale) && op->points[0].y == Mm(y, kPreviewScale))
        return op->font.log.height;
    return -1;
  }
  int Count(std::u16string_view text) const {
    int n = 0;
    for (const std::u16string& t : Texts()) n += t == text;
    return n;
  }

  KeptGlobals kept_;
};

class CoverPage : public FormPage {
 protected:
  CoverPage() : FormPage(kSectionCover, DrawCoverPage) {}
};

TEST_F(CoverPage, BuildingDataShowsTheSettingsInTheirFormats) {
  SetText(gBuildingName, kLongText, u"山田");
  gCoverHonorific = 1;
  SetText(gCompletionYears[0], kDateText, u"356");
  SetText(gCompletionMonths[0], kDateText, u"4");
  gCompletionUnknown[0] = 0;
  gSnowFactor = 0.26 * 1.5;
  gFoundationConstruction = ConstructionPlainConcrete, gFoundationCracks = 1;
  gUniformFoundation = 1;
  gShapeFactor[0][0] = 1.25;
  gEccentricityOptions = 5;
  EXPECT_EQ(Show(1), 1) << "the general method has the deterioration sheet after the cover";
  EXPECT_EQ(At(72, 13), u"「一般診断法」による診断");
  EXPECT_EQ(At(54, 34), u"山田 邸");
  EXPECT_EQ(At(54, 46), u"  昭和   56 年    4 月");
  EXPECT_EQ(At(54, 52), u"一般診断法");
  EXPECT_EQ(At(87, 52), u"　現況");
  EXPECT_EQ(At(135, 66), u"   1.5 ｍ");
  EXPECT_EQ(At(135, 92), u"基礎Ⅲ        ") << "plain concrete with cracks, national mode";
  EXPECT_EQ(At(135, 86), u"１階＝1.25");
  EXPECT_EQ(At(165, 147), u"偏心率＝99.99");
  EXPECT_EQ(At(37, 141), u"２階床面積");
  EXPECT_EQ(At(37, 135), u"(none)");
  EXPECT_EQ(At(180, 171), u"(積雪用)");

  gCoverHonorific = 0;
  SetText(gCompletionYears[0], kDateText, u"H5");  // no leading era digit
  gCompletionUnknown[0] = 1;
  gOperatingMode = OperatingModeCity;
  gTopFloor[0] = 2;
  gShapeFactor[0][1] = 1.1;
  gEccentricityOptions = 4;
  gSnowFactor = 0;
  Show(1);
  EXPECT_EQ(At(54, 34), u"山田");
  EXPECT_EQ(At(54, 46), u"  　　      年    4 月 頃");
  EXPECT_EQ(At(135, 66), u"無し(１ｍ未満)");
  EXPECT_EQ(At(135, 92), u"基礎Ⅱ        ") << "plain concrete, city edition";
  EXPECT_EQ(At(135, 86), u"１階＝1.25,２階＝1.10");
  EXPECT_EQ(At(165, 147), u"偏心率＝ 0.0");
  EXPECT_EQ(At(37, 135), u"３階床面積");
  EXPECT_EQ(At(180, 171), u"(none)");

  gTopFloor[0] = 0;
  Show(1);
  EXPECT_EQ(At(135, 86), u"");
  EXPECT_EQ(At(37, 141), u"(none)");
  EXPECT_EQ(At(25, 189), u"(none)") << "no ２階 row of the required strength";
}

// The foundation class the cover names, for every form, crack and tie in each mode: plain
// concrete with cracks is 基礎Ⅲ only in the national mode; the city edition and the 2004
// revision call it 基礎Ⅱ.
TEST_F(CoverPage, FoundationClassOfEveryFormInEachMode) {
  gUniformFoundation = 1;
  const std::u16string classes[] = {u"基礎Ⅰ        ", u"基礎Ⅱ        ", u"基礎Ⅲ        "};
  struct Case {
    int construction, cracks, tie;
    int national, otherModes;  // the class printed
  } cases[] = {
      {ConstructionRc, 0, 0, 0, 0},           {ConstructionRc, 0, 1, 0, 0},
      {ConstructionRc, 1, 0, 1, 1},           {ConstructionRc, 1, 1, 1, 1},
      {ConstructionPlainConcrete, 0, 0, 1, 1}, {ConstructionPlainConcrete, 0, 1, 1, 1},
      {ConstructionPlainConcrete, 1, 0, 2, 1}, {ConstructionPlainConcrete, 1, 1, 2, 1},
      {ConstructionStone, 0, 0, 2, 2},        {ConstructionStone, 1, 0, 2, 2},
      {ConstructionStone, 0, 1, 1, 1},        {ConstructionStone, 1, 1, 1, 1},
      {ConstructionOther, 0, 0, 2, 2},        {ConstructionOther, 1, 0, 2, 2},
      {ConstructionOther, 0, 1, 2, 2},        {ConstructionOther, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    for (const int mode : {OperatingModeNational, OperatingModeCity, OperatingMode2004}) {
      SCOPED_TRACE(::testing::Message() << "form " << c.construction << " cracks " << c.cracks
                                        << " tie " << c.tie << " mode " << mode);
      gFoundationConstruction = c.construction, gFoundationCracks = c.cracks, gFootingTie = c.tie;
      gOperatingMode = mode;
      Show(1);
      EXPECT_EQ(At(135, 92), classes[mode == OperatingModeNational ? c.national : c.otherModes]);
    }
  }
}

// Each setting of the first boxes and of the calculation conditions on its value: the structure,
// the use (or the text shown for a non-dwelling), the ground (modulo 8), the soft ground, the
// cover's foundation and floor classes with their notes, the void, the plan and the conditions.
TEST_F(CoverPage, EachSettingShowsItsOwnText) {
  kept_.Keep(gEvaluationMethod), kept_.Keep(gBuildingUse), kept_.Keep(gNotDwelling);
  kept_.Keep(gDisplayedUse), kept_.Keep(gGroundClass), kept_.Keep(gVerySoftGround);
  kept_.Keep(gFloorMaterial), kept_.Keep(gHorizontalBraces), kept_.Keep(gUniformFloorSpec);
  kept_.Keep(gLargeVoid), kept_.Keep(gDistinguishBraceDirection), kept_.Keep(gSlantedWallRule);
  kept_.Keep(gColumnHardwareMethod);
  gEvaluationMethod = 1, gBuildingUse = 2, gNotDwelling = 0, gGroundClass = 9;
  gVerySoftGround = 1, gFloorMaterial = 1, gHorizontalBraces = 1, gUniformFloorSpec = 0;
  gUniformFoundation = 0, gLargeVoid = 1, gCurrentPlan = 2, gEccentricityOptions = 2;
  gDistinguishBraceDirection = 1, gSlantedWallRule = 1, gColumnHardwareMethod = 1;
  Show(1);
  EXPECT_EQ(At(135, 34), u"伝統的構法（方法２）");
  EXPECT_EQ(At(135, 46), u"事務所付き併用住宅");
  EXPECT_EQ(At(54, 72), u"普通") << "9 modulo 8";
  EXPECT_EQ(At(135, 72), u"軟弱地盤(係数＝   1.50)");
  EXPECT_EQ(At(54, 104), u"Ⅱ 火打ち＋荒板（個別入力）");
  EXPECT_EQ(At(135, 104), u"４ｍ以上の吹抜け 有り" + std::u16string(13, u' '));
  EXPECT_EQ(At(87, 52), u"改修案２");
  EXPECT_EQ(At(165, 129), u"考慮する");
  EXPECT_EQ(At(165, 135), u"全て考慮");
  EXPECT_EQ(At(165, 141), u"変換Ｎ値法");
  EXPECT_EQ(At(165, 147), u"偏心率＝ 0.0") << "the first choice is bit 0 alone";

  gEvaluationMethod = 0, gNotDwelling = 1, gVerySoftGround = 0, gHorizontalBraces = 0;
  SetText(gDisplayedUse, kLongText, u"倉庫");
  gUniformFloorSpec = 1, gLargeVoid = 0, gEccentricityOptions = 3;
  gDistinguishBraceDirection = 0, gSlantedWallRule = 0, gColumnHardwareMethod = 2;
  Show(1);
  EXPECT_EQ(At(135, 34), u"在来軸組構法（方法１）");
  EXPECT_EQ(At(135, 46), u"倉庫");
  EXPECT_EQ(At(135, 72), u"無し(係数＝1.0)");
  EXPECT_EQ(At(54, 104), u"Ⅲ 火打ち無        ");
  EXPECT_EQ(At(165, 129), u"考慮しない");
  EXPECT_EQ(At(165, 135), u"45°以下のみ");
  EXPECT_EQ(At(165, 141), u"変換Ｎ値法") << "any method but the N value's";
  EXPECT_EQ(At(165, 147), u"偏心率＝99.99");

  // The building's weight: the roof and walls under the city edition's precise method alone.
  kept_.Keep(gRoofWallSpec), kept_.Keep(gWeightClass);
  gRoofWallSpec[2] = 2, gWeightClass[2] = 1;
  const struct {
    int mode, method;
    const char16_t* weight;
  } weights[] = {{OperatingModeCity, MethodPrecise1, u"重い屋根 軽い外壁"},
                 {OperatingModeCity, MethodGeneral, u"重い建物"},
                 {OperatingMode2004, MethodPrecise1, u"重い建物"}};
  for (const auto& w : weights) {
    gOperatingMode = w.mode, gDiagnosisMethod = w.method;
    Show(1);
    EXPECT_EQ(At(54, 86), w.weight) << w.mode << " " << w.method;
  }

  // The cover's foundation class, from the form and the cracks as surveyed, by edition.
  const struct {
    int mode, construction, cracks, tie;
    const char16_t* name;
  } foundations[] = {
      {OperatingModeNational, ConstructionRc, 0, 0, u"基礎Ⅰ"},
      {OperatingModeNational, ConstructionRc, 1, 0, u"基礎Ⅱ"},
      {OperatingModeNational, ConstructionRc, 2, 0, u"基礎Ⅲ"},
      {OperatingModeNational, ConstructionPlainConcrete, 0, 0, u"基礎Ⅱ"},
      {OperatingModeCity, ConstructionPlainConcrete, 2, 0, u"基礎Ⅱ"},
      {OperatingModeNational, ConstructionStone, 0, 1, u"基礎Ⅱ"},
      {OperatingModeNational, ConstructionStone, 0, 0, u"基礎Ⅲ"},
      {OperatingModeCity, ConstructionRc, 1, 0, u"基礎Ⅱ"},
  };
  for (const auto& f : foundations) {
    gOperatingMode = f.mode, gFoundationConstruction = f.construction;
    gFoundationCracks = f.cracks, gFootingTie = f.tie;
    Show(1);
    EXPECT_EQ(At(135, 92), std::u16string(f.name) + u"  （個別入力）")
        << f.mode << " " << f.construction << " " << f.cracks << " " << f.tie;
  }
}

// Every cell of the cover's name tables, each on its own setting value: the use, the era of the
// completion date, the ground (modulo 8), the building weight and the roof and wall weight of
// each plan, the floor class from the floor material and the horizontal braces, the void, the
// joint symbols, and the mixed-structure and soft-ground factors.
TEST_F(CoverPage, EveryCellOfTheNameTablesShowsItsText) {
  kept_.Keep(gBuildingUse), kept_.Keep(gNotDwelling), kept_.Keep(gGroundClass);
  kept_.Keep(gWeightClass), kept_.Keep(gRoofWallSpec), kept_.Keep(gFloorMaterial);
  kept_.Keep(gHorizontalBraces), kept_.Keep(gUniformFloorSpec), kept_.Keep(gLargeVoid);
  gNotDwelling = 0;
  const char16_t* uses[] = {u"専用住宅", u"店舗付き併用住宅", u"事務所付き併用住宅",
                            u"その他の併用住宅"};
  for (int use = 0; use < 4; ++use) {
    gBuildingUse = use;
    Show(1);
    EXPECT_EQ(At(135, 46), uses[use]) << "use " << use;
  }

  // Each name is two characters wide, right-aligned in four.
  const char16_t* eras[] = {u"西暦", u"明治", u"大正", u"昭和", u"平成", u"令和", u"　　"};
  SetText(gCompletionMonths[0], kDateText, u"3");
  gCompletionUnknown[0] = 0;
  for (int era = 0; era < 7; ++era) {
    SetText(gCompletionYears[0], kDateText, FormatW(u"%i12", era));
    Show(1);
    EXPECT_EQ(At(54, 46), u"  " + std::u16string(eras[era]) + u"   12 年    3 月") << "era " << era;
  }

  const char16_t* grounds[] = {u"良い", u"普通", u"悪い"};
  for (const int ground : {0, 1, 2, 8, 10}) {
    gGroundClass = ground;
    Show(1);
    EXPECT_EQ(At(54, 72), grounds[ground % 8]) << "ground " << ground;
  }

  // Each plan its own class; the others hold another value.
  const char16_t* weights[] = {u"軽い建物", u"重い建物", u"非常に重い建物"};
  const char16_t* roofWalls[] = {u"軽い屋根 軽い外壁", u"軽い屋根 重い外壁", u"重い屋根 軽い外壁",
                                 u"重い屋根 重い外壁"};
  // The weight names print in the national edition, the roof-and-wall names in the city edition.
  const struct {
    int* classes;
    const char16_t* const* names;
    int count;
    int mode;
  } tables[] = {{gWeightClass, weights, 3, OperatingModeNational},
                {gRoofWallSpec, roofWalls, 4, OperatingModeCity}};
  for (int plan = 0; plan < kPlans; ++plan) {
    gCurrentPlan = plan;
    for (const auto& t : tables) {
      for (int value = 0; value < t.count; ++value) {
        for (int other = 0; other < kPlans; ++other) t.classes[other] = (value + 1) % t.count;
        t.classes[plan] = value;
        gOperatingMode = t.mode, gDiagnosisMethod = MethodPrecise1;
        Show(1);
        EXPECT_EQ(At(54, 86), t.names[value])
            << "plan " << plan << " mode " << t.mode << " class " << value;
      }
    }
  }
  gCurrentPlan = 0, gOperatingMode = OperatingModeNational, gDiagnosisMethod = MethodGeneral;

  // The floor class: 合板 throughout is Ⅰ, other boards with horizontal braces Ⅱ, else Ⅲ.
  const std::u16string floors[] = {u"Ⅰ 合板" + std::u16string(10, u' '),
                                   u"Ⅱ 火打ち＋荒板" + std::u16string(6, u' '),
                                   u"Ⅲ 火打ち無" + std::u16string(8, u' ')};
  gUniformFloorSpec = 1;
  for (int material = 0; material < 3; ++material) {
    for (int braces = 0; braces < 3; ++braces) {
      gFloorMaterial = material, gHorizontalBraces = braces;
      Show(1);
      EXPECT_EQ(At(54, 104), floors[material == 0 ? 0 : material == 1 && braces == 1 ? 1 : 2])
          << "material " << material << " braces " << braces;
    }
  }

  const char16_t* voids[] = {u"４ｍ以上の吹抜け 無し", u"４ｍ以上の吹抜け 有り"};
  for (int v = 0; v < 2; ++v) {
    gLargeVoid = v;
    Show(1);
    EXPECT_EQ(At(135, 104), voids[v] + std::u16string(13, u' ')) << "void " << v;
  }

  // The factors in the box and in the required-strength row of each storey.
  const char16_t* factors[] = {u"1.00", u"1.20", u"1.20"};
  for (int mixed = 0; mixed < 3; ++mixed) {
    gMixedStructure = mixed;
    Show(1);
    EXPECT_EQ(At(54, 92), u"   " + std::u16string(factors[mixed])) << "mixed structure " << mixed;
    for (const double y : {195.0, 189.0})
      EXPECT_EQ(At(138, y), u"  " + std::u16string(factors[mixed]) + u"0") << mixed << " " << y;
  }
  kept_.Keep(gVerySoftGround);
  const struct {
    const char16_t *box, *row;
  } soft[] = {{u"無し(係数＝1.0)", u"  1.000"}, {u"軟弱地盤(係数＝   1.50)", u"  1.500"}};
  for (int v = 0; v < 2; ++v) {
    gVerySoftGround = v;
    Show(1);
    EXPECT_EQ(At(135, 72), soft[v].box) << "soft ground " << v;
    for (const double y : {195.0, 189.0}) EXPECT_EQ(At(104, y), soft[v].row) << v << " " << y;
  }

  // One wall of each joint class alone.
  const char16_t* joints[] = {u" Ⅰ ", u" Ⅱ ", u" Ⅲ ", u" Ⅳ "};
  for (int joint = 0; joint < 4; ++joint) {
    ClearElementCounts();
    gWallResults[0][0][0].jointClass = joint;
    AppendRecord(gWalls[0][0], gWallCount[0][0], WallRecord{});
    Show(1);
    EXPECT_EQ(At(54, 98), joints[joint]) << "joint " << joint;
  }
}

// The areas of each storey and the required-strength table of each method: the area methods'
// area and strength per area (the simple table's too), the simple weight table's supported
// weight, Rt and Ai, each storey's shape factor and the soft ground's factor.
TEST_F(CoverPage, AreasAndRequiredStrengthRowsShowEachStoreysFigures) {
  kept_.Keep(gLawAreas), kept_.Keep(gStoreyLoad48), kept_.Keep(gStoreyLoad80);
  kept_.Keep(gStoreyLoad05), kept_.Keep(gStoreyLoad17), kept_.Keep(gStoreyLoad19);
  kept_.Keep(gStoreyLoad22), kept_.Keep(gVerySoftGround);
  gTopFloor[0] = 2, gVerySoftGround = 1;
  for (int row = 0; row < kLawAreaRows; ++row) gLawAreas[row][0] = 10 + row;
  for (int s = 0; s < 3; ++s) {
    gStoreyLoad48[0][s] = 20 + s, gStoreyLoad80[0][s] = 30 + s, gStoreyLoad05[0][s] = 0.4 + s;
    gStoreyLoad17[0][s] = 50 + s, gStoreyLoad19[0][s] = 1.1 + s, gShapeFactor[0][s] = 1.2 + s;
    gStoreyLoad31[0][s] = 60 + s;
  }
  gStoreyLoad22[0] = 0.9;
  const double rowY[3] = {195, 189, 183};
  const double areaY[3] = {147, 141, 135};
  for (const int method : {ReqSimpleStrengthTable, ReqStrengthTable, ReqSimpleWeightTable, ReqBuildingLaw}) {
    SCOPED_TRACE(method);
    gRequiredStrengthMethod = method;
    Show(1);
    EXPECT_EQ(At(75, 129), u"  10.000 ㎡");
    EXPECT_EQ(At(75, 153), u"  14.000 ㎡");
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(At(75, areaY[s]), FormatW(u"%8.3f ㎡", 11.0 + s));
      EXPECT_EQ(At(108, areaY[s]), FormatW(u"%8.3f ㎡", 20.0 + s));
      const double y = rowY[s];
      const bool area = method == ReqSimpleStrengthTable || method == ReqStrengthTable;
      EXPECT_EQ(At(33, y), area ? FormatW(u"%8.3f", 30.0 + s) : u"(none)");
      EXPECT_EQ(At(51, y), area ? FormatW(u"%7.3f", 0.4 + s)
                                : method == ReqSimpleWeightTable ? u"  0.900" : u"(none)");
      EXPECT_EQ(At(36, y), method == ReqSimpleWeightTable ? FormatW(u"%7.3f", 50.0 + s) : u"(none)");
      EXPECT_EQ(At(69, y), method == ReqSimpleWeightTable ? FormatW(u"%7.3f", 1.1 + s) : u"(none)");
      EXPECT_EQ(At(104, y), u"  1.500");
      EXPECT_EQ(At(121, y), FormatW(u"%7.3f", 1.2 + s));
      EXPECT_EQ(At(155, y), FormatW(u"%8.3f kN", 60.0 + s));
    }
    EXPECT_EQ(At(35, 171), method == ReqSimpleWeightTable ? u"支持重量" : u"(none)");
    EXPECT_EQ(At(37, 171), method == ReqSimpleWeightTable ? u"(none)" : u"床面積");
  }
  const struct {
    int method;
    const char16_t* caption;
  } captions[] = {{ReqSimpleStrengthTable, u"略算による必要耐力表を用いる方法"},
                  {ReqStrengthTable, u"各階の床面積を考慮した必要耐力の算出法"},
                  {ReqSimpleWeightTable, u"簡易重量表を用いる方法"},
                  {ReqBuildingLaw, u"(none)"}};
  for (const auto& c : captions) {
    gRequiredStrengthMethod = c.method;
    Show(1);
    EXPECT_EQ(At(54, 159), c.caption) << c.method;
  }
}

TEST_F(CoverPage, JointSymbolsAndWoodenBracesComeFromTheWallsOfEveryStorey) {
  const auto wall = [](int storey, int brace, int end, int jointClass) {
    WallRecord w{};
    w.brace = brace, w.braceEnd = end;
    gWallResults[0][storey][gWallCount[0][storey]].jointClass = jointClass;
    AppendRecord(gWalls[0][storey], gWallCount[0][storey], w);
  };
  Show(1);
  EXPECT_EQ(At(54, 98), u"");
  EXPECT_EQ(At(135, 98), u"筋カイ無し（不明）");
  wall(1, 2, BraceEndNailed, 2);  // 鉄筋9mm is no wooden brace
  Show(1);
  EXPECT_EQ(At(54, 98), u" Ⅲ ");
  EXPECT_EQ(At(135, 98), u"筋カイ無し（不明）");
  wall(0, 3, BraceEndNailed, 0);
  Show(1);
  EXPECT_EQ(At(54, 98), u" Ⅰ  Ⅲ ");
  EXPECT_EQ(At(135, 98), u"金物 無し　");
  ClearElementCounts();
  wall(0, 4, BraceEndStandard, 0);
  wall(1, 3, BraceEndNailed, 0);
  Show(1);
  EXPECT_EQ(At(135, 98), u"金物 無し　金物 有り　");
}

TEST_F(CoverPage, DeteriorationLineAndColumnFollowTheMethodAndThePlan) {
  gTopFloor[0] = gTopFloor[1] = 2;
  gDeteriorationTotals[0] = 25, gDeteriorationTotals[1] = 3;
  gDeteriorationTotals[2] = 24, gDeteriorationTotals[3] = 1;
  gDeteriorationFactor = 0.88, gRetrofitDeteriorationFactor = 0.9583;
  Show(1);
  EXPECT_EQ(At(70, 117), u"存在点数: 25　劣化点数:  3　(1.0 -   3/ 25 ＝)　劣化度低減係数＝ 0.880");
  EXPECT_EQ(Count(u"   0.880"), 6) << "both rows of every storey";
  EXPECT_EQ(At(102, 227.5), u"   0.880");

  gCurrentPlan = 1;
  Show(1);
  EXPECT_EQ(At(70, 111), u"                                現況調査における劣化度低減係数＝ 0.880");
  EXPECT_EQ(At(70, 117), u"存在点数: 24　劣化点数:  1　(1.0 -   1/ 24 ＝)　劣化度低減係数＝ 0.958");
  EXPECT_EQ(At(87, 52), u"改修案１");

  gDiagnosisMethod = MethodNewVerification, gVerificationDeterioration = 85;
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(At(72, 13), u"「一般診断法」に準ずる検証");
  EXPECT_EQ(At(70, 117), u"一般診断法に準じた方法における劣化度による低減係数＝ 0.850");
  EXPECT_EQ(Count(u"   0.850"), 4) << "the rows of the first two storeys only";
  EXPECT_EQ(At(102, 227.5), u"(none)");

  gVerificationDeterioration = 0;  // the value computed from the points
  Show(1);
  EXPECT_EQ(At(70, 117), u"存在点数: 24　劣化点数:  1　(1.0 -   1/ 24 ＝)　劣化度低減係数＝ 0.958");
  gVerificationDeterioration = 85;

  gDiagnosisMethod = MethodPrecise2;
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(Show(2), 0) << "one page only";
  EXPECT_EQ(At(72, 13), u"(none)");
  EXPECT_EQ(At(54, 52), u"一般診断法");
  EXPECT_EQ(At(70, 117), u"一般診断法による劣化度（建物全体）は考慮しない");
  EXPECT_EQ(At(102, 261.5), u"(none)");
}

// The Ｄ column of the general method, and of the verification method that takes the computed
// factor (a fixed value of 0): the survey's factor on the present state, the retrofit's on either
// retrofit plan, on both rows of every storey.
TEST_F(CoverPage, TheDColumnOfEachPlanIsItsOwnFactor) {
  gTopFloor[0] = gTopFloor[1] = gTopFloor[2] = 2;
  gDeteriorationFactor = 0.88, gRetrofitDeteriorationFactor = 0.9583;
  gVerificationDeterioration = 0;
  const double rowY[] = {227.5, 236, 244.5, 253, 261.5, 270};
  for (const int method : {MethodGeneral, MethodNewVerification}) {
    for (int plan = 0; plan < kPlans; ++plan) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " plan " << plan);
      gDiagnosisMethod = method, gCurrentPlan = plan;
      Show(1);
      for (const double y : rowY) EXPECT_EQ(At(102, y), plan == 0 ? u"   0.880" : u"   0.958") << y;
    }
  }
}

TEST(VerdictClass, BandsOfTheScore) {
  const struct {
    double score;
    int verdict;
  } cases[] = {{1.5, 0}, {1.4999, 1}, {1.0, 1}, {0.7, 2}, {0.69999, 3}, {0, 3}, {-0.01, 4},
               {std::numeric_limits<double>::quiet_NaN(), 4}};
  for (const auto& c : cases) EXPECT_EQ(GetVerdictClass(c.score), c.verdict) << c.score;
}

TEST_F(CoverPage, ResultsShowTheGoverningCaseWithScoresCutAndVerdictsFromTheUncutScore) {
  gDiagnosisMethod = MethodPrecise1;
  // １階 X governed by case 6, whose walls are wall case 2.
  gMinScoreFloor[0][0] = 6;
  gStoreyLoad31[0][0] = 30, gStoreyLoad03[0][0] = 0.1;
  gWallTotals37[0][0][2] = 20;
  gScoreTable05[0][0][6] = 0.9;
  gFloorRigidity00[0][0][6] = 0.85;
  gScoreTable17[0][0][6] = 12.3456;
  gScoreTable20[0][0][6] = 1.0004;
  gScoreTable21[0][0][0] = 0.6999;
  gScoreIndexA[0] = 3, gScoreTable19[0][3] = 1.4999;
  Show(1);
  EXPECT_EQ(At(71, 220), u"Fs");
  EXPECT_EQ(At(82, 220), u"Fe");
  EXPECT_EQ(At(46, 260.75), u"  23.000");
  EXPECT_EQ(At(68, 260.75), u"0.900");
  EXPECT_EQ(At(80, 260.75), u"0.850");
  EXPECT_EQ(At(121, 260.75), u"  12.346");
  EXPECT_EQ(At(138, 260.25), u"  30.000");
  EXPECT_EQ(At(156, 260.75), u"1.000");
  EXPECT_EQ(At(167, 260.25), u"一応倒壊しない");
  EXPECT_EQ(At(156, 269.25), u"0.699");
  EXPECT_EQ(At(167, 268.75), u"倒壊する可能性が高い");
  EXPECT_EQ(At(156, 252.25), u"0.000") << "２階 Y";
  EXPECT_EQ(At(167, 251.75), u"倒壊する可能性が高い");
  EXPECT_EQ(At(154.25, 284.25), u" 1.49");
  EXPECT_EQ(At(167, 284.5), u"一応倒壊しない");
  EXPECT_EQ(At(43, 203), u"(none)");
  EXPECT_EQ(FontHeightAt(156, 260.75), Mm(3.5, kPreviewScale)) << "the value font without snow";
  EXPECT_EQ(At(156, 260.75 + 3), u"(none)") << "no snow line without snow";
  EXPECT_EQ(At(138, 260.25 + 3.5), u"(none)");
  EXPECT_EQ(At(156, 243.75 - 8.5), u"(none)") << "no ３階 rows";

  // In the city edition Fep and Fef take the places of Fe; the general method shows eKfl only.
  gOperatingMode = OperatingModeCity;
  Show(1);
  EXPECT_EQ(At(82, 220), u"Fep");
  EXPECT_EQ(At(94, 220), u"Fef");
  EXPECT_EQ(At(92, 260.75), u"0.000");
  // Each direction shows its own Fep and Fef.
  for (int t = 0; t < kLoadingStates; ++t) {
    gWallTotals33[0][0][t] = 0.8, gWallTotals31[0][0][t] = 0.95;
    gWallTotals34[0][0][t] = 0.7, gWallTotals32[0][0][t] = 0.9;
  }
  Show(1);
  EXPECT_EQ(At(80, 260.75), u"0.800");
  EXPECT_EQ(At(92, 260.75), u"0.950");
  EXPECT_EQ(At(80, 269.25), u"0.700");
  EXPECT_EQ(At(92, 269.25), u"0.900");
  // With snow each direction's line under snow shows its own Fep with snow.
  for (int t = 0; t < kLoadingStates; ++t) gWallTotals35[0][0][t] = 0.65, gWallTotals36[0][0][t] = 0.6;
  gSnowFactor = 0.26;
  Show(1);
  EXPECT_EQ(At(80, 264), u"0.650");
  EXPECT_EQ(At(80, 272.5), u"0.600");
  gSnowFactor = 0;
  for (int t = 0; t < kLoadingStates; ++t) gWallTotals35[0][0][t] = gWallTotals36[0][0][t] = 0;
  gDiagnosisMethod = MethodGeneral;
  Show(1);
  EXPECT_EQ(At(82, 220), u"eＫfl");
  EXPECT_EQ(At(77, 260.75), u"   0.850");
  EXPECT_EQ(At(68, 260.75), u"(none)");
}

// A Y row in a snow region of the 2004 revision: each line takes its own state's tables at its
// own governing case, the five-case tables at the case's wall case (case 4 is wall case 1, case
// 13 wall case 4), and the revision shows Fep and Fef as the city edition does. The overall score
// takes each state's own governing case.
TEST_F(CoverPage, EachLineShowsItsDirectionsAndStatesFiguresAtItsCase) {
  kept_.Keep(gScoreIndexBSnow), kept_.Keep(gWallTotals36), kept_.Keep(gScoreTable06);
  kept_.Keep(gScoreTable12), kept_.Keep(gScoreTable18), kept_.Keep(gScoreTable23);
  kept_.Keep(gScoreTable26), kept_.Keep(gScoreTable11), kept_.Keep(gScoreTable22);
  gDiagnosisMethod = MethodPrecise1, gOperatingMode = OperatingMode2004;
  gSnowFactor = 0.39;
  gScoreIndexB[0][1] = 4, gScoreIndexBSnow[0][1] = 13;
  gStoreyLoad31[0][1] = 20, gStoreyLoad41[0][1] = 30;
  gStoreyLoad03[0][1] = 0.1, gStoreyLoad04[0][1] = 0.5;
  gWallTotals38[0][1][1] = 7, gWallTotals40[0][1][4] = 9;
  gWallTotals37[0][1][1] = 100, gWallTotals39[0][1][4] = 100;  // the X direction's
  gScoreTable06[0][1][4] = 0.91, gScoreTable12[0][1][13] = 0.81;
  gWallTotals34[0][1][1] = 0.77, gWallTotals36[0][1][4] = 0.67;
  gWallTotals32[0][1][1] = 0.88, gWallTotals32[0][1][4] = 0.78;
  gScoreTable18[0][1][4] = 11.5, gScoreTable23[0][1][13] = 12.5;
  gScoreTable21[0][1][4] = 1.2, gScoreTable26[0][1][13] = 0.8;
  gScoreIndexA[0] = 5, gScoreIndexASnow[0] = 9;
  gScoreTable19[0][0] = 2, gScoreTable19[0][5] = 1.3;
  gScoreTable24[0][5] = 0.5, gScoreTable24[0][9] = 1.6;
  Show(1);
  EXPECT_EQ(At(82, 220), u"Fep");
  EXPECT_EQ(At(94, 220), u"Fef");
  const struct {
    double y, top;
    const char16_t *strength, *fs, *fep, *fef, *pd, *qr, *score, *verdict;
  } lines[] = {{252.5, 252, u"  17.000", u"0.910", u"0.770", u"0.880", u"  11.500", u"  20.000",
                u"1.200", u"一応倒壊しない"},
               {255.5, 255.5, u"  24.000", u"0.810", u"0.670", u"0.780", u"  12.500", u"  30.000",
                u"0.800", u"倒壊する可能性がある"}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.y);
    EXPECT_EQ(At(46, l.y), l.strength);
    EXPECT_EQ(At(68, l.y), l.fs);
    EXPECT_EQ(At(80, l.y), l.fep);
    EXPECT_EQ(At(92, l.y), l.fef);
    EXPECT_EQ(At(121, l.y), l.pd);
    EXPECT_EQ(At(138, l.top), l.qr);
    EXPECT_EQ(At(156, l.y), l.score);
    EXPECT_EQ(At(167, l.top), l.verdict);
  }
  EXPECT_EQ(At(154.25, 284.25), u" 1.30");
  gSnowFactor = 0;
}

// The general method's eKfl in a snow region: each line and direction its own table, at its own
// governing case.
TEST_F(CoverPage, TheGeneralMethodsEKflOfEachDirectionAndState) {
  kept_.Keep(gScoreIndexBSnow);
  gSnowFactor = 0.39;
  gMinScoreFloor[0][0] = 3, gScoreIndexB[0][0] = 5;
  gMinScoreFloorSnow[0][0] = 7, gScoreIndexBSnow[0][0] = 11;
  gFloorRigidity00[0][0][3] = 0.91, gFloorRigidity01[0][0][5] = 0.82;
  gFloorRigidity02[0][0][7] = 0.73, gFloorRigidity03[0][0][11] = 0.64;
  Show(1);
  EXPECT_EQ(At(77, 261), u"   0.910") << "１階 X without snow";
  EXPECT_EQ(At(77, 264), u"   0.730") << "１階 X with snow";
  EXPECT_EQ(At(77, 269.5), u"   0.820") << "１階 Y without snow";
  EXPECT_EQ(At(77, 272.5), u"   0.640") << "１階 Y with snow";
}

TEST_F(CoverPage, SnowRegionsShowBothStatesAndTheLowerOverallScore) {
  gSnowFactor = 0.39;
  gScoreIndexA[0] = 0, gScoreIndexASnow[0] = 0;
  gScoreTable19[0][0] = 1.2, gScoreTable24[0][0] = 0.9;
  gMinScoreFloorSnow[0][0] = 2;
  gScoreTable25[0][0][2] = 1.5;
  gStoreyLoad41[0][0] = 40;
  Show(1);
  EXPECT_EQ(At(154.25, 284.25), u" 0.90");
  EXPECT_EQ(At(167, 284.5), u"倒壊する可能性がある");
  EXPECT_EQ(At(43, 203), u"（上段：雪なし時、下段：積雪時）");
  EXPECT_EQ(At(156, 261), u"0.000") << "１階 X without snow";
  EXPECT_EQ(At(138, 260.5), u"   0.000");
  EXPECT_EQ(At(156, 264), u"1.500") << "its snow line, at the snow state's governing case";
  EXPECT_EQ(At(138, 264), u"  40.000");
  EXPECT_EQ(At(167, 264), u"倒壊しない");
  EXPECT_EQ(At(175, 195), u"( 40.000 kN)");
  // Two lines in a row take the smaller value font.
  EXPECT_EQ(FontHeightAt(156, 261), Mm(2.5, kPreviewScale));
  EXPECT_EQ(FontHeightAt(46, 264), Mm(2.5, kPreviewScale));
}

// The overall score prints cut to two decimals yet is judged uncut: just above a band's limit it
// prints as the limit (or as one above the cut) and keeps the band it reached.
TEST_F(CoverPage, TheOverallScoreIsPrintedCutAndJudgedUncut) {
  const struct {
    double score;
    const char16_t *shown, *verdict;
  } cases[] = {{1.5049, u" 1.50", u"倒壊しない"},
               {1.002, u" 1.00", u"一応倒壊しない"},
               {0.7001, u" 0.70", u"倒壊する可能性がある"},
               {0.0004, u" 0.00", u"倒壊する可能性が高い"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    gScoreIndexA[0] = 0, gScoreTable19[0][0] = c.score;
    Show(1);
    EXPECT_EQ(At(154.25, 284.25), c.shown);
    EXPECT_EQ(At(167, 284.5), c.verdict);
  }
}

TEST_F(CoverPage, FirstStoreyOfAMixedStructureJudgesNoScoreOfZero) {
  gDiagnosisMethod = MethodPrecise1;
  gMixedStructure = 1;
  Show(1);
  EXPECT_EQ(At(167, 260.25), u"(none)");
  EXPECT_EQ(At(167, 268.75), u"(none)");
  EXPECT_EQ(At(167, 243.25), u"倒壊する可能性が高い") << "２階 X";
  EXPECT_EQ(At(54, 92), u"   1.20");
}

TEST_F(CoverPage, DeteriorationSheetListsThePointsAndTheFactor) {
  for (int i = 0; i < kDeteriorationItems; ++i) {
    gDeteriorationExistPoints[i] = i == ItemRoof ? 2 : 1;
    gDeteriorationDegradePoints[i] = i == ItemBath ? 1 : 0;
    gRetrofitDegradePoints[i] = 0;
  }
  gDeteriorationExistPoints[ItemExposedFrame] = 0;
  gDeteriorationFactor = 0.9, gRetrofitDeteriorationFactor = 0.95;
  EXPECT_EQ(Show(2), 0);
  EXPECT_EQ(At(20, 25), u"劣化度による低減係数");
  EXPECT_EQ(At(155, 43), u"  2         0") << "the roof between its two rows";
  EXPECT_EQ(At(155, 133), u"  1         1") << "the bath between its two rows";
  EXPECT_EQ(At(155, 88), u"  0         0");
  EXPECT_EQ(At(155, 160), u" 13         1") << "the totals of the thirteen items";
  EXPECT_EQ(At(160, 168), u"0.900");

  // Each retrofit plan adds its points after the retrofit and its Ｄ in parentheses.
  gRetrofitDegradePoints[ItemRoof] = 1;
  for (const int plan : {1, 2}) {
    SCOPED_TRACE(plan);
    gCurrentPlan = plan;
    Show(2);
    EXPECT_EQ(At(155, 43), u"  2         0 ( 1)");
    EXPECT_EQ(At(155, 133), u"  1         1 ( 0)");
    EXPECT_EQ(At(155, 160), u" 13         1 ( 1)");
    EXPECT_EQ(At(160, 168), u"0.900 (0.950)");
  }

  gDiagnosisMethod = MethodPrecise1;
  Show(2);
  EXPECT_EQ(At(20, 25), u"(none)") << "no sheet but with the general method";
}

class VerificationCover : public FormPage {
 protected:
  VerificationCover() : FormPage(kSectionVerificationCover, DrawVerificationCoverPage) {}
  void SetUp() override {
    FormPage::SetUp();
    gDiagnosisMethod = MethodNewVerification, gVerificationDeterioration = 85;
    // １階 X: ((10 × 0 + 12.345) × 1) ÷ 10 = 1.2345; ２階 Y: ((8 × 0.5 + 4) × 0.5) ÷ 8 = 0.5.
    gStoreyLoad31[0][0] = 10, gWallTotals37[0][0][0] = 12.345, gFloorRigidity00[0][0][0] = 1;
    gStoreyLoad31[0][1] = 8, gStoreyLoad04[0][1] = 0.5, gWallTotals38[0][1][0] = 4;
    gFloorRigidity01[0][1][0] = 0.5;
  }
};

TEST_F(VerificationCover, ScoresTimesTheVerificationFactorAreCutToTwoDecimals) {
  EXPECT_EQ(Show(1), 0);
  EXPECT_EQ(At(57, 28), u"新耐震木造住宅検証法 結果表");
  EXPECT_EQ(At(95, 98), u"   0.85");
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(166, 102), u"   1.04") << "1.049325 cut";
  EXPECT_EQ(At(57, 95), u"   0.50");
  EXPECT_EQ(At(166, 95), u"   0.42");
  EXPECT_EQ(At(57, 109), u"   0.00") << "no required strength gives 0";
  EXPECT_EQ(At(99, 148), u"倒壊する可能性が高い");
  EXPECT_EQ(At(42, 192), u"(none)");
  EXPECT_EQ(Show(5), 0) << "the one page for any page number";
  EXPECT_EQ(At(57, 102), u"   1.23");
}

TEST_F(VerificationCover, OneStoreyPlanLeavesTheSecondStoreyCellsEmpty) {
  gTopFloor[0] = 0;
  gStoreyLoad31[0][1] = 8;  // what an earlier two-storey plan left in the tables
  Show(1);
  for (const double y : {88.0, 95.0}) {
    EXPECT_EQ(At(57, y), u"(none)") << y;
    EXPECT_EQ(At(166, y), u"(none)") << y;
  }
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(166, 109), u"   0.00");
}

TEST_F(VerificationCover, FactorByMethodPlanAndRetrofitRule) {
  gDeteriorationFactor = 0.9, gRetrofitDeteriorationFactor = 0.8;
  const struct {
    int method, verification, plan, rule;
    const char16_t* factor;
  } cases[] = {{MethodPrecise1, 85, 0, 0, u"   1.00"}, {MethodGeneral, 85, 0, 1, u"   0.90"},
               {MethodGeneral, 0, 1, 0, u"   0.90"},  {MethodGeneral, 0, 1, 1, u"   0.80"},
               {MethodNewVerification, 0, 2, 1, u"   0.80"},
               {MethodNewVerification, 70, 1, 1, u"   0.70"}};
  for (const auto& c : cases) {
    gDiagnosisMethod = c.method, gVerificationDeterioration = c.verification;
    gCurrentPlan = c.plan, gRetrofitDeteriorationRule = c.rule;
    gStoreyLoad31[c.plan][0] = 10, gWallTotals37[c.plan][0][0] = 12.345;
    gFloorRigidity00[c.plan][0][0] = 1;
    Show(1);
    EXPECT_EQ(At(95, 98), c.factor) << c.method << " " << c.plan << " " << c.rule;
  }
}

TEST_F(VerificationCover, SnowStateOnlyWhenTheMainWindowShowsIt) {
  gSnowFactor = 0.39;
  gStoreyLoad41[0][0] = 10, gWallTotals39[0][0][0] = 20, gFloorRigidity02[0][0][0] = 1;
  gSnowCase = 0;
  Show(1);
  EXPECT_EQ(At(57, 102), u"   1.23");
  EXPECT_EQ(At(42, 192), u"(none)");
  gSnowCase = 1;
  Show(1);
  EXPECT_EQ(At(57, 102), u"   2.00");
  EXPECT_EQ(At(42, 192), u"積雪 1.50ｍ");
}

}  // namespace
