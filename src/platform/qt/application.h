// Start-up of a run with a window.
#pragma once

namespace plat::qt {

// Loads the font mapping, makes the Qt application object (once, for the whole run), keeps the
// numeric locale "C", fills App().exeName and App().arguments (the command line without Qt's own options) and
// installs Qt's Japanese texts, the Qt event loop, dialog backend and printer factory.
void InitApplication(int& argc, char** argv);

// Qt's own texts (the buttons and labels of the file, print and colour dialogs) in Japanese, from
// Qt's translations; false when they are not installed, and the dialogs then speak English.
// Loaded once; needs the application object.
bool InstallJapaneseQtTexts();

}  // namespace plat::qt
