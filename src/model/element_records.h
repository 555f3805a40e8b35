// The twelve record kinds of the element tables, in the order the project file stores them
// (A..L), with the value sets of their fields. Records are plain data holding grid indices, never
// metres; every field is an int, a double or a fixed UTF-16 array, so a record copies as bytes.
// Enumerated fields are plain ints: a value read from a file is kept as read, and whoever indexes
// a table with it bounds it there.
#pragma once

#include <type_traits>

enum ColumnKind : int {
  ColumnPost = 1,       // 管柱
  ColumnThrough12 = 2,  // 通し柱 of storeys 1-2
  ColumnThrough23 = 3,  // 通し柱 of storeys 2-3
};

enum ColumnHardware : int {
  HardwareUnder3kN = 0,  // ＜３ｋＮ
  HardwareOver3kN = 1,   // ≧３ｋＮ
  HardwareNotice = 2,    // 告示
};

enum CornerMode : int {
  CornerAuto = 0,     // 自動
  CornerForced = 1,   // 出隅柱
  CornerGeneral = 2,  // 一般柱
};

enum WoodSpecies : int {
  SpeciesSugi = 0,    // スギ
  SpeciesHinoki = 1,  // ヒノキ
  SpeciesKeyaki = 2,  // ケヤキ
};

// ColumnSection: sectionX is item 0..5 of ＜120mm, ≧120mm, ≧135mm, ≧150mm, ≧180mm, ≧240mm;
// sectionY is item 0..6 where 0 is ＝X方向 and 1..6 are the same six sections.
constexpr int kColumnSectionsX = 6;
constexpr int kColumnSectionsY = 7;

enum ElementDeterioration : int {
  DeteriorationFull = 0,     // 劣化
  DeteriorationPartial = 1,  // 部分
  DeteriorationNone = 2,     // なし
};

enum WallOpening : int {
  WallSolid = 0,        // 無開口
  WallWindow = 1,       // 窓（垂壁腰壁）
  WallDoor = 2,         // 戸（垂れ壁付）
  WallFullOpening = 3,  // 全開口
};

// FittingSymbol 0..11: 簡易表示, 引き違い, １本引き, ４本引違, ３本引き, 片開き, 両開き, 片折れ戸,
// 両折れ戸, スクリーン, 出窓2, 出窓4.
enum FittingSymbol : int {
  FittingSimple = 0,
  FittingSliding = 1,
  FittingSingleSliding = 2,
  FittingFourSliding = 3,
  FittingThreeSliding = 4,
  FittingSwing = 5,
  FittingDoubleSwing = 6,
  FittingFolding = 7,
  FittingDoubleFolding = 8,
  FittingScreen = 9,
  FittingBay2 = 10,
  FittingBay4 = 11,
};
constexpr int kFittingSymbols = 12;

// Brace item of a wall, 0..10: 無し, 不明, 鉄筋9mm, 90x15, 90x30, 90x45, 90x90, その他１, その他２,
// 方杖添柱, 方杖添無.
constexpr int kBraceItems = 11;

enum BraceEnd : int {
  BraceEndNailed = 0,    // くぎ打
  BraceEnd15 = 1,        // 1.5
  BraceEnd20 = 2,        // 2.0
  BraceEndStandard = 3,  // 規定
};

enum BraceDirection : int {
  BraceOneWay = 0,  // 一方向
  BraceCross = 1,   // たすき掛け
};

enum FurringKind : int {
  FurringNone = 0,  // 直張り
  FurringN75 = 1,   // 胴縁N75
  Furring = 2,      // 胴縁
};

enum WallWeightClass : int {
  WallLight = 0,       // 軽い
  WallHeavy = 1,       // 重い
  WallIndividual = 2,  // 個別
};

enum GableWeightClass : int {
  GableIndividual = 0,  // 個別
  GableLight = 1,       // 軽い
  GableHeavy = 2,       // 重い
};

enum GableShape : int {
  GableMonopitch = 0,  // 片流れ
  GableDualPitch = 1,  // 両流れ
  GableParapet = 2,    // ﾊﾟﾗﾍﾟｯﾄ
};

// RoofFloorType 0..19 joins the use of an area with its weight class: floor 0/14/15/16, void 1,
// balcony 2/17/18/19, roof 3/4/8/9, eaves 10/11/12/13, attic storage 5, largest rectangle 6,
// point load 7 (light / heavy / very heavy / individual where a use has classes).
constexpr int kRoofFloorTypes = 20;

// RoofFloorUse, the item of the roof and floor tool window's use list.
enum RoofFloorUse : int {
  AreaFloor = 0,         // 床
  AreaVoid = 1,          // 吹抜部
  AreaBalcony = 2,       // 跳ね出しバルコニー
  AreaRoof = 3,          // 屋根
  AreaEaves = 4,         // 軒庇等
  AreaAtticStorage = 5,  // 小屋裏収納等
  AreaLargestRect = 6,   // 最大矩形
  AreaPointLoad = 7,     // 独立荷重
};

enum RoofFloorWeightClass : int {
  RoofFloorLight = 0,       // 軽い
  RoofFloorHeavy = 1,       // 重い
  RoofFloorVeryHeavy = 2,   // 非常に重い
  RoofFloorIndividual = 3,  // 個別
  RoofFloorNoClass = 4,     // a use without weight classes
};

enum FoundationType : int {
  FoundationI = 0,    // 基礎Ⅰ
  FoundationII = 1,   // 基礎Ⅱ
  FoundationIII = 2,  // 基礎Ⅲ
};

enum LineStyle : int {
  LineThin = 0,        // 細線
  LineThick = 1,       // 太線
  LineDotted = 2,      // 点線
  LineChain = 3,       // 鎖線
  LineDashDot = 4,     // １点鎖線
  LineDashDotDot = 5,  // ２点鎖線
};

constexpr int kTextLength = 80;  // TextRecord.text in UTF-16 units, NUL included
constexpr int kStoredTextLength = 40;  // the characters of a text the project file keeps

// A. Columns 柱, at a grid intersection.
struct ColumnRecord {
  int reserved;
  int x;
  int y;
  int kind;        // ColumnKind
  int hardware;    // ColumnHardware
  int cornerMode;  // CornerMode
  int species;     // WoodSpecies
  int sectionX;    // ColumnSection item 0..5
  int sectionY;    // ColumnSection item 0..6, 0 = same as X
  int deterioration;  // ElementDeterioration
};

// B. Walls 壁, between two grid points in the order they were clicked.
struct WallRecord {
  int reserved;
  int x1, y1, x2, y2;
  int opening;     // WallOpening
  int noStrength;  // 1 = 耐力無
  int fitting;     // FittingSymbol
  double wingStart;  // m, 袖壁 at the first end
  double wingEnd;    // m, 袖壁 at the second end
  int flipInOut;
  int flipLeftRight;
  int brace;           // brace item 0..10
  int braceEnd;        // BraceEnd
  int braceDirection;  // BraceDirection
  int clayWall;        // row of gClayWallElements
  int boardLeft;       // row of gBoardElements, left or upper face
  int boardRight;      // row of gBoardElements, right or lower face
  int furringLeft;     // FurringKind
  int furringRight;    // FurringKind
  double wallHeight;   // m, 0 = the storey height
  double braceHeight;  // m, 0 = the storey height
  double clayHeight;   // m, 0 = the whole face
  double boardLeftHeight;   // m, 0 = full height
  double boardRightHeight;  // m, 0 = full height
  int deterioration;  // ElementDeterioration
  int weightClass;    // WallWeightClass
  double unitWeight;  // N/m², with WallIndividual
};

// C. Segments without editor or drawing, kept for the files that hold them.
struct ReservedSegmentRecord {
  int reserved;
  int x1, y1, x2, y2;
  int intParam1;
  int intParam2;
  double realParam1;
  double realParam2;
};

// D. Gable walls 矢切壁 above a wall line.
struct GableRecord {
  int reserved;
  int x1, y1, x2, y2;
  int weightClass;    // GableWeightClass
  int shape;          // GableShape
  double unitWeight;  // N/m², with GableIndividual
  double slope;       // rise per unit run
  double height;      // m
};

// E. Roof and floor areas 屋根床等, rectangles given by two opposite corners.
struct RoofFloorRectRecord {
  int reserved;
  int x1, y1, x2, y2;
  int type;          // RoofFloorType
  int outsideWalls;  // 1 = not enclosed by the outer walls
  double liveLoad;   // N/m²
  int weightClass;   // RoofFloorWeightClass
  double unitWeight;  // N/m², individual dead load
  double slope;
  double extraLoad;  // N/m²
};

// F. Roof and floor areas, triangles.
struct RoofFloorTriRecord {
  int reserved;
  int x1, y1, x2, y2, x3, y3;
  int type;
  int outsideWalls;
  double liveLoad;
  int weightClass;
  double unitWeight;
  double slope;
  double extraLoad;
};

// G. Roof and floor diaphragms 屋根床仕様, rectangles.
struct FloorSpecRectRecord {
  int reserved;
  int x1, y1, x2, y2;
  int code;  // FloorSpecCode
};

// H. Roof and floor diaphragms, triangles.
struct FloorSpecTriRecord {
  int reserved;
  int x1, y1, x2, y2, x3, y3;
  int code;  // FloorSpecCode
};

// I. Room names and other text 室名等, in a box between two grid points.
struct TextRecord {
  int reserved;
  int x1, y1, x2, y2;
  char16_t text[kTextLength];  // NUL-terminated
};

// J. Foundations 基礎, ground floor only.
struct FoundationRecord {
  int reserved;
  int x1, y1, x2, y2;
  int type;  // FoundationType
};

// K. Free lines 自由線.
struct FreeLineRecord {
  int reserved;
  int x1, y1, x2, y2;
  double offsetX1, offsetY1;  // m, shift of the first end
  double offsetX2, offsetY2;  // m, shift of the second end
  int style;  // LineStyle
  int color;  // COLORREF 0x00BBGGRR
};

// L. Segments taken over from the older retrofit files (no reserved field).
struct LegacySegmentRecord {
  int x1, y1, x2, y2;
  int param;
};

// Snapshots and plan copies copy records as bytes.
template <typename... Records>
constexpr bool kAllTriviallyCopyable = (std::is_trivially_copyable_v<Records> && ...);
static_assert(kAllTriviallyCopyable<ColumnRecord, WallRecord, ReservedSegmentRecord, GableRecord,
                                    RoofFloorRectRecord, RoofFloorTriRecord, FloorSpecRectRecord,
                                    FloorSpecTriRecord, TextRecord, FoundationRecord,
                                    FreeLineRecord, LegacySegmentRecord>);

// The project file keeps a column's two section items in one number.
constexpr int PackColumnSections(int sectionX, int sectionY) { return sectionX + 16 * sectionY; }
constexpr int ColumnSectionXOf(int packed) { return packed % 16; }
constexpr int ColumnSectionYOf(int packed) { return packed / 16; }

// FloorSpecCode: floor diaphragm row 0..21 + 32 × horizontal-brace (火打ち) row 0..14.
constexpr int kFloorSpecRows = 22;
constexpr int kHiuchiSpecRows = 15;
constexpr int MakeFloorSpecCode(int floorSpec, int hiuchiSpec) {
  return floorSpec + 32 * hiuchiSpec;
}
// The rows a code selects, or −1 when the code (as read from a file) names no row of the table.
int FloorSpecOf(int code);
int HiuchiSpecOf(int code);

// A grid intersection, as the identity tests compare them.
struct GridPoint {
  int x;
  int y;
  friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

// Identity of an element, which decides between adding, changing and removing.
// A segment is the same with its ends in either order.
bool SameSegment(GridPoint a1, GridPoint a2, GridPoint b1, GridPoint b2);
// A rectangle (or text box) is the same whichever diagonal gives its corners: its X pair and its
// Y pair match, each in either order.
bool SameRectangle(GridPoint a1, GridPoint a2, GridPoint b1, GridPoint b2);
// A triangle is the same when its three corners are the same points in some order. Matching the
// X and Y indices in independent orders would take a different triangle for the same one.
bool SameTriangle(const GridPoint (&a)[3], const GridPoint (&b)[3]);
