// One save as a program of its own, so that a test can run it under strace, which makes its
// system calls fail, or hold it at steps while something else happens:
//   save_once PATH TEXT [STEP...]
// saves TEXT as PATH and writes what the save says to standard error; with STEPs (SaveStep
// numbers, in the order the save comes to them) it writes a byte to standard output when it
// first comes to each and goes on once it reads one from standard input. A STEP given as
// "STEP:ERRNO" fails with that errno each time the save comes to it instead, and one given as
// "STEP!" ends the process there, killed. Exits with 0 when it saved.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/save_messages.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string path = argv[1], text = argv[2];
  std::vector<plat::SaveStep> pauses;
  std::map<plat::SaveStep, int> failing;
  std::vector<plat::SaveStep> killing;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto step = static_cast<plat::SaveStep>(std::atoi(arg.c_str()));
    const std::size_t colon = arg.find(':');
    if (arg.ends_with('!')) {
      killing.push_back(step);
    } else if (colon == std::string::npos) {
      pauses.push_back(step);
    } else {
      failing[step] = std::atoi(arg.c_str() + colon + 1);
    }
  }
  if (!pauses.empty() || !failing.empty() || !killing.empty()) {
    plat::SetSaveStepProbe([pauses, failing, killing,
                            next = std::size_t{0}](plat::SaveStep step) mutable {
      if (std::find(killing.begin(), killing.end(), step) != killing.end()) raise(SIGKILL);
      if (const auto fails = failing.find(step); fails != failing.end()) return fails->second;
      char byte = 0;
      if (next < pauses.size() && step == pauses[next]) {
        ++next;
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
