// The main window: the plan view with its paint pipeline and mouse input, the panel of editing
// controls and results on the right, the menus, and the commands of the document's life cycle.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/plan_coords.h"
#include "platform/core/controls.h"
#include "platform/core/file.h"

class TmokuzaikiForm : public plat::Form {
 public:
  TmokuzaikiForm();

  // Start-up and close.
  void FormCreate();
  void FormClose(plat::CloseAction& action);
  void FormResize();

  // File commands.
  void FileNew1Execute();
  void FileOpen1Execute();
  void BuwagakiClick();
  void FileSave1Execute();
  void FileExit1Execute();

  // The plan view. Whatever must not happen inside painting (loading the command-line file, the
  // first-paint dialogs, the notices raised while drawing) waits for SheetAfterPaint.
  void SheetPaint(plat::Canvas& canvas);
  void SheetAfterPaint();
  void SheetMouseUp(plat::MouseButton button, int x, int y);
  // The highlight of the element under the pointer with its status-bar text, or the rubber
  // band of a pending click sequence; the highlight goes when the pointer leaves the sheet.
  void SheetMouseMove(int x, int y);
  void SheetMouseLeave();
  void SCALEChange();
  // The scale combo left, or Enter pressed in it: a text that is no scale of 30..200 is refused.
  void SCALEConfirm();

  // Radios and check boxes of the panel.
  void ChooseElementMode(int mode);
  void ChooseFloor(int floor);
  void ChoosePlan(int plan);
  void ChooseSnowCase(int snowCase);
  void BmodoruClick();
  void BsusumuClick();

  // Buttons and menu items that open the dialogs of other parts of the program.
  void BgaiyouClick();
  void Panel3Click();
  void A1Click();
  void D1Click();
  void BgennkyouClick();
  void BrekkadoClick();
  void BkabetsuikaClick();
  void BkaberyouClick();
  void N3Click();
  void BzoningClick();
  void HelpAbout1Click();
  void H2Click();
  void ShowReport(int tab);

  // What the outline dialog's OK shows of the settings: the method labels, the plan colours and
  // panel, the foundation and floor diaphragm modes, the storeys, the display switches, the
  // snow radios and the report menu's feature items.
  void ShowOutlineSettings();
  // The report menu's items of the wall-quantity calculation and the verification method, shown
  // exactly while the document's switches are on.
  void ShowFeatureItems();

  // The controls of one storey: its radio, its row of results and its wall-quantity ratios.
  struct FloorControls {
    plat::RadioButton& radio;
    plat::Label& storey;
    plat::Label& eccentricityCaption;
    plat::Label& scoreCaption;
    plat::Label& eccentricityX;
    plat::Label& eccentricityY;
    plat::Label& scoreX;
    plat::Label& scoreY;
    plat::Label& wallQuantityStorey;
    plat::Label& sufficiencyX;
    plat::Label& sufficiencyY;
    std::array<plat::Control*, 11> All() const {
      return {&radio,  &storey, &eccentricityCaption, &scoreCaption, &eccentricityX, &eccentricityY,
              &scoreX, &scoreY, &wallQuantityStorey,  &sufficiencyX, &sufficiencyY};
    }
  };
  FloorControls FloorControlsOf(int floor);
  plat::RadioButton& PlanRadio(int plan);
  // The radio of an element mode 0..9.
  plat::RadioButton& ModeRadio(int mode);

  // 1 while this copy holds the single-instance lock, 0 once released: the lock is kept by the
  // desktop services, so only the flag is left of the handle.
  int gMutexHandle = 0;

  plat::MainMenu MainMenu1{this, "MainMenu1"};
  plat::MenuItem File1{&MainMenu1, "File1"};
  plat::MenuItem FileNewItem{&File1, "FileNewItem"};
  plat::MenuItem FileOpenItem{&File1, "FileOpenItem"};
  plat::MenuItem OverwriteItem{&File1, "OverwriteItem"};
  plat::MenuItem FileSaveAsItem{&File1, "FileSaveAsItem"};
  plat::MenuItem FileExitItem{&File1, "FileExitItem"};
  plat::MenuItem Report1{&MainMenu1, "Report1"};
  plat::MenuItem CutItem{&Report1, "CutItem"};
  plat::MenuItem CopyItem{&Report1, "CopyItem"};
  plat::MenuItem PasteItem{&Report1, "PasteItem"};
  plat::MenuItem H1{&Report1, "H1"};
  plat::MenuItem U1{&Report1, "U1"};
  plat::MenuItem W1{&Report1, "W1"};
  plat::MenuItem S1{&Report1, "S1"};
  plat::MenuItem N2{&Report1, "N2"};
  plat::MenuItem J1{&Report1, "J1"};
  plat::MenuItem F1{&Report1, "F1"};
  plat::MenuItem Y1{&Report1, "Y1"};
  plat::MenuItem T1{&Report1, "T1"};
  plat::MenuItem E1{&Report1, "E1"};
  plat::MenuItem B1{&Report1, "B1"};
  plat::MenuItem N3{&MainMenu1, "N3"};
  plat::MenuItem Settei1{&MainMenu1, "Settei1"};
  plat::MenuItem G1{&Settei1, "G1"};
  plat::MenuItem A1{&Settei1, "A1"};
  plat::MenuItem D1{&Settei1, "D1"};
  plat::MenuItem Help1{&MainMenu1, "Help1"};
  plat::MenuItem H2{&Help1, "H2"};
  plat::MenuItem HelpAbout1{&Help1, "HelpAbout1"};

  plat::StatusBar StatusBar{this, "StatusBar"};

  plat::ScrollBox Gamen{this, "Gamen"};
  plat::PaintBox Sheet{&Gamen, "Sheet"};

  plat::ScrollBox ScrollBox1{this, "ScrollBox1"};
  plat::Panel Panel1{&ScrollBox1, "Panel1"};
  plat::Button Buwagaki{&Panel1, "Buwagaki"};
  plat::Button Bhozon{&Panel1, "Bhozon"};

  plat::GroupBox G3{&Panel1, "G3"};
  plat::RadioButton Rgenkyou{&G3, "Rgenkyou"};
  plat::RadioButton Rkaishu1{&G3, "Rkaishu1"};
  plat::RadioButton Rkaishu2{&G3, "Rkaishu2"};
  plat::Label Lgenkyou{&G3, "Lgenkyou"};
  plat::Label Lkaishu1{&G3, "Lkaishu1"};
  plat::Label Lkaishu2{&G3, "Lkaishu2"};
  plat::Button Bgennkyou{&G3, "Bgennkyou"};
  plat::StaticText StaticText4{&G3, "StaticText4"};
  plat::StaticText StaticText5{&G3, "StaticText5"};
  plat::Panel Panel2{&G3, "Panel2"};
  plat::StaticText StaticText1{&Panel2, "StaticText1"};
  plat::StaticText StaticText2{&Panel2, "StaticText2"};
  plat::StaticText StaticText3{&Panel2, "StaticText3"};

  plat::GroupBox G4{&Panel1, "G4"};
  plat::RadioButton R1kai{&G4, "R1kai"};
  plat::RadioButton R2kai{&G4, "R2kai"};
  plat::RadioButton R3kai{&G4, "R3kai"};

  plat::GroupBox G5{&Panel1, "G5"};
  plat::RadioButton Rtoorishin{&G5, "Rtoorishin"};
  plat::RadioButton Rkiso{&G5, "Rkiso"};
  plat::RadioButton Rhashira{&G5, "Rhashira"};
  plat::RadioButton Ryaneyuka{&G5, "Ryaneyuka"};
  plat::RadioButton Rshitsumei{&G5, "Rshitsumei"};
  plat::RadioButton Rjiyu{&G5, "Rjiyu"};
  plat::RadioButton Ryukashiyou{&G5, "Ryukashiyou"};
  plat::RadioButton Rkabe{&G5, "Rkabe"};
  plat::RadioButton Rhari{&G5, "Rhari"};
  plat::RadioButton Rdodai{&G5, "Rdodai"};
  plat::RadioButton Rnull{&G5, "Rnull"};
  plat::Button Brekkado{&G5, "Brekkado"};
  plat::Button Bkabetsuika{&G5, "Bkabetsuika"};
  plat::Button Bmodoru{&G5, "Bmodoru"};
  plat::Button Bsusumu{&G5, "Bsusumu"};
  plat::StaticText StaticText6{&G5, "StaticText6"};
  plat::Button Bzoning{&G5, "Bzoning"};
  plat::Button Bgaiyou{&G5, "Bgaiyou"};

  plat::GroupBox G6{&Panel1, "G6"};
  plat::Label Label1{&G6, "Label1"};
  plat::ComboBox SCALE{&G6, "SCALE"};
  plat::GroupBox GroupBox75{&G6, "GroupBox75"};
  plat::CheckBox Ccnchi{&GroupBox75, "Ccnchi"};
  plat::CheckBox Cwyouso{&GroupBox75, "Cwyouso"};
  plat::CheckBox Ckaishu{&GroupBox75, "Ckaishu"};
  plat::CheckBox Cwtairyoku{&GroupBox75, "Cwtairyoku"};
  plat::CheckBox CtakaiW{&GroupBox75, "CtakaiW"};
  plat::CheckBox Cwteigenchi{&GroupBox75, "Cwteigenchi"};
  plat::CheckBox Cwouka{&GroupBox75, "Cwouka"};
  plat::CheckBox Cwkaishu{&GroupBox75, "Cwkaishu"};
  plat::GroupBox GroupBox1{&G6, "GroupBox1"};
  plat::RadioButton Rseki0{&GroupBox1, "Rseki0"};
  plat::RadioButton Rseki1{&GroupBox1, "Rseki1"};

  plat::GroupBox Gkekka{&Panel1, "Gkekka"};
  plat::Label Label2{&Gkekka, "Label2"};  // Ｘ方向
  plat::Label Label3{&Gkekka, "Label3"};  // Ｙ方向
  plat::Label Label5{&Gkekka, "Label5"};  // １階
  plat::Label Label4{&Gkekka, "Label4"};  // 偏心率
  plat::Label Label6{&Gkekka, "Label6"};  // 評点
  plat::Label L1henx{&Gkekka, "L1henx"};
  plat::Label L1heny{&Gkekka, "L1heny"};
  plat::Label L1hyox{&Gkekka, "L1hyox"};
  plat::Label L1hyoy{&Gkekka, "L1hyoy"};
  plat::Label Label11{&Gkekka, "Label11"};  // ２階
  plat::Label Label12{&Gkekka, "Label12"};
  plat::Label Label13{&Gkekka, "Label13"};
  plat::Label L2henx{&Gkekka, "L2henx"};
  plat::Label L2heny{&Gkekka, "L2heny"};
  plat::Label L2hyox{&Gkekka, "L2hyox"};
  plat::Label L2hyoy{&Gkekka, "L2hyoy"};
  plat::Label Label18{&Gkekka, "Label18"};  // ３階
  plat::Label Label19{&Gkekka, "Label19"};
  plat::Label Label20{&Gkekka, "Label20"};
  plat::Label L3henx{&Gkekka, "L3henx"};
  plat::Label L3heny{&Gkekka, "L3heny"};
  plat::Label L3hyox{&Gkekka, "L3hyox"};
  plat::Label L3hyoy{&Gkekka, "L3hyoy"};
  plat::Label Label7{&Gkekka, "Label7"};  // 柱軸力：
  plat::Label Lnflag{&Gkekka, "Lnflag"};
  plat::Label Label8{&Gkekka, "Label8"};  // 床耐力：
  plat::Label Lqflag{&Gkekka, "Lqflag"};
  plat::Label Lqflag2{&Gkekka, "Lqflag2"};
  plat::Label Lqflag3{&Gkekka, "Lqflag3"};
  plat::Label Lqflag4{&Gkekka, "Lqflag4"};
  plat::Label Label9{&Gkekka, "Label9"};  // 簡易判定：
  plat::Panel Pkoumen{&Gkekka, "Pkoumen"};

  plat::GroupBox GroupBox2{&Panel1, "GroupBox2"};
  plat::Label Label10{&GroupBox2, "Label10"};  // 壁直下率 ＝
  plat::Label Lkabecho{&GroupBox2, "Lkabecho"};
  plat::Label Label14{&GroupBox2, "Label14"};  // 柱直下率 ＝
  plat::Label Lhashiracho{&GroupBox2, "Lhashiracho"};
  plat::Label Label15{&GroupBox2, "Label15"};  // 間仕切り壁／外周壁 ＝
  plat::Label Lkabewariai{&GroupBox2, "Lkabewariai"};
  plat::Label Label16{&GroupBox2, "Label16"};  // （間仕切り壁とみなす）
  plat::CheckBox Ccho{&GroupBox2, "Ccho"};

  plat::GroupBox GroupBox3{&Panel1, "GroupBox3"};
  plat::Label Label17{&GroupBox3, "Label17"};  // 充足率
  plat::Label Label23{&GroupBox3, "Label23"};  // Ｘ方向
  plat::Label Label24{&GroupBox3, "Label24"};  // Ｙ方向
  plat::Label Label25{&GroupBox3, "Label25"};  // １階
  plat::Label Label21{&GroupBox3, "Label21"};  // ２階
  plat::Label Label22{&GroupBox3, "Label22"};  // ３階
  plat::Label Ljuusokux1{&GroupBox3, "Ljuusokux1"};
  plat::Label Ljuusokuy1{&GroupBox3, "Ljuusokuy1"};
  plat::Label Ljuusokux2{&GroupBox3, "Ljuusokux2"};
  plat::Label Ljuusokuy2{&GroupBox3, "Ljuusokuy2"};
  plat::Label Ljuusokux3{&GroupBox3, "Ljuusokux3"};
  plat::Label Ljuusokuy3{&GroupBox3, "Ljuusokuy3"};
  plat::Label Label26{&GroupBox3, "Label26"};  // 四分割計算
  plat::Label Lshibunok{&GroupBox3, "Lshibunok"};
  plat::Button Bkaberyou{&GroupBox3, "Bkaberyou"};

  plat::Panel Panel3{&Panel1, "Panel3"};
  plat::Label Lshindan{&Panel3, "Lshindan"};
  plat::Label Lhouhou{&Panel3, "Lhouhou"};
  plat::Label Lban{&Panel3, "Lban"};
  plat::Label Lhitsuyou{&Panel3, "Lhitsuyou"};

 private:
  friend void FitSheetToScale();
  friend void ResetDocument(int mode);
  friend void DeriveDocument();

  // A display switch of the plan view: its check box and its setting.
  struct DisplaySwitch {
    plat::CheckBox& box;
    int& shown;
    std::u16string_view caption;
    std::u16string_view hint;
  };
  std::array<DisplaySwitch, 8> DisplaySwitches();

  void LayOutMenus();
  void LayOutPanel();
  // The captions and colours of the labels and panels as the layout gives them.
  void TakeStartLooks();
  // Everything the window and the calculation worked out from a document back to what the
  // program starts with: the result tables, the result panel and the labels' and panels' looks.
  void ForgetDerivedState();
  void ConnectEvents();
  void ShowPlanColours();
  void ShowPlanPanel(int plan);
  void CheckPlanRadio();
  void UncheckModeRadios();
  // No element mode in force and no mode radio checked, its tool window hidden.
  void LeaveElementMode();
  // Saves the document; a failure is reported. With `outcome` the caller tells what became of
  // the previous file, else a previous file left without a backup is reported here.
  bool SaveDocumentAs(const std::string& path, plat::SaveOutcome* outcome = nullptr);
  bool SaveOnClose();
  void ShowOutlineOnTabs(int outerTab, int innerTab);
  // Shows a dialog that may change what a save writes; a change marks the document modified.
  void ShowSettingsDialog(plat::Form& dialog);
  // A document just read or reset: derived, shown in the outline dialog, which only OK ends and
  // whose changes are edits, and its existing state recomputed for the settings confirmed.
  void StartDocument();
  void LoadCommandLineFile();
  void ShowFirstPaintDialogs();
  void GridClick(plat::MouseButton button, int x, int y);
  void RightClick(bool snapped);
  void CompleteSequence();
  void TakeSequencePoint(plat::MouseButton button);
  void MoveRubberBand(std::optional<GridPoint> snap);
  void RefreshHoverText();
  // The storey or the outline shown changed: the status bar describes what lies under the pointer
  // once the plan is repainted, or nothing while the pointer is off the plan.
  void ForgetHoverText();
  int ScaleOfCombo() const;
  void ShowScaleInForce();
  void ApplyScale(int scale, SheetSize (*sheetSize)(), int margin);
  void SizeSheet(const SheetSize& size);

  // Set while painting for SheetAfterPaint.
  bool commandLineLoadDue_ = false;
  bool firstPaintDialogsDue_ = false;
  // Set by an edit's click and by a change of storey, plan or outline: the status bar describes
  // what lies under the pointer, where it is by then, once the repaint has the results.
  bool hoverTextDue_ = false;
  // Where the pointer is over the plan view; none while it is elsewhere.
  std::optional<plat::Point> pointerOnSheet_;
  // Set while a start-up dialog is open: a paint inside its modal loop leaves the next one waiting.
  bool startUpDialogOpen_ = false;
  // Set while what follows a paint inside a message box's loop waits for the box's answer.
  bool afterPaintWaiting_ = false;
  // Set while the scale combo's text is put back, so that the change it fires is not a new scale.
  bool restoringScale_ = false;
  // The scale in force before the user began typing one, which a refused text goes back to.
  int settledScale_ = 75;
  // Set from the reset of a new or read document until its derivation: a paint meanwhile shows
  // the grid alone, no results of a document not yet derived.
  bool derivationDue_ = false;
  // What TakeStartLooks took, put back by every reset.
  std::vector<std::pair<plat::Control*, plat::ControlLook>> startLooks_;
};

extern TmokuzaikiForm* mokuzaikiForm;

// A repaint has covered the hover highlight and the rubber band: neither is on the sheet now.
void ForgetSheetFeedback();

// The document reset: mode 0 at start-up, 1 for a new document, 2 before a file is read. In
// every mode nothing derived from the previous document stays: the result tables, the result
// panel and the window's labels are as the program starts with them.
void ResetDocument(int mode);

// What became of a file the open command or the command line named.
enum class DocumentRead {
  Unreadable,  // no reader takes it: reported, and nothing changed
  Failed,      // its reader stopped at an error: the document is empty and untitled again
  Read,        // the document is the file's, under its name
};

// Whether a path fits the name buffers whole. A longer one is refused as unreadable wherever it
// comes from: cut, it would name another file.
bool FitsFileName(const std::string& path);

// Reads a project file into the document with the reader its magic (and, for "yt8", its
// extension) calls for. The document is reset and named after the file only when a reader takes
// it, and emptied again ("無題") when the reader fails; an unreadable file changes nothing.
DocumentRead ReadDocumentFile(const std::string& path);

// Everything the dialogs and the panel show that is worked out from a document just read or
// reset: what the outline dialog's OK derives (the foundation class, the deterioration points and
// factors), the sheet sized to the grid, the grid's origin lines, and the calculation of the
// current plan (the floor areas and centres of every plan) after that of the existing state it is
// compared with, then shown in the result panel. Every way to a document runs it before any
// dialog shows the document, so that every way shows the same.
void DeriveDocument();

// With a retrofit plan current, the existing state's results, from its required strength to its
// columns' axial forces, which the retrofit-difference flags of the next repaint compare with.
void RecomputeExistingState();

// Takes the scale of the combo, sizes the sheet to the whole grid, carries the scroll positions
// over, cancels a pending click sequence and repaints the plan view.
void FitSheetToScale();

// Shows the tool window of gElementMode, hiding the others.
void ShowModeToolWindow();

// Enables the storey radios and the result labels of the storeys the current plan has, and
// chooses its top storey when the current one lies above it.
void EnableFloorControls();

// Stores a setting of the main window's panel that the calculation uses, marking the document
// modified when the value changes.
void StoreDocumentSetting(int& stored, int value);

// The caption "つみき判定丸2012 [<file name>]" from gFileName.
void SetCaptionFromFileName();

// Per element mode 0..9, whether its tool window has placed itself in this run.
extern bool gToolWindowPlaced[10];

// What the main window asks of the desktop beyond the form framework. The program entry puts
// in the help-file opener; tests put in their own lock.
struct DesktopServices {
  bool (*acquireInstanceLock)(const char* name, bool& alreadyRunning);
  void (*releaseInstanceLock)();
  void (*openHelpFile)(const std::string& path);
};
extern DesktopServices gDesktopServices;
