// One save as a program of its own, so that a test can run it under strace and make its system
// calls fail: `save_once PATH TEXT` saves TEXT as PATH, writes what the save says to standard
// error, and exits with 0 when it saved.
#include <string>

#include "platform/core/file.h"
#include "platform/core/save_messages.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string path = argv[1], text = argv[2];
  plat::SaveOutcome outcome;
  if (plat::SaveFileSafely(path, [&](plat::File& file) { return file.Write(text); }, &outcome)) {
    plat::ReportSaveNotices(outcome);
    return 0;
  }
  plat::ReportFailedSave(path, outcome);
  return 1;
}
