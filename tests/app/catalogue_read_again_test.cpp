// No choice a user makes in the wall element catalogue is lost by saving. The board rows a user
// can give a wall are the rows the project file carries: every window that offers board rows
// offers exactly those, a user row named and given to a wall shows the same after a save and a
// fresh start, and a wall that a file gives a row past them shows what the file read again shows,
// whatever an element data file brought into the catalogue before. What the editor stores of a
// row is what the file keeps of it.
#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string>

#include "catalogue/Dkabetsuika.h"
#include "catalogue/element_data_file.h"
#include "catalogue/catalogue_snapshot.h"
#include "editor/plan_coords.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "model/catalogue_tables.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "projectfile/project_file.h"
#include "shown_document.h"

namespace {

// Taken while the test program starts: the catalogue of every fresh run.
const CatalogueSnapshot kAtStart = CatalogueSnapshot::Take();

using RowSet = std::set<int>;

RowSet RowsUpTo(int count) {
  RowSet rows;
  for (int r = 0; r < count; ++r) rows.insert(r);
  return rows;
}

std::u16string BoardItem(int row) {
  const WallElementRecord& r = gBoardElements[row];
  return std::u16string(CatalogueText(r.symbol)) + u" " + std::u16string(CatalogueText(r.name));
}

// The rows a board list offers: its items, each the row of its place.
RowSet ListedRows(const plat::ComboBox& list) {
  RowSet rows;
  const auto& items = list.Items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    EXPECT_EQ(items[i], BoardItem(i)) << list.Name() << " item " << i;
    rows.insert(i);
  }
  return rows;
}

class BoardRows : public shown::ShownDocumentTest {
 protected:
  void SetUp() override {
    ShownDocumentTest::SetUp();
    gNewWall = WallRecord{.deterioration = DeteriorationNone};
  }
  void TearDown() override {
    kept_.Restore();
    gNewWall = keptNewWall_;
    ShownDocumentTest::TearDown();
  }

  // What the document shows, without the buttons that follow the session rather than the
  // document.
  static shown::Shown TakeDocumentShown() {
    shown::Shown shown = shown::TakeShown();
    shown::ForgetHistory(shown);
    return shown;
  }

  // A fresh run's catalogue, then the program started with `path`, looked at as the user looked
  // at the live document.
  void StartFreshWith(const std::string& path) {
    kAtStart.Restore();
    StartWithAsViewed(path);
  }

  void Click(int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, p.x, p.y);
  }

  // Two columns and, between them, a wall of storey 1.
  static WallRecord& ColumnsAndWall(int boardLeft, int clayWall = 0) {
    for (int x : {2, 6})
      AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = x, .y = 2, .kind = 1});
    AppendRecord(gWalls[0][0], gWallCount[0][0],
                 WallRecord{.x1 = 2, .y1 = 2, .x2 = 6, .y2 = 2, .clayWall = clayWall,
                            .boardLeft = boardLeft, .deterioration = DeteriorationNone});
    return gWalls[0][0][gWallCount[0][0] - 1];
  }

  // The catalogue editor through its button on the main window, running `script`.
  void InEditor(std::function<void(TDkabetsuikaDlg&)> script) {
    dialogs.Modal("DkabetsuikaDlg",
                  [script](plat::Form& f) { script(static_cast<TDkabetsuikaDlg&>(f)); });
    mokuzaikiForm->Bkabetsuika.Click();
  }

  // The change dialog of the wall (2,2)-(6,2), running `script`.
  void InChangeDialog(std::function<void(TDkabeChangeDlg&)> script) {
    dialogs.Modal("DkabeChangeDlg",
                  [script](plat::Form& f) { script(static_cast<TDkabeChangeDlg&>(f)); });
    Click(2, 2);
    Click(6, 2);
  }

  // The board rows that come back from the project file: each row given a strength of its own,
  // the document saved, and the file read in a fresh run.
  RowSet CarriedRows() {
    for (int r = 0; r < kBoardRows; ++r) gBoardElements[r].baseStrength = 100 + r;
    const std::string path = SaveDocument("carried");
    StartFreshWith(path);
    RowSet rows;
    for (int r = 0; r < kBoardRows; ++r)
      if (gBoardElements[r].baseStrength == 100 + r) rows.insert(r);
    kAtStart.Restore();
    return rows;
  }

 private:
  CatalogueSnapshot kept_ = CatalogueSnapshot::Take();
  WallRecord keptNewWall_ = gNewWall;
};

// Every window that offers board rows, and the rows it offers: the tool window's and the change
// dialog's lists, what 要素の貼付 puts on show for OK, the catalogue editor's rows and the rows it
// lets the user fill without unlocking the predefined ones.
TEST_F(BoardRows, EveryWindowOffersTheBoardRowsTheFileCarries) {
  ColumnsAndWall(3);
  const RowSet carried = CarriedRows();
  ASSERT_EQ(carried, RowsUpTo(44));
  const RowSet userRows = [] {
    RowSet rows;
    for (int r = 34; r < 44; ++r) rows.insert(r);
    return rows;
  }();

  mokuzaikiForm->Rkabe.SetChecked(true);
  ASSERT_TRUE(DkabeDlg->Visible());
  RowSet changeLeft, changeRight, pasted, editorShown, editorOpen;
  InChangeDialog([&](TDkabeChangeDlg& d) {
    changeLeft = ListedRows(d.Cmenzai1);
    changeRight = ListedRows(d.Cmenzai2);
    // 要素の貼付 of every row the remembered settings may name.
    for (int r = 0; r < kBoardRows; ++r) {
      gNewWall.boardLeft = r;
      d.Bput.Click();
      if (d.Cmenzai1.ItemIndex() == r) pasted.insert(r);
    }
    d.CancelBtn.Click();
  });
  InEditor([&](TDkabetsuikaDlg& d) {
    for (int r = 0; r < kBoardRows; ++r) {
      const plat::Edit& name = d.ElementEdit(ElementTable::Boards, r, ColumnName);
      if (name.Visible()) editorShown.insert(r);
      if (name.Visible() && name.Enabled()) editorOpen.insert(r);
    }
    d.CancelBtn.Click();
  });
  const struct {
    const char* window;
    RowSet offered, expected;
  } windows[] = {
      {"壁の設定 左上面材", ListedRows(DkabeDlg->Cmenzai1), carried},
      {"壁の設定 右下面材", ListedRows(DkabeDlg->Cmenzai2), carried},
      {"壁の変更 左上面材", changeLeft, carried},
      {"壁の変更 右下面材", changeRight, carried},
      {"要素の貼付", pasted, carried},
      {"壁耐力要素の編集, rows shown", editorShown, carried},
      {"壁耐力要素の編集, rows open without 面材", editorOpen, userRows},
  };
  for (const auto& w : windows) EXPECT_EQ(w.offered, w.expected) << w.window;
  EXPECT_TRUE(dialogs.Done());
}

// The sequence with the last board row the editor offers: named X7 with a strength of
// 1.7 and given to a wall through the tool window, it is what the file read in a fresh run shows.
TEST_F(BoardRows, TheLastUserBoardRowNamedAndGivenToAWallComesBackFromTheFile) {
  StartWith("", false);
  for (int x : {2, 6})
    AppendRecord(gColumns[0][0], gColumnCount[0][0], ColumnRecord{.x = x, .y = 2, .kind = 1});
  InEditor([](TDkabetsuikaDlg& d) {
    d.ElementEdit(ElementTable::Boards, 43, ColumnSymbol).SetText(u"X7");
    d.ElementEdit(ElementTable::Boards, 43, ColumnStrength).SetText(u"1.7");
    d.OKBtn.Click();
  });
  mokuzaikiForm->Rkabe.SetChecked(true);
  DkabeDlg->Cmenzai1.Choose(static_cast<int>(DkabeDlg->Cmenzai1.Items().size()) - 1);
  Click(2, 2);
  Click(6, 2);
  ASSERT_EQ(gWallCount[0][0], 1);
  ASSERT_EQ(gWalls[0][0][0].boardLeft, 43);
  for (int i = 0; i < 3; ++i) Paint();
  ASSERT_GT(gWallResults[0][0][0].baseStrength[0], 0.0);
  const shown::Shown live = TakeDocumentShown();

  StartFreshWith(SaveDocument("x7"));
  EXPECT_EQ(std::u16string(gBoardElements[43].symbol), u"X7");
  EXPECT_EQ(gWalls[0][0][0].boardLeft, 43);
  EXPECT_EQ(shown::Differences(TakeDocumentShown(), live), "");
  EXPECT_TRUE(dialogs.Done());
}

// A symbol whose blank the file's reader ends it at, typed into a user row of a wall with a
// multiplier in the tenths the file keeps: the editor stores them as the file keeps them, so the
// live document shows what the file read in a fresh run shows.
TEST_F(BoardRows, TypedValuesTheFileKeepsOtherwiseAreStoredAsTheFileKeepsThem) {
  StartWith("", false);
  InEditor([](TDkabetsuikaDlg& d) {
    d.ElementEdit(ElementTable::Boards, 35, ColumnSymbol).SetText(u"AB C");
    d.ElementEdit(ElementTable::Boards, 35, ColumnStrength).SetText(u"2.5");
    d.ElementEdit(ElementTable::Boards, 35, ColumnMultiplier).SetText(u"2.3");
    d.OKBtn.Click();
  });
  EXPECT_EQ(std::u16string(gBoardElements[35].symbol), u"AB");
  EXPECT_EQ(gBoardElements[35].wallMultiplier, 2.3);
  ColumnsAndWall(35);
  const int quantityKept = gWallQuantityEnabled;
  gWallQuantityEnabled = 1;
  for (int i = 0; i < 3; ++i) Paint();
  const shown::Shown live = TakeDocumentShown();

  StartFreshWith(SaveDocument("typed"));
  EXPECT_EQ(shown::Differences(TakeDocumentShown(), live), "");
  EXPECT_TRUE(dialogs.Done());
  gWallQuantityEnabled = quantityKept;
}

// A file may give a wall the last board row or a clay row no list offers. An element data file
// loaded with every table unlocked brings values for those rows too, but they stay as a run starts
// with them, so the wall shows what the file read again in a fresh run shows.
TEST_F(BoardRows, AWallOfARowTheFileDoesNotCarryShowsWhatAFreshReadShows) {
  ColumnsAndWall(44, 7);
  StartFreshWith(SaveDocument("from a file"));
  ASSERT_EQ(gWalls[0][0][0].boardLeft, 44);
  ASSERT_EQ(gWalls[0][0][0].clayWall, 7);

  const CatalogueSnapshot before = CatalogueSnapshot::Take();
  const auto distinct = [](std::span<WallElementRecord> rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      rows[r].baseStrength = 1.7 + r;
      rows[r].stiffness = 300 + r;
      rows[r].wallMultiplier = 1.5;
      std::copy_n(u"Z9", 3, rows[r].symbol);
    }
  };
  distinct(gBoardElementsEdit);
  distinct(gBraceElementsEdit);
  distinct(gClayWallElementsEdit);
  const std::string path = Folder() + "every row.yd1";
  shown::WriteFile(path, ElementDataBytes());
  before.Restore();

  dialogs
      .Modal("DkabetsuikaDlg",
             [](plat::Form& f) {
               auto& d = static_cast<TDkabetsuikaDlg&>(f);
               for (plat::CheckBox* box : {&d.Cmc, &d.Csc, &d.Ctc}) box->SetChecked(true);
               d.Bload.Click();
               d.OKBtn.Click();
             })
      .Open(path);
  mokuzaikiForm->Bkabetsuika.Click();
  EXPECT_EQ(gBoardElements[43].baseStrength, 1.7 + 43) << "the rows the file carries are loaded";
  for (int i = 0; i < 3; ++i) Paint();
  const shown::Shown live = TakeDocumentShown();
  const double liveStrength = gWallResults[0][0][0].baseStrength[0];

  StartFreshWith(SaveDocument("loaded"));
  EXPECT_EQ(gWallResults[0][0][0].baseStrength[0], liveStrength);
  EXPECT_EQ(shown::Differences(TakeDocumentShown(), live), "");
  EXPECT_TRUE(dialogs.Done());
}

}  // namespace
