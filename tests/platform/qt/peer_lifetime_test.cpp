// Controls and forms may go while their widgets live, and widgets may go before their controls;
// neither side is left pointing at the other (run under the sanitizers to see it).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/qt/control_peers.h"

namespace {

using namespace plat;
using plat::qt::BuildPeers;

// A check box declared before its container: the container goes first and takes its widget.
struct OddOrderForm : Form {
  explicit OddOrderForm(const char* name) : Form(name) {
    SetClientSize(300, 200);
    view.SetRange(2000, 2000);
    sheet.SetBounds(0, 0, 2000, 2000);
  }
  std::unique_ptr<GroupBox> group = std::make_unique<GroupBox>(this, "group");
  CheckBox check{group.get(), "check"};
  ScrollBox view{this, "view"};
  PaintBox sheet{&view, "sheet"};
  Edit edit{this, "edit"};
};

TEST(PeerLifetime, FormsAndControlsMayGoWhileTheirPeersLive) {
  auto first = std::make_unique<OddOrderForm>("first");
  auto second = std::make_unique<OddOrderForm>("second");
  BuildPeers(*first);
  BuildPeers(*second);
  first->Show();
  second->Show();
  QApplication::processEvents();

  second->group.reset();
  EXPECT_EQ(second->check.peer, nullptr);
  second->check.SetChecked(true);  // a control without a widget
  first->sheet.Invalidate();       // a paint posted, then its form gone
  first.reset();                   // when it was the main form, the other's window went with it
  second->edit.SetText(u"x");
  second->sheet.Invalidate();
  QApplication::processEvents();
  second.reset();
  QApplication::processEvents();
}

}  // namespace
