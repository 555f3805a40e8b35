// Fixed forms of the report (the cover, the verification cover): texts and rules at given
// millimetre positions, drawn from tables.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/canvas.h"
#include "report/page/report_page.h"

struct FormText {
  double x, y;  // top-left corner of the text, mm
  std::u16string_view text;
};

struct FormRule {
  double x1, y1, x2, y2;  // mm
};

// The texts in the page's current font.
void DrawFormTexts(ReportPages& pages, std::span<const FormText> texts);
void DrawFormLines(ReportPages& pages, std::span<const FormRule> lines);
void DrawFormRects(ReportPages& pages, std::span<const FormRule> rects);

// A black pen of widthMm × scale (truncated) in the given style.
void SetFormPen(ReportPages& pages, double widthMm, plat::PenStyle style = plat::PenStyle::Solid);

// The forms draw text without a background and rectangles as outlines: a white brush made
// clear after the page's set-up.
void ClearFormBrush(ReportPages& pages);

// "ＭＳ ゴシック" of heightMm × widthMm, not italic.
void SelectFormFont(ReportPages& pages, double heightMm, double widthMm, int weight = 400);
