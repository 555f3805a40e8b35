#include "platform/qt/event_loop.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/application.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/interface_style.h"
#include "platform/qt/window_placement.h"

namespace {

using namespace plat;
using namespace plat::qt;

TEST(MessageBoxes, FlagsGiveTheSystemsButtonsAndIcons) {
  struct Case {
    int flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {kMbOk | kMbIconInformation, QMessageBox::Ok, QMessageBox::Information},
      {kMbOk | kMbIconError, QMessageBox::Ok, QMessageBox::Critical},
      {kMbOk | kMbIconWarning, QMessageBox::Ok, QMessageBox::Warning},
      {kMbYesNo | kMbIconQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {kMbYesNoCancel | kMbIconQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Question},
      {kMbOk, QMessageBox::Ok, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageBoxButtons(c.flags), c.buttons) << c.flags;
    EXPECT_EQ(MessageBoxIcon(c.flags), c.icon) << c.flags;
  }
  EXPECT_EQ(AnswerOf(QMessageBox::Yes), kIdYes);
  EXPECT_EQ(AnswerOf(QMessageBox::No), kIdNo);
  EXPECT_EQ(AnswerOf(QMessageBox::Ok), kIdOk);
  EXPECT_EQ(AnswerOf(QMessageBox::Cancel), kIdCancel);
}

// The modal window of type W that is open; without one the test fails and every loop ends, so
// that nothing waits for input.
template <class W>
W* OpenModal() {
  auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
  if (!w) {
    ADD_FAILURE() << "no such modal window open";
    QCoreApplication::exit();
  }
  return w;
}

// Presses a button of the message box that is open once the loop runs.
void PressLater(QMessageBox::StandardButton which) {
  QTimer::singleShot(0, [which] {
    if (auto* box = OpenModal<QMessageBox>()) box->button(which)->click();
  });
}

TEST(MessageBoxes, AnswerWithTheButtonPressed) {
  QtDialogBackend dialogs;
  PressLater(QMessageBox::No);
  EXPECT_EQ(dialogs.MessageBox(u"保存してから終了しますか？", u"終了", kMbYesNoCancel | kMbIconQuestion), kIdNo);
  PressLater(QMessageBox::Cancel);
  EXPECT_EQ(dialogs.MessageBox(u"保存してから終了しますか？", u"終了", kMbYesNoCancel | kMbIconQuestion),
            kIdCancel);
}

TEST(MessageBoxes, ABoxEndedWithoutAChoiceGivesItsCancelAnswer) {
  QtDialogBackend dialogs;
  for (auto [flags, answer] : {std::pair{kMbYesNo | kMbIconQuestion, kIdNo},
                               std::pair{kMbYesNoCancel | kMbIconQuestion, kIdCancel},
                               std::pair{kMbOk | kMbIconInformation, kIdOk}}) {
    QTimer::singleShot(0, [] {
      if (auto* box = OpenModal<QMessageBox>()) box->hide();
    });
    EXPECT_EQ(dialogs.MessageBox(u"続けますか？", u"確認", flags), answer) << flags;
  }
}

// A box with one icon or none and one button or two.
constexpr int kBoxFlags[] = {kMbOk | kMbIconError, kMbYesNo | kMbIconQuestion, kMbOk};

// The width of the box showing "無" under the caption, once it is open.
int WidthOfBox(QtDialogBackend& dialogs, std::u16string_view caption, int flags) {
  int width = 0;
  QTimer::singleShot(0, [&width] {
    if (auto* box = OpenModal<QMessageBox>()) {
      width = box->width();
      box->defaultButton()->click();
    }
  });
  dialogs.MessageBox(u"無", caption, flags);
  return width;
}

// A narrow box is as wide as its title bar needs for its title, in the title bar's bold font,
// beside the window's icon and three buttons.
TEST(MessageBoxes, ANarrowBoxIsWideEnoughForItsTitle) {
  const QFont font = TitleBarFont();
  EXPECT_TRUE(font.bold());
  const QString title = QStringLiteral("屋根床等入力仕様の確認");
  const int bare = MinimumWidthForTitle(QString(), font);
  EXPECT_GE(bare, 3 * EstimatedFrameMargins().top()) << "the bar's icon and buttons";
  EXPECT_EQ(MinimumWidthForTitle(title, font) - bare, QFontMetrics(font).horizontalAdvance(title));

  QtDialogBackend dialogs;
  for (const char16_t* caption : {u"屋根床等入力エラー", u"屋根床等入力仕様の確認", u"x"}) {
    for (const int flags : kBoxFlags) {
      const QString shown = QString::fromStdU16String(caption);
      EXPECT_GE(WidthOfBox(dialogs, caption, flags), MinimumWidthForTitle(shown, font))
          << shown.toStdString() << " " << flags;
    }
  }
}

// A box whose title is longer than its text is exactly as wide as its title bar: the title in the
// bar's bold font with 8 pixels each side, then the icon and the three buttons, each as wide as
// the bar is high (23 pixels: the 31 of bar and borders less the two borders of 4), so 108
// pixels besides the title, with or without an icon in the box, with one button or two.
TEST(MessageBoxes, ABoxWhoseTitleOutgrowsItsTextIsAsWideAsItsTitleBar) {
  const QFontMetrics metrics(TitleBarFont());
  QtDialogBackend dialogs;
  for (const char16_t* caption : {u"屋根床等入力仕様の確認", u"入力された数値が範囲外のため変更出来ません",
                                  u"Confirmation of the roof and floor entries"}) {
    for (const int flags : kBoxFlags) {
      const QString title = QString::fromStdU16String(caption);
      EXPECT_EQ(WidthOfBox(dialogs, caption, flags), metrics.horizontalAdvance(title) + 2 * 8 + 4 * 23)
          << title.toStdString() << " " << flags;
    }
  }
}

struct ModalForm : Form {
  ModalForm() : Form("ModalForm") {
    SetClientSize(200, 100);
    ok.SetCaption(u"OK");
    ok.modalResult = kMrOk;
    ok.SetBounds(10, 10, 80, 25);
  }
  Button ok{this, "ok"};
};

TEST(ModalForms, RunUntilTheirResultIsSet) {
  ModalForm form;
  QtDialogBackend dialogs;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(WidgetOf(form)->isVisible());
    EXPECT_TRUE(WidgetOf(form)->isModal());
    dynamic_cast<QPushButton*>(WidgetOf(form.ok))->click();
  });
  EXPECT_EQ(dialogs.ShowModal(form), kMrOk);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.IsModal());
  EXPECT_FALSE(WidgetOf(form)->isVisible());

  // Closed by its title bar, a modal form answers cancel.
  QTimer::singleShot(0, [&] { WidgetOf(form)->close(); });
  EXPECT_EQ(dialogs.ShowModal(form), kMrCancel);
  ReleasePeers(form);
}

// A window that cannot be shown ends its run at once: nothing could end it, and the windows
// below would still take clicks. The timer only keeps a failing test from waiting.
TEST(ModalForms, AWindowThatCannotBeShownEndsWithCancelAtOnce) {
  struct Unsized : Form {
    Unsized() : Form("Unsized") {}
  } unsized;
  ModalForm hiddenAsItShows;
  hiddenAsItShows.OnShow = [&] { hiddenAsItShows.Hide(); };
  QtDialogBackend dialogs;
  for (Form* form : {static_cast<Form*>(&unsized), static_cast<Form*>(&hiddenAsItShows)}) {
    bool stillRunning = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      stillRunning = true;
      form->SetModalResult(kMrOk);
    });
    guard.start(2000);
    EXPECT_EQ(dialogs.ShowModal(*form), kMrCancel) << form->Name();
    EXPECT_FALSE(stillRunning) << form->Name();
    EXPECT_FALSE(form->IsModal());
    ReleasePeers(*form);
  }
}

// Opened from a window other than the main one (the report preview), a modal window belongs to
// that one, so that the window system keeps it, and with it that window, above the main window.
TEST(ModalForms, BelongToTheWindowTheyAreOpenedFrom) {
  ModalForm opener, form;
  QtDialogBackend dialogs;
  BuildPeers(opener);
  opener.Show();
  QApplication::setActiveWindow(WidgetOf(opener));
  QWindow* owner = nullptr;
  QTimer::singleShot(0, [&] {
    owner = WidgetOf(form)->windowHandle()->transientParent();
    form.SetModalResult(kMrOk);
  });
  EXPECT_EQ(dialogs.ShowModal(form), kMrOk);
  EXPECT_EQ(owner, WidgetOf(opener)->windowHandle());
  ReleasePeers(form);
  ReleasePeers(opener);
}

TEST(ModalForms, ARefusedCloseLeavesTheWindowRunningUntilTheFormAgrees) {
  ModalForm form;
  QtDialogBackend dialogs;
  int asked = 0;
  form.OnCloseQuery = [&](bool& canClose) { canClose = ++asked == 3; };
  QTimer::singleShot(0, [&] {
    auto* ok = dynamic_cast<QPushButton*>(WidgetOf(form.ok));
    WidgetOf(form)->close();  // the title bar
    ok->click();
    QApplication::processEvents();
    EXPECT_TRUE(form.IsModal());
    EXPECT_TRUE(WidgetOf(form)->isVisible());
    ok->click();
    if (form.IsModal() && form.ModalResult() == kMrNone) {
      ADD_FAILURE() << "the run did not end";
      form.OnCloseQuery = nullptr;
      form.SetModalResult(kMrCancel);
    }
  });
  EXPECT_EQ(dialogs.ShowModal(form), kMrOk);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(WidgetOf(form)->isVisible());
  ReleasePeers(form);
}

TEST(ModalForms, EscapeAndEnterPressTheCancelAndDefaultButtons) {
  ModalForm form;
  Button cancel{&form, "cancel"};
  cancel.isCancel = true;
  cancel.modalResult = kMrCancel;
  form.ok.isDefault = true;
  QtDialogBackend dialogs;
  for (auto [key, result] : {std::pair{Qt::Key_Escape, kMrCancel}, std::pair{Qt::Key_Return, kMrOk}}) {
    QTimer::singleShot(0, [&form, key = key] {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(WidgetOf(form), &press);
    });
    EXPECT_EQ(dialogs.ShowModal(form), result);
  }
  ReleasePeers(form);
}

// Enter typed in a combo that takes it goes to the combo, not to the default button.
TEST(ModalForms, EnterInAComboThatTakesItStaysThere) {
  ModalForm form;
  form.ok.isDefault = true;
  ComboBox zoom{&form, "zoom"};
  zoom.SetBounds(10, 50, 80, 22);
  int entered = 0;
  zoom.OnEnterKey = [&] { ++entered; };
  QtDialogBackend dialogs;
  QTimer::singleShot(0, [&] {
    QWidget* line = static_cast<QComboBox*>(WidgetOf(zoom))->lineEdit();
    line->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    EXPECT_TRUE(form.IsModal());
    EXPECT_EQ(form.ModalResult(), kMrNone);
    form.SetModalResult(kMrCancel);
  });
  EXPECT_EQ(dialogs.ShowModal(form), kMrCancel);
  EXPECT_EQ(entered, 1);
  ReleasePeers(form);
}

TEST(ModalForms, EscapeAsksAFormWithADisabledCancelButtonToClose) {
  ModalForm form;
  Button cancel{&form, "cancel"};
  cancel.isCancel = true;
  cancel.modalResult = kMrCancel;
  cancel.SetEnabled(false);
  int asked = 0;
  form.OnCloseQuery = [&asked](bool& canClose) { canClose = ++asked > 1; };
  QtDialogBackend dialogs;
  QTimer::singleShot(0, [&form] {
    for (int i = 0; i < 2; ++i) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(WidgetOf(form), &press);
    }
  });
  EXPECT_EQ(dialogs.ShowModal(form), kMrCancel);
  EXPECT_EQ(asked, 2) << "the first Escape was refused, the second closed";
  ReleasePeers(form);
}

// The window system is told each title-bar button: a dialog gets no minimise or maximise button,
// a window without its maximise icon none either.
TEST(ModalForms, TheirWindowsNameTheirTitleBarButtons) {
  ModalForm dialog, preview, main;
  dialog.borderStyle = BorderStyle::Dialog;
  preview.borderIcons = kBiSystemMenu | kBiMaximize;
  struct Case {
    const char* what;
    const Form& form;
    bool owned;
    Qt::WindowType type;
    bool minimise, maximise;
  };
  const Case cases[] = {
      {"dialog", dialog, true, Qt::Dialog, false, false},
      {"preview", preview, true, Qt::Window, false, true},
      {"main window", main, false, Qt::Window, true, true},
  };
  for (const Case& c : cases) {
    const Qt::WindowFlags flags = WindowFlagsOf(c.form, c.owned);
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.type) << c.what;
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.what;
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint)) << c.what;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.what;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << c.what;
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise) << c.what;
  }
}

TEST(EventLoop, RunsUntilQuitAndThenLeavesTheFormsWithoutWindows) {
  ModalForm form;
  QtEventLoop loop;
  loop.FormCreated(form);
  ASSERT_NE(WidgetOf(form), nullptr);
  QTimer::singleShot(0, [&] { loop.Quit(); });
  loop.Run();
  EXPECT_EQ(form.peer, nullptr);
  EXPECT_EQ(form.ok.peer, nullptr);
}

// Types a name into the file dialog that is open once the loop runs, and accepts it.
void AcceptFileLater(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = OpenModal<QFileDialog>();
    if (!dialog) return;
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept");  // as the user presses Save
  });
}

TEST(FileDialogs, ANameWithoutExtensionTakesThatOfTheChosenFilter) {
  QTemporaryDir dir;
  QtDialogBackend dialogs;
  FileDialogState state;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"}, {u"耐震ファイル (*.ty3)", u"*.ty3"},
                   {u"すべてのファイル (*.*)", u"*.*"}};
  state.defaultExt = u"tyc";
  state.initialDir = dir.path().toStdString();
  for (auto [filter, expected] : {std::pair{2, "plan.ty3"}, std::pair{3, "plan.tyc"}}) {
    state.filterIndex = filter;
    state.fileName.clear();
    AcceptFileLater("plan");
    ASSERT_TRUE(dialogs.SaveFile(state));
    EXPECT_EQ(state.fileName, dir.filePath(expected).toStdString());
    EXPECT_EQ(state.filterIndex, filter);
  }
}

// The folder an open or save dialog shows once the loop runs; closes it.
void FolderOfOpenDialogLater(QString& folder) {
  QTimer::singleShot(0, [&folder] {
    auto* dialog = OpenModal<QFileDialog>();
    if (!dialog) return;
    folder = dialog->directory().absolutePath();
    dialog->reject();
  });
}

// A dialog starts in the folder it is given, else in that of its preset file, else in that of
// the last file chosen, never in the folder the program was started from.
TEST(FileDialogs, StartInTheFolderOfTheFileOrOfTheLastFileChosen) {
  QTemporaryDir current, last, given;
  QtDialogBackend dialogs;
  FileDialogState state;
  state.filters = {{u"改修ファイル (*.tyc)", u"*.tyc"}};
  state.initialDir = last.path().toStdString();
  AcceptFileLater("chosen.tyc");
  ASSERT_TRUE(dialogs.SaveFile(state));

  struct Case {
    const char* what;
    std::string initialDir;
    std::string fileName;
    QString folder;
  };
  const Case cases[] = {
      {"untitled", "", "", last.path()},
      {"a bare name", "", "plan.tyc", last.path()},
      {"the current file", "", current.filePath("plan.tyc").toStdString(), current.path()},
      {"a folder given", given.path().toStdString(), "", given.path()},
  };
  for (const Case& c : cases) {
    for (bool save : {false, true}) {
      FileDialogState s = state;
      s.initialDir = c.initialDir;
      s.fileName = c.fileName;
      QString folder;
      FolderOfOpenDialogLater(folder);
      EXPECT_FALSE(save ? dialogs.SaveFile(s) : dialogs.OpenFile(s));
      EXPECT_EQ(folder, QDir(c.folder).absolutePath()) << c.what << (save ? " save" : " open");
    }
  }
}

// The open or save dialog once the loop runs, its folder listed; `look` sees it, then it closes.
void LookAtListedDialogLater(std::function<void(QFileDialog&, QTreeView&)> look) {
  QTimer::singleShot(0, [look] {
    auto* dialog = OpenModal<QFileDialog>();
    if (!dialog) return;
    auto* view = dialog->findChild<QTreeView*>();
    if (!view) {
      ADD_FAILURE() << "no detail view";
      dialog->reject();
      return;
    }
    QDeadlineTimer listed(5000);
    while (view->model()->rowCount(view->rootIndex()) == 0 && !listed.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    look(*dialog, *view);
    dialog->reject();
  });
}

// Qt's file dialogs keep their view, columns and side bar in the user's settings and start with
// them: here, in settings of the test's own, as a user may have left them: every column 24 pixels
// wide, the side bar too, in the given view, one column hidden when one is named.
class SavedDialogSettings {
 public:
  explicit SavedDialogSettings(const char* viewMode = "Detail", int hiddenColumn = -1) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QStandardItemModel model(0, 4);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    for (int column = 0; column < 4; ++column) header.resizeSection(column, 24);
    if (hiddenColumn >= 0) header.hideSection(hiddenColumn);
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.setValue("FileDialog/treeViewHeader", header.saveState());
    settings.setValue("FileDialog/viewMode", viewMode);
    settings.setValue("FileDialog/shortcuts", QStringList{"file:", "file:///root"});
    settings.setValue("FileDialog/sidebarWidth", 24);
    settings.setValue("FileDialog/qtVersion", QStringLiteral(QT_VERSION_STR));
  }
  ~SavedDialogSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

 private:
  QTemporaryDir folder_;
};

// A file's size, type and date show whole in the open and save dialogs, in Japanese, whatever
// columns the dialog was left with, beside a name of sixteen characters, and the dialog stays
// inside the screen; the side bar shows its names whole ("コンピュータ").
TEST(FileDialogs, ShowTheSizeTypeAndDateOfAFileWhole) {
  ASSERT_TRUE(InstallJapaneseQtTexts());
  SavedDialogSettings narrow;
  QTemporaryDir dir;
  QFile file(dir.filePath("plan.tyc"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(30 * 1024 + 700, 'x'));
  file.close();
  QFile named(dir.filePath(QString::fromUtf8("山田邸耐震改修計画・改修案２図面.tyc")));
  ASSERT_TRUE(named.open(QIODevice::WriteOnly));
  named.close();
  QtDialogBackend dialogs;
  FileDialogState state;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"}};
  state.initialDir = dir.path().toStdString();
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    int rows = 0;
    LookAtListedDialogLater([&rows](QFileDialog& dialog, QTreeView& view) {
      rows = view.model()->rowCount(view.rootIndex());
      ASSERT_TRUE(view.isVisible()) << "the detail view shows";
      const QHeaderView& header = *view.header();
      for (int column = 1; column < header.count(); ++column) {
        const int needed = std::max(static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column),
                                    header.sectionSizeHint(column));
        EXPECT_GE(header.sectionSize(column), needed)
            << header.model()->headerData(column, Qt::Horizontal).toString().toStdString();
      }
      EXPECT_GE(header.sectionSize(0),
                static_cast<const QAbstractItemView&>(view).sizeHintForColumn(0))
          << "the name's column";
      const QRect screen = dialog.screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
      auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
      ASSERT_NE(places, nullptr);
      ASSERT_GT(places->model()->rowCount(), 0);
      EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0)) << "the side bar";
    });
    EXPECT_FALSE(save ? dialogs.SaveFile(state) : dialogs.OpenFile(state));
    EXPECT_EQ(rows, 2) << "the folder was listed";
  }
}

// Whatever view and columns a dialog was left with, here or by another Qt program, the open and
// save dialogs open in the detail view with every column shown; 一覧 chosen in a dialog lasts
// until it closes.
TEST(FileDialogs, OpenInTheDetailViewWithEveryColumn) {
  QtDialogBackend dialogs;
  FileDialogState state;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"}};
  const auto opensInDetail = [&](bool save) {
    bool detail = false;
    std::vector<int> hidden;
    LookAtListedDialogLater([&](QFileDialog& dialog, QTreeView& view) {
      detail = dialog.viewMode() == QFileDialog::Detail && view.isVisible();
      for (int column = 0; column < view.header()->count(); ++column)
        if (view.header()->isSectionHidden(column)) hidden.push_back(column);
      for (const QAction* shown : view.header()->actions())
        if (!shown->isChecked()) hidden.push_back(-1);
    });
    EXPECT_FALSE(save ? dialogs.SaveFile(state) : dialogs.OpenFile(state));
    EXPECT_TRUE(detail) << "the detail view shows";
    EXPECT_EQ(hidden, std::vector<int>{}) << "hidden columns, -1 for an unmarked menu item";
  };
  const std::pair<const char*, int> saved[] = {
      {"List", -1}, {"List", 2}, {"Detail", 1}, {"Detail", 2}, {"Detail", 3}};
  for (const auto& [viewMode, hiddenColumn] : saved) {
    SavedDialogSettings settings(viewMode, hiddenColumn);
    state.initialDir = QDir::tempPath().toStdString();
    for (bool save : {false, true}) {
      SCOPED_TRACE(std::string(viewMode) + " hiding " + std::to_string(hiddenColumn) +
                   (save ? " save" : " open"));
      opensInDetail(save);
    }
  }
  SavedDialogSettings settings;
  QTimer::singleShot(0, [] {
    auto* dialog = OpenModal<QFileDialog>();
    if (!dialog) return;
    auto* list = dialog->findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
    if (!list) ADD_FAILURE() << "no 一覧 button";
    if (list) list->click();
    EXPECT_EQ(dialog->viewMode(), QFileDialog::List);
    dialog->reject();
  });
  EXPECT_FALSE(dialogs.OpenFile(state));
  EXPECT_EQ(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                .value("FileDialog/viewMode")
                .toString()
                .toStdString(),
            "List")
      << "Qt keeps the view the dialog was left in";
  SCOPED_TRACE("reopened after 一覧");
  opensInDetail(false);
}

// Sizes read as the system's Japanese dialogs write them: bytes below a kilobyte, then three
// significant digits of KB, MB or GB, cut and not rounded, the next unit from 1000 on.
TEST(FileDialogs, SizesReadInBytesAndKilobytes) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 バイト"},          {2, "2 バイト"},          {1023, "1023 バイト"},
      {1024, "1.00 KB"},        {1535, "1.49 KB"},        {10239, "9.99 KB"},
      {10240, "10.0 KB"},       {25907, "25.2 KB"},       {102399, "99.9 KB"},
      {102400, "100 KB"},       {1023999, "999 KB"},      {1024000, "0.97 MB"},
      {1048576, "1.00 MB"},     {1073741824, "1.00 GB"},  {5LL << 40, "5.00 TB"},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(FileSizeText(bytes).toStdString(), text) << bytes;
}

// The list's type column is headed 種類 and says what each file is: the kind the dialog is given
// for its extension (in any case), else "<EXT> ファイル", or a folder; "*.*" lists every file, one
// without an extension too; a size reads in バイト or KB, a date as the program writes dates, on
// the 24-hour clock, whatever the locale.
TEST(FileDialogs, TheListSaysWhatEachFileIsAndDatesInTheJapaneseForm) {
  ASSERT_TRUE(InstallJapaneseQtTexts());
  QTemporaryDir dir;
  const struct {
    const char* name;
    int bytes;
    QTime modified;
    const char* size;
    const char* date;
  } files[] = {
      {"plan.tyc", 2, QTime(13, 41, 8), "2 バイト", "2026/12/14 13:41"},
      {"OLD.TY2", 25907, QTime(0, 5), "25.2 KB", "2026/12/14 00:05"},
      {"notes.txt", 1024, QTime(9, 7, 59), "1.00 KB", "2026/12/14 09:07"},
      {"README", 1, QTime(23, 59), "1 バイト", "2026/12/14 23:59"},
  };
  for (const auto& f : files) {
    QFile file(dir.filePath(QString::fromUtf8(f.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(f.bytes, 'x'));
    file.flush();  // written before it is dated
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), f.modified),
                                 QFileDevice::FileModificationTime));
    file.close();
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  QtDialogBackend dialogs;
  FileDialogState state;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"}, {u"すべてのファイル (*.*)", u"*.*"}};
  state.filterIndex = 2;
  state.fileKinds = {{u"tyc", u"改修ファイル"}, {u"ty2", u"2004年版改修ファイル"}};
  state.initialDir = dir.path().toStdString();
  const std::map<QString, QString> kinds = {{"plan.tyc", "改修ファイル"},
                                            {"OLD.TY2", "2004年版改修ファイル"},
                                            {"notes.txt", "TXT ファイル"},
                                            {"README", "ファイル"},
                                            {"folder", "ファイル フォルダー"}};
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    struct Row {
      QString size, kind, date;
    };
    std::map<QString, Row> seen;
    QString heading;
    LookAtListedDialogLater([&](QFileDialog&, QTreeView& view) {
      const QAbstractItemModel& model = *view.model();
      heading = model.headerData(2, Qt::Horizontal).toString();
      QDeadlineTimer listed(5000);
      while (model.rowCount(view.rootIndex()) < 5 && !listed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        const auto text = [&](int column) {
          return model.index(row, column, view.rootIndex()).data().toString();
        };
        seen[text(0)] = {text(1), text(2), text(3)};
      }
    });
    EXPECT_FALSE(save ? dialogs.SaveFile(state) : dialogs.OpenFile(state));
    EXPECT_EQ(heading.toStdString(), "種類");
    EXPECT_EQ(seen.size(), kinds.size()) << "every file and the folder listed";
    for (const auto& [name, kind] : kinds)
      EXPECT_EQ(seen[name].kind.toStdString(), kind.toStdString()) << name.toStdString();
    EXPECT_EQ(seen["folder"].size.toStdString(), "");
    for (const auto& f : files) {
      EXPECT_EQ(seen[f.name].size.toStdString(), f.size) << f.name;
      EXPECT_EQ(seen[f.name].date.toStdString(), f.date) << f.name;
    }
  }
}

TEST(FileDialogs, FiltersCarryTheirPatternsOnce) {
  EXPECT_EQ(NameFilter(u"改修ファイル (*.tyc)", u"*.tyc"), QString::fromUtf8("改修ファイル (*.tyc)"));
  EXPECT_EQ(NameFilter(u"2012年版改修ファイル(*.ty3)", u"*.ty3"), QString::fromUtf8("2012年版改修ファイル(*.ty3)"));
  EXPECT_EQ(NameFilter(u"要素データ", u"*.yd1"), QString::fromUtf8("要素データ (*.yd1)"));
  EXPECT_EQ(NameFilter(u"耐震ファイル", u"*.tyc;*.ty3"), QString::fromUtf8("耐震ファイル (*.tyc *.ty3)"));
}

}  // namespace

namespace {

// The captions of the buttons and labels of the modal dialog open once the loop runs; closes it.
void CaptionsOfOpenDialogLater(QStringList& captions) {
  QTimer::singleShot(0, [&captions] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog open";
      return;
    }
    for (const auto* button : dialog->findChildren<QAbstractButton*>())
      captions.append(button->text());
    for (const auto* label : dialog->findChildren<QLabel*>()) captions.append(label->text());
    dialog->reject();
  });
}

TEST(StandardDialogs, SpeakJapanese) {
  ASSERT_TRUE(InstallJapaneseQtTexts()) << "Qt's Japanese translations are not installed";
  QtDialogBackend dialogs;
  QStringList save, print;
  FileDialogState state;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"}};
  CaptionsOfOpenDialogLater(save);
  EXPECT_FALSE(dialogs.SaveFile(state));
  PrinterSetupState printer;
  CaptionsOfOpenDialogLater(print);
  EXPECT_FALSE(dialogs.PrinterSetup(printer));
  EXPECT_TRUE(save.contains(QString::fromUtf8("キャンセル"))) << save.join('|').toStdString();
  EXPECT_FALSE(save.contains(QStringLiteral("Cancel"))) << save.join('|').toStdString();
  EXPECT_TRUE(print.contains(QString::fromUtf8("印刷(&P)"))) << print.join('|').toStdString();
  EXPECT_FALSE(print.contains(QStringLiteral("&Print"))) << print.join('|').toStdString();
}

// The set-up dialog's print button never opens the output file named: not through a link that
// leads nowhere (Qt's own check made its target and removed the link), nor a named pipe (it
// waited for a reader). The name typed is what the set-up keeps.
TEST(PrinterSetup, ThePrintButtonOpensNoOutputFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dangling = folder.filePath(QStringLiteral("dangling.pdf")).toStdString();
  const std::string target = folder.filePath(QStringLiteral("elsewhere.pdf")).toStdString();
  const std::string pipe = folder.filePath(QStringLiteral("pipe.pdf")).toStdString();
  ASSERT_EQ(symlink(target.c_str(), dangling.c_str()), 0);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  // A pipe opened for writing waits for a reader: a reader for two seconds keeps the test from
  // hanging where the dialog opens it.
  QtDialogBackend dialogs;
  for (const std::string& name : {dangling, pipe}) {
    SCOPED_TRACE(name);
    PrinterSetupState state{.printerName = "PDF:" + name};
    QTimer::singleShot(0, [&name] {
      auto* dialog = OpenModal<QDialog>();
      if (!dialog) return;
      // Where a print queue is installed, the dialog may offer it first: the PDF file is the
      // last entry.
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      ASSERT_TRUE(printers);
      printers->setCurrentIndex(printers->count() - 1);
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_TRUE(file);
      file->setText(QString::fromStdString(name));
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_TRUE(buttons);
      buttons->button(QDialogButtonBox::Ok)->click();
    });
    // Where the dialog complains of the file instead, its box and the dialog are closed.
    QTimer::singleShot(3000, [] {
      while (QWidget* open = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "still open: " << open->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(open)) box->done(0);
        else if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
        else break;
      }
    });
    std::thread reader;
    if (name == pipe) {
      reader = std::thread([&pipe] {
        for (int i = 0; i < 100; ++i) {
          const int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (fd >= 0) close(fd);
        }
      });
    }
    EXPECT_TRUE(dialogs.PrinterSetup(state));
    if (reader.joinable()) reader.join();
    EXPECT_EQ(OutputFile(state), name);
  }
  struct stat info {};
  EXPECT_EQ(lstat(dangling.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays";
  EXPECT_NE(lstat(target.c_str(), &info), 0) << "nothing made where it leads";
}

}  // namespace
