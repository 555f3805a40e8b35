/*
 * Draws a fixed form from tables of millimetre positions at the page's scale. The drawing
 * functions use whatever pen, brush and font the canvas holds, so SetFormPen, ClearFormBrush and
 * SelectFormFont have to run before the texts and rules that depend on them.
 */
#include "report/sheets/sheet_form.h"

void DrawFormTexts(ReportPages& pages, std::span<const FormText> texts) {
  for (const FormText& t : texts) DrawTextAtMm(pages.Canvas(), pages.Scale(), t.x, t.y, t.text);
}

void DrawFormLines(ReportPages& pages, std::span<const FormRule> lines) {
  for (const FormRule& r : lines)
    DrawLineAtMm(pages.Canvas(), pages.Scale(), r.x1, r.y1, r.x2, r.y2);
}

void DrawFormRects(ReportPages& pages, std::span<const FormRule> rects) {
  for (const FormRule& r : rects)
    DrawRectAtMm(pages.Canvas(), pages.Scale(), r.x1, r.y1, r.x2, r.y2);
}

void SetFormPen(ReportPages& pages, double widthMm, plat::PenStyle style) {
  plat::Pen& pen = pages.Canvas().pen;
  pen.color = 0x000000;
  pen.style = style;
  pen.width = Mm(widthMm, pages.Scale());
}

void ClearFormBrush(ReportPages& pages) {
  pages.Canvas().brush.SetColor(0xFFFFFF);
  // Set last, so that clear is the style the rectangles find.
  pages.Canvas().brush.SetStyle(plat::BrushStyle::Clear);
}

void SelectFormFont(ReportPages& pages, double heightMm, double widthMm, int weight) {
  pages.SelectFont(u"ＭＳ ゴシック", heightMm, widthMm, weight);
}
