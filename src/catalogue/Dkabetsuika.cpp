#include "catalogue/Dkabetsuika.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/element_data_file.h"
#include "model/catalogue_tables.h"
#include "platform/core/cp932.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"
#include "platform/core/number.h"
#include "platform/core/typed_number.h"
#include "projectfile/project_layout.h"

TDkabetsuikaDlg* DkabetsuikaDlg = nullptr;

namespace {

// The rows the editor shows are the rows the project file carries.
static_assert(ShownElementRows(ElementTable::Boards) == projectfile::kStoredBoardRows);
static_assert(ShownElementRows(ElementTable::Braces) == projectfile::kStoredBraceRows);
static_assert(ShownElementRows(ElementTable::ClayWalls) == projectfile::kStoredClayRows);

constexpr int kClientWidth = 594;
constexpr int kClientHeight = 470;
constexpr int kRowsPerTab = 15;
constexpr int kRowPitch = 27;
constexpr int kRowHeight = 21;
constexpr int kHeaderTop = 6;
constexpr int kFirstRowTop = 26;
constexpr int kNumberLeft = 6;
constexpr int kRightLeft = 498;
constexpr int kRightWidth = 94;
constexpr int kFloorTab = 5;
constexpr int kBoardUserTab = 2;  // 面材３, where the user rows are

struct ColumnEntry {
  char letter;
  const char16_t* header;
  int left;
  int width;
  int maxLength;  // 0: none
};

// The texts hold what their fields hold; the numbers take at least the characters the editor has
// always given them, and more where a value the file keeps is shown longer.
constexpr ColumnEntry kColumns[kElementColumns] = {
    {'n', u"名称", 50, 179, 28},   {'k', u"記号", 233, 38, 4},     {'t', u"耐力", 275, 39, 6},
    {'g', u"剛性", 318, 54, 7},    {'b', u"壁倍率", 376, 39, 4},   {'s', u"診断", 419, 20, 4},
    {'d', u"表示", 443, 20, 4},
};
// A floor tab's multiplier, as the 壁倍率 cells.
constexpr int kSpecMultiplierLength = 4;

struct TableEntry {
  ElementTable table;
  char letter;
  WallElementRecord* live;
  WallElementRecord* edit;
  int rows;
  projectfile::CatalogueTable inFile;
};

const TableEntry kTables[] = {
    {ElementTable::Boards, 'm', gBoardElements, gBoardElementsEdit, kBoardRows,
     projectfile::CatalogueTable::Board},
    {ElementTable::Braces, 's', gBraceElements, gBraceElementsEdit, kBraceRows,
     projectfile::CatalogueTable::Brace},
    {ElementTable::ClayWalls, 't', gClayWallElements, gClayWallElementsEdit, kClayWallRows,
     projectfile::CatalogueTable::Clay},
};

// The element tabs: the table and the first row each shows.
struct TabEntry {
  const char16_t* caption;
  ElementTable table;
  int firstRow;
};

constexpr TabEntry kElementTabs[] = {
    {u"面材１", ElementTable::Boards, 0},  {u"面材２", ElementTable::Boards, 15},
    {u"面材３", ElementTable::Boards, 30}, {u"筋かい", ElementTable::Braces, 0},
    {u"土塗り壁", ElementTable::ClayWalls, 0},
};

const TableEntry& EntryOf(ElementTable table) { return kTables[static_cast<int>(table)]; }

std::u16string NumberLabel(int number) {
  return u"No." + plat::Utf8ToUtf16(std::to_string(number));
}

template <std::size_t N>
std::u16string_view TextOf(const char16_t (&v)[N]) {
  return {v, static_cast<std::size_t>(std::find(v, v + N, u'\0') - v)};
}

// What the project file keeps of a row's numbers: thousandths in eight characters, tenths in four
// (the wall multiplier), flags in two; of the floor lists' multipliers, thousandths. Each cell
// shows its column's format ("%5.2f", "%7.2f", "%1i") with every decimal the file keeps, and a
// value left alone is kept exactly. A strength, stiffness or multiplier below zero cannot be: the
// cell refuses typing one, but shows one a file held, for the user to mend.
constexpr plat::FieldRange kThousandthsInEight{-9999.999, 99999.999, 3};
const plat::NumberField kStrengthField{.width = 5,
                                       .decimals = 2,
                                       .kept = kThousandthsInEight,
                                       .characters = kColumns[ColumnStrength].maxLength,
                                       .notBelowZero = true};
const plat::NumberField kStiffnessField{.width = 7,
                                        .decimals = 2,
                                        .kept = kThousandthsInEight,
                                        .characters = kColumns[ColumnStiffness].maxLength,
                                        .notBelowZero = true};
const plat::NumberField kMultiplierField{.width = 5,
                                         .decimals = 2,
                                         .kept = {.lo = -99.9, .hi = 999.9, .decimals = 1},
                                         .characters = kColumns[ColumnMultiplier].maxLength,
                                         .notBelowZero = true};
const plat::NumberField kFlagField{.width = 1,
                                   .decimals = 0,
                                   .kept = {.lo = -9, .hi = 99, .decimals = 0},
                                   .characters = kColumns[ColumnDiagnosis].maxLength};
const plat::NumberField kFloorMultiplierField{
    .width = 5,
    .decimals = 2,
    .kept = {plat::kThousandthsField.lo, plat::kThousandthsField.hi, 3},
    .characters = kSpecMultiplierLength,
    .notBelowZero = true};

bool IsNumberColumn(int column) { return column >= ColumnStrength; }

// The declaration of a number column.
const plat::NumberField& ColumnField(int column) {
  switch (column) {
    case ColumnStrength: return kStrengthField;
    case ColumnStiffness: return kStiffnessField;
    case ColumnMultiplier: return kMultiplierField;
    default: return kFlagField;
  }
}

// The number of each number column of a record.
double ColumnValue(const WallElementRecord& record, int column) {
  switch (column) {
    case ColumnStrength: return record.baseStrength;
    case ColumnStiffness: return record.stiffness;
    case ColumnMultiplier: return record.wallMultiplier;
    case ColumnDiagnosis: return record.diagnosisOnly;
    default: return record.mounting;
  }
}

// Each edit of a row with its text; `shown` keeps the numbers as shown: a value the user leaves
// alone passes OK whatever its field's range (a locked row, a value from a file) and is kept as
// it was.
void ShowRecord(const WallElementRecord& record, std::span<std::unique_ptr<plat::Edit>> edits,
                std::span<plat::ShownNumber> shown, bool board) {
  edits[ColumnName]->SetText(TextOf(record.name));
  edits[ColumnSymbol]->SetText(TextOf(record.symbol));
  for (int column = ColumnStrength; column < (board ? kElementColumns : ColumnMounting); ++column) {
    shown[column] = plat::ShowNumber(ColumnValue(record, column), ColumnField(column));
    edits[column]->SetText(shown[column].text);
  }
}

// The project file holds no 診断 flag of a clay wall: the user cannot set one, which a save would
// lose.
bool IsEditableColumn(ElementTable table, int column) {
  return table != ElementTable::ClayWalls || column != ColumnDiagnosis;
}

// The numbers of a row into `record`, once its edits have been accepted. Texts fit their fields:
// the edits take no more.
void StoreRecord(WallElementRecord& record, std::span<std::unique_ptr<plat::Edit>> edits,
                 std::span<const plat::ShownNumber> shown, bool board) {
  plat::CopyTerminated(record.name, kElementNameLength, edits[ColumnName]->Text());
  plat::CopyTerminated(record.symbol, kElementSymbolLength, edits[ColumnSymbol]->Text());
  const auto read = [&](ElementColumn column) {
    return plat::ReadShownNumber(edits[column]->Text(), ColumnField(column), shown[column]).value;
  };
  record.baseStrength = read(ColumnStrength);
  record.stiffness = read(ColumnStiffness);
  record.wallMultiplier = read(ColumnMultiplier);
  record.diagnosisOnly = plat::TruncToInt(read(ColumnDiagnosis));
  if (board) record.mounting = plat::TruncToInt(read(ColumnMounting));
}

}  // namespace

TDkabetsuikaDlg::TDkabetsuikaDlg() : Form("DkabetsuikaDlg") {
  FrameDialog(*this, u"壁耐力要素の編集", kClientWidth, kClientHeight);
  Put(ScrollBox1, 0, 0, 495, 470);
  Put(PageControl1, 0, 0, 491, 466);
  ScrollBox1.SetRange(491, 466);
  for (int i = 0; i < static_cast<int>(TabSheets.size()); ++i) {
    TabSheets[i] =
        std::make_unique<plat::TabSheet>(&PageControl1, "TabSheet" + std::to_string(i + 1));
  }
  for (int i = 0; i < static_cast<int>(std::size(kElementTabs)); ++i) {
    TabSheets[i]->SetCaption(kElementTabs[i].caption);
    BuildElementTab(*TabSheets[i], kElementTabs[i].table, kElementTabs[i].firstRow);
  }
  TabSheets[kFloorTab]->SetCaption(u"床仕様");
  BuildFloorTab(*TabSheets[kFloorTab]);
  PageControl1.SetTabIndex(kBoardUserTab);

  Put(GroupBox1, kRightLeft, 4, kRightWidth, 146, u"定義済みデータ");
  Put(Label1, 8, 18, 80, 16, u"変更の有無");
  Put(Cmc, 10, 38, 80, 18, u"面材");
  Put(Csc, 10, 58, 80, 18, u"筋かい");
  Put(Ctc, 10, 78, 80, 18, u"土塗り壁");
  Put(Label2, 6, 102, 86, 16, u"No1 と No.2 は");
  Put(Label3, 6, 120, 86, 16, u"変更不可");
  Put(Panel1, kRightLeft, 158, kRightWidth, 112);
  Panel1.SetBackColor(plat::MakeColor(245, 243, 173));
  Put(Label4, 8, 6, 84, 16, u"壁耐力要素");
  Put(Label5, 8, 22, 84, 16, u"データファイル");
  Put(Bload, 12, 44, 70, 26, u"読込");
  Put(Bsave, 12, 76, 70, 26, u"保存");
  Put(Label6, kRightLeft, 282, kRightWidth, 16, u"定義済みデータの");
  Put(Label7, kRightLeft, 298, kRightWidth, 16, u"変更は要注意 !!");
  for (plat::Label* warning : {&Label6, &Label7}) {
    warning->SetFontColor(plat::MakeColor(128, 0, 64));
  }
  Put(Label8, kRightLeft, 324, kRightWidth, 16, u"壁要素入力後の");
  Put(Label9, kRightLeft, 340, kRightWidth, 16, u"変更は要注意 !!");
  for (plat::Label* warning : {&Label8, &Label9}) {
    warning->SetFontColor(plat::MakeColor(255, 0, 128));
  }
  PutDefaultButton(OKBtn, 506, 388, 80, 30, u"OK");
  PutCancelButton(CancelBtn, 506, 426, 80, 30);

  const std::vector<std::pair<std::u16string, std::u16string>> filters = {
      {u"要素データファイル (*.yd1)", u"*.yd1"}, {u"全てのファイル (*.*)", u"*.*"}};
  OpenDataDialog.filters = filters;
  SaveDataDialog.filters = filters;
  OpenDataDialog.fileKinds = SaveDataDialog.fileKinds = {{u"yd1", u"要素データファイル"}};
  SaveDataDialog.defaultExt = u"yd1";

  OnShow = [this] { FormShow(); };
  Cmc.OnClick = [this] { CmcClick(); };
  Csc.OnClick = [this] { CscClick(); };
  Ctc.OnClick = [this] { CtcClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Bload.OnClick = [this] { BloadClick(); };
  Bsave.OnClick = [this] { BsaveClick(); };
}

std::span<TDkabetsuikaDlg::RowControls> TDkabetsuikaDlg::Rows(ElementTable table) {
  switch (table) {
    case ElementTable::Boards: return boardRows_;
    case ElementTable::Braces: return braceRows_;
    case ElementTable::ClayWalls: return clayRows_;
  }
  return {};
}

plat::Label& TDkabetsuikaDlg::AddLabel(plat::TabSheet& sheet, int left, int top, int width,
                                       std::u16string_view caption) {
  labels_.push_back(std::make_unique<plat::Label>(&sheet, ""));
  Put(*labels_.back(), left, top, width, 16, caption);
  return *labels_.back();
}

void TDkabetsuikaDlg::PutHeader(plat::TabSheet& sheet, bool withMounting) {
  AddLabel(sheet, kNumberLeft - 2, kHeaderTop, 44, u"要素No.");
  for (int c = 0; c < kElementColumns; ++c) {
    const ColumnEntry& column = kColumns[c];
    // The narrow columns' headers are wider than their edits.
    const int left = column.width < 30 ? column.left - 4 : column.left;
    AddLabel(sheet, left, kHeaderTop, std::max(column.width + 8, 30), column.header)
        .SetVisible(c != ColumnMounting || withMounting);
  }
}

void TDkabetsuikaDlg::BuildElementTab(plat::TabSheet& sheet, ElementTable table, int firstRow) {
  const bool board = table == ElementTable::Boards;
  PutHeader(sheet, board);
  const std::span<RowControls> rows = Rows(table);
  const std::string prefix = std::string("E") + EntryOf(table).letter;
  for (int r = firstRow; r < firstRow + kRowsPerTab; ++r) {
    const int top = kFirstRowTop + (r - firstRow) * kRowPitch;
    const bool shown = r < ShownElementRows(table);
    const std::string number = std::to_string(r + 1);
    const std::u16string rowName = sheet.Caption() + u" " + NumberLabel(r + 1);
    RowControls& row = rows[r];
    row.number = std::make_unique<plat::Label>(&sheet, "LNo" + prefix + number);
    Put(*row.number, kNumberLeft, top + 3, 40, 16, NumberLabel(r + 1));
    row.number->SetVisible(shown);
    for (int c = 0; c < kElementColumns; ++c) {
      const ColumnEntry& column = kColumns[c];
      auto edit = std::make_unique<plat::Edit>(&sheet, prefix + column.letter + number);
      Put(*edit, column.left, top, column.width, kRowHeight);
      edit->maxLength = column.maxLength;
      edit->SetVisible(shown && (c != ColumnMounting || board));
      edit->SetEnabled(IsEditableColumn(table, c) && r >= kFixedElementRows &&
                       !IsPredefinedElementRow(table, r));
      if (IsNumberColumn(c) && (c != ColumnMounting || board)) {
        plat::CheckTypedNumbers(*edit, rowName + u" " + column.header, ColumnField(c),
                                row.shown[c]);
      }
      row.edits[c] = std::move(edit);
    }
  }
}

void TDkabetsuikaDlg::PutSpecRows(plat::TabSheet& sheet,
                                  std::array<SpecRowControls, kUserSpecRows>& rows,
                                  std::u16string_view listName, char listLetter, int firstRow,
                                  int top) {
  const std::string prefix = std::string("E") + listLetter;
  for (int i = 0; i < kUserSpecRows; ++i) {
    const int rowTop = top + i * kRowPitch;
    const std::string number = std::to_string(firstRow + i);
    rows[i].number = std::make_unique<plat::Label>(&sheet, "LNo" + prefix + number);
    Put(*rows[i].number, kNumberLeft, rowTop + 3, 40, 16, NumberLabel(firstRow + i));
    rows[i].name = std::make_unique<plat::Edit>(&sheet, prefix + "n" + number);
    Put(*rows[i].name, kColumns[ColumnName].left, rowTop, kColumns[ColumnName].width, kRowHeight);
    rows[i].name->maxLength = 28;
    rows[i].multiplier = std::make_unique<plat::Edit>(&sheet, prefix + "b" + number);
    Put(*rows[i].multiplier, kColumns[ColumnSymbol].left, rowTop, kColumns[ColumnMultiplier].width,
        kRowHeight);
    plat::CheckTypedNumbers(*rows[i].multiplier,
                            std::u16string(listName) + u" " + NumberLabel(firstRow + i) + u" 床倍率",
                            kFloorMultiplierField, rows[i].shownMultiplier);
  }
}

void TDkabetsuikaDlg::BuildFloorTab(plat::TabSheet& sheet) {
  // One block per list: its heading, the header line and the five user rows.
  auto block = [&](int top, std::u16string_view heading, std::u16string_view listName, auto& rows,
                   char letter, int first) {
    AddLabel(sheet, kNumberLeft, top, 80, heading);
    AddLabel(sheet, kNumberLeft - 2, top + 18, 44, u"要素No.");
    AddLabel(sheet, kColumns[ColumnName].left, top + 18, 60, u"名称");
    AddLabel(sheet, kColumns[ColumnSymbol].left, top + 18, 50, u"床倍率");
    PutSpecRows(sheet, rows, listName, letter, first, top + 36);
  };
  block(6, u"仕様", u"床仕様", floorSpecRows_, 'y', kFirstUserFloorSpecRow);
  block(190, u"火打ち", u"火打ち", hiuchiRows_, 'h', kFirstUserHiuchiRow);
  AddLabel(sheet, kNumberLeft, 380, 300, u"床仕様の定義済みデータは変更出来ません。");
}

plat::Edit& TDkabetsuikaDlg::ElementEdit(ElementTable table, int row, ElementColumn column) {
  return *Rows(table)[row].edits[column];
}
plat::Edit& TDkabetsuikaDlg::FloorSpecNameEdit(int row) {
  return *floorSpecRows_[row - kFirstUserFloorSpecRow].name;
}
plat::Edit& TDkabetsuikaDlg::FloorSpecMultiplierEdit(int row) {
  return *floorSpecRows_[row - kFirstUserFloorSpecRow].multiplier;
}
plat::Edit& TDkabetsuikaDlg::HiuchiNameEdit(int row) {
  return *hiuchiRows_[row - kFirstUserHiuchiRow].name;
}
plat::Edit& TDkabetsuikaDlg::HiuchiMultiplierEdit(int row) {
  return *hiuchiRows_[row - kFirstUserHiuchiRow].multiplier;
}

void TDkabetsuikaDlg::FormShow() {
  for (const TableEntry& entry : kTables) std::copy_n(entry.live, entry.rows, entry.edit);
  FillElementTableControls();
}

void TDkabetsuikaDlg::FillElementTableControls() {
  for (const TableEntry& entry : kTables) {
    const std::span<RowControls> rows = Rows(entry.table);
    for (int r = 0; r < entry.rows; ++r) {
      ShowRecord(entry.edit[r], rows[r].edits, rows[r].shown, entry.table == ElementTable::Boards);
    }
  }
  for (int i = 0; i < kUserSpecRows; ++i) {
    const int floorRow = kFirstUserFloorSpecRow + i;
    const int hiuchiRow = kFirstUserHiuchiRow + i;
    FloorSpecNameEdit(floorRow).SetText(TextOf(gFloorSpecNames[floorRow]));
    floorSpecRows_[i].shownMultiplier =
        plat::ShowNumber(gFloorSpecMultipliers[floorRow], kFloorMultiplierField);
    FloorSpecMultiplierEdit(floorRow).SetText(floorSpecRows_[i].shownMultiplier.text);
    HiuchiNameEdit(hiuchiRow).SetText(TextOf(gHiuchiSpecNames[hiuchiRow]));
    hiuchiRows_[i].shownMultiplier =
        plat::ShowNumber(gHiuchiSpecMultipliers[hiuchiRow], kFloorMultiplierField);
    HiuchiMultiplierEdit(hiuchiRow).SetText(hiuchiRows_[i].shownMultiplier.text);
  }
}

// The rows the dialog hides are not read and keep their values in the copies.
void TDkabetsuikaDlg::ReadElementTableControls() {
  for (const TableEntry& entry : kTables) {
    const std::span<RowControls> rows = Rows(entry.table);
    for (int r = 0; r < ShownElementRows(entry.table); ++r)
      StoreRecord(entry.edit[r], rows[r].edits, rows[r].shown, entry.table == ElementTable::Boards);
  }
}

bool TDkabetsuikaDlg::ElementTabsAccepted() {
  for (std::size_t tab = 0; tab < std::size(kElementTabs); ++tab)
    if (!plat::ValuesAccepted(*TabSheets[tab])) return false;
  return true;
}

void TDkabetsuikaDlg::EnablePredefinedRows(ElementTable table, bool enabled) {
  const std::span<RowControls> rows = Rows(table);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (!IsPredefinedElementRow(table, r)) continue;
    for (int c = 0; c < kElementColumns; ++c)
      rows[r].edits[c]->SetEnabled(enabled && IsEditableColumn(table, c));
  }
}

void TDkabetsuikaDlg::CmcClick() { EnablePredefinedRows(ElementTable::Boards, Cmc.Checked()); }
void TDkabetsuikaDlg::CscClick() { EnablePredefinedRows(ElementTable::Braces, Csc.Checked()); }
void TDkabetsuikaDlg::CtcClick() { EnablePredefinedRows(ElementTable::ClayWalls, Ctc.Checked()); }

// A refused number keeps the dialog open and changes nothing. Only the rows the dialog shows reach
// the live tables, each as the project file keeps it, so that no value is lost by saving (a clay
// row's 診断 flag, which the file does not hold, stays as it is): the others are the rows the
// file does not carry, which keep their start values whatever a data file brought into the
// copies, so that a wall a file gives one of them shows what the file read again shows.
void TDkabetsuikaDlg::OKBtnClick() {
  if (!plat::ValuesAccepted(*this)) {
    SetModalResult(plat::kMrNone);
    return;
  }
  ReadElementTableControls();
  const auto multiplier = [](const SpecRowControls& row) {
    return plat::ReadShownNumber(row.multiplier->Text(), kFloorMultiplierField,
                                 row.shownMultiplier)
        .value;
  };
  for (const TableEntry& entry : kTables) {
    for (int r = 0; r < ShownElementRows(entry.table); ++r)
      entry.live[r] = projectfile::CatalogueRowAsKept(entry.edit[r], entry.live[r], entry.inFile);
  }
  for (int i = 0; i < kUserSpecRows; ++i) {
    const int floorRow = kFirstUserFloorSpecRow + i;
    const int hiuchiRow = kFirstUserHiuchiRow + i;
    plat::CopyTerminated(gFloorSpecNames[floorRow], kSpecNameLength,
                         FloorSpecNameEdit(floorRow).Text());
    plat::CopyTerminated(gHiuchiSpecNames[hiuchiRow], kSpecNameLength,
                         HiuchiNameEdit(hiuchiRow).Text());
    gFloorSpecMultipliers[floorRow] = multiplier(floorSpecRows_[i]);
    gHiuchiSpecMultipliers[hiuchiRow] = multiplier(hiuchiRows_[i]);
  }
}

void TDkabetsuikaDlg::BloadClick() {
  if (!plat::Dialogs().OpenFile(OpenDataDialog)) return;
  const ElementDataSelection take{Cmc.Checked(), Csc.Checked(), Ctc.Checked()};
  if (LoadElementDataFile(OpenDataDialog.fileName, take)) FillElementTableControls();
}

// The copies take what the element edits show before the file is chosen, also when the user
// then cancels.
void TDkabetsuikaDlg::BsaveClick() {
  if (!ElementTabsAccepted()) return;
  ReadElementTableControls();
  if (!plat::Dialogs().SaveFile(SaveDataDialog)) return;
  SaveElementDataFile(SaveDataDialog.fileName);
}
