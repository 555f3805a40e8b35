/*
 * Drives column editing by clicks on grid points and checks the column tables, the undo snapshots
 * and the repaints. A click through EditColumnAt on an empty point makes a column from the
 * settings of the tool window DhashiraDlg; on an existing column it opens the change dialog, which
 * a script queued by Change fills in and ends. A through column spans two storeys, so an edit on
 * one storey can add or alter the record on the other.
 */
#include <functional>

#include "element_fixture.h"
#include "elements/element_edits.h"

namespace {

class ColumnEdit : public ElementTest {
 protected:
  // Clicks an existing column; the change dialog runs `script`.
  void Change(int x, int y, std::function<void(ThashiraChangeDlg&)> script) {
    // The script is queued before the click because the dialog runs inside EditColumnAt. The click
    // gives 1 however the dialog ends: by OK, cancel, deletion or its frame.
    dialogs.Modal("hashiraChangeDlg",
                  [script](plat::Form& f) { script(static_cast<ThashiraChangeDlg&>(f)); });
    EXPECT_EQ(EditColumnAt(x, y), 1);
  }
};

TEST_F(ColumnEdit, ANewColumnTakesTheToolWindowsSettings) {
  TDhashiraDlg& t = *DhashiraDlg;
  t.RVP.SetChecked(true);
  t.Rdesumi2.SetChecked(true);
  t.Rhinoki.SetChecked(true);
  t.Cxdanmen.SetItemIndex(3);
  t.Cydanmen.SetItemIndex(5);
  t.Rbubun.SetChecked(true);
  EXPECT_EQ(EditColumnAt(4, 6), 1);
  ASSERT_EQ(Columns(), 1);
  const ColumnRecord& c = gColumns[0][0][0];
  EXPECT_EQ(c.x, 4);
  EXPECT_EQ(c.y, 6);
  EXPECT_EQ(c.kind, ColumnPost);
  EXPECT_EQ(c.hardware, HardwareOver3kN);
  EXPECT_EQ(c.cornerMode, CornerGeneral);
  EXPECT_EQ(c.species, SpeciesHinoki);
  EXPECT_EQ(c.sectionX, 3);
  EXPECT_EQ(c.sectionY, 5);
  EXPECT_EQ(c.deterioration, DeteriorationPartial);
  EXPECT_EQ(gNewColumnDeterioration, DeteriorationPartial);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_EQ(repaints, 1);
  t.Rnashi.SetChecked(true);
  t.Rkugi.SetChecked(true);
}

TEST_F(ColumnEdit, ThroughColumnsKeepAPartnerOnTheOtherStorey) {
  struct Case {
    int kind, floor, partnerFloor;
  };
  // ColumnThrough12 joins storey indexes 0 and 1, ColumnThrough23 joins 1 and 2; both pairs are
  // clicked from the lower and from the upper storey.
  for (Case c : {Case{ColumnThrough12, 0, 1}, Case{ColumnThrough12, 1, 0},
                 Case{ColumnThrough23, 1, 2}, Case{ColumnThrough23, 2, 1}}) {
    ClearElementCounts();
    gCurrentFloor = c.floor;
    // Kinds count from 1 and the radios from 0: ColumnThrough23 is 3 and checks the radio at index
    // 2.
    CheckIndex(DhashiraDlg->KindRadios(), c.kind - 1);
    EXPECT_EQ(EditColumnAt(3, 3), 1);
    ASSERT_EQ(Columns(c.floor), 1);
    ASSERT_EQ(Columns(c.partnerFloor), 1) << c.kind << " on " << c.floor;
    EXPECT_EQ(gColumns[0][c.partnerFloor][0].kind, c.kind);
    EXPECT_EQ(gColumns[0][c.floor][0].kind, c.kind);
  }
}

TEST_F(ColumnEdit, AThroughKindWithoutItsStoreyBecomesAPost) {
  for (auto [kind, floor] : {std::pair{ColumnThrough12, 2}, std::pair{ColumnThrough23, 0}}) {
    ClearElementCounts();
    gCurrentFloor = floor;
    CheckIndex(DhashiraDlg->KindRadios(), kind - 1);
    EditColumnAt(3, 3);
    EXPECT_EQ(gColumns[0][floor][0].kind, ColumnPost);
    // No storey but the clicked one may hold a record: a column that falls back to a post gets no
    // partner.
    for (int f = 0; f < kFloors; ++f) EXPECT_EQ(Columns(f), f == floor ? 1 : 0);
  }
}

TEST_F(ColumnEdit, AnExistingPartnerIsMadeThroughAndKeepsItsSettings) {
  // The reference leads into the table, so the checks below see what the edit does to this record:
  // its kind changes, and the tool window's other settings are not copied over it.
  ColumnRecord& above = AddColumn(5, 5, 1);
  above.hardware = HardwareNotice;
  above.species = SpeciesKeyaki;
  above.sectionX = 4;
  DhashiraDlg->Rtoushi.SetChecked(true);
  EditColumnAt(5, 5);
  ASSERT_EQ(Columns(1), 1) << "no second record";
  EXPECT_EQ(above.kind, ColumnThrough12);
  EXPECT_EQ(above.hardware, HardwareNotice);
  EXPECT_EQ(above.species, SpeciesKeyaki);
  EXPECT_EQ(above.sectionX, 4);
}

TEST_F(ColumnEdit, AFullStoreyRefusesWithItsMessage) {
  // Fills rows of 150 from y = 1 on, so no two records share a point: i = 151 lands on (1, 2).
  // Point (10, 50) would be taken by i = 7360, so the click there asks for a new column as long as
  // kMaxColumns is at most 7360.
  for (int i = 0; i < kMaxColumns; ++i) AddColumn(i % 150, i / 150 + 1);
  dialogs.Message(plat::kIdOk, u"入力数が上限に達しています");
  EXPECT_EQ(EditColumnAt(10, 50), 0);
  EXPECT_EQ(Columns(), kMaxColumns);
  EXPECT_EQ(Snapshots(), 0);

  // A through column whose partner storey is full stays a post on its own storey.
  gCurrentFloor = 1;
  DhashiraDlg->Rtoushi.SetChecked(true);
  // Here 0 does not mean that nothing was made: the clicked storey gains its post, and just the
  // partner is refused.
  EXPECT_EQ(EditColumnAt(10, 50), 0);
  ASSERT_EQ(Columns(1), 1);
  EXPECT_EQ(gColumns[0][1][0].kind, ColumnPost);
  EXPECT_EQ(Columns(0), kMaxColumns);
}

TEST_F(ColumnEdit, TheChangeDialogSetsTheColumn) {
  ColumnRecord& c = AddColumn(2, 2);
  c.hardware = HardwareOver3kN;
  c.sectionY = 2;
  Change(2, 2, [](ThashiraChangeDlg& d) {
    EXPECT_TRUE(d.RVP.Checked());
    EXPECT_EQ(d.Cydanmen.ItemIndex(), 2);
    EXPECT_FALSE(d.Lchuui.Visible());
    d.Rkokuji.SetChecked(true);
    d.Rdesumi1.SetChecked(true);
    d.Cxdanmen.Choose(5);
    d.Rzentai.SetChecked(true);
    d.OKBtn.Click();
  });
  EXPECT_EQ(c.hardware, HardwareNotice);
  EXPECT_EQ(c.cornerMode, CornerForced);
  EXPECT_EQ(c.sectionX, 5);
  EXPECT_EQ(c.sectionY, 2);
  EXPECT_EQ(c.deterioration, DeteriorationFull);
  EXPECT_EQ(c.kind, ColumnPost);
  EXPECT_EQ(Snapshots(), 1);
  // The four changes made one snapshot, so one Undo takes them back together.
  Undo();
  EXPECT_EQ(gColumns[0][0][0].hardware, HardwareOver3kN);
}

TEST_F(ColumnEdit, CancelAndTheFrameChangeNothing) {
  AddColumn(2, 2).hardware = HardwareOver3kN;
  Change(2, 2, [](ThashiraChangeDlg& d) {
    d.Rkugi.SetChecked(true);
    d.CancelBtn.Click();
  });
  EXPECT_EQ(repaints, 1);
  Change(2, 2, [](ThashiraChangeDlg& d) {
    d.Rkugi.SetChecked(true);
    d.Close();
  });
  // The count still stands at 1 from the cancel before, which does repaint.
  EXPECT_EQ(repaints, 1) << "closed by its frame: no repaint";
  EXPECT_EQ(gColumns[0][0][0].hardware, HardwareOver3kN);
  EXPECT_EQ(Snapshots(), 0);
}

TEST_F(ColumnEdit, DeletingHalfAThroughColumnLeavesAPost) {
  gCurrentFloor = 1;
  DhashiraDlg->Rtoushi2.SetChecked(true);
  EditColumnAt(7, 7);
  ASSERT_EQ(Columns(2), 1);
  Change(7, 7, [](ThashiraChangeDlg& d) { d.Bshoukyo.Click(); });
  EXPECT_EQ(Columns(1), 0);
  EXPECT_EQ(gColumns[0][2][0].kind, ColumnPost);
  // One snapshot for placing the pair, one for the deletion.
  EXPECT_EQ(Snapshots(), 2);
}

TEST_F(ColumnEdit, TheWarningNamesAColumnThatCarriesAWall) {
  AddColumn(2, 2);
  AddWall(2, 2, 6, 2).opening = WallFullOpening;
  Change(2, 2, [](ThashiraChangeDlg& d) {
    EXPECT_FALSE(d.Lchuui.Visible());
    d.CancelBtn.Click();
  });
  // This wall ends at the column, while the first one starts there, so a wall counts at its second
  // point too. It has index 1 and becomes the window further down.
  AddWall(2, 6, 2, 2).opening = WallSolid;
  Change(2, 2, [](ThashiraChangeDlg& d) {
    EXPECT_TRUE(d.Lchuui.Visible());
    EXPECT_EQ(d.Lchuui.Caption(), u"消去すると壁の耐力が無くなります。");
    d.CancelBtn.Click();
  });
  // A window counts, unless method 2 of the precise method 2 counts by the opening length.
  gWalls[0][0][1].opening = WallWindow;
  gDiagnosisMethod = MethodPrecise2;
  gEvaluationMethod = 1;
  gOtherElementsBasis = 0;
  Change(2, 2, [](ThashiraChangeDlg& d) {
    EXPECT_FALSE(d.Lchuui.Visible());
    d.CancelBtn.Click();
  });
  ResetOutlineSettings();
}

}  // namespace
