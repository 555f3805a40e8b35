// A section's pages as the preview shows them, for the tests of the sheets: the page asked for,
// its texts and their positions.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/grid.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "report/page/report_page.h"
#include "report/report_sections.h"
#include "support/empty_document.h"

namespace sheettest {

constexpr double kFootMm = 291;  // the foot of a sheet's page

using Page = std::vector<std::u16string>;

// The texts a page draws, less what only a printed page carries: the running header and the
// framing elevations' drawing scale.
inline Page TextsOf(const plat::DisplayList& list) {
  Page texts;
  for (const plat::DisplayOp& op : list.ops) {
    if (op.kind != plat::DisplayOpKind::Text) continue;
    if (op.text.starts_with(u"つみき判定丸") || op.text.starts_with(u"SCALE = ")) continue;
    texts.push_back(op.text);
  }
  return texts;
}

// Every page of a section as the preview pages through it.
inline std::vector<Page> PreviewPages(int section) {
  plat::Image image(nullptr, "Image");
  SetPreviewImage(section, &image);
  std::vector<Page> pages;
  for (int n = 1; n < 100; ++n) {
    const int more = kReportSectionTable[section].draw(kPreviewScale, n);
    pages.push_back(TextsOf(*image.Picture()));
    if (more == 0) break;
  }
  SetPreviewImage(section, nullptr);
  return pages;
}

// Labels that name their line: "X3", "Y7".
inline void LabelGrid() {
  for (int i = 0; i < kGridLines; ++i) {
    const std::u16string x = plat::FormatW(u"X%i", i), y = plat::FormatW(u"Y%i", i);
    std::char_traits<char16_t>::copy(gGridLabelX[i], x.c_str(), x.size() + 1);
    std::char_traits<char16_t>::copy(gGridLabelY[i], y.c_str(), y.size() + 1);
  }
}

class SheetPages : public ::testing::Test {
 protected:
  SheetPages(int section, ReportPageFunction draw) : section_(section), draw_(draw) {}
  // What an earlier test computed is no part of this test's page.
  void SetUp() override { testsupport::StartFromEmptyDocument(); }
  void TearDown() override {
    SetPreviewImage(section_, nullptr);
    ClearElementCounts();
    gSnowFactor = 0;
  }

  // The image is set here: the program the house builder starts sets the preview's own.
  int Show(int page) {
    SetPreviewImage(section_, &image_);
    LabelGrid();
    return draw_(kPreviewScale, page);
  }
  std::vector<const plat::DisplayOp*> TextOps() const {
    std::vector<const plat::DisplayOp*> ops;
    for (const plat::DisplayOp& op : image_.Picture()->ops)
      if (op.kind == plat::DisplayOpKind::Text) ops.push_back(&op);
    return ops;
  }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const plat::DisplayOp* op : TextOps()) texts.push_back(op->text);
    return texts;
  }
  // The n-th text (from 0) that begins with `start`, or none.
  const plat::DisplayOp* Starting(std::u16string_view start, int n = 0) const {
    for (const plat::DisplayOp* op : TextOps())
      if (op->text.starts_with(start) && n-- == 0) return op;
    return nullptr;
  }
  std::u16string Line(std::u16string_view start, int n = 0) const {
    const plat::DisplayOp* op = Starting(start, n);
    return op ? op->text : u"(none)";
  }
  // The page's title: the first text that begins with the plan's name (a plan figure may write
  // its labels before it).
  std::u16string Title() const {
    for (const plat::DisplayOp* op : TextOps())
      if (op->text.starts_with(PlanTitlePrefix())) return op->text;
    return u"(none)";
  }
  // The texts from the title on.
  std::vector<std::u16string> TextsFromTitle() const {
    std::vector<std::u16string> texts = Texts();
    const std::u16string title = Title();
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == title) return {texts.begin() + i, texts.end()};
    return texts;
  }
  // What follows "小計- " on each subtotal line of the page, by direction: the Y walls come first,
  // the X walls after the Y direction's total.
  std::array<std::vector<std::string>, 2> SubtotalsByDirection() const {
    std::array<std::vector<std::string>, 2> subtotals;
    int direction = 0;
    for (const std::u16string& t : Texts()) {
      if (t.find(u"Ｘ方向　計=") != std::u16string::npos) direction = 1;
      const size_t at = t.find(u"小計- ");
      if (at != std::u16string::npos) subtotals[direction].emplace_back(t.begin() + at + 4, t.end());
    }
    return subtotals;
  }
  bool Has(std::u16string_view text) const {
    for (const std::u16string& t : Texts())
      if (t == text) return true;
    return false;
  }
  int YOf(std::u16string_view start) const {
    const plat::DisplayOp* op = Starting(start);
    return op ? op->points[0].y : -1;
  }

 private:
  int section_;
  ReportPageFunction draw_;
  plat::Image image_{nullptr, "Image"};
};

}  // namespace sheettest
