// The page functions of the sections whose sheets have not been written yet: each gives its
// pages with the running header and the title alone. A section's own unit replaces its function.
#include <algorithm>
#include <string>

#include "model/plan_tables.h"
#include "model/settings.h"
#include "platform/core/format.h"
#include "report/report_sections.h"

namespace {

// A section's pages: one, or one per storey of the current plan with the storey in the title.
int DrawTitledPages(int section, double scale, int pageNumber, bool perStorey, double titleHeight) {
  const int plan = gCurrentPlan >= 0 && gCurrentPlan < kPlans ? gCurrentPlan : 0;
  const int top = perStorey ? std::clamp(gTopFloor[plan], 0, kFloors - 1) : 0;
  const std::u16string caption = kReportSectionTable[section].caption;
  ReportPages pages(section, scale, pageNumber);
  for (int storey = 0; storey <= top; ++storey) {
    pages.Begin();
    const std::u16string title =
        perStorey ? plat::FormatW(u"%s%s（%2i階）", PlanTitlePrefix(), caption, storey + 1)
                  : plat::FormatW(u"%s%s", PlanTitlePrefix(), caption);
    DrawPageTitle(pages, title, titleHeight, titleHeight / 2);
    if (pages.End(storey < top)) return 1;
  }
  return 0;
}

constexpr double kLargeTitle = 6;
constexpr double kSmallTitle = 5;

}  // namespace

int DrawCoverPage(double scale, int pageNumber) {
  return DrawTitledPages(kSectionCover, scale, pageNumber, false, kLargeTitle);
}
int DrawPlanPage(double scale, int pageNumber) {
  return DrawTitledPages(kSectionPlan, scale, pageNumber, true, kLargeTitle);
}
int DrawFoundationPage(double scale, int pageNumber) {
  return DrawTitledPages(kSectionFoundation, scale, pageNumber, false, kLargeTitle);
}
int DrawColumnFramePage(double scale, int pageNumber) {
  return DrawTitledPages(kSectionColumnFrame, scale, pageNumber, false, kSmallTitle);
}
int DrawVerificationCoverPage(double scale, int pageNumber) {
  return DrawTitledPages(kSectionVerificationCover, scale, pageNumber, false, kLargeTitle);
}
