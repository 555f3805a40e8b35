#include "platform/qt/event_loop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/qt/control_peers.h"
#include "platform/qt/interface_style.h"
#include "platform/qt/replay.h"
#include "platform/qt/window_placement.h"

namespace plat::qt {

void QtEventLoop::Run() {
  QApplication::exec();
  const std::vector<Form*> forms = App().Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) ReleasePeers(**it);
  delete application_;
  application_ = nullptr;
}

void QtEventLoop::Quit() { QCoreApplication::exit(0); }

void QtEventLoop::FormCreated(Form& form) { BuildPeers(form); }

QMessageBox::StandardButtons MessageBoxButtons(int flags) {
  switch (flags & 0x0F) {
    case kMbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMbYesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon MessageBoxIcon(int flags) {
  switch (flags & 0xF0) {
    case kMbIconError: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconWarning: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    case QMessageBox::Ok: return kIdOk;
    default: return kIdCancel;
  }
}

void KeepTitleWhole(QMessageBox& box) {
  // The box takes the width of its layout: a row of no height as wide as the title needs.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int needed = MinimumWidthForTitle(box.windowTitle(), TitleBarFont());
  grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

int QtDialogBackend::MessageBox(std::u16string_view text, std::u16string_view caption, int flags) {
  const QMessageBox::StandardButtons buttons = MessageBoxButtons(flags);
  QMessageBox box(MessageBoxIcon(flags), ToQString(caption), ToQString(text), buttons,
                  QApplication::activeWindow());
  // The first button is the default, as in the system's boxes.
  box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  // The buttons speak the language of the messages, with the system's access keys.
  const std::pair<QMessageBox::StandardButton, const char16_t*> captions[] = {
      {QMessageBox::Yes, u"はい(&Y)"},
      {QMessageBox::No, u"いいえ(&N)"},
      {QMessageBox::Cancel, u"キャンセル"},
      {QMessageBox::Ok, u"OK"}};
  for (const auto& [button, caption] : captions)
    if (QAbstractButton* b = box.button(button)) b->setText(ToQString(caption));
  KeepTitleWhole(box);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // No button when the box was ended from outside (the run ending, say).
  return clicked ? AnswerOf(box.standardButton(clicked)) : DismissedAnswer(flags);
}

int QtDialogBackend::ShowModal(Form& form) { return RunModal(form); }

QString NameFilter(std::u16string_view caption, std::u16string_view pattern) {
  QString patterns = ToQString(pattern);
  patterns.replace(u';', u' ');
  const QString text = ToQString(caption);
  if (text.simplified().endsWith(QStringLiteral("(%1)").arg(patterns))) return text;
  return QStringLiteral("%1 (%2)").arg(text, patterns);
}

QString FileSizeText(qint64 bytes) {
  if (bytes < 1024) return QStringLiteral("%1 バイト").arg(bytes);
  const char* const units[] = {"KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1024;
  int unit = 0;
  for (; value >= 1000 && unit < 3; ++unit) value /= 1024;
  const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
  const double scale = std::pow(10.0, decimals);
  return QStringLiteral("%1 %2")
      .arg(std::floor(value * scale) / scale, 0, 'f', decimals)
      .arg(QLatin1String(units[unit]));
}

namespace {

// The extension of a pattern that names one ("*.ty3"), else empty.
QString ExtensionOf(std::u16string_view pattern) {
  const QString p = ToQString(pattern);
  if (!p.startsWith(QStringLiteral("*."))) return {};
  const QString ext = p.mid(2);
  return ext.contains(u'*') || ext.contains(u'?') || ext.contains(u';') ? QString() : ext;
}

// Whether the patterns ("*.tyc;*.*") hold "*.*", which lists every file, one without an
// extension too, as the system's dialogs read it.
bool ListsEveryFile(std::u16string_view patterns) {
  return ToQString(patterns).split(u';').contains(QStringLiteral("*.*"));
}

// A name typed without an extension takes that of the chosen filter, or the default extension
// when the filter names none, as the system's save dialog does; a filter of "*.*" lists every
// file (Qt's own reading of it leaves out names without a dot).
void FollowFilter(QFileDialog& dialog, const FileDialogState& state, const QStringList& filters,
                  const QString& filter) {
  const qsizetype i = filters.indexOf(filter);
  const QString ext = i >= 0 ? ExtensionOf(state.filters[i].second) : QString();
  dialog.setDefaultSuffix(ext.isEmpty() ? ToQString(state.defaultExt) : ext);
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (files && i >= 0 && ListsEveryFile(state.filters[i].second))
    files->setNameFilters({QStringLiteral("*")});
}

// The width the dialog opens at: room for a name beside whole size, type and date columns, on
// any screen from 1024 pixels wide.
constexpr int kFileDialogWidth = 860;

// The side bar as wide as its longest name ("コンピュータ"), whatever width the user left it at,
// beside the list.
void ShowPlacesWhole(QFileDialog& dialog) {
  auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  if (!places || !splitter || splitter->count() != 2) return;
  const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                     places->verticalScrollBar()->sizeHint().width();
  places->setMinimumWidth(needed);
  // The room the dialog gains goes to the list.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
}

// Every column of the detail view shown, its menu's marks with them.
void ShowEveryColumn(QHeaderView& header) {
  for (int column = 0; column < header.count(); ++column) header.setSectionHidden(column, false);
  for (QAction* shown : header.actions()) shown->setChecked(true);
}

// The dialog opens in the detail view with its size, type and date columns shown whole, each as
// wide as its contents, the name taking the rest, in a dialog as wide as the screen leaves room
// for. Qt keeps the view and the hidden columns a dialog was left with in settings that every Qt
// program of the user shares; a view chosen in a dialog lasts until it closes.
void ShowColumnsWhole(QFileDialog& dialog) {
  ShowPlacesWhole(dialog);
  dialog.setViewMode(QFileDialog::Detail);
  auto* view = dialog.findChild<QTreeView*>();
  if (!view) return;
  QHeaderView* header = view->header();
  ShowEveryColumn(*header);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  const QScreen* screen = dialog.screen() ? dialog.screen() : QApplication::primaryScreen();
  const QSize wanted(std::max(dialog.sizeHint().width(), kFileDialogWidth),
                     dialog.sizeHint().height());
  dialog.resize(screen ? FittedClientSize(wanted, FrameMarginsOf(dialog), screen->availableGeometry())
                       : wanted);
}

// The list of the dialog as the system's shows it in Japanese: sizes in バイト and KB, the type
// column headed 種類 with what each file is, and dates as the rest of the program writes them
// ("2026/12/14 13:41", on the 24-hour clock), whatever the machine's locale.
class FileListInJapanese : public QIdentityProxyModel {
 public:
  FileListInJapanese(const FileDialogState& state, QObject* parent)
      : QIdentityProxyModel(parent) {
    for (const auto& [extension, kind] : state.fileKinds)
      kinds_.insert(ToQString(extension).toLower(), ToQString(kind));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && section == kTypeColumn && role == Qt::DisplayRole)
      return QStringLiteral("種類");
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || !index.isValid())
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn)
      return files->isDir(source) ? QString() : FileSizeText(files->size(source));
    if (index.column() == kTypeColumn) return KindOf(*files, source);
    if (index.column() == kDateColumn)
      return files->lastModified(source).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  // The kind the dialog was given for the extension; else, as the system names them, a folder,
  // "<EXT> ファイル", or a file without an extension.
  QString KindOf(const QFileSystemModel& files, const QModelIndex& source) const {
    if (files.isDir(source)) return QStringLiteral("ファイル フォルダー");
    const QString extension = files.fileInfo(source).suffix();
    if (extension.isEmpty()) return QStringLiteral("ファイル");
    const auto kind = kinds_.constFind(extension.toLower());
    if (kind != kinds_.constEnd()) return *kind;
    return extension.toUpper() + QStringLiteral(" ファイル");
  }

  QHash<QString, QString> kinds_;
};

bool RunFileDialog(FileDialogState& state, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(state.title));
  // The list's columns are the dialog's own, which only Qt's dialog lets the program set.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new FileListInJapanese(state, &dialog));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !state.promptOverwrite);
  QStringList filters;
  for (const auto& [caption, pattern] : state.filters) filters.append(NameFilter(caption, pattern));
  dialog.setNameFilters(filters);
  if (state.filterIndex >= 1 && state.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[state.filterIndex - 1]);
  }
  FollowFilter(dialog, state, filters, dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&](const QString& filter) { FollowFilter(dialog, state, filters, filter); });
  // Without a folder here or in the preset name, Qt's dialog starts where the run's last file
  // was chosen, as the system's dialogs do.
  if (!state.initialDir.empty()) dialog.setDirectory(QString::fromStdString(state.initialDir));
  if (!state.fileName.empty()) dialog.selectFile(QString::fromStdString(state.fileName));
  ShowColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  state.fileName = dialog.selectedFiles().first().toStdString();
  state.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

}  // namespace

bool QtDialogBackend::OpenFile(FileDialogState& state) {
  return RunFileDialog(state, QFileDialog::AcceptOpen);
}

bool QtDialogBackend::SaveFile(FileDialogState& state) {
  return RunFileDialog(state, QFileDialog::AcceptSave);
}

bool QtDialogBackend::ChooseColor(Color& color) {
  const QColor chosen = QColorDialog::getColor(ToQColor(color), QApplication::activeWindow());
  if (!chosen.isValid()) return false;
  color = MakeColor(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

namespace {

// Qt's print dialog opens the output file it is given to see that it can be written (appending,
// and removing a file it made), when its print button is pressed: through a link at the name,
// into a pipe that has no reader, at a name the print asks about later. Its check is given
// instead a name in a folder of its own, and the name the user typed is kept for the print,
// which alone looks at it.
class PrinterSetupQtDialog : public QPrintDialog {
 public:
  PrinterSetupQtDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons || !stand_in_.isValid() ||
        metaObject()->indexOfSlot("_q_checkFields()") < 0)
      return;
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { CheckWithStandIn(); });
  }
  // The output file typed, as Qt takes it (relative to the home folder); empty when the dialog
  // printed to no file.
  const QString& Typed() const { return typed_; }

 private:
  void CheckWithStandIn() {
    QLineEdit* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    const bool toFile = name && name->isEnabled();
    const QString typed = toFile ? name->text() : QString();
    if (toFile) name->setText(stand_in_.filePath(QStringLiteral("report.pdf")));
    QMetaObject::invokeMethod(this, "_q_checkFields");
    if (toFile) name->setText(typed);
    typed_ = toFile && QDir::isRelativePath(typed) ? QDir::homePath() + QDir::separator() + typed
                                                  : typed;
  }

  QTemporaryDir stand_in_;
  QString typed_;
};

}  // namespace

bool QtDialogBackend::PrinterSetup(PrinterSetupState& state) {
  QPrinter printer;
  ConfigurePrinter(printer, state);
  PrinterSetupQtDialog dialog(&printer, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    SetOutputFile(state, (dialog.Typed().isEmpty() ? printer.outputFileName() : dialog.Typed())
                             .toStdString());
  } else {
    state.printerName = printer.printerName().toStdString();
  }
  state.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return true;
}

}  // namespace plat::qt
