// The buttons that drop the typing (キャンセル, 閉じる), clicked with the mouse in the window as a
// user clicks them: the press must not take the focus from the field typed into, or leaving the
// field would refuse what the click is about to drop.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/core/form_layout.h"
#include "platform/core/typed_number.h"
#include "platform/qt/control_peers.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace plat;
using plat::qt::BuildPeers;
using plat::qt::ReleasePeers;
using plat::qt::WidgetOf;

// The first form of the run stands for the main form, so that closing the test's form never ends
// the run.
Form& StandInOwner() {
  static Form main("StandInMain");
  return main;
}

// A user's click: the events waiting run between the press and the release, as they do while the
// user's finger is on the button.
void Click(QWidget* widget) {
  QTest::mousePress(widget, Qt::LeftButton);
  QApplication::processEvents();
  QTest::mouseRelease(widget, Qt::LeftButton);
  QApplication::processEvents();
}

struct HeightForm : Form {
  HeightForm() : Form("HeightForm") {
    SetClientSize(300, 120);
    Put(height, 10, 10, 80, 21);
    Put(other, 100, 10, 80, 21);
    height.SetText(u"5");
    PutDefaultButton(ok, 10, 60, 75, 25, u"OK");
    PutCancelButton(cancel, 100, 60, 75, 25);
    Put(close, 190, 60, 75, 25, u"閉じる");
    close.dropsTyping = true;
    for (Button* b : {&cancel, &close}) b->OnClick = [this] { Close(); };
    CheckTypedNumbers(height, u"高さ", {0, 10});
  }
  Edit height{this, "height"};
  Edit other{this, "other"};
  Button ok{this, "ok"}, cancel{this, "cancel"}, close{this, "close"};
};

class DroppingButtons : public ::testing::TestWithParam<Button HeightForm::*> {};

TEST_P(DroppingButtons, AMouseClickInTheWindowDropsTheTypingWithoutARefusal) {
  StandInOwner();
  HeightForm form;
  BuildPeers(form);
  form.Show();
  QWidget* window = WidgetOf(form);
  window->activateWindow();
  QApplication::processEvents();
  auto* field = dynamic_cast<QLineEdit*>(WidgetOf(form.height));
  auto* button = dynamic_cast<QPushButton*>(WidgetOf(form.*GetParam()));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(button, nullptr);
  // A click on another field leaves the one typed into, and refuses.
  form.height.SetFocus();
  form.height.Type(u"abc");
  ASSERT_EQ(window->focusWidget(), field);
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Message(kIdOk, u"「高さ」の「abc」は数値ではありません。");
    Click(WidgetOf(form.other));
    EXPECT_TRUE(dialogs.Done()) << "a mouse click moves the focus as the user's does";
  }
  ASSERT_EQ(window->focusWidget(), field) << "the refusal sends the focus back";

  // A click on the button that drops the typing leaves the focus where it is: nothing refuses.
  form.height.Type(u"xyz");
  {
    testsupport::ScriptedDialogs dialogs;  // no message box is scripted: a refusal fails
    Click(button);
    EXPECT_TRUE(dialogs.Messages().empty()) << "the click drops the typing, it refuses nothing";
  }
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.height.Text(), u"5") << "what was typed is dropped";
  form.height.OnExit = nullptr;
  form.height.OnAcceptValue = nullptr;
  ReleasePeers(form);
}

INSTANTIATE_TEST_SUITE_P(CancelAndClose, DroppingButtons,
                         ::testing::Values(&HeightForm::cancel, &HeightForm::close),
                         [](const auto& info) {
                           return info.param == &HeightForm::cancel ? "Cancel" : "Close";
                         });

}  // namespace
