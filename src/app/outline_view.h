// Puts the main window behind the outline dialog's view of it.
#pragma once

// Called once the main window's controls exist.
void ConnectOutlineView();
