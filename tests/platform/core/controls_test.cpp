#include "platform/core/controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace plat;

// A small form with a group of radios, a check box, an edit and a combo, each logging its events.
struct EventForm : Form {
  EventForm() : Form("EventForm") {
    for (RadioButton* r : {&r1, &r2, &r3}) r->OnClick = [this, r] { log += r->Name() + ";"; };
    check.OnClick = [this] { log += "check;"; };
    edit.OnChange = [this] { log += "edit;"; };
    combo.OnChange = [this] { log += "comboChange;"; };
    combo.OnClick = [this] { log += "comboClick;"; };
    combo.SetItems({u"30", u"50", u"75"});
  }
  GroupBox group{this, "group"};
  RadioButton r1{&group, "r1"}, r2{&group, "r2"}, r3{&group, "r3"};
  RadioButton other{this, "other"};
  CheckBox check{this, "check"};
  Edit edit{this, "edit"};
  ComboBox combo{this, "combo"};
  Button ok{this, "ok"};
  std::string log;
};

TEST(ControlEvents, FollowTheFrameworkRules) {
  struct Case {
    const char* what;
    void (*act)(EventForm&);
    const char* log;
  };
  const Case cases[] = {
      {"checking a radio fires its click only", [](EventForm& f) { f.r2.SetChecked(true); }, "r2;"},
      {"checking it again fires nothing",
       [](EventForm& f) { f.r2.SetChecked(true); f.log.clear(); f.r2.SetChecked(true); }, ""},
      {"checking a sibling unchecks silently",
       [](EventForm& f) { f.r1.SetChecked(true); f.r3.SetChecked(true); }, "r1;r3;"},
      {"unchecking a radio fires nothing",
       [](EventForm& f) { f.r1.SetChecked(true); f.log.clear(); f.r1.SetChecked(false); }, ""},
      {"a check box fires on every change, from code too",
       [](EventForm& f) { f.check.SetChecked(true); f.check.SetChecked(true); f.check.SetChecked(false); },
       "check;check;"},
      {"setting a text fires OnChange when it differs",
       [](EventForm& f) { f.edit.SetText(u"a"); f.edit.SetText(u"a"); f.edit.SetText(u"b"); }, "edit;edit;"},
      {"setting the item index from code fires nothing", [](EventForm& f) { f.combo.SetItemIndex(2); }, ""},
      {"choosing an item fires click, then change", [](EventForm& f) { f.combo.Choose(1); },
       "comboClick;comboChange;"},
      {"typing into a combo fires change", [](EventForm& f) { f.combo.SetText(u"75"); }, "comboChange;"},
  };
  for (const Case& c : cases) {
    EventForm form;
    c.act(form);
    EXPECT_EQ(form.log, c.log) << c.what;
  }
}

TEST(ControlEvents, RadiosOfOtherParentsAreNotSiblings) {
  EventForm form;
  form.other.SetChecked(true);
  form.r1.SetChecked(true);
  EXPECT_TRUE(form.other.Checked());
  form.r2.SetChecked(true);
  EXPECT_FALSE(form.r1.Checked());
  form.r2.SetChecked(false);
  EXPECT_FALSE(form.r1.Checked() || form.r2.Checked() || form.r3.Checked()) << "a group may have none checked";
}

TEST(ControlEvents, ComboTextFollowsItemAndItemFollowsText) {
  EventForm form;
  form.combo.SetItemIndex(1);
  EXPECT_EQ(form.combo.Text(), u"50");
  form.combo.SetText(u"75");
  EXPECT_EQ(form.combo.ItemIndex(), 2);
  form.combo.SetText(u"60");
  EXPECT_EQ(form.combo.ItemIndex(), -1);
}

// What typing or pasting inserts, up to the caret it leaves, is cut to the room the limit leaves
// beside the rest of the text; a longer text of the program's may be overtyped or shortened but
// takes nothing more; never half a surrogate pair.
TEST(ControlEvents, TypingInsertsNoMoreThanTheLimitLeaves) {
  constexpr std::size_t kEnd = std::u16string_view::npos;
  struct Case {
    std::u16string before, typed, left;
    int maxLength;
    std::size_t caret = kEnd;
  };
  const Case cases[] = {
      {u"", u"123456", u"1234", 4},        {u"", u"1234", u"1234", 4},
      {u" 2.50", u"12.345", u"12.34", 4},  // a paste over the whole of a longer text
      {u" 0.35", u"1.2345", u"1.234", 4},  // the same, ending as the old text ended
      {u" 2.50", u" 2.505", u" 2.50", 4},  // after a longer text: nothing more
      // One character of a longer text overtyped, at each place: exactly what the user made.
      {u" 1.50", u"71.50", u"71.50", 4, 1},  {u" 1.50", u" 7.50", u" 7.50", 4, 2},
      {u" 1.50", u" 1750", u" 1750", 4, 3},  {u" 1.50", u" 1.70", u" 1.70", 4, 4},
      {u" 1.50", u" 1.57", u" 1.57", 4, 5},
      {u" 2.50", u" 3.50", u" 3.50", 4, 2},  {u" 0.35", u" 0.45", u" 0.45", 4, 4},
      // Inserted into a longer text: nothing more, wherever the caret stands.
      {u" 1.50", u" 1.750", u" 1.50", 4, 4}, {u" 1.50", u"7 1.50", u" 1.50", 4, 1},
      {u" 2.50", u" 2.5", u" 2.5", 4},     // shortened
      {u" 2.50", u"2.50", u"2.50", 4},     // its blank taken away
      {u"1234", u"1x234", u"1234", 4, 2},  // in the middle of a full one
      {u"12", u"1abc2", u"1ab2", 4, 4},    // in the middle, cut to the room
      {u"12", u"1abc2", u"1abc", 4},       // the same text typed at the end
      {u"ab", u"ab😀", u"ab", 3},          // a pair that does not fit whole
      {u"ab", u"ab😀", u"ab😀", 4},
      {u"ab", u"ab\xD83D", u"ab", 3},     // half a pair a widget's own limit left
      {u"ab", u"a\xD83D" u"b", u"ab", 3, 2},  // the same before the caret's end
      {u"12.34", u"12.345678", u"12.345678", 0},  // no limit
  };
  for (const Case& c : cases) {
    EventForm form;
    for (const int combo : {0, 1}) {
      SCOPED_TRACE(Utf16ToUtf8(c.typed) + (combo ? " combo" : " edit"));
      if (combo) {
        form.combo.maxLength = c.maxLength;
        form.combo.SetText(c.before);
        form.combo.Type(c.typed, c.caret);
        EXPECT_TRUE(form.combo.Text() == c.left);
      } else {
        form.edit.maxLength = c.maxLength;
        form.edit.SetText(c.before);
        form.edit.Type(c.typed, c.caret);
        EXPECT_TRUE(form.edit.Text() == c.left);
      }
    }
  }
}

TEST(ModalForms, ButtonResultEndsTheModalRun) {
  testsupport::ScriptedDialogs dialogs;
  EventForm form;
  form.ok.modalResult = kMrOk;
  dialogs.Modal("EventForm", [](Form& f) { static_cast<EventForm&>(f).ok.Click(); });
  EXPECT_EQ(form.ShowModal(), kMrOk);
  EXPECT_FALSE(form.Visible());
}

TEST(ModalForms, AClickHandlerCanTakeTheResultBackAndKeepTheDialogOpen) {
  testsupport::ScriptedDialogs dialogs;
  EventForm form;
  form.ok.modalResult = kMrOk;
  bool valid = false;
  form.ok.OnClick = [&] {
    if (!valid) form.SetModalResult(kMrNone);
  };
  dialogs.Modal("EventForm", [&](Form& f) {
    form.ok.Click();
    EXPECT_EQ(f.ModalResult(), kMrNone) << "refused: the dialog stays";
    valid = true;
    form.ok.Click();
  });
  EXPECT_EQ(form.ShowModal(), kMrOk);
}

// A dialog whose close handlers log their calls and can refuse, as the form framework asks them.
struct ClosingForm : Form {
  ClosingForm() : Form("ClosingForm") {
    ok.modalResult = kMrOk;
    ok.OnClick = [this] { log += "ok;"; };
    plain.OnClick = [this] { log += "plain;"; };
    OnCloseQuery = [this](bool& canClose) {
      log += "query;";
      canClose = !refuse;
    };
    OnClose = [this](CloseAction& a) {
      log += "close;";
      a = action;
    };
  }
  Button ok{this, "ok"}, plain{this, "plain"};
  bool refuse = false;
  CloseAction action = CloseAction::Hide;
  std::string log;
};

TEST(ModalForms, ARunEndsOnlyWhenTheFormAgreesAfterTheActionThatAskedIt) {
  struct Case {
    const char* what;
    void (*act)(ClosingForm&);
    int result;  // after the action: 0 when the run goes on
    const char* log;
  };
  const Case cases[] = {
      {"a button's result, asked after its handler", [](ClosingForm& f) { f.ok.Click(); }, kMrOk,
       "ok;query;close;"},
      {"a result set by code", [](ClosingForm& f) { f.SetModalResult(kMrNo); }, kMrNo, "query;close;"},
      {"a result set by a click handler",
       [](ClosingForm& f) {
         f.plain.OnClick = [&f] { f.log += "plain;"; f.SetModalResult(kMrYes); };
         f.plain.Click();
       },
       kMrYes, "plain;query;close;"},
      {"Close, or the title bar, asks once and answers cancel", [](ClosingForm& f) { f.Close(); },
       kMrCancel, "query;close;"},
      {"the handler refusing first keeps it open",
       [](ClosingForm& f) { f.refuse = true; f.ok.Click(); }, kMrNone, "ok;query;"},
      {"close action None keeps it open",
       [](ClosingForm& f) { f.action = CloseAction::None; f.Close(); }, kMrNone, "query;close;"},
      {"a click handler taking the result back asks nothing",
       [](ClosingForm& f) {
         f.ok.OnClick = [&f] { f.log += "ok;"; f.SetModalResult(kMrNone); };
         f.ok.Click();
       },
       kMrNone, "ok;"},
      {"a close handler closing again is not asked again",
       [](ClosingForm& f) {
         f.OnClose = [&f](CloseAction&) { f.log += "close;"; f.Close(); };
         f.ok.Click();
       },
       kMrCancel, "ok;query;close;"},
      {"a disabled button does nothing", [](ClosingForm& f) { f.ok.SetEnabled(false); f.ok.Click(); },
       kMrNone, ""},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs dialogs;
    ClosingForm form;
    dialogs.Modal("ClosingForm", [&](Form&) {
      c.act(form);
      EXPECT_EQ(form.ModalResult(), c.result) << c.what;
      EXPECT_EQ(form.log, c.log) << c.what;
      if (form.ModalResult() != kMrNone) return;
      EXPECT_TRUE(form.IsModal() && form.Visible()) << c.what;
      // The run goes on: a later close is asked again and ends it.
      form.refuse = false;
      form.action = CloseAction::Hide;
      form.SetModalResult(kMrYes);
    });
    EXPECT_EQ(form.ShowModal(), c.result != kMrNone ? c.result : kMrYes) << c.what;
    EXPECT_FALSE(form.Visible()) << c.what;
  }
}

TEST(ModalForms, CloseQueryCanKeepTheFormOpen) {
  EventForm form;
  form.Show();
  bool allow = false;
  form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
  form.Close();
  EXPECT_TRUE(form.Visible());
  allow = true;
  form.Close();
  EXPECT_FALSE(form.Visible());
}

TEST(ScriptedDialogsTest, AnswersInOrderAndRecordsTheBoxes) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Message(kIdYes, u"続けますか").Message(kIdCancel);
  EXPECT_EQ(ShowMessage(u"続けますか？", u"確認", kMbYesNo | kMbIconQuestion), kIdYes);
  EXPECT_EQ(ShowMessage(u"x", u"y", kMbYesNoCancel), kIdCancel);
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].caption, u"確認");
}

TEST(ScriptedDialogsTest, AnUnscriptedBoxFailsTheTest) {
  testsupport::ScriptedDialogs dialogs;
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = ShowMessage(u"予期しない", u"x", kMbYesNo), "unscripted message box");
  EXPECT_EQ(answer, kIdNo);
}

}  // namespace
