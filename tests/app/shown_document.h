// What a user sees and prints of a document: the result tables, every control of the main
// window, the plan view's texts, the status bar's text over each element of the storey shown,
// and every printed line of every report section; and a fixture that saves the
// document, starts the program again with the file, and opens files as a user does, so that two
// ways to one document can be compared.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Dtoorishinn.h"
#include "calc/strength/varied_houses.h"
#include "editor/element_tables.h"
#include "editor/plan_coords.h"
#include "main_window_fixture.h"
#include "model/grid.h"
#include "model/result_tables.h"
#include "platform/core/cp932.h"
#include "platform/core/display_list.h"
#include "projectfile/project_file.h"
#include "report/sheets/sheet_pages.h"
#include "result_tables_snapshot.h"
#include "settings/gaiyou.h"
#include "support/confirm_outline.h"

namespace shown {

using sheettest::Page;
using testhouse::House;

using Outline = std::function<void(plat::Form&)>;

using testsupport::ConfirmOutline;
inline void CloseAbout(plat::Form& form) { form.SetModalResult(plat::kMrOk); }

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The program's own printf has no hexadecimal conversion.
inline std::string Hex(plat::Color c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(c));
  return hex;
}

// Whether a radio or a check box is checked.
inline bool Ticked(const plat::Control& c) {
  if (const auto* radio = dynamic_cast<const plat::RadioButton*>(&c)) return radio->Checked();
  if (const auto* box = dynamic_cast<const plat::CheckBox*>(&c)) return box->Checked();
  return false;
}

// The text a user can type into: an edit's or a combo's.
inline std::u16string TypedText(const plat::Control& c) {
  if (const auto* edit = dynamic_cast<const plat::Edit*>(&c)) return edit->Text();
  if (const auto* combo = dynamic_cast<const plat::ComboBox*>(&c)) return combo->Text();
  return u"";
}

// What every control of a form shows, by name: its caption, its text, its colours, whether it is
// enabled, shown and checked.
inline std::map<std::string, std::string> ControlLooks(plat::Control& form) {
  std::map<std::string, std::string> looks;
  const auto take = [&looks](const auto& self, plat::Control& parent) -> void {
    for (plat::Control* c : parent.Children()) {
      const plat::ControlLook l = c->Look();
      const std::u16string text = TypedText(*c);
      looks[c->Name()] = plat::Utf16ToUtf8(l.caption) +
                         (text.empty() ? "" : " text \"" + plat::Utf16ToUtf8(text) + "\"") +
                         " back " + Hex(l.backColor) + (l.parentColor ? " (parent's)" : "") +
                         " font " + Hex(l.fontColor) + (c->Enabled() ? "" : " disabled") +
                         (c->Visible() ? "" : " hidden") + (Ticked(*c) ? " checked" : "");
      self(self, *c);
    }
  };
  take(take, form);
  return looks;
}

// What every control of the main window shows.
inline std::map<std::string, std::string> WindowLooks() { return ControlLooks(*mokuzaikiForm); }

// Every item of the main window's menus, by name: its caption, its shortcut and hint, whether it
// is enabled, shown and checked.
inline std::map<std::string, std::string> MenuLooks() {
  std::map<std::string, std::string> looks;
  const auto take = [&looks](const auto& self, plat::Control& parent) -> void {
    for (plat::Control* c : parent.Children()) {
      const auto* item = dynamic_cast<const plat::MenuItem*>(c);
      if (!item) continue;
      looks[c->Name()] = plat::Utf16ToUtf8(item->Caption()) + " " +
                         plat::Utf16ToUtf8(item->shortCut) + " \"" +
                         plat::Utf16ToUtf8(item->Hint()) + "\"" +
                         (item->Enabled() ? "" : " disabled") + (item->Visible() ? "" : " hidden") +
                         (item->Checked() ? " checked" : "");
      self(self, *c);
    }
  };
  take(take, mokuzaikiForm->MainMenu1);
  return looks;
}

// Confirms the outline dialog once it has taken what the main window shows behind it.
inline Outline LookThenConfirm(std::map<std::string, std::string>& behind) {
  return [&behind](plat::Form& form) {
    behind = WindowLooks();
    ConfirmOutline(form);
  };
}

// The texts a repaint of the plan view draws, each with its position and colour.
inline std::vector<std::string> PlanViewTexts() {
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  mokuzaikiForm->Sheet.AfterPaint();
  std::vector<std::string> texts;
  for (const plat::DisplayOp& op : canvas.List().ops) {
    if (op.kind != plat::DisplayOpKind::Text || op.points.empty()) continue;
    texts.push_back("(" + std::to_string(op.points[0].x) + "," + std::to_string(op.points[0].y) +
                    ") " + Hex(op.font.color) + " " + plat::Utf16ToUtf8(op.text));
  }
  return texts;
}

// Where the pointer rests on each record of the storey shown: a column's point, a segment's
// middle, an area's or a text's centre.
template <typename Record>
plat::Point RestingPoint(const Record& r) {
  int x = 0, y = 0, n = 0;
  ForEachRecordPoint(r, [&](int i, int j) {
    const plat::Point p = GridToPixel(i, j);
    x += p.x, y += p.y, ++n;
  });
  return {x / n, y / n};
}

// The status bar's text with the pointer resting on each element of the storey shown, in each
// element mode that describes its elements, by mode, record and point. The mode, a pending click
// sequence and the highlight are the user's and stay as they were.
inline std::map<std::string, std::string> HoverTexts() {
  TmokuzaikiForm& form = *mokuzaikiForm;
  const int mode = gElementMode, clicks = gClickCount, kind = gHoverKind;
  const int index = gHoverIndex, triIndex = gHoverTriIndex;
  int pixels[6], column[2];
  std::copy_n(gHoverPixels, 6, pixels);
  std::copy_n(gHoverColumnPixel, 2, column);
  const std::u16string status = form.StatusBar.SimpleText();
  std::map<std::string, std::string> texts;
  gClickCount = 0;
  const auto rest = [&](int inMode, const char* name, const auto& records, const auto& counts) {
    gElementMode = inMode;
    const int used = std::clamp(counts[gCurrentPlan][gCurrentFloor], 0,
                                static_cast<int>(std::size(records[0][0])));
    for (int i = 0; i < used; ++i) {
      const plat::Point p = RestingPoint(records[gCurrentPlan][gCurrentFloor][i]);
      gHoverKind = 0;
      form.SheetMouseMove(p.x, p.y);
      const std::string text = plat::Utf16ToUtf8(form.StatusBar.SimpleText());
      if (!text.empty())
        texts[std::string(name) + " " + std::to_string(i) + " at (" + std::to_string(p.x) + "," +
              std::to_string(p.y) + ")"] = text;
    }
  };
  rest(ModeColumns, "column", gColumns, gColumnCount);
  rest(ModeWalls, "wall", gWalls, gWallCount);
  rest(ModeRoofFloor, "area", gRoofFloorRects, gRoofFloorRectCount);
  rest(ModeRoofFloor, "area triangle", gRoofFloorTris, gRoofFloorTriCount);
  rest(ModeFloorSpec, "floor make-up", gFloorSpecRects, gFloorSpecRectCount);
  rest(ModeFloorSpec, "floor make-up triangle", gFloorSpecTris, gFloorSpecTriCount);
  rest(ModeText, "text", gTexts, gTextCount);
  rest(ModeFreeLines, "free line", gFreeLines, gFreeLineCount);
  rest(ModeGables, "gable", gGables, gGableCount);
  gElementMode = mode, gClickCount = clicks, gHoverKind = kind;
  gHoverIndex = index, gHoverTriIndex = triIndex;
  std::copy_n(pixels, 6, gHoverPixels);
  std::copy_n(column, 2, gHoverColumnPixel);
  form.StatusBar.SetSimpleText(status);
  return texts;
}

// What a document shows: its result tables, the main window, the plan view's texts and the
// status bar's over its elements, and the preview of every section.
struct Shown {
  std::map<std::string, std::string> tables;
  std::map<std::string, std::string> looks;
  std::vector<std::vector<Page>> sections;
  std::vector<std::string> planView;
  std::map<std::string, std::string> hovers;
};

// `tables`: with the result tables, which are many megabytes.
inline Shown TakeShown(bool tables = true) {
  Shown shown{tables ? ResultTables() : std::map<std::string, std::string>(), WindowLooks(), {},
              PlanViewTexts(), HoverTexts()};
  for (int section = 0; section < kReportSections; ++section)
    shown.sections.push_back(sheettest::PreviewPages(section));
  return shown;
}

// The controls whose looks differ between two takes, with both looks.
inline std::string DifferentLooks(const std::map<std::string, std::string>& a,
                           const std::map<std::string, std::string>& b) {
  std::string said;
  for (const auto& [name, look] : a)
    if (b.at(name) != look) said += "\n" + name + ": " + look + " | " + b.at(name);
  return said;
}

// The first text of the plan view that differs, and how many texts each draws.
inline std::string DifferentPlanViews(const std::vector<std::string>& a,
                                      const std::vector<std::string>& b) {
  std::size_t t = 0;
  while (t < a.size() && t < b.size() && a[t] == b[t]) ++t;
  if (t == a.size() && t == b.size()) return "";
  return "\nplan view text " + std::to_string(t + 1) + " of " + std::to_string(a.size()) + " | " +
         std::to_string(b.size()) + ": " + (t < a.size() ? a[t] : "(end)") + " | " +
         (t < b.size() ? b[t] : "(end)");
}

// The entries of two maps that differ, by key after `prefix`, with both values ("(none)" for a
// key that one of them lacks).
inline std::string DifferentEntries(const std::string& prefix,
                                    const std::map<std::string, std::string>& a,
                                    const std::map<std::string, std::string>& b) {
  std::string said;
  const auto at = [](const std::map<std::string, std::string>& m, const std::string& key) {
    const auto found = m.find(key);
    return found == m.end() ? std::string("(none)") : found->second;
  };
  std::map<std::string, std::string> keys = a;
  keys.insert(b.begin(), b.end());
  for (const auto& [key, text] : keys)
    if (at(a, key) != at(b, key)) said += "\n" + prefix + key + ": " + at(a, key) + " | " + at(b, key);
  return said;
}

// The status-bar texts that differ, by where the pointer rests, with both texts.
inline std::string DifferentHovers(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  return DifferentEntries("hover ", a, b);
}

// Where two documents' shows differ: the tables by name, the controls with both looks, each
// section's first line that differs, the plan view's first text and the hover texts.
inline std::string Differences(const Shown& a, const Shown& b) {
  std::string said = DifferentTables(a.tables, b.tables) + DifferentLooks(a.looks, b.looks);
  for (int section = 0; section < kReportSections; ++section) {
    const std::vector<Page>& pa = a.sections[section];
    const std::vector<Page>& pb = b.sections[section];
    for (std::size_t p = 0; p < std::max(pa.size(), pb.size()); ++p) {
      const Page none;
      const Page& la = p < pa.size() ? pa[p] : none;
      const Page& lb = p < pb.size() ? pb[p] : none;
      if (la == lb) continue;
      std::size_t l = 0;
      while (l < la.size() && l < lb.size() && la[l] == lb[l]) ++l;
      said += "\nsection " + std::to_string(section) + " page " + std::to_string(p + 1) + ": " +
              (l < la.size() ? plat::Utf16ToUtf8(la[l]) : "(end)") + " | " +
              (l < lb.size() ? plat::Utf16ToUtf8(lb[l]) : "(end)");
      break;
    }
  }
  return said + DifferentPlanViews(a.planView, b.planView) + DifferentHovers(a.hovers, b.hovers);
}


// Keeps the tables of the storeys, plans and case combinations: the entries of the per-element
// and per-line tables beyond the elements and lines in use, which nothing reads, hold what an
// earlier state of a live document wrote there.
inline void KeepStoreyTables(std::map<std::string, std::string>& tables) {
  std::erase_if(tables, [](const auto& table) {
    return !table.first.starts_with("gScoreTable") && !table.first.starts_with("gWallTotals") &&
           !table.first.starts_with("gStoreyLoad");
  });
}


// The buttons that tell the edit history rather than the document (戻る, 進む and 上書), which a
// fresh start disables: no file keeps them.
inline void ForgetHistory(Shown& shown) {
  for (const char* history : {"Bmodoru", "Bsusumu", "Buwagaki"}) shown.looks.erase(history);
}

// What the user chose to look at, which a file does not keep: the storey, the element mode, the
// grid mode's sub-mode and the scale's text.
struct View {
  int floor = 0;
  int mode = -1;
  int gridMode = 0;
  std::u16string scale;
};
inline View ViewChosen() {
  return {gCurrentFloor, gElementMode, gGridEditMode, mokuzaikiForm->SCALE.Text()};
}
// The view chosen again through the main window's radios, as far as the document has it.
inline void Choose(const View& view) {
  plat::RadioButton& storey = mokuzaikiForm->FloorControlsOf(view.floor).radio;
  if (storey.Enabled() && !storey.Checked()) storey.SetChecked(true);
  if (view.mode >= 0) {
    // A radio that the document disables is no choice the user has.
    plat::RadioButton& mode = mokuzaikiForm->ModeRadio(view.mode);
    if (mode.Enabled() && (gElementMode != view.mode || !mode.Checked())) mode.SetChecked(true);
  }
  if (gElementMode == ModeGrid && gGridEditMode != view.gridMode)
    DtoorishinnDlg->ModeRadio(view.gridMode).SetChecked(true);
  if (!view.scale.empty() && mokuzaikiForm->SCALE.Text() != view.scale)
    mokuzaikiForm->SCALE.SetText(view.scale);
}

class ShownDocumentTest : public MainWindowTest {
 protected:
  // The house of the table, 6 modules wide, saved under its name.
  std::string SaveHouse(const House& house) {
    testhouse::BuildVariedHouse(house, 6);
    return SaveDocument(house.name);
  }
  // The document as it stands, saved under `name`.
  std::string SaveDocument(const std::string& name) {
    const std::string path = Folder() + name + ".tyc";
    WriteFile(path, ProjectFileBytes());
    return path;
  }
  // A run of the program given `path` on its command line (none: no file), through its start-up
  // dialogs and the drawing that follows them; the house lies off the grid's middle and stays.
  void StartWith(const std::string& path, bool offCentre = true,
                 const Outline& outline = ConfirmOutline) {
    plat::App().arguments = {plat::App().exeName};
    if (!path.empty()) plat::App().arguments.push_back(path);
    // A new process holds nothing an earlier document derived.
    gOriginLineX = gOriginLineY = 0;
    Restart();
    gFirstPaintPending = 1;
    if (offCentre) dialogs.Message(plat::kIdNo, u"データ位置が偏っています");
    dialogs.Modal("AboutBox", CloseAbout).Modal("gaiyouDlg", outline);
    for (int i = 0; i < 3; ++i) Paint();
    EXPECT_TRUE(dialogs.Done());
  }
  // The live document's file given to a new run, looked at there as the user looked at it live.
  void StartWithAsViewed(const std::string& path, bool offCentre = true) {
    const View view = ViewChosen();
    StartWith(path, offCentre);
    Choose(view);
    for (int i = 0; i < 3; ++i) Paint();
  }
  // 概要 through its button, with `change` setting its controls before OK.
  void ChangeOutline(const std::function<void(TgaiyouDlg&)>& change) {
    dialogs.Modal("gaiyouDlg", [change](plat::Form& form) {
      auto& d = static_cast<TgaiyouDlg&>(form);
      change(d);
      d.OKBtn.Click();
    });
    mokuzaikiForm->Bgaiyou.Click();
  }
  // 開く of `path`, then the drawing that follows.
  void Open(const std::string& path, bool offCentre = true,
            const Outline& outline = ConfirmOutline) {
    dialogs.Open(path);
    if (offCentre) dialogs.Message(plat::kIdNo, u"データ位置が偏っています");
    dialogs.Modal("gaiyouDlg", outline);
    mokuzaikiForm->FileOpenItem.Click();
    Paint();
    EXPECT_TRUE(dialogs.Done());
  }
};

}  // namespace shown
