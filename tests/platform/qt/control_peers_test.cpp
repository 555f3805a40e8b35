#include "platform/qt/control_peers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display_list.h"
#include "platform/core/typed_number.h"
#include "support/scripted_dialogs.h"
#include "window_probes.h"

namespace {

using namespace plat;
using plat::qt::ActionOf;
using plat::qt::BuildPeers;
using plat::qt::ReleasePeers;
using plat::qt::WidgetOf;

constexpr int kSheetSize = 24084;  // the whole sheet at 1/30

// A form with one control of each kind that takes input, each logging its events.
struct PeerForm : Form {
  PeerForm() : Form("PeerForm") {
    SetClientSize(500, 400);
    button.SetCaption(u"OK");
    button.OnClick = [this] { log += "button;"; };
    check.OnClick = [this] { log += "check;"; };
    for (RadioButton* r : {&r1, &r2}) r->OnClick = [this, r] { log += r->Name() + ";"; };
    edit.OnChange = [this] { log += "edit;"; };
    combo.SetItems({u"30", u"50", u"75"});
    combo.OnChange = [this] { log += "comboChange;"; };
    combo.OnClick = [this] { log += "comboClick;"; };
    view.SetBounds(10, 100, 300, 200);
    view.SetBackColor(0xFFFFFF);
    sheet.SetBounds(0, 0, kSheetSize, kSheetSize);
    view.SetRange(kSheetSize, kSheetSize);
    view.OnScroll = [this] { log += "scroll;"; };
    sheet.OnPaint = [this](Canvas& c) {
      log += "paint;";
      c.pen.color = 0x0000FF;
      c.brush.SetColor(0x0000FF);
      c.Rectangle(1000, 1000, 1010, 1010);
    };
    sheet.OnAfterPaint = [this] { log += "afterPaint;"; };
    sheet.OnMouseDown = [this](MouseButton b, int x, int y) { log += Mouse("down", b, x, y); };
    sheet.OnMouseUp = [this](MouseButton b, int x, int y) { log += Mouse("up", b, x, y); };
    sheet.OnMouseMove = [this](int x, int y) { log += "move " + std::to_string(x) + "," + std::to_string(y) + ";"; };
    sheet.OnMouseLeave = [this] { log += "leave;"; };
    for (TabSheet* t : {&tab1, &tab2, &tab3}) t->SetCaption(std::u16string(1, u'A' + (t - &tab1)));
    pages.OnChange = [this] { log += "pages;"; };
    fileMenu.SetCaption(u"ファイル(&F)");
    saveItem.SetCaption(u"上書き保存(&S)");
    saveItem.shortCut = u"Ctrl+S";
    saveItem.SetHint(u"上書き|上書き保存");
    saveItem.OnClick = [this] { log += "save;"; };
    estimate.SetCaption(u"概算(&G)");
    estimate.OnClick = [this] { log += "estimate;"; };
    OnCloseQuery = [this](bool& canClose) {
      log += "closeQuery;";
      canClose = mayClose;
    };
  }
  static std::string Mouse(const char* what, MouseButton b, int x, int y) {
    const char* names[] = {"left", "right", "middle"};
    return std::string(what) + " " + names[static_cast<int>(b)] + " " + std::to_string(x) + "," +
           std::to_string(y) + ";";
  }

  MainMenu menu{this, "menu"};
  MenuItem fileMenu{&menu, "fileMenu"};
  MenuItem saveItem{&fileMenu, "saveItem"};
  MenuItem estimate{&menu, "estimate"};
  Label label{this, "label"};
  Button button{this, "button"};
  CheckBox check{this, "check"};
  GroupBox group{this, "group"};
  RadioButton r1{&group, "r1"}, r2{&group, "r2"};
  Edit edit{this, "edit"};
  ComboBox combo{this, "combo"};
  ListBox list{this, "list"};
  ScrollBox view{this, "view"};
  PaintBox sheet{&view, "sheet"};
  PageControl pages{this, "pages"};
  TabSheet tab1{&pages, "tab1"}, tab2{&pages, "tab2"}, tab3{&pages, "tab3"};
  StatusBar status{this, "status"};
  std::string log;
  bool mayClose = true;
};

// The first form of the run stands for the main form, so that closing a test's form never ends
// the run.
Form& StandInMainForm() {
  static Form main("StandInMain");
  return main;
}

class ControlPeers : public ::testing::Test {
 protected:
  ControlPeers() { BuildPeers(form); }
  ~ControlPeers() override { ReleasePeers(form); }

  template <class W>
  W* Widget(const Control& c) {
    auto* w = dynamic_cast<W*>(WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.Name();
    return w;
  }
  void Show() {
    form.Show();
    QApplication::processEvents();
  }
  static void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
  static void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint p) {
    QMouseEvent e(type, p, w->mapToGlobal(p), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  Form& main_ = StandInMainForm();
  PeerForm form;
};

TEST_F(ControlPeers, MirrorTheModelsState) {
  form.SetCaption(u"つみき判定丸2012 [無題]");
  form.label.SetCaption(u"表示サイズ ＝ １／");
  form.label.SetBounds(5, 6, 120, 20);
  form.label.SetFontColor(0x0000FF);
  form.check.SetChecked(true);
  form.button.SetEnabled(false);
  form.edit.SetText(u"0.910");
  form.edit.maxLength = 5;
  form.edit.SetVisible(false);
  form.combo.SetItemIndex(2);
  form.status.SetSimpleText(u"準備完了");
  form.r2.SetChecked(true);
  Show();

  EXPECT_EQ(WidgetOf(form)->windowTitle(), QString::fromUtf8("つみき判定丸2012 [無題]"));
  auto* label = Widget<QLabel>(form.label);
  EXPECT_EQ(label->text(), QString::fromUtf8("表示サイズ ＝ １／"));
  EXPECT_EQ(label->geometry(), QRect(5, 6, 120, 20));
  EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(Widget<QCheckBox>(form.check)->isChecked());
  EXPECT_FALSE(Widget<QPushButton>(form.button)->isEnabled());
  EXPECT_TRUE(Widget<QLineEdit>(form.edit)->isHidden());
  EXPECT_EQ(Widget<QLineEdit>(form.edit)->text(), QString("0.910"));
  EXPECT_EQ(Widget<QComboBox>(form.combo)->currentText(), QString("75"));
  EXPECT_EQ(Widget<QLabel>(form.status)->text(), QString::fromUtf8("準備完了"));
  EXPECT_TRUE(Widget<QRadioButton>(form.r2)->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(form.r1)->isChecked());
  // The model's own events from code, nothing echoed back by the widgets.
  EXPECT_EQ(form.log, "check;edit;r2;");
  // The form's size is its client area; the status bar lies along its bottom.
  EXPECT_EQ(WidgetOf(form)->findChild<QMenuBar*>()->isVisible(), true);
  EXPECT_EQ(Widget<QLabel>(form.status)->geometry().bottom(), 399);
}

TEST_F(ControlPeers, UserInputFiresTheModelsEventsOnce) {
  Show();
  Widget<QPushButton>(form.button)->click();
  Widget<QCheckBox>(form.check)->click();
  EXPECT_TRUE(form.check.Checked());
  EXPECT_TRUE(Widget<QCheckBox>(form.check)->isChecked());
  Widget<QCheckBox>(form.check)->click();
  EXPECT_FALSE(Widget<QCheckBox>(form.check)->isChecked());
  EXPECT_EQ(form.log, "button;check;check;");

  form.log.clear();
  auto* edit = Widget<QLineEdit>(form.edit);
  edit->setFocus();
  Key(edit, Qt::Key_1, "1");
  Key(edit, Qt::Key_Period, ".");
  EXPECT_EQ(form.edit.Text(), u"1.");
  EXPECT_EQ(form.log, "edit;edit;");
}

// Every control that takes the focus shows a mark while it has it, also where a click gave it,
// so that the user sees what Space, Enter or an arrow will act on: a default button too, whose
// outline the style draws anyway, and a list with no row chosen. Also run in a real window under
// a window manager (focus_marks_in_a_real_window), where the focus is the active window's.
TEST_F(ControlPeers, TheFocusedControlShowsItsMark) {
  form.button.SetBounds(10, 10, 80, 26);
  form.check.SetBounds(10, 50, 120, 20);
  form.check.SetCaption(u"check");
  form.group.SetBounds(150, 10, 120, 60);
  form.r1.SetBounds(8, 16, 100, 20);
  form.r1.SetCaption(u"radio");
  form.edit.SetBounds(10, 80, 100, 22);
  form.combo.SetBounds(150, 80, 80, 22);
  form.list.SetBounds(250, 80, 100, 60);
  form.list.SetItems({u"住宅の居室等", u"事務室", u"教室"});
  form.pages.SetBounds(10, 150, 300, 100);
  form.view.SetVisible(false);
  Show();
  ASSERT_TRUE(testsupport::WaitUntilActive(form));
  struct Case {
    const char* what;
    const Control* control;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"button", &form.button, [] {}},
      {"default button", &form.button, [this] { form.button.isDefault = true; }},
      {"check box", &form.check, [] {}},
      {"radio button", &form.r1, [] {}},
      {"edit", &form.edit, [] {}},
      {"combo to choose from", &form.combo, [] {}},
      {"combo to type into", &form.combo, [this] { form.combo.style = ComboBox::Style::DropDown; }},
      {"list with no row chosen", &form.list, [] {}},
      {"list with a row chosen", &form.list, [this] { form.list.SetItemIndex(1); }},
      {"page control", &form.pages, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    c.control->peer->StateChanged();
    QWidget* elsewhere = WidgetOf(c.control == &form.edit ? static_cast<const Control&>(form.check)
                                                          : form.edit);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const testsupport::Picture plain = testsupport::PictureOf(*c.control);
    WidgetOf(*c.control)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(WidgetOf(*c.control)->hasFocus() ||
                WidgetOf(*c.control)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_GT(testsupport::PixelsDiffering(testsupport::PictureOf(*c.control), plain), 0)
        << c.what << " shows no mark";
  }
}

// The current tab of a focused page control shows the dotted rectangle round its caption, in
// the text colour: dots along a top and a bottom row and a left and a right column inside the
// tab, which the same tab shows none of without the focus. Also run in a real window.
TEST_F(ControlPeers, AFocusedTabShowsADottedRectangleRoundItsCaption) {
  form.pages.SetBounds(10, 150, 300, 100);
  form.view.SetVisible(false);
  Show();
  ASSERT_TRUE(testsupport::WaitUntilActive(form));
  auto* tabs = Widget<QTabWidget>(form.pages);
  QTabBar* bar = tabs->tabBar();
  const QRgb ink = bar->palette().color(QPalette::WindowText).rgb();
  auto picture = [bar] {
    QApplication::processEvents();
    return bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const int current : {0, 2}) {
    SCOPED_TRACE(current);
    form.pages.SetTabIndex(current);
    Widget<QLineEdit>(form.edit)->setFocus(Qt::MouseFocusReason);
    const QImage plain = picture();
    tabs->setFocus(Qt::TabFocusReason);
    const QImage marked = picture();
    ASSERT_TRUE(bar->hasFocus());
    ASSERT_EQ(marked.size(), plain.size());
    // The dots the focus adds inside the tab, by row and by column.
    const QRect tab = bar->tabRect(current);
    std::vector<int> inRow(tab.height()), inColumn(tab.width());
    for (int y = 0; y < tab.height(); ++y) {
      for (int x = 0; x < tab.width(); ++x) {
        const QPoint at = tab.topLeft() + QPoint(x, y);
        if (marked.pixel(at) == ink && plain.pixel(at) != ink) ++inRow[y], ++inColumn[x];
      }
    }
    // A dotted side has a dot at least every fourth pixel of the rectangle's inside.
    auto sides = [](const std::vector<int>& dots, int length) {
      int lines = 0;
      for (const int n : dots) lines += n >= length / 4;
      return lines;
    };
    EXPECT_GE(sides(inRow, tab.width() - 8), 2) << "a dotted top and bottom";
    EXPECT_GE(sides(inColumn, tab.height() - 8), 2) << "a dotted left and right";
  }
}

// A list that takes the focus with no row chosen marks its first row without choosing it: a key
// moves from the row the user sees marked, and nothing is chosen before a key or a click.
TEST_F(ControlPeers, AListWithNoRowChosenMovesFromItsMarkedFirstRow) {
  form.list.SetBounds(10, 10, 120, 80);
  form.list.SetItems({u"住宅の居室等", u"事務室", u"教室"});
  form.list.OnClick = [this] { form.log += "list " + std::to_string(form.list.ItemIndex()) + ";"; };
  Show();
  ASSERT_TRUE(testsupport::WaitUntilActive(form));
  auto* list = Widget<QListWidget>(form.list);
  struct Case {
    int key;
    const char* text;
    int chosen;
  };
  for (const Case& c : {Case{Qt::Key_Down, "", 1}, Case{Qt::Key_Space, " ", 0},
                        Case{Qt::Key_End, "", 2}}) {
    SCOPED_TRACE(c.key);
    form.list.SetItemIndex(-1);
    Widget<QLineEdit>(form.edit)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    form.log.clear();
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 0) << "the first row marked";
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "and not chosen";
    EXPECT_EQ(form.list.ItemIndex(), -1);
    Key(list, c.key, c.text);
    EXPECT_EQ(form.list.ItemIndex(), c.chosen);
    EXPECT_EQ(form.log, "list " + std::to_string(c.chosen) + ";");
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->currentRow(), c.chosen);
  }
}

// Each click on a row is heard once, the row already chosen too: a picker puts back the value of
// the row the user clicks again after typing another.
TEST_F(ControlPeers, EveryClickOnARowIsHeardOnce) {
  form.list.SetBounds(10, 10, 120, 80);
  form.list.SetItems({u"住宅の居室等", u"事務室", u"教室"});
  form.list.OnClick = [this] { form.log += "list " + std::to_string(form.list.ItemIndex()) + ";"; };
  form.view.SetVisible(false);
  Show();
  auto* list = Widget<QListWidget>(form.list);
  auto click = [list](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
  };
  for (const int row : {2, 2, 0, 0, 1}) click(row);
  EXPECT_EQ(form.log, "list 2;list 2;list 0;list 0;list 1;");
  EXPECT_EQ(form.list.ItemIndex(), 1);
  form.log.clear();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 2));
  EXPECT_EQ(form.log, "") << "a click below the rows chooses nothing";
  EXPECT_EQ(form.list.ItemIndex(), 1);
}

TEST_F(ControlPeers, AnEditsLimitStopsTypingOnly) {
  form.edit.maxLength = 4;
  form.edit.SetText(u" 2.50");
  Show();
  auto* edit = Widget<QLineEdit>(form.edit);
  EXPECT_EQ(edit->text(), QString(" 2.50"));
  form.edit.SetText(u"1.5");
  QApplication::processEvents();
  edit->setFocus();
  edit->end(false);
  Key(edit, Qt::Key_2, "2");
  Key(edit, Qt::Key_3, "3");
  EXPECT_EQ(form.edit.Text(), u"1.52");
}

// A paste, by the keys or by the context menu's slot, takes no more than the limit leaves, also
// over a longer text of the program's, which keeps its length as the limit; the edit and the combo
// alike, each showing exactly what the field holds.
TEST_F(ControlPeers, APasteTakesNoMoreThanTheLimitLeaves) {
  struct Case {
    const char16_t* before;
    bool all;  // the whole text selected, else the caret at its end
    const char* pasted;
    const char16_t* left;
  };
  const Case cases[] = {
      {u"2.50", true, "12.34", u"12.3"},     {u" 2.50", true, "12.345", u"12.34"},
      {u"2.5", false, "67", u"2.56"},        {u" 2.50", false, "1", u" 2.50"},
      {u"ab", false, "x\U0001F600", u"abx"}, {u"abc", false, "\U0001F600", u"abc"},
      {u"a", false, "\U0001F600\U0001F600", u"a\U0001F600"},
  };
  form.edit.maxLength = 4;
  form.combo.maxLength = 4;
  Show();
  auto* edit = Widget<QLineEdit>(form.edit);
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    form.edit.SetText(c.before);
    form.combo.SetText(c.before);
    QApplication::processEvents();
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    for (QLineEdit* field : {edit, line}) {
      field->setFocus();
      if (c.all) field->selectAll(); else field->end(false);
      if (field == edit) {
        field->paste();
      } else {
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(field, &paste);
      }
      EXPECT_EQ(field->text(), QString::fromStdU16String(c.left));
    }
    EXPECT_EQ(form.edit.Text(), c.left);
    EXPECT_EQ(form.combo.Text(), c.left);
  }
}

// A text the program puts into a field narrower than it (a wall height of 123.456 from a file)
// shows its start; where the user types, the caret stays at the end of what he typed.
TEST_F(ControlPeers, AProgramsLongTextShowsItsStart) {
  form.edit.SetBounds(10, 10, 30, 21);
  form.combo.SetBounds(10, 40, 50, 21);
  form.edit.SetText(u"123.456789");
  form.combo.SetText(u"123.456789");
  Show();
  auto* edit = Widget<QLineEdit>(form.edit);
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  for (QLineEdit* field : {edit, line}) EXPECT_EQ(field->cursorPosition(), 0);
  form.edit.SetText(u"98765.4321");
  form.combo.SetText(u"98765.4321");
  QApplication::processEvents();
  for (QLineEdit* field : {edit, line}) {
    EXPECT_EQ(field->cursorPosition(), 0);
    field->setFocus();
    field->end(false);
    Key(field, Qt::Key_5, "5");
    EXPECT_EQ(field->cursorPosition(), 11) << "the caret after what was typed";
  }
  EXPECT_EQ(form.edit.Text(), u"98765.43215");
}

// A field shown again shows the start of its text, whatever the user did in it before the form
// closed: the caret sent to the end, a long number typed, the whole text selected (which stays
// whole).
TEST_F(ControlPeers, AFormShownAgainShowsEachFieldsStart) {
  form.edit.SetBounds(10, 10, 30, 21);
  form.combo.SetBounds(10, 40, 50, 21);
  Show();
  auto* edit = Widget<QLineEdit>(form.edit);
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  const auto again = [this] {
    form.Hide();
    QApplication::processEvents();
    Show();
  };
  form.edit.SetText(u"123.456");
  form.combo.SetText(u"123.456");
  QApplication::processEvents();
  for (QLineEdit* field : {edit, line}) {
    field->setFocus();
    Key(field, Qt::Key_End);
    EXPECT_EQ(field->cursorPosition(), 7);
  }
  again();
  for (QLineEdit* field : {edit, line}) EXPECT_EQ(field->cursorPosition(), 0) << "after End";

  form.edit.SetText(u"");
  form.combo.SetText(u"");
  QApplication::processEvents();
  for (QLineEdit* field : {edit, line}) {
    field->setFocus();
    for (const char c : std::string("1100.25")) Key(field, c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), QString(QChar(c)));
  }
  EXPECT_EQ(form.edit.Text(), u"1100.25");
  EXPECT_EQ(form.combo.Text(), u"1100.25");
  again();
  for (QLineEdit* field : {edit, line}) EXPECT_EQ(field->cursorPosition(), 0) << "after typing";

  form.edit.SelectAll();
  form.combo.SelectAll();
  QApplication::processEvents();
  again();
  for (QLineEdit* field : {edit, line}) {
    EXPECT_EQ(field->cursorPosition(), 0) << "all selected";
    EXPECT_EQ(field->selectedText(), QString("1100.25"));
  }
  EXPECT_TRUE(form.edit.AllSelected());
  EXPECT_TRUE(form.combo.AllSelected());
}

// Keys typed or deleted inside a text leave the caret where the user works: each next key goes
// after the last, in an edit and a combo alike, with a limit or without.
TEST_F(ControlPeers, TheCaretStaysWhereTheUserTypesAndDeletes) {
  struct Case {
    int maxLength;
    const char16_t* before;
    int caret;
    const char* keys;  // digits typed; 'd' Delete, 'b' Backspace
    const char16_t* after;
  };
  const Case cases[] = {
      {0, u"12.50", 1, "34", u"1342.50"},    {8, u"12.50", 1, "34", u"1342.50"},
      {6, u" 0.07", 0, "d3", u"30.07"},      {6, u" 1.50", 3, "d7", u" 1.70"},
      {6, u" 1.50", 4, "b3d", u" 1.3"},     {0, u"123.456", 2, "bb9", u"93.456"},
      // A text of the program's longer than the limit: each deletion shortens the limit it keeps.
      {4, u"123.456", 3, "db", u"12456"},   {4, u"123.456", 1, "dd", u"1.456"},
  };
  Show();
  auto* edit = Widget<QLineEdit>(form.edit);
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    form.edit.maxLength = c.maxLength;
    form.combo.maxLength = c.maxLength;
    form.edit.SetText(c.before);
    form.combo.SetText(c.before);
    QApplication::processEvents();
    for (QLineEdit* field : {edit, line}) {
      field->setFocus();
      field->setCursorPosition(c.caret);
      for (const char* k = c.keys; *k; ++k) {
        if (*k == 'd') Key(field, Qt::Key_Delete);
        else if (*k == 'b') Key(field, Qt::Key_Backspace);
        else Key(field, Qt::Key_0 + (*k - '0'), QString(QChar(*k)));
      }
      EXPECT_EQ(field->text(), QString::fromStdU16String(c.after));
    }
    EXPECT_EQ(form.edit.Text(), c.after);
    EXPECT_EQ(form.combo.Text(), c.after);
  }
}

TEST_F(ControlPeers, ARadioClickedChecksItAndUnchecksItsSiblings) {
  form.r1.SetChecked(true);
  Show();
  form.log.clear();
  Widget<QRadioButton>(form.r2)->click();
  EXPECT_TRUE(form.r2.Checked());
  EXPECT_FALSE(form.r1.Checked());
  EXPECT_FALSE(Widget<QRadioButton>(form.r1)->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(form.r2)->isChecked());
  // Clicking the checked radio again leaves it checked and fires nothing.
  Widget<QRadioButton>(form.r2)->click();
  EXPECT_TRUE(Widget<QRadioButton>(form.r2)->isChecked());
  EXPECT_EQ(form.log, "r2;");
}

TEST_F(ControlPeers, AComboChoiceFiresClickThenChange) {
  form.combo.style = ComboBox::Style::DropDownList;
  form.combo.SetItemIndex(0);
  Show();
  Key(Widget<QComboBox>(form.combo), Qt::Key_Down);
  EXPECT_EQ(form.combo.ItemIndex(), 1);
  EXPECT_EQ(form.combo.Text(), u"50");
  EXPECT_EQ(form.log, "comboClick;comboChange;");
}

TEST_F(ControlPeers, TypingIntoAComboSetsItsTextAndKeepsTheCaret) {
  form.combo.SetItemIndex(2);  // "75"
  Show();
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  line->setCursorPosition(1);
  Key(line, Qt::Key_0, "0");
  EXPECT_EQ(form.combo.Text(), u"705");
  EXPECT_EQ(form.combo.ItemIndex(), -1);
  EXPECT_EQ(line->text(), QString("705"));
  EXPECT_EQ(line->cursorPosition(), 2);
  EXPECT_EQ(form.log, "comboChange;");
}

TEST_F(ControlPeers, TypingIntoAComboStopsAtItsLimit) {
  form.combo.maxLength = 3;
  form.combo.SetText(u"");
  Show();
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  line->setFocus();
  for (const char* digit : {"1", "2", "3", "4"}) Key(line, Qt::Key(Qt::Key_0 + digit[0] - '0'), digit);
  EXPECT_EQ(form.combo.Text(), u"123");
}

TEST_F(ControlPeers, ATypedComboTextShowsAsTypedNotCompletedToAnItem) {
  Show();
  QLineEdit* line = Widget<QComboBox>(form.combo)->lineEdit();
  ASSERT_NE(line, nullptr);
  line->setFocus();
  Key(line, Qt::Key_7, "7");
  QApplication::processEvents();
  EXPECT_EQ(form.combo.Text(), u"7");
  EXPECT_EQ(line->text(), QString("7"));  // not "75"
}

TEST_F(ControlPeers, MenuItemsAreActionsWithShortcuts) {
  Show();
  QAction* save = ActionOf(form.saveItem);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::fromString("Ctrl+S")));
  save->trigger();
  // An item without items of its own sits in the bar as a clickable action.
  QAction* estimate = ActionOf(form.estimate);
  EXPECT_TRUE(WidgetOf(form)->findChild<QMenuBar*>()->actions().contains(estimate));
  estimate->trigger();
  EXPECT_EQ(form.log, "save;estimate;");
  save->hover();
  EXPECT_EQ(form.status.SimpleText(), u"上書き保存");
  form.saveItem.SetVisible(false);
  EXPECT_FALSE(save->isVisible());
}

// As the menu items' hints, a control's hint shows in the status bar while the pointer is over
// it, and as its tooltip.
TEST_F(ControlPeers, AControlsHintShowsAsTooltipAndInTheStatusBar) {
  Show();
  const std::u16string hint = u"柱N値　チェックあり：表示する、チェック無し：表示しない";
  form.check.SetHint(hint);
  QWidget* box = WidgetOf(form.check);
  EXPECT_EQ(box->toolTip(), plat::qt::ToQString(hint));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(box, &enter);
  EXPECT_EQ(form.status.SimpleText(), hint);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box, &leave);
  EXPECT_EQ(form.status.SimpleText(), u"");

  form.button.SetHint(u"保存|現在のファイルを保存");
  EXPECT_EQ(WidgetOf(form.button)->toolTip(), QString("保存"));
  QApplication::sendEvent(WidgetOf(form.button), &enter);
  EXPECT_EQ(form.status.SimpleText(), u"現在のファイルを保存");
}

TEST_F(ControlPeers, ScrollingGoesBothWays) {
  form.view.SetVertPosition(1000);
  Show();
  auto* area = Widget<QScrollArea>(form.view);
  EXPECT_EQ(area->verticalScrollBar()->value(), 1000);
  form.log.clear();
  area->horizontalScrollBar()->setValue(700);  // as the user drags the bar
  EXPECT_EQ(form.view.HorzPosition(), 700);
  EXPECT_EQ(area->horizontalScrollBar()->value(), 700);
  EXPECT_EQ(form.log, "scroll;");
}

// A form that takes the wheel: the steps over its scroll box reach the form, not the box.
TEST(WheelForm, WheelStepsOverAnyChildGoToTheForm) {
  StandInMainForm();
  struct : Form {
    using Form::Form;
    ScrollBox view{this, "view"};
    PaintBox sheet{&view, "sheet"};
  } form("WheelForm");
  std::string log;
  form.SetClientSize(300, 300);
  form.view.SetBounds(0, 0, 200, 200);
  form.sheet.SetBounds(0, 0, 2000, 2000);
  form.view.SetRange(2000, 2000);
  form.OnMouseWheelDown = [&] { log += "down;"; };
  form.OnMouseWheelUp = [&] { log += "up;"; };
  BuildPeers(form);
  form.Show();
  QApplication::processEvents();
  QWidget* sheet = WidgetOf(form.sheet);
  auto wheel = [sheet](int delta) {
    QWheelEvent e(QPointF(50, 50), sheet->mapToGlobal(QPointF(50, 50)), QPoint(),
                  QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sheet, &e);
  };
  wheel(-60);
  EXPECT_EQ(log, "") << "half a step";
  wheel(-60);
  wheel(-240);
  wheel(120);
  EXPECT_EQ(log, "down;down;down;up;");
  EXPECT_EQ(form.view.VertPosition(), 0) << "the box does not scroll by itself";
  ReleasePeers(form);
}

TEST_F(ControlPeers, ThePaintBoxPaintsItsVisiblePartFromTheEventLoop) {
  form.view.SetHorzPosition(995);
  form.view.SetVertPosition(990);
  Show();
  QApplication::processEvents();
  EXPECT_EQ(form.log, "scroll;scroll;paint;afterPaint;");
  // The visible part of the sheet starts at the scroll position: the square drawn at sheet
  // (1000, 1000) shows 5 and 10 pixels into the view.
  QWidget* sheet = WidgetOf(form.sheet);
  const QImage shown = sheet->grab(QRect(995, 990, 40, 40)).toImage();
  EXPECT_EQ(shown.pixelColor(5, 10), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(4, 10), QColor(255, 255, 255));

  // An invalidation paints later, from the loop; showing the image never paints.
  form.log.clear();
  form.sheet.Invalidate();
  sheet->repaint();
  EXPECT_EQ(form.log, "");
  QApplication::processEvents();
  EXPECT_EQ(form.log, "paint;afterPaint;");

  // Scrolling brings a new visible part, and a paint for it.
  form.log.clear();
  Widget<QScrollArea>(form.view)->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(form.log, "scroll;paint;afterPaint;");
}

TEST_F(ControlPeers, DrawingBetweenPaintsLandsOnTheShownImageInSheetCoordinates) {
  // Nothing is shown yet: nothing to draw on.
  bool ran = false;
  form.sheet.DrawOnScreen([&](Canvas&) { ran = true; });
  EXPECT_FALSE(ran);
  form.view.SetHorzPosition(995);
  form.view.SetVertPosition(990);
  Show();
  QApplication::processEvents();
  QWidget* sheet = WidgetOf(form.sheet);
  const auto xorBox = [](Canvas& c) {
    c.pen = {0xFFFF00, 1, PenStyle::Solid, PenMode::Xor};
    c.brush.SetColor(0xFFFF00);
    c.Rectangle(1020, 1000, 1030, 1010);
  };
  form.sheet.DrawOnScreen([&](Canvas& c) { ran = true; xorBox(c); });
  EXPECT_TRUE(ran) << form.log;
  QApplication::processEvents();
  // White XOR cyan (0xFFFF00 is blue and green) leaves red, 25 and 10 pixels into the view.
  EXPECT_EQ(sheet->grab(QRect(995, 990, 40, 40)).toImage().pixelColor(25, 10), QColor(255, 0, 0));
  EXPECT_EQ(form.log.find("paint;", 20), std::string::npos);  // no repaint for it
  form.sheet.DrawOnScreen(xorBox);
  QApplication::processEvents();
  EXPECT_EQ(sheet->grab(QRect(995, 990, 40, 40)).toImage().pixelColor(25, 10), QColor(255, 255, 255));
}

TEST_F(ControlPeers, APaintAskedForInsideAPaintFollowsIt) {
  Show();
  QApplication::processEvents();
  int depth = 0, paints = 0;
  form.sheet.OnPaint = [&](Canvas&) {
    ++paints;
    EXPECT_EQ(++depth, 1);
    if (paints == 1) {
      form.sheet.Invalidate();
      QApplication::processEvents();  // a loop inside painting, as a dialog's would be
    }
    --depth;
  };
  form.sheet.Invalidate();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(paints, 2);
}

TEST_F(ControlPeers, ThePaintBoxTurnsMouseInputIntoItsEvents) {
  Show();
  QApplication::processEvents();
  form.log.clear();
  QWidget* sheet = WidgetOf(form.sheet);
  Mouse(sheet, QEvent::MouseButtonPress, Qt::RightButton, {10, 20});
  Mouse(sheet, QEvent::MouseButtonRelease, Qt::RightButton, {10, 20});
  Mouse(sheet, QEvent::MouseMove, Qt::NoButton, {11, 21});
  Mouse(sheet, QEvent::MouseButtonPress, Qt::MiddleButton, {12, 22});
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(sheet, &leave);
  EXPECT_EQ(form.log, "down right 10,20;up right 10,20;move 11,21;down middle 12,22;leave;");
}

// The model's focus and whole-text selection reach the widgets, the user's reach the model, and a
// field refused when the user tabs away from it has the focus again with its text selected.
TEST_F(ControlPeers, FocusAndSelectionFollowTheModelBothWays) {
  Show();
  QWidget* window = WidgetOf(form);
  window->activateWindow();
  QApplication::processEvents();
  auto* edit = Widget<QLineEdit>(form.edit);
  auto* combo = Widget<QComboBox>(form.combo);
  combo->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(form.combo.Focused()) << "the user's focus is the model's";

  form.edit.SetText(u"12.5");
  form.edit.SetFocus();
  form.edit.SelectAll();
  EXPECT_EQ(window->focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), QString("12.5"));
  Key(edit, Qt::Key_7, "7");
  EXPECT_EQ(form.edit.Text(), u"7") << "typing replaces the selection";
  EXPECT_FALSE(form.edit.AllSelected());

  form.combo.SetText(u"50x");
  form.combo.SetFocus();
  form.combo.SelectAll();
  ASSERT_NE(combo->lineEdit(), nullptr);
  EXPECT_TRUE(combo->isAncestorOf(window->focusWidget()) || window->focusWidget() == combo);
  EXPECT_EQ(combo->lineEdit()->selectedText(), QString("50x"));
  combo->lineEdit()->deselect();
  EXPECT_FALSE(form.combo.AllSelected()) << "the user's own selection is the model's";

  testsupport::ScriptedDialogs dialogs;
  plat::CheckTypedNumbers(form.edit, u"高さ", {0, 10});
  form.edit.SetFocus();
  form.edit.Type(u"abc");
  dialogs.Message(kIdOk, u"「高さ」の「abc」は数値ではありません。");
  combo->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(dialogs.Done()) << "leaving for another control of the window refuses";
  EXPECT_EQ(window->focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), QString("abc"));
  EXPECT_TRUE(form.edit.Focused());
  form.edit.OnExit = nullptr;
  form.edit.OnAcceptValue = nullptr;

  // Gone to a widget of no control, the focus stays there when the control changes.
  auto* plain = new QLineEdit(edit->parentWidget());
  plain->show();
  plain->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  form.edit.SetText(u"3");
  EXPECT_EQ(window->focusWidget(), plain);
  EXPECT_FALSE(form.edit.Focused());
  delete plain;

  // Sent back from another window the user works in, he finds the field's window active.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &elsewhere);
  form.edit.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), window);
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(ControlPeers, TabsCountOnlyTheShownOnes) {
  form.tab2.SetTabVisible(false);
  form.pages.SetTabIndex(1);
  Show();
  auto* tabs = Widget<QTabWidget>(form.pages);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(tabs->tabText(2), QString("C"));
  tabs->setCurrentIndex(0);  // as the user picks the first tab
  EXPECT_EQ(form.pages.TabIndex(), 0);
  EXPECT_EQ(form.log, "pages;");
  // A hidden tab leaves no gap in the row, also once the row has been laid out with it.
  form.pages.SetBounds(0, 0, 400, 300);
  QApplication::processEvents();
  form.tab2.SetTabVisible(true);
  QApplication::processEvents();
  form.tab2.SetTabVisible(false);
  QApplication::processEvents();
  EXPECT_EQ(tabs->tabBar()->tabRect(2).left(), tabs->tabBar()->tabRect(0).right() + 1);
}

// Centred as it shows, then moved by the user or the window system: the form's Left and Top
// follow, so that windows placed from them land where the user sees the form.
TEST_F(ControlPeers, TheFormsPositionFollowsItsWindow) {
  form.position = FormPosition::ScreenCenter;
  Show();
  QWidget* window = WidgetOf(form);
  QApplication::processEvents();
  EXPECT_GT(window->x(), 0);
  EXPECT_EQ(QPoint(form.Left(), form.Top()), window->pos());
  window->move(123, 45);
  QApplication::processEvents();
  EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(123, 45));
  EXPECT_EQ(window->pos(), QPoint(123, 45));
  form.position = FormPosition::Designed;
  form.SetBounds(200, 100, form.Width(), form.Height());  // and the program moves it as before
  QApplication::processEvents();
  EXPECT_EQ(window->pos(), QPoint(200, 100));
  EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(200, 100));
}

// The window system may report a size for a window not yet shown, whose client area is laid out
// only as it shows: the form keeps its own size (a report preview once opened 100 x 30).
TEST_F(ControlPeers, ASizeReportedWhileHiddenLeavesTheFormsSize) {
  form.borderStyle = BorderStyle::Sizeable;
  QWidget* window = WidgetOf(form);
  QResizeEvent reported(QSize(640, 480), window->size());
  QApplication::sendEvent(window, &reported);
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 400);
  Show();
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 400);
}

TEST_F(ControlPeers, ClosingTheWindowAsksTheForm) {
  Show();
  form.mayClose = false;
  WidgetOf(form)->close();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(WidgetOf(form)->isVisible());
  form.mayClose = true;
  WidgetOf(form)->close();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(WidgetOf(form)->isVisible());
  EXPECT_EQ(form.log, "closeQuery;closeQuery;");
}

TEST_F(ControlPeers, ReleasedPeersLeaveTheControlsAlone) {
  Show();
  ReleasePeers(form);
  EXPECT_EQ(form.peer, nullptr);
  EXPECT_EQ(form.sheet.peer, nullptr);
  EXPECT_EQ(form.saveItem.peer, nullptr);
  form.label.SetCaption(u"x");  // no window to tell, nothing to crash
  form.sheet.Invalidate();
  QApplication::processEvents();
  EXPECT_EQ(form.log, "");
}

// A page of the nominal frame with a black box from (300, 300) to (600, 900).
std::shared_ptr<const DisplayList> BoxPage() {
  RecordingCanvas canvas;
  canvas.pen.color = 0xFFFFFF;
  canvas.brush.SetColor(0xFFFFFF);
  canvas.Rectangle(0, 0, 210000, 297000);
  canvas.pen.color = 0x000000;
  canvas.brush.SetColor(0x000000);
  canvas.Rectangle(300, 300, 600, 900);
  return std::make_shared<const DisplayList>(canvas.Take());
}

// A preview sheet: a stretched image in a scroll box.
struct PictureForm : Form {
  PictureForm() : Form("PictureForm") {
    SetClientSize(500, 500);
    box.SetBounds(0, 0, 400, 400);
    box.SetRange(21000, 29700);
    image.stretch = true;
    image.SetBounds(0, 0, 700, 990);
  }
  ScrollBox box{this, "box"};
  Image image{&box, "image"};
};

class ImagePictures : public ::testing::Test {
 protected:
  ImagePictures() {
    BuildPeers(form);
    form.Show();
  }
  ~ImagePictures() override { ReleasePeers(form); }

  // Where the image's peer shows black within `area`, in the image's coordinates.
  QRect Black(const QRect& area) {
    QApplication::processEvents();
    const QImage shown = WidgetOf(form.image)->grab(area).toImage();
    QRect black;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == qRgb(0, 0, 0)) black |= QRect(x, y, 1, 1);
      }
    }
    return black.translated(area.topLeft());
  }

  Form& main_ = StandInMainForm();
  PictureForm form;
};

TEST_F(ImagePictures, AStretchedPictureFillsTheImageAtEverySize) {
  const QRect view(0, 0, 350, 350);
  EXPECT_EQ(Black(view), QRect()) << "no picture yet";
  form.image.SetPicture(BoxPage());
  EXPECT_EQ(Black(view), QRect(100, 100, 100, 200));  // a third
  form.image.SetBounds(0, 0, 1050, 1485);
  EXPECT_EQ(Black(view), QRect(150, 150, 150, 200));  // a half, to the view's edge
  form.image.SetPicture(nullptr);
  EXPECT_EQ(Black(view), QRect());
}

TEST_F(ImagePictures, AnImageNotStretchedShowsThePageAtItsNominalSize) {
  form.image.stretch = false;
  form.image.SetPicture(BoxPage());
  EXPECT_EQ(Black(QRect(0, 0, 350, 350)), QRect(300, 300, 50, 50));
}

TEST_F(ImagePictures, AnImageFarLargerThanTheScreenShowsItsVisiblePart) {
  // Ten times the page: an image of it would take gigabytes.
  form.image.SetBounds(0, 0, 21000, 29700);
  form.image.SetPicture(BoxPage());
  form.box.SetHorzPosition(2950);
  form.box.SetVertPosition(2950);
  EXPECT_EQ(Black(QRect(2950, 2950, 100, 100)), QRect(3000, 3000, 50, 50));
}

}  // namespace
