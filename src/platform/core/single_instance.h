// The named single-instance lock, with the semantics of a named mutex: it exists while any
// running copy holds a handle to it. The first copy makes it; a later copy sees that it exists
// and may still take a handle of its own.
#pragma once

namespace plat {

// Takes this process's handle to the lock `name`. `alreadyRunning` tells whether another
// process held one before. Returns false when the lock cannot be made at all (then nothing is
// held and `alreadyRunning` is false).
bool AcquireInstanceLock(const char* name, bool& alreadyRunning);

// Gives up this process's handle. A named mutex lives on while its handle is open even after
// its owner releases it, so the program keeps the handle until the process ends; this is for a
// copy that decides not to run, and for tests.
void ReleaseInstanceLock();

}  // namespace plat
