// What a user sees and prints of a document: the result tables, every control of the main
// window, and every printed line of every report section; and a fixture that saves the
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

#include "calc/strength/varied_houses.h"
#include "main_window_fixture.h"
#include "model/result_tables.h"
#include "platform/core/cp932.h"
#include "report/sheets/sheet_pages.h"
#include "result_tables_snapshot.h"
#include "settings/gaiyou.h"

namespace shown {

using sheettest::Page;
using testhouse::House;

using Outline = std::function<void(plat::Form&)>;

inline void ConfirmOutline(plat::Form& form) { static_cast<TgaiyouDlg&>(form).OKBtn.Click(); }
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

// What every control of the main window shows: its caption, its colours, whether it is enabled
// and whether it is shown.
inline std::map<std::string, std::string> WindowLooks() {
  std::map<std::string, std::string> looks;
  const auto take = [&looks](const auto& self, plat::Control& parent) -> void {
    for (plat::Control* c : parent.Children()) {
      const plat::ControlLook l = c->Look();
      looks[c->Name()] = plat::Utf16ToUtf8(l.caption) + " back " + Hex(l.backColor) +
                         (l.parentColor ? " (parent's)" : "") + " font " + Hex(l.fontColor) +
                         (c->Enabled() ? "" : " disabled") + (c->Visible() ? "" : " hidden");
      self(self, *c);
    }
  };
  take(take, *mokuzaikiForm);
  return looks;
}

// Confirms the outline dialog once it has taken what the main window shows behind it.
inline Outline LookThenConfirm(std::map<std::string, std::string>& behind) {
  return [&behind](plat::Form& form) {
    behind = WindowLooks();
    ConfirmOutline(form);
  };
}

// What a document shows: its result tables, the main window, and the preview of every section.
struct Shown {
  std::map<std::string, std::string> tables;
  std::map<std::string, std::string> looks;
  std::vector<std::vector<Page>> sections;
};

inline Shown TakeShown() {
  Shown shown{ResultTables(), WindowLooks(), {}};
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

// Where two documents' shows differ: the tables by name, the controls with both looks, and each
// section's first line that differs.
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
  return said;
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
    Restart();
    gFirstPaintPending = 1;
    if (offCentre) dialogs.Message(plat::kIdNo, u"データ位置が偏っています");
    dialogs.Modal("AboutBox", CloseAbout).Modal("gaiyouDlg", outline);
    for (int i = 0; i < 3; ++i) Paint();
    EXPECT_TRUE(dialogs.Done());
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
