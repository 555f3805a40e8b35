#include <string>
#include <vector>

#include "area_fixture.h"
#include "elements/element_edits.h"
#include "elements/roof_floor_types.h"

namespace {

using testsupport::ToUtf8;

TEST(RoofFloorTypes, UseAndClassGiveTheTypeAndTheLabel) {
  struct Case {
    int use, weightClass, type;
    const char* label;
  };
  // Every use with every weight class.
  for (const Case& c : {
           Case{0, RoofFloorLight, 0, "軽い床"},
           Case{0, RoofFloorHeavy, 14, "重い床"},
           Case{0, RoofFloorVeryHeavy, 15, "非常に重い床"},
           Case{0, RoofFloorIndividual, 16, "個別荷重の床"},
           Case{1, RoofFloorLight, 1, "吹抜部"},
           Case{1, RoofFloorHeavy, 1, "吹抜部"},
           Case{1, RoofFloorVeryHeavy, 1, "吹抜部"},
           Case{1, RoofFloorIndividual, 1, "吹抜部"},
           Case{2, RoofFloorLight, 2, "軽い跳出バルコニー"},
           Case{2, RoofFloorHeavy, 17, "重い跳出バルコニー"},
           Case{2, RoofFloorVeryHeavy, 18, "非常に重い跳出バルコニー"},
           Case{2, RoofFloorIndividual, 19, "個別荷重の跳出バルコニー"},
           Case{3, RoofFloorLight, 3, "軽い屋根"},
           Case{3, RoofFloorHeavy, 4, "重い屋根"},
           Case{3, RoofFloorVeryHeavy, 8, "非常に重い屋根"},
           Case{3, RoofFloorIndividual, 9, "個別荷重の屋根"},
           Case{4, RoofFloorLight, 10, "軽い軒庇"},
           Case{4, RoofFloorHeavy, 11, "重い軒庇"},
           Case{4, RoofFloorVeryHeavy, 12, "非常に重い軒庇"},
           Case{4, RoofFloorIndividual, 13, "個別荷重の軒庇"},
           Case{5, RoofFloorLight, 5, "小屋裏収納"},
           Case{5, RoofFloorHeavy, 5, "小屋裏収納"},
           Case{5, RoofFloorVeryHeavy, 5, "小屋裏収納"},
           Case{5, RoofFloorIndividual, 5, "小屋裏収納"},
           Case{6, RoofFloorLight, 6, "最大矩形"},
           Case{6, RoofFloorHeavy, 6, "最大矩形"},
           Case{6, RoofFloorVeryHeavy, 6, "最大矩形"},
           Case{6, RoofFloorIndividual, 6, "最大矩形"},
           Case{7, RoofFloorLight, 7, "独立荷重"},
           Case{7, RoofFloorHeavy, 7, "独立荷重"},
           Case{7, RoofFloorVeryHeavy, 7, "独立荷重"},
           Case{7, RoofFloorIndividual, 7, "独立荷重"},
           // A use without classes, or a class as read from a file, stays within the table.
           Case{1, RoofFloorNoClass, 1, "吹抜部"},
           Case{3, 17, 3, "軽い屋根"},
       }) {
    SCOPED_TRACE(::testing::Message() << "use " << c.use << " class " << c.weightClass);
    EXPECT_EQ(RoofFloorTypeOf(c.use, c.weightClass), c.type);
    EXPECT_EQ(ToUtf8(RoofFloorLabel(c.type)), c.label);
    EXPECT_EQ(RoofFloorUseOf(c.type), c.use);
  }
  EXPECT_EQ(ToUtf8(RoofFloorLabel(-3)), "軽い床");
  EXPECT_EQ(ToUtf8(RoofFloorLabel(20)), "軽い床");
}

using RoofFloorToolWindow = AreaElementTest;

TEST_F(RoofFloorToolWindow, UseAndClassChooseTheTypeOfTheNextArea) {
  RoofFloorControls& c = DyukaDlg->area;
  DyukaDlg->Show(false);
  c.Cshiyou.Choose(3);
  c.Romosa3.SetChecked(true);
  EXPECT_EQ(gNewRoofFloorType, 8);
  c.Cshiyou.Choose(0);  // the class stays
  EXPECT_EQ(gNewRoofFloorType, 15);
  c.Eomosa.SetText(u"1234");
  c.Romosa0.SetChecked(true);
  EXPECT_EQ(gNewRoofFloorType, 16);
  EXPECT_TRUE(c.Eomosa.Enabled());
  EXPECT_EQ(gNewRoofFloorUnitWeight, 1234.0);
  c.Romosa2.SetChecked(true);
  EXPECT_EQ(gNewRoofFloorType, 14);
  EXPECT_FALSE(c.Eomosa.Enabled());
  EXPECT_EQ(gNewRoofFloorUnitWeight, 0.0);
}

// The loads take the thousandths the file keeps, which a repaint shows beyond their whole
// numbers; a fraction finer than that is refused as it is typed, not cut at the next repaint,
// which leaves it for correction.
TEST_F(RoofFloorToolWindow, ARepaintShowsTheLoadsWithTheThousandthsTheyTake) {
  RoofFloorControls& c = DyukaDlg->area;
  DyukaDlg->Show(false);
  c.Ekaju.SetText(u"2");
  c.Ekaju.SetText(u"1.5");
  EXPECT_EQ(gNewRoofFloorLiveLoad, 1.5);
  c.Ekaju.SetText(u"124.456");
  EXPECT_EQ(gNewRoofFloorLiveLoad, 124.456);
  c.Ekaju.SetText(u"124.4567");
  EXPECT_EQ(gNewRoofFloorLiveLoad, 124.456);
  c.Etsuika.SetText(u"250");
  c.Ckoubai.SetText(u"0.35");
  RepaintRoofFloorToolWindow();
  EXPECT_EQ(gNewRoofFloorLiveLoad, 124.456);
  EXPECT_EQ(ToUtf8(c.Ekaju.Text()), "124.4567");
  EXPECT_EQ(ToUtf8(c.Etsuika.Text()), "   250");
  EXPECT_EQ(gNewRoofFloorExtraLoad, 250.0);
  EXPECT_EQ(gNewRoofFloorSlope, 0.35);
  EXPECT_EQ(ToUtf8(c.Ckoubai.Text()), "  0.35");
  dialogs.Message(plat::kIdOk, u"「積載荷重」の「124.4567」は小数点以下の桁数が多すぎます。\n"
                               u"0 から 99999 までの、小数点以下 3 桁までの数値を入力して下さい。");
  c.Ekaju.Leave();
  c.Ekaju.SetText(u"1.5");
  c.Etsuika.SetFocus();
  RepaintRoofFloorToolWindow();
  EXPECT_EQ(ToUtf8(c.Ekaju.Text()), "   1.5");
  // A new use clears both loads.
  c.Cshiyou.Choose(2);
  EXPECT_EQ(gNewRoofFloorLiveLoad, 0.0);
  EXPECT_EQ(gNewRoofFloorExtraLoad, 0.0);
}

TEST_F(RoofFloorToolWindow, TheLargestRectangleTakesNoLiveLoad) {
  RoofFloorControls& c = DyukaDlg->area;
  DyukaDlg->Show(false);
  c.Cshiyou.Choose(6);
  EXPECT_EQ(gNewRoofFloorType, 6);
  EXPECT_FALSE(c.Ekaju.Enabled());
  EXPECT_FALSE(c.Label6.Enabled());
  EXPECT_TRUE(c.Etsuika.Enabled());
  c.Etsuika.SetText(u"300");
  RepaintRoofFloorToolWindow();
  EXPECT_EQ(gNewRoofFloorExtraLoad, 0.0);
  c.Cshiyou.Choose(0);
  EXPECT_TRUE(c.Ekaju.Enabled());
}

// A repaint while the user types in a field leaves his text as he typed it where it gives the
// field's value: the window never rewrites what is under his caret.
TEST_F(RoofFloorToolWindow, ARepaintWhileTheUserTypesLeavesHisText) {
  RoofFloorControls& c = DyukaDlg->area;
  DyukaDlg->Show(false);
  const struct {
    plat::Control& field;
    std::u16string_view typed;
  } cases[] = {{c.Ekaju, u"1301"}, {c.Etsuika, u"1,300"}, {c.Ckoubai, u" 4.5"}};
  for (const auto& t : cases) {
    SCOPED_TRACE(ToUtf8(std::u16string(t.typed)));
    t.field.SetFocus();
    if (auto* edit = dynamic_cast<plat::Edit*>(&t.field)) {
      edit->Type(t.typed);
      RepaintRoofFloorToolWindow();
      EXPECT_EQ(edit->Text(), t.typed);
    } else {
      auto& combo = dynamic_cast<plat::ComboBox&>(t.field);
      combo.Type(t.typed);
      RepaintRoofFloorToolWindow();
      EXPECT_EQ(combo.Text(), t.typed);
    }
  }
  EXPECT_EQ(gNewRoofFloorLiveLoad, 1301);
  EXPECT_EQ(gNewRoofFloorExtraLoad, 1300);
  EXPECT_EQ(gNewRoofFloorSlope, 4.5);
  // Left, a field shows its value in its format again at the next repaint.
  c.Ekaju.SetFocus();
  RepaintRoofFloorToolWindow();
  EXPECT_EQ(c.Etsuika.Text(), u"  1300");
}

TEST_F(RoofFloorToolWindow, TypedNumbersTakeTheLeadingNumberWithinTheFileFields) {
  RoofFloorControls& c = DyukaDlg->area;
  DyukaDlg->Show(false);
  struct Case {
    std::u16string text;
    double value;
  };
  // Thousands grouped as the load pickers list them are read whole; a load below zero, a decimal
  // comma, a fraction finer than the file's thousandths and an empty text are refused, and the
  // value stays.
  for (const Case& t : {Case{u" 600 ", 600}, Case{u"35.5", 35.5}, Case{u"600N", 600},
                        Case{u"1,300", 1300}, Case{u"-35.5", 1300}, Case{u"2,7", 1300},
                        Case{u"35.5005", 1300}, Case{u"", 1300}, Case{u"９９９９９", 99999},
                        Case{u"0", 0}}) {
    SCOPED_TRACE(ToUtf8(t.text));
    c.Ekaju.SetText(t.text);
    EXPECT_EQ(gNewRoofFloorLiveLoad, t.value);
  }
  // Kept as typed and refused, with the field and its range named, when the user leaves the
  // field; the value stays the last number. The loads show five places whole, never below zero
  // (0 .. 99999), the slope "%6.2f" (-99.99 .. 999.99).
  for (std::u16string_view refused : {u"100000", u"-1"}) {
    c.Ekaju.SetText(refused);
    EXPECT_EQ(gNewRoofFloorLiveLoad, 0);
    EXPECT_EQ(c.Ekaju.Text(), refused);
    dialogs.Message(plat::kIdOk, u"「積載荷重」の「" + std::u16string(refused) +
                                     u"」は入力できる範囲を超えています。\n"
                                     u"0 から 99999 までの、小数点以下 3 桁までの数値を入力して下さい。");
    c.Ekaju.Leave();
  }
  c.Etsuika.SetText(u"99999");
  EXPECT_EQ(gNewRoofFloorExtraLoad, 99999);
  c.Etsuika.SetText(u"100000");
  EXPECT_EQ(gNewRoofFloorExtraLoad, 99999);
  dialogs.Message(plat::kIdOk, u"「追加荷重」の「100000」は入力できる範囲を超えています。");
  c.Etsuika.Leave();
  for (std::u16string_view taken : {u"999.99", u"-99.99"}) {
    c.Ckoubai.SetText(taken);
    EXPECT_EQ(gNewRoofFloorSlope, std::stod(ToUtf8(std::u16string(taken))));
  }
  c.Ckoubai.SetText(u"0.3");
  for (std::u16string_view refused : {u"abc", u"1e9", u"1000", u"-100"}) {
    c.Ckoubai.SetText(refused);
    EXPECT_EQ(gNewRoofFloorSlope, 0.3);
    EXPECT_EQ(c.Ckoubai.Text(), refused);
    dialogs.Message(plat::kIdOk, u"「勾配」の「" + std::u16string(refused) + u"」は");
    c.Ckoubai.Leave();
    EXPECT_NE(dialogs.Messages().back().text.find(u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値"),
              std::u16string::npos);
  }
  // A repaint of the window leaves a refused text for correction; a new area is refused with it.
  DyukaDlg->FormPaint();
  EXPECT_EQ(c.Ckoubai.Text(), u"-100");
  dialogs.Message(plat::kIdOk, u"「勾配」の「-100」は入力できる範囲を超えています。");
  EXPECT_EQ(EditRoofFloorRect(1, 1, 4, 3), 0);
  EXPECT_EQ(gRoofFloorRectCount[0][0], 0);
}

// Every type: the window shows its use and checks the radio of its class (none for the uses
// without classes), and the next area keeps the type.
TEST_F(RoofFloorToolWindow, ShowingItTakesTheClassOfTheType) {
  RoofFloorControls& c = DyukaDlg->area;
  enum { kNone = -1, kLight, kHeavy, kVeryHeavy, kIndividual };
  const struct {
    int use, radio;
  } shown[20] = {{0, kLight},     {1, kNone},      {2, kLight},      {3, kLight},
                 {3, kHeavy},     {5, kNone},      {6, kNone},       {7, kNone},
                 {3, kVeryHeavy}, {3, kIndividual}, {4, kLight},     {4, kHeavy},
                 {4, kVeryHeavy}, {4, kIndividual}, {0, kHeavy},     {0, kVeryHeavy},
                 {0, kIndividual}, {2, kHeavy},    {2, kVeryHeavy},  {2, kIndividual}};
  const plat::RadioButton* radios[] = {&c.Romosa1, &c.Romosa2, &c.Romosa3, &c.Romosa0};
  for (int t = 0; t < 20; ++t) {
    SCOPED_TRACE(::testing::Message() << "type " << t);
    gNewRoofFloorType = t;
    DyukaDlg->Show(false);
    EXPECT_EQ(c.Cshiyou.ItemIndex(), shown[t].use);
    if (shown[t].radio == kNone) {
      EXPECT_EQ(gNewRoofFloorWeight, RoofFloorNoClass);
    } else {
      EXPECT_TRUE(radios[shown[t].radio]->Checked());
      EXPECT_EQ(gNewRoofFloorWeight, shown[t].radio);
    }
    EXPECT_EQ(gNewRoofFloorType, t);
    DyukaDlg->Hide();
  }
}

TEST_F(RoofFloorToolWindow, ShapeRadiosDropAPendingClickSequence) {
  gClickCount = 1;
  DyukaDlg->area.Rsankaku.SetChecked(true);
  EXPECT_EQ(gShapeTriangle, 1);
  EXPECT_EQ(gClickCount, 0);
  EXPECT_EQ(repaints, 1);
}

using RoofFloorChangeDialog = AreaElementTest;

TEST_F(RoofFloorChangeDialog, SetRecomputesTheTypeAndTakesOneSnapshot) {
  gNewRoofFloorType = 3;
  gTopFloor[0] = 0;
  ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
  ASSERT_EQ(Snapshots(), 1);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    TDyukachangeDlg& d = *DyukachangeDlg;
    EXPECT_EQ(d.area.Cshiyou.ItemIndex(), 3);
    EXPECT_FALSE(d.area.GroupBox1.Enabled());
    d.area.Romosa2.SetChecked(true);
    d.area.Ekaju.SetText(u"800N/㎡");
    d.area.Cgaishu.SetChecked(true);
    d.OKBtn.Click();
  });
  EXPECT_EQ(EditRoofFloorRect(4, 3, 1, 1), 1);
  EXPECT_EQ(Snapshots(), 2);
  EXPECT_EQ(Rect(0).type, 4);  // 重い屋根
  EXPECT_EQ(Rect(0).weightClass, RoofFloorHeavy);
  EXPECT_EQ(Rect(0).liveLoad, 800.0);
  EXPECT_EQ(Rect(0).outsideWalls, 1);
  EXPECT_EQ(Rect(0).x1, 1);  // the corners stay as first clicked
}

TEST_F(RoofFloorChangeDialog, ALoadThatIsNoNumberKeepsTheDialogOpenAndTakesNoSnapshot) {
  ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
  dialogs
      .Modal("DyukachangeDlg",
             [](plat::Form&) {
               TDyukachangeDlg& d = *DyukachangeDlg;
               d.area.Etsuika.SetText(u"abc");
               d.OKBtn.Click();
               EXPECT_TRUE(d.Visible());
               d.CancelBtn.Click();
             })
      .Message(plat::kIdOk, u"「追加荷重」の「abc」は数値ではありません。");
  EditRoofFloorRect(1, 1, 4, 3);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_EQ(Rect(0).extraLoad, 0.0);
}

// Types a text into one of the number controls, an edit or a combo box.
template <auto control>
void TypeInto(RoofFloorControls& c, const std::u16string& text) {
  (c.*control).SetText(text);
}

// Both forms take the loads as the tool window shows them whole, five places, never below zero
// (0 .. 99999),
// and the slope as "%6.2f" with the file's thousandths (-99.999 .. 999.999), each to the file's thousandth: a number on either limit is taken by both, one
// past it refused by both with the field and the range named.
TEST_F(RoofFloorChangeDialog, BothFormsTakeTheSameRangeOfEachNumber) {
  using Field = double RoofFloorSettings::*;
  const std::u16string loads = u"0 から 99999 までの、小数点以下 3 桁までの数値",
                       slopes = u"-99.999 から 999.999 までの、小数点以下 3 桁までの数値";
  const struct {
    void (*type)(RoofFloorControls&, const std::u16string&);
    std::u16string field;
    Field stored;
    std::u16string text;
    bool taken;
  } cases[] = {
      {&TypeInto<&RoofFloorControls::Ekaju>, u"積載荷重", &RoofFloorSettings::liveLoad,
       u"99999", true},
      {&TypeInto<&RoofFloorControls::Ekaju>, u"積載荷重", &RoofFloorSettings::liveLoad,
       u"100000", false},
      {&TypeInto<&RoofFloorControls::Ekaju>, u"積載荷重", &RoofFloorSettings::liveLoad,
       u"0", true},
      {&TypeInto<&RoofFloorControls::Ekaju>, u"積載荷重", &RoofFloorSettings::liveLoad,
       u"-1", false},
      {&TypeInto<&RoofFloorControls::Eomosa>, u"重さ（固定荷重）", &RoofFloorSettings::unitWeight,
       u"99999", true},
      {&TypeInto<&RoofFloorControls::Eomosa>, u"重さ（固定荷重）", &RoofFloorSettings::unitWeight,
       u"100000", false},
      {&TypeInto<&RoofFloorControls::Etsuika>, u"追加荷重", &RoofFloorSettings::extraLoad,
       u"99999", true},
      {&TypeInto<&RoofFloorControls::Etsuika>, u"追加荷重", &RoofFloorSettings::extraLoad,
       u"100000", false},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"999.99", true},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"1000", false},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"-99.99", true},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"999.999",
       true},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"-99.999",
       true},
      {&TypeInto<&RoofFloorControls::Ckoubai>, u"勾配", &RoofFloorSettings::slope, u"-100", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.field + u" " + c.text));
    const std::u16string refusal = u"「" + c.field + u"」の「" + c.text +
                                   u"」は入力できる範囲を超えています。\n" +
                                   (c.stored == &RoofFloorSettings::slope ? slopes : loads) +
                                   u"を入力して下さい。";
    // The tool window: the individual dead load is typed while 個別 is chosen.
    ClearElementCounts();
    DyukaDlg->area.Romosa0.SetChecked(true);
    c.type(DyukaDlg->area, c.text);
    if (!c.taken) dialogs.Message(plat::kIdOk, refusal);
    EXPECT_EQ(EditRoofFloorRect(1, 1, 4, 3), c.taken ? 1 : 0) << "the tool window";
    c.type(DyukaDlg->area, u"1");
    if (!c.taken) {
      ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
    }
    // The change dialog of that area.
    dialogs.Modal("DyukachangeDlg", [&c](plat::Form&) {
      TDyukachangeDlg& d = *DyukachangeDlg;
      c.type(d.area, c.text);
      d.OKBtn.Click();
      EXPECT_EQ(d.ModalResult(), c.taken ? plat::kMrOk : plat::kMrNone) << "open after a refusal";
      if (!c.taken) {
        c.type(d.area, u"2");
        d.OKBtn.Click();
      }
    });
    if (!c.taken) dialogs.Message(plat::kIdOk, refusal);
    EditRoofFloorRect(1, 1, 4, 3);
    EXPECT_EQ(gRoofFloorEdit.*c.stored, c.taken ? std::stod(ToUtf8(c.text)) : 2);
    if (!c.taken) {
      EXPECT_EQ(dialogs.Messages().back().flags, plat::kMbOk | plat::kMbIconWarning);
    }
  }
}

// An area whose numbers no field of the change dialog shows whole (from a file) is confirmed
// unchanged as long as the user leaves them alone.
TEST_F(RoofFloorChangeDialog, ANumberTheUserDidNotTypePasses) {
  ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
  gRoofFloorRects[0][0][0].liveLoad = 1234567;
  gRoofFloorRects[0][0][0].slope = -123.5;
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    DyukachangeDlg->area.Etsuika.SetText(u"30");
    DyukachangeDlg->OKBtn.Click();
    EXPECT_EQ(DyukachangeDlg->ModalResult(), plat::kMrOk);
  });
  EditRoofFloorRect(1, 1, 4, 3);
  EXPECT_EQ(Rect(0).liveLoad, 1234567.0);
  EXPECT_EQ(Rect(0).slope, -123.5);
  EXPECT_EQ(Rect(0).extraLoad, 30.0);
}

TEST_F(RoofFloorChangeDialog, UntouchedSettingsKeepTheType) {
  gNewRoofFloorType = 16;
  gNewRoofFloorWeight = RoofFloorIndividual;
  gNewRoofFloorUnitWeight = 2500;
  ASSERT_EQ(EditRoofFloorRect(1, 1, 4, 3), 1);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    EXPECT_EQ(ToUtf8(DyukachangeDlg->area.Eomosa.Text()), " 2500");
    DyukachangeDlg->OKBtn.Click();
  });
  EditRoofFloorRect(1, 1, 4, 3);
  EXPECT_EQ(Rect(0).type, 16);
  EXPECT_EQ(Rect(0).unitWeight, 2500.0);
}

TEST_F(RoofFloorChangeDialog, DeleteTakesOneSnapshotAndCancelNone) {
  gNewRoofFloorType = 3;
  EditRoofFloorTriangle(0, 0, 2, 0, 0, 2);
  EditRoofFloorTriangle(5, 5, 7, 5, 5, 7);
  ASSERT_EQ(Tris(), 2);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    EXPECT_TRUE(DyukachangeDlg->area.Rsankaku.Checked());
    DyukachangeDlg->CancelBtn.Click();
  });
  EditRoofFloorTriangle(0, 2, 0, 0, 2, 0);
  EXPECT_EQ(Tris(), 2);
  EXPECT_EQ(Snapshots(), 2);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) { DyukachangeDlg->Bshoukyo.Click(); });
  EditRoofFloorTriangle(2, 0, 0, 2, 0, 0);
  EXPECT_EQ(Tris(), 1);
  EXPECT_EQ(Tri(0).x1, 5);
  EXPECT_EQ(Snapshots(), 3);
  Undo();
  EXPECT_EQ(Tris(), 2);
}

// Every row of both load pickers: the room kind, the value shown beside it, and the number a
// click on the kind puts into the edit.
TEST_F(RoofFloorChangeDialog, EveryRowOfBothPickers) {
  const std::vector<std::u16string> kinds = {u"住宅の居室等", u"事務室", u"教室",
                                             u"店舗の売り場", u"客席（固定席）", u"客室（その他）",
                                             u"倉庫", u"無し・その他"};
  const std::vector<std::u16string> shownValues = {u"   600", u"   800", u"1,100", u"1,300",
                                                   u"1,600", u"2,100", u"3,900以上", u"数値入力"};
  const char* values[8] = {"600", "800", "1100", "1300", "1600", "2100", "3900", "0"};
  for (TLoadPickerDlg* picker : {static_cast<TLoadPickerDlg*>(DsekisaiDlg),
                                 static_cast<TLoadPickerDlg*>(DtsuikaDlg)}) {
    SCOPED_TRACE(picker->Name());
    EXPECT_EQ(picker->Lkind.Items(), kinds);
    EXPECT_EQ(picker->Lkajuu.Items(), shownValues);
    for (int row = 0; row < 8; ++row) {
      picker->Lkind.Choose(row);
      EXPECT_EQ(picker->Lkajuu.ItemIndex(), row) << row;
      EXPECT_EQ(ToUtf8(picker->Evalue.Text()), values[row]) << row;
    }
  }
}

TEST_F(RoofFloorChangeDialog, ThePickerWritesIntoTheWindowThatOpenedIt) {
  gNewRoofFloorType = 3;
  EditRoofFloorRect(1, 1, 4, 3);
  dialogs.Modal("DyukachangeDlg", [](plat::Form&) {
    TDyukachangeDlg& d = *DyukachangeDlg;
    d.area.Ekaju.OnDblClick();
    EXPECT_EQ(ToUtf8(d.area.Ekaju.Text()), "1100");
    EXPECT_EQ(ToUtf8(DyukaDlg->area.Ekaju.Text()), "0");
    d.CancelBtn.Click();
  });
  dialogs.Modal("DsekisaiDlg", [](plat::Form&) {
    DsekisaiDlg->Lkind.Choose(2);
    EXPECT_EQ(DsekisaiDlg->Lkajuu.ItemIndex(), 2);
    DsekisaiDlg->OKBtn.Click();
  });
  EditRoofFloorRect(1, 1, 4, 3);
  EXPECT_EQ(Rect(0).liveLoad, 0.0);  // キャンセル discarded it
}

TEST_F(RoofFloorChangeDialog, PickersFillTheToolWindowAtOnce) {
  DyukaDlg->Show(false);
  dialogs.Modal("DtsuikaDlg", [](plat::Form&) {
    DtsuikaDlg->Lkind.Choose(6);
    EXPECT_EQ(ToUtf8(DtsuikaDlg->Etsuika.Text()), "3900");
    DtsuikaDlg->OKBtn.Click();
  });
  DyukaDlg->area.Etsuika.OnDblClick();
  EXPECT_EQ(gNewRoofFloorExtraLoad, 3900.0);
  // An emptied value is refused by the picker, which stays open; キャンセル leaves the load.
  dialogs.Modal("DsekisaiDlg", [](plat::Form&) {
    DsekisaiDlg->Lkind.Choose(7);  // 無し・その他
    EXPECT_EQ(ToUtf8(DsekisaiDlg->Ekajuu.Text()), "0");
    DsekisaiDlg->Ekajuu.SetText(u"");
    DsekisaiDlg->OKBtn.Click();
    EXPECT_EQ(DsekisaiDlg->ModalResult(), plat::kMrNone);
    DsekisaiDlg->CancelBtn.Click();
  });
  dialogs.Message(plat::kIdOk, u"「積載荷重」が空欄です。\n"
                               u"0 から 99999 までの、小数点以下 3 桁までの数値を入力して下さい。");
  DyukaDlg->area.Ekaju.SetText(u"500");
  DyukaDlg->area.Ekaju.OnDblClick();
  EXPECT_EQ(ToUtf8(DyukaDlg->area.Ekaju.Text()), "500");
  EXPECT_EQ(gNewRoofFloorLiveLoad, 500.0);
  dialogs.Modal("DsekisaiDlg", [](plat::Form&) {
    DsekisaiDlg->Ekajuu.SetText(u"777");
    DsekisaiDlg->CancelBtn.Click();
  });
  DyukaDlg->area.Ekaju.OnDblClick();
  EXPECT_EQ(gNewRoofFloorLiveLoad, 500.0);
}

}  // namespace
