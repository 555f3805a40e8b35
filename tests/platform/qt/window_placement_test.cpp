#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/controls.h"
#include "platform/qt/control_peers.h"

namespace {

using namespace plat;
using namespace plat::qt;

// Frames against an area of 800 x 700 whose top 20 pixels a panel takes.
TEST(WindowPlacement, AFrameIsKeptWholeInsideTheArea) {
  const QRect area(0, 20, 800, 700);  // x 0..799, y 20..719
  const struct {
    QRect frame;
    QPoint kept;
    const char* what;
  } cases[] = {
      {{100, 100, 200, 100}, {100, 100}, "inside stays"},
      {{600, 620, 200, 100}, {600, 620}, "on the right and bottom edges stays"},
      {{601, 621, 200, 100}, {600, 620}, "a pixel over each moves back by it"},
      {{0, 20, 200, 100}, {0, 20}, "on the top left corner stays"},
      {{-1, 19, 200, 100}, {0, 20}, "a pixel over the left and top moves in"},
      {{-92, -17, 200, 100}, {0, 20}, "a title bar above the top comes down"},
      {{300, 300, 801, 701}, {0, 20}, "a frame larger than the area starts at its corner"},
      {{300, 300, 800, 700}, {0, 20}, "a frame as large as the area fills it"},
  };
  for (const auto& c : cases) {
    const QRect kept = KeptInside(c.frame, area);
    EXPECT_EQ(kept.topLeft(), c.kept) << c.what;
    EXPECT_EQ(kept.size(), c.frame.size()) << c.what;
  }
}

// A window manager may report the frame, and place the window its own way, only after the window
// first shows, racing the placement made as it showed (a 984 x 737 client at y = 3 under a title
// bar of 24, the bar above the screen): for a moment after the showing, such a frame is placed
// again; later, a frame moved off the area is the user's doing.
TEST(WindowPlacement, AWindowIsPlacedAgainWhileTheWindowSystemSettlesIt) {
  using std::chrono::milliseconds;
  const QRect area(0, 0, 1366, 768);
  const QMargins estimated = EstimatedFrameMargins();
  const QMargins reported(1, 24, 1, 4);
  const QRect inside(191, 3, 986, 765);     // the frame of a client at 192, 27
  const QRect barAbove(191, -21, 986, 765);  // the frame of a client at 192, 3
  const milliseconds soon(40), last = kPlacementSettles - milliseconds(1);
  const struct {
    milliseconds since;
    QMargins reported, placedWith;
    QRect frame;
    bool again;
    const char* what;
  } cases[] = {
      {soon, {}, {}, barAbove, false, "no frame reported: placed when it showed"},
      {soon, reported, reported, inside, false, "placed with the frame reported, inside"},
      {soon, reported, {}, inside, true, "the frame reported after the placement"},
      {soon, reported, estimated, inside, true, "a frame other than the one reckoned with"},
      {soon, reported, reported, barAbove, true, "the title bar above the screen"},
      {last, reported, reported, barAbove, true, "the last moment of settling"},
      {kPlacementSettles, reported, reported, barAbove, false, "settled: the user's move"},
      {kPlacementSettles, reported, {}, inside, false, "settled: no placing again"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlacedAgain(c.since, c.reported, c.placedWith, c.frame, area), c.again) << c.what;
}

TEST(WindowPlacement, AClientAreaIsCutToTheRoomItsFrameLeaves) {
  const QMargins frame(4, 27, 4, 4);
  const QRect area(0, 0, 800, 800);  // room for a client of 792 x 769
  const struct {
    QSize wanted, fitted;
  } cases[] = {
      {{984, 762}, {792, 762}}, {{792, 769}, {792, 769}}, {{793, 770}, {792, 769}},
      {{791, 768}, {791, 768}}, {{300, 900}, {300, 769}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittedClientSize(c.wanted, frame, area), c.fitted) << c.wanted.width() << "x" << c.wanted.height();
}

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's frame lies whole inside the screen's available area.
void ExpectInside(const QWidget& window, const char* what) {
  EXPECT_TRUE(Available().contains(window.frameGeometry()))
      << what << ": frame " << window.frameGeometry().x() << "," << window.frameGeometry().y()
      << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

struct PlacedForm : Form {
  PlacedForm(const char* name, int width, int height) : Form(name) {
    SetClientSize(width, height);
    corner.SetBounds(width - 60, height - 30, 60, 30);
    OnResize = [this] { sheet.SetBounds(0, 0, ClientWidth(), ClientHeight()); };
  }
  Button corner{this, "corner"};
  ScrollBox sheet{this, "sheet"};
};

class WindowPlacementOnScreen : public ::testing::Test {
 protected:
  WindowPlacementOnScreen() {
    main.Hide();
    main.SetClientSize(300, 200);
  }
  ~WindowPlacementOnScreen() override { main.Hide(); }
  void Show(Form& form) {
    BuildPeers(form);
    form.Show();
    QApplication::processEvents();
  }
  // The first form of the run is the main form, which owns the others' windows.
  PlacedForm first{"first", 300, 200};
  Form& main = *App().MainForm();
};

// A sizeable window larger than the screen takes the room as its client size, which its own
// layout then fills; a fixed one keeps its size, and its client area scrolls.
TEST_F(WindowPlacementOnScreen, AWindowLargerThanTheScreenIsFittedIntoIt) {
  const QSize room = Available().size();
  PlacedForm preview("preview", room.width() + 184, room.height() + 30);
  preview.position = FormPosition::MainFormCenter;
  Show(preview);
  ExpectInside(*WidgetOf(preview), "sizeable");
  EXPECT_LE(preview.ClientWidth(), Available().width());
  EXPECT_EQ(WidgetOf(preview.sheet)->size(), QSize(preview.ClientWidth(), preview.ClientHeight()));

  PlacedForm dialog("dialog", room.width() + 40, room.height() + 50);
  dialog.borderStyle = BorderStyle::Dialog;
  dialog.position = FormPosition::ScreenCenter;
  Show(dialog);
  ExpectInside(*WidgetOf(dialog), "fixed");
  EXPECT_EQ(dialog.ClientWidth(), room.width() + 40) << "a fixed form keeps its layout";
  auto* area = WidgetOf(dialog)->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_GE(area->verticalScrollBar()->maximum(), 50);
  EXPECT_GE(area->horizontalScrollBar()->maximum(), 40);
  ReleasePeers(dialog);
  ReleasePeers(preview);
}

TEST_F(WindowPlacementOnScreen, AWindowThatFitsIsPlacedAsItsFormSays) {
  main.SetBounds(40, 60, main.Width(), main.Height());
  Show(main);
  const QRect mainFrame = WidgetOf(main)->frameGeometry();
  EXPECT_EQ(mainFrame.topLeft(), QPoint(40, 60)) << "at its own position";

  PlacedForm onMain("onMain", 120, 80);
  onMain.position = FormPosition::MainFormCenter;
  Show(onMain);
  const QPoint centre = WidgetOf(onMain)->frameGeometry().center();
  EXPECT_LE((centre - mainFrame.center()).manhattanLength(), 2) << "centred on the main form";

  PlacedForm onScreen("onScreen", 120, 80);
  onScreen.position = FormPosition::ScreenCenter;
  Show(onScreen);
  const QPoint screenCentre = WidgetOf(onScreen)->frameGeometry().center();
  EXPECT_LE((screenCentre - Available().center()).manhattanLength(), 2) << "centred on the screen";
  ReleasePeers(onScreen);
  ReleasePeers(onMain);
}

// The window system moves a window just shown with its title bar above the screen (a window
// manager placing it its own way as the placement of the showing ends): it comes back whole.
TEST_F(WindowPlacementOnScreen, AWindowTheWindowSystemMovesAsItShowsComesBackInside) {
  PlacedForm preview("preview", 300, 200);
  preview.position = FormPosition::MainFormCenter;
  Show(preview);
  QWidget* window = WidgetOf(preview);
  ExpectInside(*window, "shown");
  window->move(window->x(), Available().top() - 20);
  QApplication::processEvents();
  QApplication::processEvents();
  ExpectInside(*window, "moved by the window system");
  ReleasePeers(preview);
}

// A form the program places partly off the screen comes inside it, title bar included, also
// before its window has a frame: the frame is reckoned before the window shows.
TEST_F(WindowPlacementOnScreen, AFormPlacedOffTheScreenComesInside) {
  const QRect area = Available();
  main.SetBounds(area.right() - 100, area.bottom() - 50, main.Width(), main.Height());
  BuildPeers(main);
  QWidget* window = WidgetOf(main);
  const QMargins estimate = EstimatedFrameMargins();
  EXPECT_GE(estimate.top(), 20) << "a title bar's height";
  EXPECT_EQ(window->pos().y() + estimate.top() + 200 + estimate.bottom(), area.bottom() + 1);
  EXPECT_EQ(window->pos().x() + estimate.left() + 300 + estimate.right(), area.right() + 1);
  Show(main);
  ExpectInside(*window, "shown");
  EXPECT_EQ(QPoint(main.Left(), main.Top()), window->pos()) << "the form follows its window";

  main.SetBounds(-50, -40, main.Width(), main.Height());
  QApplication::processEvents();
  EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft());
  // Once the window system has settled it, the user may still move it partly out of sight.
  QElapsedTimer settling;
  settling.start();
  while (settling.elapsed() <= kPlacementSettles.count()) QApplication::processEvents();
  window->move(area.right() - 20, 100);
  QApplication::processEvents();
  main.SetCaption(u"moved");
  QApplication::processEvents();
  EXPECT_EQ(window->pos(), QPoint(area.right() - 20, 100));
}

}  // namespace
