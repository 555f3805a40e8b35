// The outline and diagnosis-settings dialog: showing copies the outline settings into its
// controls, OK checks the typed numbers, copies everything back, derives the foundation class and
// the deterioration factors and updates the main window. Its callers choose the pages it opens on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/typed_number.h"
#include "projectfile/project_file.h"

// A group of radios that stands for one choice: radio i for the value i.
struct OutlineChoice {
  plat::GroupBox* group = nullptr;
  std::vector<plat::RadioButton*> radios;

  int Selected() const;             // the first checked radio, -1 when none is
  void Select(int i) const;         // checks radio i (nothing for an i out of range)
  void Clear() const;               // no radio checked
  void SelectOrNone(int i) const;   // checks radio i, or none for an i out of range
  void Enable(bool enabled) const;  // every radio
  int Count() const { return static_cast<int>(radios.size()); }
};

// A number edit, its declaration and what it last showed, so that a text the user left alone
// gives back the value it was shown from and not its text; what OK stores of either is what the
// project file keeps.
struct OutlineNumber {
  plat::Edit* edit = nullptr;
  std::u16string field;  // the field's name in a refusal
  plat::NumberField declared{};
  double (*asFiled)(double) = SettingAsFiled;  // the value a save and a read give back
  plat::ShownNumber shown;  // what Show put there

  // Puts the value into the edit, as its declaration shows it.
  void Show(double value);
};

// What the dialog changes in the main window, which installs it; each does nothing until then.
struct OutlineMainWindowView {
  // Enables the main window's 積雪時 radio.
  void (*enableSnowCase)(bool enabled) = nullptr;
  // Shows the confirmed settings: method labels, plan colours and panel, the foundation and
  // floor diaphragm mode radios, the storeys, the display switches and the snow radios.
  void (*showSettings)() = nullptr;
  // Repaints the plan view.
  void (*invalidate)() = nullptr;
  // The main window's height, which a shorter dialog takes.
  int (*height)() = nullptr;
};
extern OutlineMainWindowView gOutlineMainWindow;

class TgaiyouDlg : public plat::Form {
 public:
  TgaiyouDlg();

  void FormShow();
  void OKBtnClick();
  void FormCloseQuery(bool& canClose);

  // The dialog's paint: the enabling by mode and storeys, and the two derived class labels.
  void Repaint();
  // Reactions that showing applies too: the enabling and moved selections of a method (0..3;
  // 方法２ left as it is when asked), of a foundation form, of the balcony and exposed frame.
  void ApplyMethod(int method, bool keepTraditional = false);
  void ApplyFoundationForm(int form);
  void ApplyBalcony(bool present);
  void ApplyExposedFrame(bool present);

  plat::ScrollBox ScrollBox1{this, "ScrollBox1"};
  plat::PageControl PageControl1{&ScrollBox1, "PageControl1"};
  plat::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  plat::TabSheet TabSheet8{&PageControl1, "TabSheet8"};  // 診断報告書, never shown
  plat::TabSheet TabSheet9{&PageControl1, "TabSheet9"};  // never shown
  // Tabs 0..5: 基本事項（診断法）, 建物概要・階数・重さ・面積, 基礎・床仕様・軟弱な地盤, 劣化,
  // 計算条件, 壁量計算・画面表示.
  plat::PageControl PageControl2{&TabSheet1, "PageControl2"};
  plat::TabSheet TabSheet2{&PageControl2, "TabSheet2"};
  plat::TabSheet TabSheet3{&PageControl2, "TabSheet3"};
  plat::TabSheet TabSheet4{&PageControl2, "TabSheet4"};
  plat::TabSheet TabSheet5{&PageControl2, "TabSheet5"};
  plat::TabSheet TabSheet6{&PageControl2, "TabSheet6"};
  plat::TabSheet TabSheet7{&PageControl2, "TabSheet7"};
  plat::Panel Panel1{this, "Panel1"};  // the footer
  plat::Button OKBtn{&Panel1, "OKBtn"};
  plat::Button CancelBtn{&Panel1, "CancelBtn"};

  // Methods (基本事項).
  OutlineChoice mode;  // ［全国版］, ［朝凪版］, ［2004年改訂版］
  OutlineChoice method;  // 保有水平耐力計算１, 精密診断法１, 一般診断法, 新耐震木造住宅検証法
  std::vector<plat::RadioButton*> precise2Siblings;  // disabled, no value
  OutlineChoice required;                            // 建, 簡重, 必, 簡耐
  OutlineChoice balance;                             // 偏心率法, ４分割法
  OutlineChoice evaluation;                          // 方法１, 方法２
  OutlineChoice otherElements;
  OutlineChoice verificationDeterioration;  // 1.0, 0.85, 0.7, 劣化計算値
  OutlineChoice mixedStructure;
  plat::GroupBox* modeGroup = nullptr;
  plat::GroupBox* loadsGroup = nullptr;  // 荷重拾いによる方法における各部位の荷重
  plat::GroupBox* wallQuantityGroup = nullptr;  // 壁量計算
  std::vector<plat::Label*> cityLabels;         // the labels of the two disabled modes
  plat::ComboBox* snowDepth = nullptr;
  plat::ComboBox* zone = nullptr;

  // Building data, per plan.
  OutlineChoice storeys[3];
  OutlineChoice attic[3];
  OutlineChoice weightClass[3];
  OutlineChoice roof[3], wall[3];  // 建物仕様（精密診断法・朝凪版）
  plat::GroupBox* roofWallGroup[3] = {};
  OutlineChoice partWeights[3][5];
  std::vector<plat::Control*> upperFloorInputs[3][2];  // of ２階 and ３階: edits and labels
  OutlineChoice use, garage, basement, structure;

  // Ground, foundation, floors.
  OutlineChoice construction, cracks, footingTie, floorMaterial, braces, largeVoid, ground;
  plat::Label* Lkisoshu = nullptr;
  plat::Label* Lyukashu = nullptr;

  // Calculation rules, in the order of the settings they stand for.
  OutlineChoice rules[10];
  OutlineChoice retrofitRule, columnHardware, method2Column;
  OutlineChoice eccentricityA, eccentricityB, eccentricityC;
  OutlineChoice gridX, gridY;
  OutlineChoice snowCase;  // 無積雪時, 積雪時

  // The deterioration survey.
  OutlineChoice roofDeterioration, gutter, downpipe, outerWall, exposedPresent, exposed,
      balconyPresent, balconyItems[3], innerWall, bathFinish, bath, floorSurface, corridor,
      underfloor;

  // 0/1 flags and their check boxes.
  plat::CheckBox* manualAreas = nullptr;
  plat::CheckBox* displaySwitches[8] = {};
  int* displayFlags[8] = {};
  plat::CheckBox* uniformFoundation = nullptr;
  plat::CheckBox* uniformFloorSpec = nullptr;

  // Dates: era combo, year, month.
  plat::ComboBox* era[4] = {};
  plat::Edit* year[4] = {};
  plat::Edit* month[4] = {};
  // What each date showed: a date left alone keeps its stored text as it was.
  int shownEra[4] = {};
  std::u16string shownYear[4];
  plat::Edit* postcode = nullptr;
  plat::Edit* ownerAddress = nullptr;

  // Every number edit: law areas, storey heights, unit loads, floor areas.
  std::vector<OutlineNumber> numbers;
  OutlineNumber* lawAreas[5][3] = {};
  OutlineNumber* storeyHeights[3][3] = {};
  OutlineNumber* unitLoads[6][3] = {};
  OutlineNumber* floorAreas[3][3][5] = {};  // [plan][floor][床面積, ａ, ｂ, １, ２]

  // A text edit and its setting.
  struct TextField {
    plat::Edit* edit;
    char16_t* field;
    int size;
  };
  std::vector<TextField> texts;
  // A check box and its 0/1 setting.
  struct FlagField {
    plat::CheckBox* box;
    int* flag;
  };
  std::vector<FlagField> flags;
  // A choice, its setting, and what a stored value out of range and a group without selection do.
  struct ChoiceField {
    OutlineChoice* choice;
    int* setting;
    bool lastWhenOutOfRange;  // else nothing is selected
    bool lastWhenNone;        // else the setting is kept
  };
  std::vector<ChoiceField> choices;

  // The owner of every control made at run time.
  template <class T>
  T& Make(plat::Control& parent, std::string name = {}) {
    if (name.empty()) name = "Control" + std::to_string(owned_.size());
    owned_.push_back(std::make_unique<T>(&parent, std::move(name)));
    return static_cast<T&>(*owned_.back());
  }

 private:
  void LayOut();
  // The groups that showing left as they were, having nothing that shows the stored value
  // (precise method 2, a rule out of range, a zone factor not offered...). OK keeps the stored
  // value of each one the user left untouched; a group he clicked or chose in, even to come back
  // to what it showed, stores what it shows.
  void HoldWhatShowsNothing();
  bool LeftAlone(const void* group) const;
  // Every run of `event` after showing (the user's, or a reaction to another of his clicks)
  // touches the group.
  void WatchTouches(const void* group, plat::Event& event);
  void WatchTouches(const void* group, const OutlineChoice& choice);
  void WatchEveryGroup();
  std::vector<const void*> held_;
  std::vector<const void*> touched_;
  std::vector<std::unique_ptr<plat::Control>> owned_;
};

extern TgaiyouDlg* gaiyouDlg;
