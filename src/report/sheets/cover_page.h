// The cover section: the building data, site, building makeup, evaluation conditions,
// the results per storey and direction and the overall score with its verdict on page 1, and
// with the general method the deterioration sheet on page 2.
#pragma once

#include <string_view>

#include "report/page/report_page.h"

int DrawCoverPage(double scale, int pageNumber);

// The verdict class (ScoreVerdict) of a score: 0 from 1.5, 1 from 1.0, 2 from 0.7, 3 from 0,
// 4 below 0 or not a number.
int GetVerdictClass(double score);
// By ScoreVerdict; class 4 writes nothing.
inline constexpr std::u16string_view kVerdictTexts[5] = {
    u"倒壊しない", u"一応倒壊しない", u"倒壊する可能性がある", u"倒壊する可能性が高い", u""};

// The steps of the cover's pages drawn by the cover's other units.
// The fixed labels of the 診断結果 and 総合評点 boxes, in the standard font.
void DrawCoverResultLabels(ReportPages& pages, int plan);
// The 全体の劣化度 column of the results, in the standard font.
void DrawCoverDeteriorationColumn(ReportPages& pages, int plan);
// The values, scores and verdicts of the results and the overall score.
void DrawCoverResults(ReportPages& pages, int plan);
// Page 2 of the general method, on the page `pages` has begun.
void DrawDeteriorationSheet(ReportPages& pages, int plan);
