#include "platform/qt/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "platform/core/controls.h"
#include "platform/core/dialogs.h"
#include "platform/core/printer.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/interface_style.h"
#include "platform/qt/replay.h"

namespace plat::qt {

bool InstallJapaneseQtTexts() {
  static const bool installed = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete translator;
      return false;
    }
    return QCoreApplication::installTranslator(translator);
  }();
  return installed;
}

void InitApplication(int& argc, char** argv) {
  InstallFontMapping();
  static QtEventLoop loop(new QApplication(argc, argv));
  InstallInterfaceStyle();
  InstallJapaneseQtTexts();
  // What Qt left of the command line once it took its own options out.
  App().arguments.assign(argv, argv + argc);
  // Qt sets the user's locale; files and printf-style texts need the "C" numbers.
  std::setlocale(LC_NUMERIC, "C");
  // The main form decides when the run ends, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  App().exeName = QCoreApplication::applicationFilePath().toStdString();
  App().SetEventLoop(&loop);
  static QtDialogBackend dialogs;
  SetDialogBackend(&dialogs);
  SetPrinterFactory(OpenPrintJob);
}

}  // namespace plat::qt
