// The catalogue editor "壁耐力要素の編集": the board, brace and clay-wall tables of the wall
// element catalogue and the user rows of the floor diaphragm and horizontal-brace lists,
// with the element data file's load and save. The element tables are edited in copies that OK
// writes back; the floor lists' user rows are shown from and written to the live lists.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "platform/core/controls.h"
#include "platform/core/dialogs.h"
#include "platform/core/typed_number.h"

// The columns of an element tab, in the order of their edits.
enum ElementColumn : int {
  ColumnName,        // 名称
  ColumnSymbol,      // 記号
  ColumnStrength,    // 耐力
  ColumnStiffness,   // 剛性
  ColumnMultiplier,  // 壁倍率
  ColumnDiagnosis,   // 診断
  ColumnMounting,    // 表示 (boards only)
  kElementColumns,
};

class TDkabetsuikaDlg : public plat::Form {
 public:
  TDkabetsuikaDlg();

  void FormShow();
  void FillElementTableControls();
  // The element edits into the edit copies, once they have been accepted.
  void ReadElementTableControls();
  // Whether the element tabs' numbers may be used; the first refused is told and focused.
  bool ElementTabsAccepted();
  void CmcClick();
  void CscClick();
  void CtcClick();
  void OKBtnClick();
  void BloadClick();
  void BsaveClick();

  // The edit of row `row` (0-based, the label's number less one) and `column` of a table: the
  // edit named E, the table letter, the column letter and the row's number ("Emn1").
  plat::Edit& ElementEdit(ElementTable table, int row, ElementColumn column);
  // The name and multiplier edits of the floor lists' user rows, by their list row.
  plat::Edit& FloorSpecNameEdit(int row);        // Eyn17 .. Eyn21
  plat::Edit& FloorSpecMultiplierEdit(int row);  // Eyb17 .. Eyb21
  plat::Edit& HiuchiNameEdit(int row);           // Ehn10 .. Ehn14
  plat::Edit& HiuchiMultiplierEdit(int row);     // Ehb10 .. Ehb14

  plat::ScrollBox ScrollBox1{this, "ScrollBox1"};
  plat::PageControl PageControl1{&ScrollBox1, "PageControl1"};
  // 面材１, 面材２, 面材３, 筋かい, 土塗り壁, 床仕様.
  std::array<std::unique_ptr<plat::TabSheet>, 6> TabSheets;
  plat::GroupBox GroupBox1{this, "GroupBox1"};  // 定義済みデータ
  plat::Label Label1{&GroupBox1, "Label1"};
  plat::CheckBox Cmc{&GroupBox1, "Cmc"};
  plat::CheckBox Csc{&GroupBox1, "Csc"};
  plat::CheckBox Ctc{&GroupBox1, "Ctc"};
  plat::Label Label2{&GroupBox1, "Label2"};
  plat::Label Label3{&GroupBox1, "Label3"};
  plat::Panel Panel1{this, "Panel1"};  // the data file
  plat::Label Label4{&Panel1, "Label4"};
  plat::Label Label5{&Panel1, "Label5"};
  plat::Button Bload{&Panel1, "Bload"};
  plat::Button Bsave{&Panel1, "Bsave"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label9{this, "Label9"};
  plat::Button OKBtn{this, "OKBtn"};
  plat::Button CancelBtn{this, "CancelBtn"};
  plat::FileDialogState OpenDataDialog;
  plat::FileDialogState SaveDataDialog;

 private:
  // Each with the texts the dialog last put in its number edits.
  struct RowControls {
    std::unique_ptr<plat::Label> number;
    std::array<std::unique_ptr<plat::Edit>, kElementColumns> edits;
    std::array<plat::ShownNumber, kElementColumns> shown;
  };
  struct SpecRowControls {
    std::unique_ptr<plat::Label> number;
    std::unique_ptr<plat::Edit> name;
    std::unique_ptr<plat::Edit> multiplier;
    plat::ShownNumber shownMultiplier;
  };

  std::span<RowControls> Rows(ElementTable table);
  // A label of the tab's headings, owned by the dialog.
  plat::Label& AddLabel(plat::TabSheet& sheet, int left, int top, int width,
                        std::u16string_view caption);
  void BuildElementTab(plat::TabSheet& sheet, ElementTable table, int firstRow);
  void BuildFloorTab(plat::TabSheet& sheet);
  // The header line of a tab; its 表示 label only where the tab has that column.
  void PutHeader(plat::TabSheet& sheet, bool withMounting);
  // The user rows of a floor list; `listName` begins the names their refusals give.
  void PutSpecRows(plat::TabSheet& sheet, std::array<SpecRowControls, kUserSpecRows>& rows,
                   std::u16string_view listName, char listLetter, int firstRow, int top);
  // The predefined rows of a table take the state of its check box.
  void EnablePredefinedRows(ElementTable table, bool enabled);

  std::array<RowControls, 45> boardRows_;
  std::array<RowControls, 15> braceRows_;
  std::array<RowControls, 15> clayRows_;
  std::array<SpecRowControls, kUserSpecRows> floorSpecRows_;
  std::array<SpecRowControls, kUserSpecRows> hiuchiRows_;
  std::vector<std::unique_ptr<plat::Label>> labels_;
};

extern TDkabetsuikaDlg* DkabetsuikaDlg;
