// Opening a document (the help file) with the handler the desktop has for it.
#pragma once

#include <string>

namespace plat::qt {

// Opens the file at the native path; a missing file, or one the desktop cannot open, is
// passed over in silence.
void OpenHelpFile(const std::string& path);

}  // namespace plat::qt
