// Every result table of the calculation, by name, as bytes: two ways to the same document must
// leave them alike, whatever the plan they belong to.
#pragma once

#include <map>
#include <string>

#include "model/result_tables.h"

#define MOKU_RESULT_TABLES(X) \
    X(gWallResults) X(gWallResultsExtra) X(gColumnResults) X(gColumnAxialResults) \
    X(gNodeJointDemand) X(gGridNodeCodes) X(gMarkers) X(gMarkerCount) X(gWallListX) \
    X(gWallListKeyX) X(gWallListCountX) X(gWallListY) X(gWallListKeyY) X(gWallListCountY) \
    X(gColumnAxialCodes) X(gStoreyLoad47) X(gWallBandValues) X(gQuarterSums) \
    X(gUsedGridLineMarksX) X(gUsedGridLineMarksY) X(gUsedGridLineCountX) X(gUsedGridLineCountY) \
    X(gUsedGridLinesX) X(gUsedGridLinesY) X(gWallBelowCopy) X(gMinScoreFloor) X(gScoreIndexB) \
    X(gMinScoreFloorSnow) X(gScoreIndexBSnow) X(gScoreIndexA) X(gScoreIndexASnow) \
    X(gShapeFactor) X(gShortSideLength) X(gRatioRf1) X(gRatioRf2) X(gFactorK1) X(gFactorK2) \
    X(gFactorK3) X(gFactorK4) X(gFactorK5) X(gFactorK6) X(gRatioRf1Snow) X(gRatioRf2Snow) \
    X(gFactorK1Snow) X(gFactorK2Snow) X(gFactorK3Snow) X(gFactorK4Snow) X(gFactorK5Snow) \
    X(gFactorK6Snow) X(gGravityCentreX) X(gGravityCentreY) X(gStoreyLoad01) X(gStoreyLoad02) \
    X(gStoreyLoad02b) X(gStoreyLoad02c) X(gStoreyLoad02d) X(gStoreyLoad03) X(gStoreyLoad04) \
    X(gStoreyLoad05) X(gStoreyLoad06) X(gStoreyLoad07) X(gStoreyLoad08) X(gStoreyLoad09) \
    X(gStoreyLoad10) X(gStoreyLoad11) X(gStoreyLoad11b) X(gStoreyLoad11c) X(gStoreyLoad11d) \
    X(gStoreyLoad12) X(gStoreyLoad13) X(gStoreyLoad14) X(gStoreyLoad15) X(gStoreyLoad16) \
    X(gStoreyLoad17) X(gStoreyLoad18) X(gStoreyLoad19) X(gStoreyLoad20) X(gStoreyLoad21) \
    X(gStoreyLoad22) X(gStoreyLoad23) X(gStoreyLoad23b) X(gStoreyLoad24) X(gStoreyLoad25) \
    X(gStoreyLoad26) X(gStoreyLoad27) X(gStoreyLoad28) X(gStoreyLoad29) X(gStoreyLoad30) \
    X(gStoreyLoad31) X(gStoreyLoad32) X(gStoreyLoad33) X(gStoreyLoad34) X(gStoreyLoad35) \
    X(gStoreyLoad36) X(gStoreyLoad37) X(gStoreyLoad38) X(gStoreyLoad39) X(gStoreyLoad40) \
    X(gStoreyLoad41) X(gStoreyLoad42) X(gStoreyLoad43) X(gStoreyLoad44) X(gStoreyLoad45) \
    X(gStoreyLoad46) X(gStoreyLoad48) X(gStoreyLoad49) X(gStoreyLoad50) X(gStoreyLoad51b) \
    X(gStoreyLoad52) X(gStoreyLoad53) X(gStoreyLoad54) X(gStoreyLoad55) X(gStoreyLoad56) \
    X(gStoreyLoad70) X(gStoreyLoad71) X(gStoreyLoad72) X(gStoreyLoad73) X(gStoreyLoad74) \
    X(gStoreyLoad75) X(gStoreyLoad76) X(gStoreyLoad77) X(gStoreyLoad78) X(gStoreyLoad78b) \
    X(gStoreyLoad78c) X(gStoreyLoad78d) X(gStoreyLoad78e) X(gStoreyLoad78f) X(gStoreyLoad78g) \
    X(gStoreyLoad78h) X(gStoreyLoad79) X(gStoreyLoad80) X(gStoreyLoad82) X(gStoreyLoad83) \
    X(gStoreyLoad84) X(gStoreyLoad85) X(gStoreyLoad86) X(gStoreyLoad86b) X(gStoreyLoad86c) \
    X(gStoreyLoad87) X(gStoreyLoad88b) X(gStoreyLoad88c) X(gStoreyLoad88d) X(gStoreyLoad88e) \
    X(gStoreyLoad88f) X(gStoreyLoad88g) X(gFloorAreas01) X(gComputedRegionAreas) \
    X(gElementLoad01) X(gElementLoad02) X(gElementLoad15) X(gElementLoad16) X(gElementLoad17) \
    X(gElementLoad18) X(gElementLoad20) X(gElementLoad21) X(gElementLoad22) X(gElementLoad23) \
    X(gElementLoad24) X(gElementLoad25) X(gElementLoad27) X(gElementLoad28) X(gElementLoad29) \
    X(gElementLoad30) X(gElementLoad32) X(gElementLoad33) X(gElementLoad34) X(gElementLoad35) \
    X(gElementLoad36) X(gElementLoad37) X(gElementLoad04) X(gElementLoad05) X(gElementLoad06) \
    X(gElementLoad07) X(gElementLoad08) X(gElementLoad09) X(gElementLoad13) X(gElementLoad14) \
    X(gWallTotals01) X(gWallTotals02) X(gWallTotals03) X(gWallTotals04) X(gWallTotals05) \
    X(gWallTotals06) X(gWallTotals07) X(gWallTotals08) X(gWallTotals09) X(gWallTotals10) \
    X(gWallTotals11) X(gWallTotals12) X(gWallTotals13) X(gWallTotals14) X(gWallTotals15) \
    X(gWallTotals16) X(gWallTotals17) X(gWallTotals18) X(gWallTotals19) X(gWallTotals20) \
    X(gWallTotals21) X(gWallTotals22) X(gWallTotals23) X(gWallTotals24) X(gWallTotals25) \
    X(gWallTotals26) X(gWallTotals27) X(gWallTotals28) X(gWallTotals29) X(gWallTotals30) \
    X(gWallTotals31) X(gWallTotals32) X(gWallTotals33) X(gWallTotals34) X(gWallTotals35) \
    X(gWallTotals36) X(gWallTotals37) X(gWallTotals38) X(gWallTotals39) X(gWallTotals40) \
    X(gWallTotals41) X(gWallTotals42) X(gWallTotals43) X(gWallTotals44) X(gWallTotals45) \
    X(gWallTotals46) X(gWallTotals47) X(gWallTotals48) X(gWallTotals49) X(gWallTotals50) \
    X(gWallTotals51) X(gWallTotals52) X(gWallTotals53) X(gWallTotals54) X(gWallTotals55) \
    X(gWallTotals56) X(gWallTotals57) X(gWallTotals58) X(gWallTotals59) X(gWallTotals60) \
    X(gWallTotals61) X(gWallTotals62) X(gWallTotals63) X(gWallTotals64) X(gFloorStrip01) \
    X(gFloorStrip02) X(gFloorStrip03) X(gFloorStrip04) X(gFloorStrip05) X(gFloorStrip06) \
    X(gFloorStrip07) X(gFloorStrip08) X(gFloorStrip09) X(gFloorStrip10) X(gFloorStrip11) \
    X(gFloorStrip12) X(gFloorStrip13) X(gFloorStrip14) X(gFloorStrip15) X(gFloorStrip16) \
    X(gFloorStrip17) X(gFloorStrip18) X(gFloorStrip19) X(gFloorStrip20) X(gFloorStrip21) \
    X(gFloorStrip22) X(gFloorStrip23) X(gFloorStrip24) X(gFloorStrip25) X(gFloorStrip26) \
    X(gFloorStrip27) X(gFloorStrip28) X(gFloorStrip29) X(gFloorStrip30) X(gFloorStrip31) \
    X(gFloorStrip32) X(gFloorStrip35) X(gFloorStrip36) X(gFloorCheck01) X(gFloorCheck02) \
    X(gFloorCheck03) X(gFloorCheck04) X(gFloorCheck05) X(gFloorCheck06) X(gFloorCheck07) \
    X(gFloorCheck08) X(gFloorCheck09) X(gFloorCheck10) X(gFloorCheck11) X(gFloorCheck12) \
    X(gFloorCheck13) X(gFloorCheck14) X(gFloorCheck15) X(gFloorCheck16) X(gFloorRigidity00) \
    X(gFloorRigidity01) X(gFloorRigidity02) X(gFloorRigidity03) X(gFloorRigidity04) \
    X(gFloorRigidity05) X(gFloorRigidity06) X(gFloorRigidity07) X(gFloorRigidity08) \
    X(gFloorRigidity09) X(gFloorRigidity10) X(gFloorRigidity11) X(gScoreTable01) \
    X(gScoreTable02) X(gScoreTable07) X(gScoreTable08) X(gScoreTable13) X(gScoreTable14) \
    X(gScoreTable15) X(gScoreTable16) X(gScoreTable03) X(gScoreTable04) X(gScoreTable05) \
    X(gScoreTable06) X(gScoreTable09) X(gScoreTable10) X(gScoreTable11) X(gScoreTable12) \
    X(gScoreTable17) X(gScoreTable18) X(gScoreTable20) X(gScoreTable21) X(gScoreTable22) \
    X(gScoreTable23) X(gScoreTable25) X(gScoreTable26) X(gScoreTable19) X(gScoreTable24)

inline std::map<std::string, std::string> ResultTables() {
  std::map<std::string, std::string> tables;
#define MOKU_TAKE_TABLE(t) tables[#t] = std::string(reinterpret_cast<const char*>(&t), sizeof t);
  MOKU_RESULT_TABLES(MOKU_TAKE_TABLE)
#undef MOKU_TAKE_TABLE
  return tables;
}

// The names of the tables that differ between two sets.
inline std::string DifferentTables(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (b.at(name) != bytes) names += name + " ";
  return names;
}
