#include "platform/qt/application.h"

#include <QApplication>
#include <clocale>

#include "platform/core/controls.h"
#include "platform/core/dialogs.h"
#include "platform/core/printer.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/interface_style.h"
#include "platform/qt/replay.h"

namespace plat::qt {

void InitApplication(int& argc, char** argv) {
  InstallFontMapping();
  static QtEventLoop loop(new QApplication(argc, argv));
  InstallInterfaceStyle();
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
