/*
 * Turns a native path into a file URL for the desktop's handler, after a check that also stops
 * folders.
 */
#include "platform/qt/help_file.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace plat::qt {

void OpenHelpFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!QFileInfo(file).isFile()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace plat::qt
