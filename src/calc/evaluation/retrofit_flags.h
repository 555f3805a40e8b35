// The bits of a retrofit wall's change flags (RetrofitChangeFlags): what differs from the
// existing-state wall between the same two grid points; all of them for a new wall.
#pragma once

enum RetrofitChange : int {
  RetrofitJoint = 0x01,
  RetrofitBraceOrClay = 0x02,
  RetrofitBoardLeft = 0x04,
  RetrofitBoardRight = 0x08,
  RetrofitFoundation = 0x10,
  RetrofitDeterioration = 0x20,
  RetrofitOpening = 0x40,
};
