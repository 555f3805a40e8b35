// One save as a program of its own, so that a test can run it under strace, which makes its
// system calls fail, or hold it at a step while something else happens:
//   save_once PATH TEXT [STEP]
// saves TEXT as PATH and writes what the save says to standard error; with STEP (a SaveStep's
// number) it writes a byte to standard output when it first comes to that step and goes on
// once it reads one from standard input. Exits with 0 when it saved.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/file.h"
#include "platform/core/save_messages.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const std::string path = argv[1], text = argv[2];
  if (argc == 4) {
    const auto pause = static_cast<plat::SaveStep>(std::atoi(argv[3]));
    plat::SetSaveStepProbe([pause, paused = false](plat::SaveStep step) mutable {
      char byte = 0;
      if (step == pause && !paused) {
        paused = true;
        if (write(STDOUT_FILENO, &byte, 1) != 1 || read(STDIN_FILENO, &byte, 1) != 1) _exit(3);
      }
      return 0;
    });
  }
  plat::SaveOutcome outcome;
  if (plat::SaveFileSafely(path, [&](plat::File& file) { return file.Write(text); }, &outcome)) {
    plat::ReportSaveNotices(outcome);
    return 0;
  }
  plat::ReportFailedSave(path, outcome);
  return 1;
}
