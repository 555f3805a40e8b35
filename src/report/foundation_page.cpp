// The foundation section: one page with the foundation figure of the ground storey and the texts
// that name its six colour swatches.
#include <string_view>

#include "platform/core/format.h"
#include "report/figure/plan_figure.h"
#include "report/report_sections.h"

namespace {

constexpr std::u16string_view kFoundationLegend[6] = {
    u"基礎Ⅰ（耐力壁下）",   u"基礎Ⅱ（耐力壁下）",   u"基礎Ⅲ（耐力壁下）",
    u"基礎Ⅰ（個別入力）", u"基礎Ⅱ（個別入力）", u"基礎Ⅲ（個別入力）"};

}  // namespace

int DrawFoundationPage(double scale, int pageNumber) {
  ReportPages pages(kSectionFoundation, scale, pageNumber);
  plat::Canvas& canvas = pages.Begin();
  DrawReportPlan(canvas, FigureFoundation, 0, scale, pageNumber);
  DrawPageTitle(pages, plat::FormatW(u"%s基礎図", PlanTitlePrefix()), 6, 3);
  pages.SelectFont(u"ＭＳ ゴシック", 3, 1.5, 400);
  for (int i = 0; i < 6; ++i) DrawTextAtMm(canvas, scale, 165, 100 + 5 * i, kFoundationLegend[i]);
  pages.End(false);
  return 0;
}
