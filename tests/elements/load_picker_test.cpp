// The load pickers between openings: each opens again with the row and the value text it closed
// with, whichever way it closed, and only OK writes into the window that opened it.
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "area_fixture.h"
#include "elements/load_picker.h"
#include "elements/roof_floor_controls.h"
#include "platform/core/cp932.h"
#include "platform/core/typed_number.h"

namespace {

using testsupport::ToUtf8;

enum class Closing { Ok, Cancel, Escape, CloseBox };
const char* const kClosingNames[] = {"OK", "キャンセル", "Escape", "the close box"};

// What the user last left in a picker.
struct PickerState {
  int row = -1;
  std::u16string text;
};

struct PickerCase {
  TLoadPickerDlg* (*picker)();
  plat::Edit RoofFloorControls::*target;  // the tool window's edit that opens it
  const char* values[kLoadChoices];       // what a click on each row puts into the value
};
const PickerCase kPickers[] = {
    {[]() -> TLoadPickerDlg* { return DsekisaiDlg; }, &RoofFloorControls::Ekaju,
     {"600", "800", "1100", "1300", "1600", "2100", "3900", "0"}},
    {[]() -> TLoadPickerDlg* { return DtsuikaDlg; }, &RoofFloorControls::Etsuika,
     {"600", "800", "1100", "1300", "1600", "2100", "3900", "0"}},
};

// Whole texts a user types: numbers the value takes, at and inside its limits, and texts it
// refuses (empty, no number, past each limit, a fraction, a decimal comma); thousands grouped as
// the rows list them are taken whole.
const std::u16string kTyped[] = {u"1234",   u"99999", u"0",     u"",    u"abc",  u"100000",
                                 u"-1",     u"12.5",  u"1,300", u"2,7"};

class LoadPickers : public AreaElementTest {
 protected:
  void SetUp() override {
    AreaElementTest::SetUp();
    DyukaDlg->Show(false);
  }

  static plat::Edit& Target(const PickerCase& p) { return DyukaDlg->area.*p.target; }
  static bool Takes(std::u16string_view text) {
    return !plat::ReadTypedNumber(text, plat::TypedRange(kChangeDialogLoadField)).Refused();
  }

  // The picker shows what the user left there: the row in both lists, the text in the value.
  static void ExpectShows(TLoadPickerDlg& picker, const PickerState& left) {
    EXPECT_EQ(picker.Lkind.ItemIndex(), left.row);
    EXPECT_EQ(picker.Lkajuu.ItemIndex(), left.row);
    EXPECT_EQ(ToUtf8(picker.Evalue.Text()), ToUtf8(left.text));
  }

  // Closes the open picker the given way; OK on a text the picker refuses says so and keeps it
  // open. True when it closed.
  bool Close(TLoadPickerDlg& picker, Closing way) {
    switch (way) {
      case Closing::Ok:
        if (!Takes(picker.Evalue.Text())) dialogs.Message(plat::kIdOk, picker.Label3.Caption());
        picker.OKBtn.Click();
        break;
      case Closing::Cancel: picker.CancelBtn.Click(); break;
      case Closing::Escape: picker.PressEscape(); break;
      case Closing::CloseBox: picker.Close(); break;
    }
    return picker.ModalResult() != plat::kMrNone;
  }

  // Opens the picker from the tool window, runs `script` while it shows, and checks what it
  // wrote: the value's text on OK, nothing otherwise. Then a focus-out that follows its closing
  // refuses nothing.
  void Open(const PickerCase& p, const std::function<void(TLoadPickerDlg&)>& script) {
    TLoadPickerDlg& picker = *p.picker();
    const std::u16string before = Target(p).Text();
    dialogs.Modal(picker.Name(), [&](plat::Form&) { script(picker); });
    (DyukaDlg->area.*p.target).OnDblClick();
    ASSERT_TRUE(dialogs.Done());
    if (picker.ModalResult() == plat::kMrOk) {
      EXPECT_EQ(ToUtf8(Target(p).Text()), ToUtf8(picker.Evalue.Text())) << "OK writes the value";
    } else {
      EXPECT_EQ(ToUtf8(Target(p).Text()), ToUtf8(before)) << "only OK writes";
    }
    const size_t told = dialogs.Messages().size();
    picker.Evalue.Leave();
    EXPECT_EQ(dialogs.Messages().size(), told) << "a closed picker refuses nothing";
  }
};

// A row chosen, then the picker closed each way: it opens again with the row and its value, and
// OK takes that value.
TEST_F(LoadPickers, ARowChosenStandsWithItsValueWhateverClosedThePicker) {
  for (const PickerCase& p : kPickers) {
    for (const Closing way : {Closing::Ok, Closing::Cancel, Closing::Escape, Closing::CloseBox}) {
      SCOPED_TRACE(p.picker()->Name() + " closed by " + kClosingNames[static_cast<int>(way)]);
      const int row = static_cast<int>(way) + 2;
      Open(p, [&](TLoadPickerDlg& picker) {
        picker.Lkind.Choose(row);
        EXPECT_TRUE(Close(picker, way));
      });
      Open(p, [&](TLoadPickerDlg& picker) {
        ExpectShows(picker, {row, plat::Utf8ToUtf16(p.values[row])});
        EXPECT_TRUE(Close(picker, Closing::Ok)) << "OK takes the value the row put there";
      });
      EXPECT_EQ(ToUtf8(Target(p).Text()), p.values[row]);
    }
  }
}

// Seeded sequences of what a user does with the pickers: choose a row, type a whole value, add or
// take away a digit, OK (refused or not), キャンセル, Escape, the close box, open again. Whatever
// the order, a picker opens with the row and text it was left with, and only OK writes.
// MOKU_PICKER_SEQUENCES=<first seed>:<count> runs others (scripts/picker_sequences.sh, a long run).
TEST_F(LoadPickers, EverySequenceOfUseKeepsRowAndTextBetweenOpenings) {
  int first = 1;
  int count = 25;
  if (const char* given = std::getenv("MOKU_PICKER_SEQUENCES")) {
    std::istringstream in(given);
    char colon = 0;
    in >> first >> colon >> count;
  }
  for (int seed = first; seed < first + count; ++seed) {
    delete DsekisaiDlg;
    delete DtsuikaDlg;
    DsekisaiDlg = new TDsekisaiDlg();
    DtsuikaDlg = new TDtsuikaDlg();
    std::mt19937 random(static_cast<unsigned>(seed));
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    PickerState left[2];
    std::string steps;
    for (int opening = 0; opening < 12 && !HasFailure(); ++opening) {
      const int which = below(2);
      const PickerCase& p = kPickers[which];
      steps += which == 0 ? "\n積載荷重:" : "\n追加荷重:";
      SCOPED_TRACE("seed " + std::to_string(seed) + steps);
      Open(p, [&](TLoadPickerDlg& picker) {
        ExpectShows(picker, left[which]);
        PickerState& now = left[which];
        for (bool open = true; open;) {
          switch (below(7)) {
            case 0: {
              now.row = below(kLoadChoices);
              now.text = plat::Utf8ToUtf16(p.values[now.row]);
              picker.Lkind.Choose(now.row);
              steps += " row " + std::to_string(now.row);
              break;
            }
            case 1: {
              now.text = kTyped[below(std::size(kTyped))];
              picker.Evalue.Type(now.text);
              steps += " type '" + ToUtf8(now.text) + "'";
              break;
            }
            case 2: {
              now.text += static_cast<char16_t>(u'0' + below(10));
              picker.Evalue.Type(now.text);
              steps += " add a digit";
              break;
            }
            case 3: {
              if (!now.text.empty()) now.text.pop_back();
              picker.Evalue.Type(now.text);
              steps += " delete";
              break;
            }
            default: {
              const auto way = static_cast<Closing>(below(4));
              steps += std::string(" ") + kClosingNames[static_cast<int>(way)];
              open = !Close(picker, way);
              break;
            }
          }
          ExpectShows(picker, now);
        }
      });
      ExpectShows(*p.picker(), left[which]);
    }
  }
}

}  // namespace
