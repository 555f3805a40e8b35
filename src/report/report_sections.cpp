/*
 * Lists the report sections in preview tab order, the row index being the section number by which
 * PrintedDocument calls a page function, and keeps the printout's order beside it as a column that
 * can be searched.
 */
#include "report/report_sections.h"

// The preview shows 柱引抜力 before 柱引抜軸組図; the printout puts the elevations first.
const ReportSectionEntry kReportSectionTable[kReportSections] = {
    {u"表紙", "Shoukoku", "Ihoukoku", "Choukoku", DrawCoverPage, 0},
    {u"平面図", "Splan", "Iplan", "Cplan", DrawPlanPage, 1},
    {u"基礎", "Skiso", "Ikiso", "Ckiso", DrawFoundationPage, 2},
    {u"必要耐力", "Shitsuyou", "Ihitsuyou", "Chitsuyou", DrawRequiredStrengthPage, 3},
    {u"壁耐力剛性", "Skabe", "Ikabe", "Ckabe", DrawWallStrengthPage, 4},
    {u"重心", "Sjushin", "Ijushin", "Cjushin", DrawGravityPage, 5},
    {u"剛心･偏心率", "Sgoushin", "Igoushin", "Cgoushin", DrawRigidityPage, 6},
    {u"柱引抜力", "Shikinuki", "Ihikinuki", "Chikinuki", DrawNValuePage, 8},
    {u"柱引抜軸組図", "Sjikugumi", "Ijikugumi", "Cjikugumi", DrawColumnFramePage, 7},
    {u"床耐力", "Syukatai", "Iyukatai", "Cyukatai", DrawFloorRatingPage, 9},
    {u"床耐力検定", "Syukaken", "Iyukaken", "Cyukaken", DrawFloorCheckPage, 10},
    {u"上部構造評点", "Shyouten", "Ihyouten", "Chyouten", DrawScorePage, 11},
    {u"壁量計算", "Skaberyou", "Ikaberyou", nullptr, DrawWallQuantityPage, -1},
    {u"検証法表紙", "Skensho", "Ikensho", nullptr, DrawVerificationCoverPage, -1},
};

// Searches the printPosition column because the two orders differ: position 7 gives section 8 and
// position 8 gives section 7. Positions from 12 up match no row and give -1.
int SectionAtPrintPosition(int position) {
  for (int section = 0; section < kReportSections; ++section) {
    if (kReportSectionTable[section].printPosition == position) return section;
  }
  return -1;
}
