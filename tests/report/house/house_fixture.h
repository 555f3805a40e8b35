// A small two-storey house (8 × 6 modules below, 6 × 6 above) with walls of every kind of
// element and fitting, columns, floor areas, room names, a north arrow and a free line, computed
// as a repaint computes it. The used grid lines and the N values, which the evaluation writes,
// are set here.
#pragma once

#include <algorithm>
#include <cstring>

#include "calc/strength/house_builder.h"
#include "platform/core/display_list.h"

namespace reporthouse {

constexpr double kModule = 0.91;

inline void SetUsedLines() {
  int xs = 0, ys = 0;
  bool usedX[kGridLines] = {}, usedY[kGridLines] = {};
  for (int f = 0; f <= gTopFloor[0]; ++f) {
    for (int i = 0; i < gColumnCount[0][f]; ++i) {
      usedX[gColumns[0][f][i].x] = usedY[gColumns[0][f][i].y] = true;
    }
    for (int i = 0; i < gWallCount[0][f]; ++i) {
      const WallRecord& w = gWalls[0][f][i];
      usedX[w.x1] = usedX[w.x2] = usedY[w.y1] = usedY[w.y2] = true;
    }
  }
  // Going through flags gives a line shared by several columns and walls a single entry. Entries
  // past the new count keep their old content, so readers must go by the count.
  for (int i = 0; i < kGridLines; ++i) {
    if (usedX[i]) gUsedGridLinesX[xs++] = i;
    if (usedY[i]) gUsedGridLinesY[ys++] = i;
  }
  gUsedGridLineCountX[0] = xs;
  gUsedGridLineCountY[0] = ys;
}

// Fills plan 0 in a fixed order: the records, then Recompute, then the line names and used lines,
// and the N values last, so that no call made here can overwrite them.
inline void BuildTwoStoreyHouse() {
  testhouse::HouseBuilder house(2);
  for (int i = 0; i < kGridLines; ++i) gGridX[i] = gGridY[i] = i * kModule;
  // The element helpers return lambdas that capture by value, because their arguments are gone by
  // the time Wall applies the lambda to its record.
  const auto board = [](int row) { return [row](WallRecord& w) { w.boardRight = row; }; };
  const auto brace = [](int item, int end, int direction) {
    return [=](WallRecord& w) {
      w.brace = item, w.braceEnd = end, w.braceDirection = direction;
    };
  };
  // The board is set even where both wings are 0, so an opening's record has one whether or not it
  // has wings.
  const auto opening = [](int kind, int fitting, double wingStart, double wingEnd) {
    return [=](WallRecord& w) {
      w.opening = kind, w.fitting = fitting, w.wingStart = wingStart, w.wingEnd = wingEnd;
      w.boardRight = 3;
    };
  };
  house.ColumnsOnGrid(0, 0, 4, 0, 10).ColumnsOnGrid(0, 8, 4, 8, 10);
  for (int x = 2; x <= 6; x += 2) house.Column(0, x, 4).Column(0, x, 10);
  house.Column(0, 4, 7).Column(0, 1, 4).Column(0, 1, 10);
  house.Wall(0, 0, 4, 1, 4, board(3))
      .Wall(0, 1, 4, 2, 4, brace(5, BraceEnd20, BraceCross))
      .Wall(0, 2, 4, 4, 4, opening(WallWindow, 1, 0, 0))
      .Wall(0, 4, 4, 6, 4, [](WallRecord& w) { w.clayWall = 4; })
      .Wall(0, 6, 4, 8, 4, opening(WallWindow, 3, 0, 0))
      .Wall(0, 0, 10, 1, 10, brace(4, BraceEndNailed, BraceOneWay))
      .Wall(0, 1, 10, 2, 10, opening(WallDoor, 5, 0, 0))
      .Wall(0, 2, 10, 4, 10, opening(WallDoor, 6, 0, 0))
      .Wall(0, 4, 10, 6, 10, opening(WallWindow, 0, 0, 0))
      .Wall(0, 6, 10, 8, 10, board(9))
      .Wall(0, 0, 4, 0, 7, board(3))
      .Wall(0, 0, 7, 0, 10, opening(WallWindow, 10, 0.455, 0.455))
      .Wall(0, 8, 4, 8, 6, brace(6, BraceEndStandard, BraceCross))
      .Wall(0, 8, 6, 8, 8, opening(WallDoor, 7, 0, 0))
      .Wall(0, 8, 8, 8, 10, [](WallRecord& w) { w.boardLeft = 9, w.boardRight = 3; })
      .Wall(0, 4, 4, 4, 7, brace(4, BraceEnd15, BraceCross))
      .Wall(0, 4, 7, 4, 10, opening(WallDoor, 2, 0, 0));
  // The last argument tells a floor (0) from a roof (3): the lower roof covers only the strip from
  // X 6 to 8, which the upper storey leaves open.
  house.Rect(0, 0, 4, 8, 10, 0).Rect(0, 6, 4, 8, 10, 3);
  house.ColumnsOnGrid(1, 0, 4, 0, 10).ColumnsOnGrid(1, 6, 4, 6, 10);
  for (int x = 2; x <= 4; x += 2) house.Column(1, x, 4).Column(1, x, 10);
  house.Wall(1, 0, 4, 2, 4, board(3))
      .Wall(1, 2, 4, 4, 4, opening(WallWindow, 4, 0, 0))
      .Wall(1, 4, 4, 6, 4, brace(5, BraceEnd20, BraceCross))
      .Wall(1, 0, 10, 2, 10, brace(4, BraceEndStandard, BraceCross))
      .Wall(1, 2, 10, 6, 10, opening(WallWindow, 11, 0.455, 0.455))
      .Wall(1, 0, 4, 0, 7, board(3))
      .Wall(1, 0, 7, 0, 10, opening(WallWindow, 9, 0, 0))
      .Wall(1, 6, 4, 6, 10, board(3));
  house.Rect(1, 0, 4, 6, 10, 3);
  AppendRecord(gTexts[0][0], gTextCount[0][0], TextRecord{.x1 = 1, .y1 = 5, .x2 = 3, .y2 = 8,
                                                          .text = u"居間"});
  AppendRecord(gTexts[0][0], gTextCount[0][0], TextRecord{.x1 = 5, .y1 = 5, .x2 = 7, .y2 = 9,
                                                          .text = u"@和室"});
  AppendRecord(gTexts[0][0], gTextCount[0][0], TextRecord{.x1 = 1, .y1 = 9, .x2 = 1, .y2 = 9,
                                                          .text = u"*30"});
  AppendRecord(gFreeLines[0][0], gFreeLineCount[0][0],
               FreeLineRecord{.x1 = 0, .y1 = 11, .x2 = 8, .y2 = 11, .style = LineDashDot,
                              .color = 0x008000});
  AppendRecord(gFoundations[0][0], gFoundationCount[0][0],
               FoundationRecord{.x1 = 4, .y1 = 4, .x2 = 4, .y2 = 10, .type = FoundationII});
  house.Recompute();
  // The naming has to be chosen before DrawGridLines, which makes the names as it draws; the
  // canvas itself is thrown away.
  gGridNaming = 3;  // lines numbered from 1
  plat::RecordingCanvas sheet;
  DrawGridLines(sheet);  // which names the lines
  SetUsedLines();
  // The pull-out check of the evaluation: a few N values across the classes.
  const double nValues[] = {0, 0.3, 0.7, 1.2, 1.5, 1.7, 2.0, 3.0, 4.0, 5.0, 6.0};
  // The values repeat after eleven columns, so the twelfth column of a storey starts again at 0.
  for (int f = 0; f < 2; ++f) {
    for (int i = 0; i < gColumnCount[0][f]; ++i) {
      gColumnResults[0][f][i].NX = nValues[i % 11];
      gColumnResults[0][f][i].NY = 0;
    }
  }
}

}  // namespace reporthouse
