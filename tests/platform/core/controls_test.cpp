#include "platform/core/controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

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
      {"choosing an item fires change and click", [](EventForm& f) { f.combo.Choose(1); },
       "comboChange;comboClick;"},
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
