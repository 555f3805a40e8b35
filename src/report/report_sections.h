// The fourteen report sections: preview tab, image and page function, and the order in which the
// print dialog prints twelve of them.
#pragma once

#include "report/page/report_page.h"
#include "report/sheets/cover_page.h"
#include "report/sheets/floor_check_page.h"
#include "report/sheets/floor_rating_page.h"
#include "report/sheets/gravity_page.h"
#include "report/sheets/n_value_page.h"
#include "report/sheets/required_strength_sheets.h"
#include "report/sheets/rigidity_page.h"
#include "report/sheets/score_page.h"
#include "report/sheets/verification_cover_page.h"
#include "report/sheets/wall_quantity_page.h"
#include "report/sheets/wall_strength_page.h"

// The page functions of the sections.
int DrawPlanPage(double scale, int pageNumber);
int DrawFoundationPage(double scale, int pageNumber);
int DrawColumnFramePage(double scale, int pageNumber);

// The sections the print dialog's 計算書 group prints, in their print order.
constexpr int kPrintSections = 12;

struct ReportSectionEntry {
  const char16_t* caption;  // of the preview's tab and of the print dialog's check box
  const char* scrollBox;    // the preview's controls of the section
  const char* image;
  const char* checkBox;     // the print dialog's, or nullptr: printed by its own button
  ReportPageFunction draw;
  int printPosition;  // in gPrintPages, or -1
};

// By section (the preview's tab position).
extern const ReportSectionEntry kReportSectionTable[kReportSections];

// The section printed at a position of the print order.
int SectionAtPrintPosition(int position);
