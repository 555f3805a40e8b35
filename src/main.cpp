// Program entry. MOKU_SCREENSHOT=<file.png> saves a picture of the main window once it has been
// drawn, and ends the run.
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "app/mokuzaiki2012MAIN.h"
#include "app/program.h"
#include "platform/core/controls.h"
#include "platform/qt/application.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/help_file.h"

namespace {

constexpr int kScreenshotDelayMs = 2000;

void TakeScreenshotWhenDrawn(const char* path) {
  QTimer::singleShot(kScreenshotDelayMs, [file = QString::fromLocal8Bit(path)] {
    plat::qt::WidgetOf(*mokuzaikiForm)->window()->grab().save(file);
    plat::App().Terminate();
  });
}

}  // namespace

int main(int argc, char** argv) {
  plat::qt::InitApplication(argc, argv);
  gDesktopServices.openHelpFile = plat::qt::OpenHelpFile;
  if (const char* path = std::getenv("MOKU_SCREENSHOT")) TakeScreenshotWhenDrawn(path);
  return RunProgram();
}
