// Start-up of a run with a window.
#pragma once

namespace plat::qt {

// Loads the font mapping, makes the Qt application object (once, for the whole run), keeps the
// numeric locale "C", fills App().exeName and App().arguments (the command line without Qt's own options) and
// installs the Qt event loop, dialog backend and printer factory.
void InitApplication(int& argc, char** argv);

}  // namespace plat::qt
