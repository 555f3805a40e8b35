/*
 * Builds the main window: it places and captions the menus and the right-hand panel, fits the
 * areas to the window size and ties the controls' events to the form's handlers. The constructor
 * does all of this before any document exists. FormCreate, reached through OnCreate, then settles
 * the question of a second running copy, starts an empty document, centres the plan view and notes
 * a file named on the command line for the first paint to pick up. Small lookups turn a storey,
 * plan or mode number into its controls, so that layout and wiring can loop over numbers and must
 * agree on their order.
 */
#include "app/mokuzaiki2012MAIN.h"

#include <vector>

#include "app/command_line.h"
#include "editor/plan_coords.h"
#include "platform/core/form_layout.h"
#include "app/outline_view.h"
#include "app/undo_view.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/format.h"
#include "platform/core/single_instance.h"

// SetCaptionFromFileName dereferences this without a check and FormCreate calls it, so it has to
// point at the form before OnCreate fires.
TmokuzaikiForm* mokuzaikiForm = nullptr;

// FormCreate takes and releases the instance lock through this table, so functions put in before
// the form is created are the ones called.
DesktopServices gDesktopServices = {plat::AcquireInstanceLock, plat::ReleaseInstanceLock, nullptr};

namespace {

constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 768;
constexpr int kStatusBarHeight = 19;
constexpr int kPanelBoxWidth = 185;
constexpr int kPanelWidth = 166;  // leaves room for the panel box's scroll bar
// The last group, Panel3, ends at 952 + 72 = 1024; 4 pixels of margin make 1028. The scroll range
// uses this height, so a group added below needs it raised.
constexpr int kPanelHeight = 1028;

// Each running copy has to ask for the same name, or a second one would not notice the first.
constexpr char kSingleInstanceMutexName[] = "Mokuzaiki2012";
constexpr std::u16string_view kAlreadyRunning =
    u"既に起動されています。複数起動しますか？\n\n起動する　　　はい\n\n起動しない　　いいえ";

}  // namespace

// The order matters. The layout checks boxes and selects items while no handler is connected, so
// it triggers none of them. TakeStartLooks needs the finished layout, and FormResize is called
// directly because OnResize is only connected afterwards.
TmokuzaikiForm::TmokuzaikiForm() : Form("mokuzaikiForm") {
  SetClientSize(kClientWidth, kClientHeight);
  position = plat::FormPosition::ScreenCenter;
  windowState = plat::WindowState::Maximized;
  LayOutMenus();
  LayOutPanel();
  TakeStartLooks();
  FormResize();
  ConnectEvents();
  ConnectUndoRingView();
  ConnectPlanView();
  ConnectOutlineView();
}

void TmokuzaikiForm::LayOutMenus() {
  struct Item {
    plat::MenuItem& item;
    std::u16string_view caption;
    std::u16string_view shortCut;
    std::u16string_view hint;
  };
  // CutItem, CopyItem and PasteItem are report entries here, not clipboard commands. A hint, where
  // there is one, holds a short name and a sentence, parted by a bar.
  const Item items[] = {
      {File1, u"ファイル(&F)", u"", u""},
      {FileNewItem, u"新規作成(&N)", u"Ctrl+N", u"新規|新規ファイルの作成"},
      {FileOpenItem, u"開く(&O)", u"Ctrl+O", u"開く|既存のファイルを開く"},
      {OverwriteItem, u"上書き保存(&S)", u"Ctrl+S", u"保存|現在のファイルを保存"},
      {FileSaveAsItem, u"名前を付けて保存(&A)...", u"",
       u"名前を付けて保存|現在のファイルを新しい名前で保存"},
      {FileExitItem, u"終了(&X)", u"", u"終了|アプリケーションの終了"},
      {Report1, u"報告書・印刷(&R)", u"", u""},
      {CutItem, u"報告書(&R)", u"", u""},
      {CopyItem, u"プランニングシート(&P)", u"", u""},
      {PasteItem, u"基礎(&K)", u"", u""},
      {H1, u"必要耐力(&H)", u"", u""},
      {U1, u"壁耐力剛性(&U)", u"", u""},
      {W1, u"重心(&W)", u"", u""},
      {S1, u"剛心(&S)", u"", u""},
      {N2, u"柱引抜力(&N)", u"", u""},
      {J1, u"柱引抜力軸組図(&J)", u"", u""},
      {F1, u"床耐力(&F)", u"", u""},
      {Y1, u"床耐力検定(&Y)", u"", u""},
      {T1, u"上部構造評点(&T)", u"", u""},
      {E1, u"壁量計算(&E)", u"", u""},
      {B1, u"検証法表紙(&I)", u"", u""},
      {N3, u"概算(&G)", u"", u""},
      {Settei1, u"設定(&S)", u"", u""},
      {G1, u"概要(&G)", u"", u""},
      {A1, u"計算条件(&A)", u"", u""},
      {D1, u"画面表示(&D)", u"", u""},
      {Help1, u"ヘルプ(&H)", u"", u""},
      {H2, u"ヘルプ(&H)...", u"Ctrl+H", u""},
      {HelpAbout1, u"バージョン情報(&A)...", u"", u""},
  };
  for (const Item& i : items) {
    i.item.SetCaption(i.caption);
    i.item.shortCut = i.shortCut;
    i.item.SetHint(i.hint);
  }
}

// The groups of the right-hand panel, top to bottom.
void TmokuzaikiForm::LayOutPanel() {
  Put(Panel1, 0, 0, kPanelWidth, kPanelHeight);
  // At the initial client height the box is 768 - 19 = 749 pixels high, less than the panel's
  // 1028, so the lower groups are reached by scrolling.
  ScrollBox1.SetRange(kPanelWidth, kPanelHeight);
  Put(Buwagaki, 4, 4, 78, 24, u"上書");
  Put(Bhozon, 84, 4, 78, 24, u"保存");

  // Positions count from the enclosing group: Rgenkyou at 18 lies inside G3, which itself starts
  // at 32. Each group starts 4 pixels below the end of the one before (32 + 138 + 4 = 174 for G4),
  // so making one higher means moving all groups below it and raising kPanelHeight.
  Put(G3, 2, 32, 162, 138, u"診断対象");
  Put(Rgenkyou, 4, 18, 76, 17, u"現況");
  Put(Rkaishu1, 4, 36, 76, 17, u"改修案１");
  Put(Rkaishu2, 4, 54, 76, 17, u"改修案２");
  Put(Lgenkyou, 80, 20, 10, 13);
  Put(Lkaishu1, 80, 38, 10, 13);
  Put(Lkaishu2, 80, 56, 10, 13);
  Put(Panel2, 94, 16, 64, 56);
  Put(StaticText1, 2, 2, 60, 17);
  Put(StaticText2, 2, 19, 60, 17);
  Put(StaticText3, 2, 36, 60, 17);
  Put(Bgennkyou, 4, 76, 74, 24, u"一括編集");
  Put(StaticText4, 4, 102, 154, 16, u"建物重量変更は");
  Put(StaticText5, 4, 118, 154, 16, u"下の概要で設定");
  Rgenkyou.SetChecked(true);
  ShowPlanColours();
  ShowPlanPanel(0);

  Put(G4, 2, 174, 162, 40, u"階（入力・表示）");
  Put(R1kai, 4, 17, 50, 17, u"１階");
  Put(R2kai, 56, 17, 50, 17, u"２階");
  Put(R3kai, 108, 17, 50, 17, u"３階");
  R1kai.SetChecked(true);

  Put(G5, 2, 218, 162, 204, u"入力");
  // Two columns of radios, the longer captions on the left.
  const struct {
    // The list is in panel order, left and right in turn, which is not the order of the mode
    // numbers; those are kept by ModeRadio.
    plat::RadioButton& radio;
    std::u16string_view caption;
  } modeRadios[] = {{Rtoorishin, u"通り芯"},
                    {Rkiso, u"基礎"},
                    {Rhashira, u"柱"},
                    {Rkabe, u"壁 (柱)"},
                    {Rshitsumei, u"文字(室名)"},
                    {Rjiyu, u"自由線"},
                    {Ryaneyuka, u"屋根床等"},
                    {Rdodai, u"矢切等"},
                    {Ryukashiyou, u"屋根床仕様"},
                    {Rhari, u"梁等"}};
  // Even entries go to the left column and odd ones to the right, two to a row: entry 5, Rjiyu,
  // lands at left 88, top 16 + 18 * 2 = 52. The bound has to match the length of the list.
  for (int i = 0; i < 10; ++i) {
    Put(modeRadios[i].radio, i % 2 == 0 ? 4 : 88, 16 + 18 * (i / 2), i % 2 == 0 ? 84 : 70, 17,
        modeRadios[i].caption);
  }
  // Disabled, but it keeps its place in ModeRadio, so that the number of the mode after it still
  // finds its radio.
  Rhari.SetEnabled(false);
  Put(Rnull, 4, 106, 10, 10);
  Rnull.SetVisible(false);
  Put(Brekkado, 4, 108, 76, 24, u"劣化度確認");
  Put(Bkabetsuika, 82, 108, 76, 24, u"耐力要素編集");
  Put(Bmodoru, 4, 134, 76, 24, u"戻る");
  Put(Bsusumu, 82, 134, 76, 24, u"進む");
  Put(StaticText6, 4, 160, 154, 17, u"↓13手前まで");
  Put(Bzoning, 4, 178, 76, 24, u"ゾーニング");
  Bzoning.SetEnabled(false);
  Put(Bgaiyou, 82, 178, 76, 24, u"概要");

  Put(G6, 2, 426, 162, 192, u"画面表示");
  Put(Label1, 4, 20, 110, 16, u"表示サイズ ＝ １／");
  Put(SCALE, 112, 16, 46, 22);
  SCALE.SetItems({u"30", u"50", u"75", u"100", u"150", u"200"});
  // Index 2 is 75, so the combo starts at 1/75. The list is only a choice of common scales:
  // ScaleOfCombo reads the text and takes whole numbers from 30 to 200.
  SCALE.SetItemIndex(2);
  Put(GroupBox75, 4, 42, 154, 98, u"壁(柱)入力時の画面表示");
  int row = 0;
  // The first four switches fill the left column and the rest the right: row 5 lands at left 80,
  // top 16 + 20 * 1 = 36. Checking a box here leaves its variable as it is.
  for (const DisplaySwitch& s : DisplaySwitches()) {
    Put(s.box, row < 4 ? 6 : 80, 16 + 20 * (row % 4), 72, 17, s.caption);
    s.box.SetHint(s.hint);
    s.box.SetChecked(true);
    ++row;
  }
  Put(GroupBox1, 4, 144, 154, 42, u"多雪区域の場合");
  Put(Rseki0, 6, 17, 70, 17, u"雪なし時");
  Put(Rseki1, 80, 17, 70, 17, u"積雪時");
  Rseki0.SetChecked(true);

  Put(Gkekka, 2, 622, 162, 200, u"計算結果");
  Put(Label2, 74, 14, 42, 14, u"Ｘ方向");
  Put(Label3, 116, 14, 42, 14, u"Ｙ方向");
  const std::u16string_view storeyCaptions[] = {u"１階", u"２階", u"３階"};
  for (int floor = 0; floor < kFloors; ++floor) {
    const FloorControls c = FloorControlsOf(floor);
    // Two text rows per storey: the third storey has its eccentricity at 102 and its score at 118,
    // ending at 132, just above the axial force row at 140.
    const int top = 30 + 36 * floor;
    // Room for the longer caption of the four-division rule.
    Put(c.storey, 4, top + 8, 24, 14, storeyCaptions[floor]);
    Put(c.eccentricityCaption, 28, top, 46, 14, u"偏心率");
    Put(c.scoreCaption, 28, top + 16, 46, 14, u"評点");
    Put(c.eccentricityX, 74, top, 42, 14, u"99.99");
    Put(c.eccentricityY, 116, top, 42, 14, u"99.99");
    Put(c.scoreX, 74, top + 16, 42, 14, u"99.99");
    Put(c.scoreY, 116, top + 16, 42, 14, u"99.99");
    // These three line up under the headings of GroupBox3 instead, one row of 16 pixels per
    // storey: the third storey is at 62, above the four-division row at 80.
    Put(c.wallQuantityStorey, 4, 30 + 16 * floor, 40, 14, storeyCaptions[floor]);
    Put(c.sufficiencyX, 58, 30 + 16 * floor, 48, 14);
    Put(c.sufficiencyY, 108, 30 + 16 * floor, 48, 14);
    for (plat::Label* figure : {&c.eccentricityX, &c.eccentricityY, &c.scoreX, &c.scoreY,
                                &c.sufficiencyX, &c.sufficiencyY})
      figure->figure = true;
  }
  // The document starts with two storeys.
  for (plat::Control* c : FloorControlsOf(2).All()) c->SetEnabled(false);
  Put(Label7, 4, 140, 60, 14, u"柱軸力：");
  Put(Lnflag, 64, 140, 94, 14);
  Put(Label8, 4, 156, 60, 14, u"床耐力：");
  plat::Label* floorChecks[] = {&Lqflag, &Lqflag2, &Lqflag3, &Lqflag4};
  // The four marks stand at 64, 88, 112 and 136; the last ends at 158, within the group's 162, so
  // a fifth would not fit.
  for (int i = 0; i < 4; ++i) Put(*floorChecks[i], 64 + 24 * i, 156, 22, 14);
  Put(Label9, 4, 178, 60, 14, u"簡易判定：");
  Put(Pkoumen, 64, 174, 94, 22, u"剛床柔床");
  // The verdict shows in bright green or yellow, which read on black only.
  Pkoumen.SetBackColor(0x000000);

  // Shares its top left corner with Gkekka and would cover the upper half of it, which is why it
  // is hidden once filled. Showing it calls for hiding the other.
  Put(GroupBox2, 2, 622, 162, 100, u"備考");
  Put(Label10, 4, 16, 80, 14, u"壁直下率 ＝");
  Put(Lkabecho, 90, 16, 66, 14);
  Put(Label14, 4, 32, 80, 14, u"柱直下率 ＝");
  Put(Lhashiracho, 90, 32, 66, 14);
  Put(Label15, 4, 48, 120, 14, u"間仕切り壁／外周壁 ＝");
  Put(Lkabewariai, 90, 62, 66, 14, u"100.00 %");
  Put(Label16, 4, 62, 84, 14, u"（間仕切り壁とみなす）");
  Put(Ccho, 4, 80, 150, 17, u"耐力無壁も考慮する");
  for (plat::Label* figure : {&Lkabecho, &Lhashiracho, &Lkabewariai}) figure->figure = true;
  GroupBox2.SetVisible(false);

  Put(GroupBox3, 2, 826, 162, 122, u"壁量計算");
  Put(Label17, 4, 14, 50, 14, u"充足率");
  Put(Label23, 58, 14, 48, 14, u"Ｘ方向");
  Put(Label24, 108, 14, 48, 14, u"Ｙ方向");
  Put(Label26, 4, 80, 64, 14, u"四分割計算");
  Put(Lshibunok, 70, 80, 40, 14, u"OK");
  Put(Bkaberyou, 4, 96, 154, 24, u"設定・詳細確認");

  Put(Panel3, 2, 952, 162, 72);
  Put(Lshindan, 4, 4, 154, 14, u"精密診断法１");
  Put(Lhouhou, 4, 20, 154, 14, u"方法１");
  Put(Lban, 4, 36, 154, 14, u"偏心率法");
  Put(Lhitsuyou, 4, 52, 154, 14, u"建築基準法");

  Gamen.SetBackColor(0xFFFFFF);
}

// Appends to startLooks_ without clearing it, so a second call would enter the controls twice.
// Changes of look made by the layout, such as the black of Pkoumen, count as part of the start
// look.
void TmokuzaikiForm::TakeStartLooks() {
  // A lambda cannot name itself, so it is handed itself as the first argument to walk down the
  // tree.
  const auto take = [this](const auto& self, plat::Control& parent) -> void {
    for (plat::Control* c : parent.Children()) {
      if (dynamic_cast<plat::Label*>(c) || dynamic_cast<plat::Panel*>(c))
        startLooks_.emplace_back(c, c->Look());
      // Runs for labels and panels too, since a panel can hold further labels.
      self(self, *c);
    }
  };
  take(take, *this);
}

// The status bar along the bottom, the panel box at the right, the plan view filling the rest.
void TmokuzaikiForm::FormResize() {
  // With a client area of 1008 by 768 the plan view gets 823 by 749 and the panel box starts at
  // 823.
  const int height = ClientHeight() - kStatusBarHeight;
  StatusBar.SetBounds(0, height, ClientWidth(), kStatusBarHeight);
  ScrollBox1.SetBounds(ClientWidth() - kPanelBoxWidth, 0, kPanelBoxWidth, height);
  Gamen.SetBounds(0, 0, ClientWidth() - kPanelBoxWidth, height);
}

void TmokuzaikiForm::FormCreate() {
  bool alreadyRunning = false;
  // Keeps only whether the lock was obtained, 1 or 0. The call also reports through its second
  // argument whether another copy is running.
  gMutexHandle =
      gDesktopServices.acquireInstanceLock(kSingleInstanceMutexName, alreadyRunning) ? 1 : 0;
  // The user is asked only when another copy runs; answering yes lets both go on.
  if (alreadyRunning && plat::ShowMessage(kAlreadyRunning, u"終了",
                                          plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdNo) {
    // Gives the lock back and leaves before any document is set up; the return is needed so that
    // nothing below still runs after Terminate.
    gDesktopServices.releaseInstanceLock();
    gMutexHandle = 0;
    plat::App().Terminate();
    return;
  }
  // The caption is made from gFileName, so the name has to be set first.
  SetFileName(gFileName, kUntitledName);
  SetCaptionFromFileName();
  ResetDocument(0);

  const SheetSize size = SheetSizeToLastLine();
  SizeSheet(size);
  // Centres the view: a sheet 2000 high in a view of 749 scrolls to 1251 / 2 = 625. SizeSheet
  // comes first because it sets the range these positions lie in.
  Gamen.SetVertPosition((size.height - Gamen.Height()) / 2);
  Gamen.SetHorzPosition((size.width - Gamen.Width()) / 2);
  // Read back rather than computed, so the globals hold the positions the box really took.
  // ApplyScale starts from them when the scale changes.
  gSheetScrollY = Gamen.VertPosition();
  gSheetScrollX = Gamen.HorzPosition();

  gLoadCommandLineFile = 0;
  const std::vector<std::u16string> arguments =
      SplitCommandLine(JoinCommandLine(plat::App().arguments));
  // Entry 0 is the program itself, so the file is entry 1; further arguments are ignored.
  const std::string argument = arguments.size() > 1 ? plat::Utf16ToUtf8(arguments[1]) : "";
  // A name too long for the buffer is kept as none, and the load reports it unreadable.
  SetFileName(gCommandLineFile, FitsFileName(argument) ? argument : "");
  // Tests the argument and not the stored name, so that a name too long to keep still starts the
  // load. SheetPaint consumes the flag: that paint draws nothing and leaves the loading to
  // SheetAfterPaint.
  if (!argument.empty()) gLoadCommandLineFile = 1;
}

// Sheet and scroll range have to change together; ApplyScale also relies on this before it sets
// its new positions.
void TmokuzaikiForm::SizeSheet(const SheetSize& size) {
  Sheet.SetBounds(0, 0, size.width, size.height);
  Gamen.SetRange(size.width, size.height);
}

// To be called after each change of gFileName, since nothing here follows the name by itself.
void SetCaptionFromFileName() {
  plat::SPrintfW(gCaptionText, kCaptionFormat, plat::Utf8ToUtf16(gFileName));
  mokuzaikiForm->SetCaption(gCaptionText);
}

// The result is a bundle of references, so writing through it changes the form's own controls. The
// lists are matched to the members by position alone, and a floor other than 0 or 1 gives the
// third storey.
TmokuzaikiForm::FloorControls TmokuzaikiForm::FloorControlsOf(int floor) {
  switch (floor) {
    case 0:
      return {R1kai,  Label5, Label4,  Label6,     L1henx,    L1heny,
              L1hyox, L1hyoy, Label25, Ljuusokux1, Ljuusokuy1};
    case 1:
      return {R2kai,  Label11, Label12, Label13,    L2henx,    L2heny,
              L2hyox, L2hyoy,  Label21, Ljuusokux2, Ljuusokuy2};
    default:
      return {R3kai,  Label18, Label19, Label20,    L3henx,    L3heny,
              L3hyox, L3hyoy,  Label22, Ljuusokux3, Ljuusokuy3};
  }
}

// The plan number is the index and is not checked: 0 to 2 only.
plat::RadioButton& TmokuzaikiForm::PlanRadio(int plan) {
  plat::RadioButton* radios[] = {&Rgenkyou, &Rkaishu1, &Rkaishu2};
  return *radios[plan];
}

// The index is the element mode number, ModeGrid to ModeGables, unchecked. The order must follow
// those numbers, because ConnectEvents hands the same number to ChooseElementMode; Rkiso is second
// on the panel but 6 here.
plat::RadioButton& TmokuzaikiForm::ModeRadio(int mode) {
  plat::RadioButton* radios[] = {&Rtoorishin, &Rhashira, &Rkabe, &Ryaneyuka, &Ryukashiyou,
                                 &Rshitsumei, &Rkiso,    &Rjiyu, &Rhari,     &Rdodai};
  return *radios[mode];
}

// Each row ties a box to the variable it switches. The order decides the place on the panel, the
// first four going to the left column.
std::array<TmokuzaikiForm::DisplaySwitch, 8> TmokuzaikiForm::DisplaySwitches() {
  return {{
      {Ccnchi, gShowColumnNValue, u"柱Ｎ値",
       u"柱N値　チェックあり：表示する、チェック無し：表示しない"},
      {Cwyouso, gShowWallElements, u"壁要素",
       u"壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No."},
      {Ckaishu, gShowRetrofitPlaces, u"改修箇所",
       u"改修箇所　チェックあり：表示する、チェック無し：表示しない"},
      {Cwtairyoku, gShowWallStrength, u"壁耐力",
       u"壁耐力　チェックあり：表示する、チェック無し：表示しない"},
      {CtakaiW, gShowOtherFloorWalls, u"他階壁",
       u"他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎"},
      {Cwteigenchi, gShowWallReduction, u"壁低減値",
       u"壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力"},
      {Cwouka, gShowBeamStress, u"横架材",
       u"横架材応力　チェックあり：表示する、チェック無し：表示しない"},
      {Cwkaishu, gShowRetrofitCaution, u"改修注意",
       u"改修注意　チェックあり：表示する、チェック無し：表示しない"},
  }};
}

void TmokuzaikiForm::ConnectEvents() {
  OnCreate = [this] { FormCreate(); };
  OnClose = [this](plat::CloseAction& action) { FormClose(action); };
  OnResize = [this] { FormResize(); };

  FileNewItem.OnClick = [this] { FileNew1Execute(); };
  FileOpenItem.OnClick = [this] { FileOpen1Execute(); };
  OverwriteItem.OnClick = [this] { BuwagakiClick(); };
  FileSaveAsItem.OnClick = [this] { FileSave1Execute(); };
  FileExitItem.OnClick = [this] { FileExit1Execute(); };
  Buwagaki.OnClick = [this] { BuwagakiClick(); };
  Bhozon.OnClick = [this] { FileSave1Execute(); };

  // The position is the section number given to ShowReport, so H1 opens section 3. The list needs
  // at least kReportSections entries.
  plat::MenuItem* reportItems[] = {&CutItem, &CopyItem, &PasteItem, &H1, &U1, &W1, &S1,
                                   &N2,      &J1,       &F1,        &Y1, &T1, &E1, &B1};
  for (int tab = 0; tab < kReportSections; ++tab)
    reportItems[tab]->OnClick = [this, tab] { ShowReport(tab); };
  N3.OnClick = [this] { N3Click(); };
  A1.OnClick = [this] { A1Click(); };
  D1.OnClick = [this] { D1Click(); };
  H2.OnClick = [this] { H2Click(); };
  HelpAbout1.OnClick = [this] { HelpAbout1Click(); };

  Sheet.OnPaint = [this](plat::Canvas& canvas) { SheetPaint(canvas); };
  // SheetPaint only marks loading, hover text and start-up dialogs as due; without this handler
  // they would not be carried out.
  Sheet.OnAfterPaint = [this] { SheetAfterPaint(); };
  Sheet.OnMouseUp = [this](plat::MouseButton button, int x, int y) { SheetMouseUp(button, x, y); };
  Sheet.OnMouseMove = [this](int x, int y) { SheetMouseMove(x, y); };
  Sheet.OnMouseLeave = [this] { SheetMouseLeave(); };
  SCALE.OnChange = [this] { SCALEChange(); };
  // A scale chosen from the list is settled at once; a typed one when the user confirms it.
  SCALE.OnClick = [this] { settledScale_ = ScaleOfCombo(); };
  // Leaving the combo and pressing Enter both confirm; a refused text brings the focus back to it.
  SCALE.OnExit = [this] { SCALEConfirm(); };
  SCALE.OnEnterKey = [this] { SCALEConfirm(); };

  // The loop number is captured by value, because the handler runs long after the loop has ended.
  for (int mode = ModeGrid; mode <= ModeGables; ++mode)
    ModeRadio(mode).OnClick = [this, mode] { ChooseElementMode(mode); };
  for (int floor = 0; floor < kFloors; ++floor)
    FloorControlsOf(floor).radio.OnClick = [this, floor] { ChooseFloor(floor); };
  for (int plan = 0; plan < kPlans; ++plan)
    PlanRadio(plan).OnClick = [this, plan] { ChoosePlan(plan); };
  for (const DisplaySwitch& s : DisplaySwitches()) {
    // The captured references bind to the form's box and the global switch themselves, not to the
    // temporary array, which is gone after the loop.
    s.box.OnClick = [this, &box = s.box, &shown = s.shown] {
      // A view: the file keeps it, but it edits nothing. Only a change of what the box shows
      // changes the switch: the box set to show it leaves a value other than 0 and 1 that a file
      // holds as it is, whatever the document before had.
      if (box.Checked() != (shown == 1)) shown = box.Checked() ? 1 : 0;
      Sheet.Invalidate();
    };
  }
  Rseki0.OnClick = [this] { ChooseSnowCase(0); };
  Rseki1.OnClick = [this] { ChooseSnowCase(1); };

  Bmodoru.OnClick = [this] { BmodoruClick(); };
  Bsusumu.OnClick = [this] { BsusumuClick(); };
  Bgaiyou.OnClick = [this] { BgaiyouClick(); };
  Panel3.OnClick = [this] { Panel3Click(); };
  // The labels lie on Panel3 and get the panel's own handler, so a click on the text opens the
  // same thing as one beside it.
  for (plat::Label* method : {&Lshindan, &Lhouhou, &Lban, &Lhitsuyou})
    method->OnClick = [this] { Panel3Click(); };
  Bgennkyou.OnClick = [this] { BgennkyouClick(); };
  Brekkado.OnClick = [this] { BrekkadoClick(); };
  Bkabetsuika.OnClick = [this] { BkabetsuikaClick(); };
  Bkaberyou.OnClick = [this] { BkaberyouClick(); };
  Bzoning.OnClick = [this] { BzoningClick(); };
}
