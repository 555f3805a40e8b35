// The program entry: every form of the program, created once in a fixed order, and the run of
// the message loop until the main window closes.
#pragma once

// Creates the 28 forms, the main window first; each lives until the process ends.
void CreateAllForms();

// Creates the forms and runs the message loop over plat::App(), whose arguments the caller has set.
int RunProgram();
