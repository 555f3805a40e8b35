#include "report/Ohoukokusho.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/display_list.h"
#include "report/report_sections.h"
#include "report_forms_fixture.h"

namespace {

using PreviewTest = ReportFormsTest;

// What the preview shows of section k: the page label, the page buttons, the image's title.
struct Shown {
  std::u16string label;
  bool previous;
  bool next;
  std::u16string title;
};

Shown ShownOf(TOhoukokushoDlg& preview, int k) {
  std::u16string title;
  if (const auto& page = preview.Images[k]->Picture()) {
    // The title is the first text that begins with the plan's name: a figure or a table may
    // write other texts before or after it.
    for (const plat::DisplayOp& op : page->ops) {
      if (op.kind == plat::DisplayOpKind::Text && op.text.starts_with(PlanTitlePrefix())) {
        title = op.text;
        break;
      }
    }
  }
  return {preview.Lpage.Caption(), preview.Bprevi.Enabled(), preview.Bnext.Enabled(), title};
}

void ExpectShown(TOhoukokushoDlg& preview, int k, const Shown& expected) {
  const Shown shown = ShownOf(preview, k);
  EXPECT_EQ(shown.label, expected.label);
  EXPECT_EQ(shown.previous, expected.previous) << testsupport::ToUtf8(expected.label);
  EXPECT_EQ(shown.next, expected.next) << testsupport::ToUtf8(expected.label);
  EXPECT_EQ(shown.title, expected.title);
}

TEST_F(PreviewTest, TheFormHasItsLayout) {
  EXPECT_EQ(Preview().Caption(), u"報告書");
  EXPECT_EQ(Preview().ClientWidth(), 984);
  EXPECT_EQ(Preview().ClientHeight(), 762);
  EXPECT_EQ(Preview().Panel1.Left(), 894);
  EXPECT_EQ(Preview().Panel1.Width(), 90);
  EXPECT_EQ(Preview().PageControl1.Width(), 894);
  EXPECT_EQ(Preview().Images[kSectionWallQuantity]->Name(), "Ikaberyou");
  EXPECT_EQ(Preview().ScrollBoxes[kSectionNValue]->Name(), "Shikinuki");
  EXPECT_EQ(Preview().Cbairitsu.Items().size(), 5u);
  EXPECT_TRUE(Preview().OKBtn.isDefault);
  Preview().SetClientSize(1200, 800);
  EXPECT_EQ(Preview().PageControl1.Width(), 1110) << "the page control fills what is left";
  EXPECT_EQ(Preview().Panel1.Left(), 1110);
}

TEST_F(PreviewTest, ATabCountsItsPagesFromItsFirstShowing) {
  gTopFloor[0] = 2;
  Preview().SelectSection(kSectionPlan);
  Preview().FormShow();
  ExpectShown(Preview(), kSectionPlan, {u"[1/3]", false, true, u"現況 平面図（ 1階）"});
  Preview().Bnext.Click();
  ExpectShown(Preview(), kSectionPlan, {u"[2/3]", true, true, u"現況 平面図（ 2階）"});
  Preview().Bnext.Click();
  ExpectShown(Preview(), kSectionPlan, {u"[3/3]", true, false, u"現況 平面図（ 3階）"});
  Preview().Bprevi.Click();
  Preview().Bprevi.Click();
  ExpectShown(Preview(), kSectionPlan, {u"[1/3]", false, true, u"現況 平面図（ 1階）"});
  Preview().Bnext.Click();
  Preview().Bnext.Click();

  // The plan loses a storey: the count follows, and the page past the end is the last one.
  gTopFloor[0] = 1;
  Preview().FormPaint();
  ExpectShown(Preview(), kSectionPlan, {u"[2/2]", true, false, u"現況 平面図（ 2階）"});
  Preview().Bprevi.Click();
  ExpectShown(Preview(), kSectionPlan, {u"[1/2]", false, true, u"現況 平面図（ 1階）"});

  // Another tab shows its own section at its own page.
  Preview().SelectSection(kSectionScore);
  Preview().PageControl1Change();
  ExpectShown(Preview(), kSectionScore, {u"[1/1]", false, false, u"現況 低減係数･上部構造評点"});
  EXPECT_EQ(gPreviewTab, kSectionScore);
  EXPECT_EQ(gPreviewTabPage[kSectionPlan], 1);
}

// The pages of section k as its page function gives them: page n is followed by another exactly
// when drawing it returns 1.
int PagesOf(int k) {
  plat::Image scratch(nullptr, "scratch");
  plat::Image* shown = PreviewImage(k);
  SetPreviewImage(k, &scratch);
  int n = 1;
  while (kReportSectionTable[k].draw(kPreviewScale, n) == 1) ++n;
  SetPreviewImage(k, shown);
  return n;
}

// Every tab, shown for the first time, gives its whole count, and its image holds its first page.
TEST_F(PreviewTest, EveryTabGivesItsCountAtItsFirstShowing) {
  gTopFloor[0] = 2;
  int most = 0;
  for (int k = 0; k < kReportSections; ++k) {
    const int pages = PagesOf(k);
    most = std::max(most, pages);
    Preview().SelectSection(k);
    Preview().PageControl1Change();
    EXPECT_EQ(testsupport::ToUtf8(Preview().Lpage.Caption()), "[1/" + std::to_string(pages) + "]")
        << k;
    EXPECT_EQ(Preview().Bnext.Enabled(), pages > 1) << k;
    plat::Image first(nullptr, "first");
    SetPreviewImage(k, &first);
    kReportSectionTable[k].draw(kPreviewScale, 1);
    SetPreviewImage(k, Preview().Images[k].get());
    ASSERT_TRUE(Preview().Images[k]->Picture()) << k;
    EXPECT_EQ(plat::DumpDisplayList(*Preview().Images[k]->Picture()),
              plat::DumpDisplayList(*first.Picture()))
        << k;
  }
  EXPECT_GE(most, 3) << "a section of three pages or more, which a count kept as the user pages "
                        "forward would give as 2";
}

TEST_F(PreviewTest, HiddenTabsShiftNoSection) {
  const struct {
    int wallQuantity, verification, visible;
  } cases[] = {{0, 1, 13}, {0, 0, 12}, {1, 0, 13}};
  for (const auto& c : cases) {
    gWallQuantityEnabled = c.wallQuantity;
    gVerificationEnabled = c.verification;
    Preview().SelectSection(kSectionCover);
    Preview().FormShow();
    int visible = 0;
    for (const auto& sheet : Preview().TabSheets) visible += sheet->TabVisible() ? 1 : 0;
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(Preview().TabSheets[kSectionWallQuantity]->TabVisible(), c.wallQuantity == 1);
    // Every visible tab, chosen by its index among the visible ones, shows its own section.
    for (int k = 0; k < kReportSections; ++k) {
      if (!Preview().TabSheets[k]->TabVisible()) continue;
      Preview().SelectSection(k);
      EXPECT_EQ(Preview().SelectedSection(), k);
      Preview().PageControl1Change();
      EXPECT_EQ(gPreviewTab, k);
      // Its own image holds the first page of its own section.
      const auto shown = Preview().Images[k]->Picture();
      ASSERT_TRUE(shown);
      plat::Image expected(nullptr, "expected");
      SetPreviewImage(k, &expected);
      kReportSectionTable[k].draw(kPreviewScale, 1);
      SetPreviewImage(k, Preview().Images[k].get());
      EXPECT_EQ(plat::DumpDisplayList(*shown), plat::DumpDisplayList(*expected.Picture())) << k;
    }
  }
  // The menu chose 検証法表紙 while 壁量計算 is hidden: the show keeps that sheet.
  gWallQuantityEnabled = 0;
  gVerificationEnabled = 1;
  Preview().SelectSection(kSectionVerificationCover);
  Preview().FormShow();
  EXPECT_EQ(Preview().PageControl1.TabIndex(), 12);
  EXPECT_EQ(gPreviewTab, kSectionVerificationCover);
}

TEST_F(PreviewTest, ZoomSizesEveryImage) {
  auto size = [this](int k) {
    return std::pair(Preview().Images[k]->Width(), Preview().Images[k]->Height());
  };
  EXPECT_EQ(size(0), std::pair(864, 1221)) << "page width at creation: (894 - 30) / 2100";
  EXPECT_EQ(Preview().Cbairitsu.Text(), u"119%");
  Preview().Cbairitsu.Choose(2);
  EXPECT_DOUBLE_EQ(gPreviewZoom, 100.0 / 290);
  for (int k = 0; k < kReportSections; ++k) EXPECT_EQ(size(k), std::pair(724, 1024));
  Preview().Cbairitsu.SetText(u"200%ほど");
  EXPECT_EQ(size(5), std::pair(1448, 2048));
  Preview().Cbairitsu.SetText(u"1,000%");
  EXPECT_DOUBLE_EQ(gPreviewZoom, 1000.0 / 290) << "thousands grouped, read whole";
  Preview().Cbairitsu.SetText(u"200%ほど");
  Preview().Bpageall.Click();
  EXPECT_EQ(size(13), std::pair(2100 * 730 / 2970, 730)) << "bound by the height: 762 - 32";
  EXPECT_EQ(Preview().Cbairitsu.Text(), u" 71%");
  Preview().Cbairitsu.SetText(u"倍");
  EXPECT_EQ(size(3), std::pair(0, 0)) << "no leading number: zoom 0";
}

// "200" and Enter in the zoom box zoom to 200% and leave the preview open; Enter with the focus
// elsewhere is 閉じる, the default button.
TEST_F(PreviewTest, EnterInTheZoomBoxZoomsAndKeepsThePreviewOpen) {
  dialogs.Modal("OhoukokushoDlg", [](plat::Form& form) {
    auto& preview = static_cast<TOhoukokushoDlg&>(form);
    preview.Cbairitsu.Type(u"200");
    EXPECT_TRUE(preview.PressEnter(&preview.Cbairitsu));
    EXPECT_DOUBLE_EQ(gPreviewZoom, 200.0 / 290);
    EXPECT_EQ(preview.Images[0]->Width(), 1448);
    EXPECT_EQ(preview.ModalResult(), plat::kMrNone) << "the preview stays";
    EXPECT_TRUE(preview.PressEnter(&preview.Bnext));
  });
  EXPECT_EQ(Preview().ShowModal(), plat::kMrOk);
  EXPECT_TRUE(dialogs.Done());
}

TEST_F(PreviewTest, TheWheelScrollsEveryPageAndStopsAtTheEnds) {
  Preview().SelectSection(kSectionCover);
  Preview().FormShow();
  plat::ScrollBox& box = *Preview().ScrollBoxes[kSectionFoundation];
  Preview().FormMouseWheelUp();
  EXPECT_EQ(box.VertPosition(), 0);
  Preview().MouseWheel(true);
  Preview().MouseWheel(true);
  EXPECT_EQ(box.VertPosition(), 60);
  EXPECT_EQ(Preview().ScrollBoxes[kSectionCover]->VertPosition(), 60);
  for (int i = 0; i < 100; ++i) Preview().MouseWheel(true);
  EXPECT_EQ(box.VertPosition(), box.VertRange() - box.Height());
  Preview().Bpagewidth.Click();
  EXPECT_EQ(box.VertPosition(), 0) << "a new zoom starts at the top";
}

TEST_F(PreviewTest, ThePrinterButtonKeepsTheSetUpsAnswer) {
  dialogs.PrinterSetup(plat::PrinterSetupState{.printerName = "PDF:/tmp/x.pdf"})
      .PrinterSetup(std::nullopt);
  Preview().Bprinter.Click();
  EXPECT_EQ(gPrinterSetupDone, 1);
  EXPECT_EQ(Preview().PrinterSetupDialog1.setup.printerName, "PDF:/tmp/x.pdf");
  Preview().Bprinter.Click();
  EXPECT_EQ(gPrinterSetupDone, 0);
}

TEST_F(PreviewTest, ThePrintButtonOpensThePrintDialog) {
  dialogs.Modal("DprintDlg", [](plat::Form& form) { form.Close(); });
  Preview().Bprint.Click();
  EXPECT_TRUE(dialogs.Done());
}

}  // namespace
