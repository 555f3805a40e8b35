// The texts beside a wall in the wall mode: its element symbols or its change number on the
// upper (left) side, its strength value on the lower (right) side.
#pragma once

#include "elements/wall_frame.h"
#include "model/result_tables.h"

// The concatenated element symbols of a wall: boards, brace (with "W" for a cross brace and "*"
// for the end fixings that count as nailed), clay wall.
std::u16string WallSymbolText(const WallRecord& wall);

void DrawWallLabels(plat::Canvas& canvas, const WallRecord& wall, const WallResult& result,
                    const WallResultExtra& extra, const WallFrame& frame);
