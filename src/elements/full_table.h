// The refusal of an element that its storey's table has no room for, the same for every kind.
#pragma once

// Tells the user that the table is full and nothing was added, and returns 0, the edit
// functions' result for nothing stored.
int RefuseFullTable();
