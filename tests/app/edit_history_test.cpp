// Whatever way a user took to a house, it shows and prints what its file read again shows: seeded
// sequences of edits through the program's own windows (the element modes and the mouse on the
// plan view, the tool windows and change dialogs with typed numbers, the storey, plan and snow
// radios, 戻る and 進む, 概要 with its 劣化 tab, 劣化度確認, the catalogue editor, plan copy,
// モジュール, grid lines, the turn of the building, texts, 壁量計算, 新規作成 and 開く, the about box's
// switches and the scale), compared every few edits with the same document saved and read in a
// fresh start of the program. What is compared: the main window and its menus, the plan view,
// the status bar where the pointer rests, the hover texts of every storey, the wall-quantity and
// deterioration dialogs and every printed line. Both sides are looked at in child processes, so
// that the live document keeps its history (its undo ring, what earlier states left in its
// tables) and looking changes nothing of what comes next.
//
// MOKU_EDIT_SEQUENCES=<first seed>:<count> runs other seeds (scripts/edit_sequences.sh); a
// difference is reported with its seed, the edits that lead to it, shortened while the difference
// stays, and the difference. A step that finds its control disabled or its dialog unopened says
// so ("skipped: ...") rather than passing for an edit.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "app/ABOUT.h"
#include "app/Dcopy.h"
#include "app/Dmodule.h"
#include "app/Dtoorishinn.h"
#include "app/axis.h"
#include "app/grid_editing.h"
#include "catalogue/Dkabetsuika.h"
#include "catalogue/catalogue_rows.h"
#include "editor/grid_lines.h"
#include "editor/undo_ring.h"
#include "elements/Dhashira.h"
#include "elements/Dkabe.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dmojichange.h"
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "settings/Drekkado.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"
#include "shown_document.h"

namespace {

using namespace shown;
using Rng = std::mt19937_64;

int Below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
bool OneIn(Rng& rng, int n) { return Below(rng, n) == 0; }
template <typename T, std::size_t N>
const T& AnyOf(Rng& rng, const T (&items)[N]) {
  return items[Below(rng, static_cast<int>(N))];
}

// What users type into number fields: plain values, values on the edges of what fields take and
// what files keep, more decimals than a file keeps, full-width digits, a leading number with
// text after it, text alone, nothing.
const char16_t* const kTypedNumbers[] = {
    u"0",      u"1",       u"-1",      u"0.5",      u"2.25",    u"0.001", u"0.0005",
    u"0.0015", u"12.3456", u"999.999", u"9999999",  u"１．５",  u"3abc",  u"abc",
    u"",       u"1e2",     u"  7",     u"100.005",  u"-0.0004", u"45"};

// Whether the user can reach a control: it and the controls it sits in are enabled and shown.
bool Usable(const plat::Control& c) {
  for (const plat::Control* at = &c; at && at->Parent(); at = at->Parent())
    if (!at->Enabled() || !at->Visible()) return false;
  return true;
}

// How a step that found its control out of reach says so.
std::string Skipped(const plat::Control& c) {
  return " (skipped: " + c.Name() + (c.Enabled() ? " hidden)" : " disabled)");
}

// --- The user's answers -----------------------------------------------------------------------

// Answers what comes up as a user would: every question at random, every modal form by the
// script of the edit that opened it, or else by OK after a few choices at random. Without
// randomness (the fresh start), questions take their cancel answer and forms their OK.
class UserAnswers : public plat::DialogBackend {
 public:
  UserAnswers() : previous_(&plat::Dialogs()) { plat::SetDialogBackend(this); }
  ~UserAnswers() override { plat::SetDialogBackend(previous_); }
  UserAnswers(const UserAnswers&) = delete;
  UserAnswers& operator=(const UserAnswers&) = delete;

  Rng* rng = nullptr;
  std::map<std::string, std::function<void(plat::Form&)>> scripts;
  // What the next open dialog chooses; none: it is cancelled.
  std::string openPath;

  // The forms shown since the last call.
  std::vector<std::string> TakeShownForms() { return std::exchange(shownForms_, {}); }

  // The questions answered since the last call, with their answers.
  std::string TakeAnswered() { return std::exchange(answered_, ""); }

  int MessageBox(std::u16string_view text, std::u16string_view, int flags) override {
    const int buttons = flags & 0x0F;
    if (!rng || (buttons != plat::kMbYesNo && buttons != plat::kMbYesNoCancel))
      return plat::DismissedAnswer(flags);
    const bool yes = OneIn(*rng, 2);
    const std::u16string question(text.substr(0, text.find(u'\n')));
    answered_ += " [" + plat::Utf16ToUtf8(question) + (yes ? " はい]" : " いいえ]");
    return yes ? plat::kIdYes : plat::kIdNo;
  }
  int ShowModal(plat::Form& form) override {
    form.BeginModal();
    shownForms_.push_back(form.Name());
    const auto script = scripts.find(form.Name());
    if (script != scripts.end()) {
      script->second(form);
    } else if (form.Name() == "AboutBox" && (!rng || OneIn(*rng, 2))) {
      // The about box only informs: it is closed by its title bar's box as often as by OK.
      form.SetModalResult(plat::kMrCancel);
      if (rng) answered_ += " [AboutBox closed by its box]";
    } else {
      std::string did;
      if (rng && OneIn(*rng, 2)) did += ChooseAtRandom(form, *rng, 1 + Below(*rng, 3));
      Typed typed;
      if (rng && OneIn(*rng, 3)) did += TypeAtRandom(form, *rng, &typed);
      Confirm(form);
      // A number refused is typed again as it was, as the user does when told.
      if (form.ModalResult() == plat::kMrNone && typed.field) {
        TypeBack(typed);
        Confirm(form);
        did += " (refused, typed back)";
      }
      if (!did.empty()) answered_ += " [" + form.Name() + did + "]";
    }
    // A form that refuses what it was given is given up; one that cannot be, closed, and said.
    if (form.ModalResult() == plat::kMrNone) ClickNamed(form, "CancelBtn");
    if (form.ModalResult() == plat::kMrNone) {
      form.SetModalResult(plat::kMrCancel);
      answered_ += " [" + form.Name() + " closed though it refused]";
    }
    const int result = form.ModalResult();
    form.EndModal();
    return result;
  }
  bool OpenFile(plat::FileDialogState& dialog) override {
    if (openPath.empty()) return false;
    dialog.fileName = openPath;
    return true;
  }
  bool SaveFile(plat::FileDialogState&) override { return false; }
  bool ChooseColor(plat::Color& color) override {
    if (!rng) return false;
    color = static_cast<plat::Color>((*rng)() & 0xFFFFFF);
    return true;
  }
  bool PrinterSetup(plat::PrinterSetupState&) override { return false; }

  static plat::Control* Named(plat::Control& parent, const std::string& name) {
    for (plat::Control* c : parent.Children()) {
      if (c->Name() == name) return c;
      if (plat::Control* found = Named(*c, name)) return found;
    }
    return nullptr;
  }
  // The form's OK, or the about box's button that closes it.
  static void Confirm(plat::Form& form) {
    if (!ClickNamed(form, "OKBtn")) ClickNamed(form, "Button1");
  }

  // Clicks a button of the form; false when the form has none of that name within reach.
  static bool ClickNamed(plat::Form& form, const std::string& name) {
    auto* button = dynamic_cast<plat::Button*>(Named(form, name));
    if (!button || !button->Enabled() || !button->Visible()) return false;
    button->Click();
    return true;
  }

  // A field typed into, with the text it held before.
  struct Typed {
    plat::Control* field = nullptr;
    std::u16string before;
  };
  static void TypeIn(plat::Control& field, std::u16string_view text) {
    field.SetFocus();
    if (auto* edit = dynamic_cast<plat::Edit*>(&field)) edit->Type(text);
    if (auto* combo = dynamic_cast<plat::ComboBox*>(&field)) combo->Type(text);
    field.Leave();
  }
  static void TypeBack(const Typed& typed) { TypeIn(*typed.field, typed.before); }

  // A number typed into one of the form's edits or editable combos within reach, and the field
  // left, as a user does; says what was typed where, or that nothing took typing.
  static std::string TypeAtRandom(plat::Control& form, Rng& rng, Typed* typed = nullptr) {
    std::vector<plat::Control*> fields;
    const auto gather = [&fields](const auto& self, plat::Control& parent) -> void {
      for (plat::Control* c : parent.Children()) {
        if (!c->Enabled() || !c->Visible()) continue;
        const auto* edit = dynamic_cast<plat::Edit*>(c);
        const auto* combo = dynamic_cast<plat::ComboBox*>(c);
        if ((edit && !edit->readOnly) ||
            (combo && combo->style == plat::ComboBox::Style::DropDown))
          fields.push_back(c);
        self(self, *c);
      }
    };
    gather(gather, form);
    if (fields.empty()) return typed ? "" : " (skipped: no field to type into)";
    plat::Control& field = *fields[Below(rng, static_cast<int>(fields.size()))];
    const std::u16string text = AnyOf(rng, kTypedNumbers);
    if (typed) *typed = {&field, TypedText(field)};
    TypeIn(field, text);
    return " typed \"" + plat::Utf16ToUtf8(text) + "\" into " + field.Name();
  }

  // A few of the form's radios, combo items and check boxes chosen as a user clicks them; says
  // which.
  static std::string ChooseAtRandom(plat::Control& form, Rng& rng, int choices) {
    std::vector<plat::Control*> controls;
    const auto gather = [&controls](const auto& self, plat::Control& parent) -> void {
      for (plat::Control* c : parent.Children()) {
        if (!c->Enabled() || !c->Visible()) continue;
        auto* combo = dynamic_cast<plat::ComboBox*>(c);
        if (dynamic_cast<plat::RadioButton*>(c) || dynamic_cast<plat::CheckBox*>(c) ||
            (combo && !combo->Items().empty()))
          controls.push_back(c);
        self(self, *c);
      }
    };
    gather(gather, form);
    std::string said;
    for (int i = 0; i < choices && !controls.empty(); ++i) {
      plat::Control* c = controls[Below(rng, static_cast<int>(controls.size()))];
      said += " " + c->Name();
      if (auto* radio = dynamic_cast<plat::RadioButton*>(c)) radio->SetChecked(true);
      if (auto* box = dynamic_cast<plat::CheckBox*>(c)) {
        box->SetChecked(!box->Checked());
        said += box->Checked() ? " on" : " off";
      }
      if (auto* combo = dynamic_cast<plat::ComboBox*>(c)) {
        combo->Choose(Below(rng, static_cast<int>(combo->Items().size())));
        said += " \"" + plat::Utf16ToUtf8(combo->Text()) + "\"";
      }
    }
    return said;
  }

 private:
  plat::DialogBackend* previous_;
  std::string answered_;
  std::vector<std::string> shownForms_;
};

// --- What a comparison takes, through a pipe ----------------------------------------------------

void Put(std::string& out, const std::string& s) {
  out += std::to_string(s.size()) + ":" + s;
}

std::string Take(const std::string& in, std::size_t& at) {
  const std::size_t colon = in.find(':', at);
  const std::size_t size = std::stoul(in.substr(at, colon - at));
  at = colon + 1 + size;
  return in.substr(colon + 1, size);
}

void PutMap(std::string& out, const std::map<std::string, std::string>& m) {
  Put(out, std::to_string(m.size()));
  for (const auto& [k, v] : m) Put(out, k), Put(out, v);
}

std::map<std::string, std::string> TakeMap(const std::string& in, std::size_t& at) {
  std::map<std::string, std::string> m;
  for (int n = std::stoi(Take(in, at)); n > 0; --n) {
    std::string k = Take(in, at);
    m[k] = Take(in, at);
  }
  return m;
}

// What a user sees of a document: what the other tests compare, and the menus, the status bar,
// the hover texts of the other storeys and the contents of the wall-quantity and deterioration
// dialogs, by where they show.
struct Seen {
  Shown shown;
  std::map<std::string, std::string> more;
};

std::string Serialise(const Seen& seen) {
  const Shown& s = seen.shown;
  std::string out;
  PutMap(out, seen.more);
  PutMap(out, s.tables);
  PutMap(out, s.looks);
  PutMap(out, s.hovers);
  Put(out, std::to_string(s.planView.size()));
  for (const std::string& t : s.planView) Put(out, t);
  Put(out, std::to_string(s.sections.size()));
  for (const auto& section : s.sections) {
    Put(out, std::to_string(section.size()));
    for (const Page& page : section) {
      Put(out, std::to_string(page.size()));
      for (const std::u16string& line : page) Put(out, plat::Utf16ToUtf8(line));
    }
  }
  return out;
}

Seen Deserialise(const std::string& in) {
  std::size_t at = 0;
  Seen seen;
  seen.more = TakeMap(in, at);
  Shown& s = seen.shown;
  s.tables = TakeMap(in, at);
  s.looks = TakeMap(in, at);
  s.hovers = TakeMap(in, at);
  for (int n = std::stoi(Take(in, at)); n > 0; --n) s.planView.push_back(Take(in, at));
  for (int n = std::stoi(Take(in, at)); n > 0; --n) {
    std::vector<Page>& section = s.sections.emplace_back();
    for (int p = std::stoi(Take(in, at)); p > 0; --p) {
      Page& page = section.emplace_back();
      for (int l = std::stoi(Take(in, at)); l > 0; --l)
        page.push_back(plat::Utf8ToUtf16(Take(in, at)));
    }
  }
  return seen;
}

// Runs `work` in a child process with a copy of everything this one holds, and returns what it
// returns; what the child changes stays there. A child that fails or dies says so.
std::string InChild(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) return "(no fork)";
  if (pid == 0) {
    ::close(fds[0]);
    const ::testing::TestResult& result =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int parts = result.total_part_count();
    std::string out = work();
    if (result.total_part_count() != parts) out = "(the child failed)\n" + out;
    for (std::size_t at = 0; at < out.size();) {
      const ssize_t n = ::write(fds[1], out.data() + at, out.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    std::fflush(stdout);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string in;
  char buffer[65536];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) in.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "(the child ended with status " + std::to_string(status) + ")";
  return in;
}

// --- The edits -------------------------------------------------------------------------------

// An edit: its kind (its row in the table of step kinds below) and the seed of every choice it
// makes, which it makes against the document as it finds it, so that a sequence without some of
// its edits still runs.
struct Step {
  int kind;
  std::uint64_t seed;
};

// A sequence: how the house starts, then its edits.
struct Sequence {
  std::uint64_t start;
  std::vector<Step> steps;
};

// The sequence of a seed: its steps drawn by the weights of their kinds.
Sequence Generate(std::uint64_t seed, int length);

const char* const kPlanNames[] = {"現況", "改修案１", "改修案２"};

std::string Point(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

std::string Where() {
  return " on storey " + std::to_string(gCurrentFloor + 1) + " of " +
         kPlanNames[std::clamp(gCurrentPlan, 0, kPlans - 1)];
}

class EditHistory : public ShownDocumentTest {
 public:
  // The grid lines the edits click on: around the drawing, or the middle of an empty grid.
  struct Window {
    int x0, x1, y0, y1;
  };
  // Taken once a sequence's house has started, so that each edit clicks where it does whatever
  // edits before it were left out.
  Window window_{96, 106, 96, 106};
  Window WorkingWindow() const { return window_; }
  static Window WindowOfDrawing() {
    CheckGridAndExtents();
    const int* e = gAllExtents;
    if (e[kExtentMinX] > e[kExtentMaxX] || e[kExtentMinX] < 0) return {96, 106, 96, 106};
    return {std::max(1, e[kExtentMinX] - 1), std::min(kLastGridLine - 1, e[kExtentMaxX] + 2),
            std::max(1, e[kExtentMinY] - 1), std::min(kLastGridLine - 1, e[kExtentMaxY] + 2)};
  }

  // The repaints the event loop runs while the plan view asks for one.
  void Settle() {
    for (int i = 0; i < 3 && mokuzaikiForm->Sheet.Invalidated(); ++i) Paint();
    Paint();
  }

  void Click(int i, int j, plat::MouseButton button = plat::MouseButton::Left) {
    const plat::Point p = GridToPixel(i, j);
    ClickPixel(p.x, p.y, button);
  }
  // A click where the pointer has come to rest, as a hand takes it there.
  void ClickPixel(int x, int y, plat::MouseButton button = plat::MouseButton::Left) {
    RestAt({x, y});
    mokuzaikiForm->SheetMouseUp(button, x, y);
  }
  // The pointer brought to rest on a pixel: the first move after an edit only takes the
  // highlight down, as it is.
  void RestAt(plat::Point p) {
    mokuzaikiForm->SheetMouseMove(p.x, p.y);
    mokuzaikiForm->SheetMouseMove(p.x, p.y);
    pointer_ = p;
  }

  // The element mode chosen by its radio; "" when it is in force, else why it is not.
  std::string ChooseMode(int mode) {
    plat::RadioButton& radio = mokuzaikiForm->ModeRadio(mode);
    if (!Usable(radio)) return Skipped(radio);
    if (gElementMode != mode || !radio.Checked()) radio.SetChecked(true);
    return "";
  }

  // How a house starts: the untitled document of a start without a file, or a house of one to
  // three storeys under one of the methods, with or without snow and retrofit plans, given on
  // the command line.
  std::string StartHouse(std::uint64_t seed) {
    Rng rng(seed);
    answers_.rng = &rng;
    answers_.scripts.clear();
    // The other house that 開く may read.
    testhouse::BuildVariedHouse(testhouse::kHouses[Below(rng, std::size(testhouse::kHouses))],
                                2 + 2 * Below(rng, 3));
    SaveDocument("other");
    std::filesystem::remove(Folder() + "start.tyc");
    std::string said;
    if (OneIn(rng, 5)) {
      said = "start: no file";
      StartFresh("");
    } else {
      const House& h = testhouse::kHouses[Below(rng, std::size(testhouse::kHouses))];
      testhouse::BuildVariedHouse(h, 2 + 2 * Below(rng, 3));
      gEvaluationMethod = OneIn(rng, 3) ? 1 : 0;
      const bool retrofit = OneIn(rng, 2);
      if (retrofit) {
        for (int plan = 1; plan < kPlans; ++plan) CopyPlanSlot(0, plan, 0, 7);
        gCurrentPlan = Below(rng, kPlans);
      }
      said = std::string("start: house ") + h.name + (gEvaluationMethod ? ", 方法２" : "") +
             (retrofit ? ", retrofit plans, " + std::string(kPlanNames[gCurrentPlan]) : "");
      StartFresh(SaveDocument("start"));
    }
    answers_.rng = nullptr;
    window_ = WindowOfDrawing();
    return said + answers_.TakeAnswered();
  }

  // A start of the program with `path` on its command line, the questions answered as the
  // answers go.
  void StartFresh(const std::string& path) {
    // A new run of the program starts with the about box's switches on and the origin of the
    // centres on the grid's first lines, whatever this process did before.
    gWallQuantityEnabled = gVerificationEnabled = 1;
    gOriginLineX = gOriginLineY = 0;
    plat::App().arguments = {plat::App().exeName};
    if (!path.empty()) plat::App().arguments.push_back(path);
    Restart();
    gFirstPaintPending = 1;
    for (int i = 0; i < 3; ++i) Paint();
  }

  // Runs one edit; returns what it did, readable, or "" when it found nothing to do. A dialog the
  // edit expected and that did not open is told as a skip.
  std::string Run(const Step& step);

  // The dialog that the step's click must open.
  void Expect(const std::string& form) { expected_.push_back(form); }

  std::string DrawElement(Rng& rng) {
    struct ModeName {
      int mode;
      int clicks;
      const char* name;
    };
    static const ModeName kModes[] = {
        {ModeColumns, 1, "column"},     {ModeWalls, 2, "wall"},
        {ModeWalls, 2, "wall"},         {ModeRoofFloor, 2, "roof or floor area"},
        {ModeFloorSpec, 2, "floor make-up"}, {ModeText, 2, "text"},
        {ModeFoundations, 2, "foundation"}, {ModeFreeLines, 2, "free line"},
        {ModeGables, 2, "gable"},
    };
    const ModeName m = kModes[Below(rng, std::size(kModes))];
    if (const std::string out = ChooseMode(m.mode); !out.empty()) return m.name + out;
    std::string said = m.name;
    int clicks = m.clicks;
    if (m.mode == ModeRoofFloor || m.mode == ModeFloorSpec) {
      const bool triangle = OneIn(rng, 3);
      plat::RadioButton& radio = m.mode == ModeRoofFloor
                                     ? (triangle ? DyukaDlg->area.Rsankaku : DyukaDlg->area.Rkukei)
                                     : (triangle ? DyukashiyouDlg->Rsankaku : DyukashiyouDlg->Rkukei);
      radio.SetChecked(true);
      if (triangle) clicks = 3, said += " triangle";
    }
    plat::Form* const tools[] = {nullptr, DhashiraDlg, DkabeDlg, DyukaDlg, DyukashiyouDlg,
                                 DmojiDlg, DkisoDlg, DsenDlg, nullptr, DyagiriDlg};
    plat::Form* tool = tools[m.mode];
    if (tool && OneIn(rng, 2)) {
      UserAnswers::ChooseAtRandom(*tool, rng, 1 + Below(rng, 3));
      said += " (tool window changed)";
    }
    if (m.mode == ModeText) {
      static const char16_t* const kTexts[] = {u"居間", u"和室", u"N", u"玄関", u"台所"};
      DmojiDlg->name.SetText(kTexts[Below(rng, std::size(kTexts))]);
    }
    // Keep the shape radios: a random choice may have turned them.
    if (m.mode == ModeRoofFloor || m.mode == ModeFloorSpec) clicks = gShapeTriangle == 1 ? 3 : 2;
    const Window w = WorkingWindow();
    const auto x = [&] { return w.x0 + Below(rng, w.x1 - w.x0 + 1); };
    const auto y = [&] { return w.y0 + Below(rng, w.y1 - w.y0 + 1); };
    int px[3] = {x(), 0, 0}, py[3] = {y(), 0, 0};
    for (int c = 1; c < clicks; ++c) {
      // Mostly along a grid line, as walls are.
      const int along = Below(rng, 3);
      px[c] = along == 1 ? px[0] : x();
      py[c] = along == 0 ? py[0] : y();
    }
    for (int c = 0; c < clicks; ++c) {
      said += (c ? "-" : " ") + Point(px[c], py[c]);
      Click(px[c], py[c]);
    }
    return said + Where();
  }

  // A right click on an element of the storey shown, with the mouse resting on it first: its
  // change dialog, answered at random, or its removal.
  std::string ChangeElement(Rng& rng) {
    struct Target {
      int mode;
      const char* name;
      std::function<int()> count;
      std::function<plat::Point(int)> at;
    };
    const auto of = [](const auto& records, const auto& counts) {
      return std::pair{
          std::function<int()>([&counts, &records] {
            return std::clamp(counts[gCurrentPlan][gCurrentFloor], 0,
                              static_cast<int>(std::size(records[0][0])));
          }),
          std::function<plat::Point(int)>(
              [&records](int i) { return RestingPoint(records[gCurrentPlan][gCurrentFloor][i]); })};
    };
    std::vector<Target> targets;
    const auto add = [&](int mode, const char* name, auto p) {
      targets.push_back({mode, name, p.first, p.second});
    };
    add(ModeColumns, "column", of(gColumns, gColumnCount));
    add(ModeWalls, "wall", of(gWalls, gWallCount));
    add(ModeRoofFloor, "roof or floor area", of(gRoofFloorRects, gRoofFloorRectCount));
    add(ModeRoofFloor, "roof or floor triangle", of(gRoofFloorTris, gRoofFloorTriCount));
    add(ModeFloorSpec, "floor make-up", of(gFloorSpecRects, gFloorSpecRectCount));
    add(ModeFloorSpec, "floor make-up triangle", of(gFloorSpecTris, gFloorSpecTriCount));
    add(ModeText, "text", of(gTexts, gTextCount));
    add(ModeFoundations, "foundation", of(gFoundations, gFoundationCount));
    add(ModeFreeLines, "free line", of(gFreeLines, gFreeLineCount));
    add(ModeGables, "gable", of(gGables, gGableCount));
    std::erase_if(targets, [](const Target& t) {
      return t.count() == 0 || !Usable(mokuzaikiForm->ModeRadio(t.mode));
    });
    if (targets.empty()) return "";
    const Target& t = targets[Below(rng, static_cast<int>(targets.size()))];
    const int index = Below(rng, t.count());
    const plat::Point p = t.at(index);
    static const char* const kAnswers[] = {"OK", "消去", "手前に表示", "キャンセル"};
    const int answer = Below(rng, 4);
    std::string typed;
    for (const char* form : {"DkabeChangeDlg", "hashiraChangeDlg", "DyukachangeDlg",
                             "DmojiChangeDlg"}) {
      answers_.scripts[form] = [answer, &rng, &typed](plat::Form& f) {
        if (answer == 0) {
          UserAnswers::ChooseAtRandom(f, rng, 1 + Below(rng, 3));
          if (OneIn(rng, 2)) typed = UserAnswers::TypeAtRandom(f, rng);
          UserAnswers::ClickNamed(f, "OKBtn");
        }
        if (answer == 1) UserAnswers::ClickNamed(f, "Bshoukyo");
        if (answer == 2) UserAnswers::ClickNamed(f, "Button3");
        if (f.ModalResult() == plat::kMrNone) UserAnswers::ClickNamed(f, "CancelBtn");
      };
    }
    ChooseMode(t.mode);
    Settle();
    ClickPixel(p.x, p.y, plat::MouseButton::Right);
    return std::string("right click on ") + t.name + " " + std::to_string(index) + " at pixel " +
           Point(p.x, p.y) + ", " + kAnswers[answer] + typed + Where();
  }

  std::string ChooseStorey(Rng& rng) {
    const int floor = Below(rng, kFloors);
    plat::RadioButton& radio = mokuzaikiForm->FloorControlsOf(floor).radio;
    if (radio.Checked()) return "";
    if (!Usable(radio)) return "storey " + std::to_string(floor + 1) + Skipped(radio);
    radio.SetChecked(true);
    return "storey " + std::to_string(floor + 1);
  }

  std::string ChoosePlan(Rng& rng) {
    const int plan = Below(rng, kPlans);
    plat::RadioButton& radio = mokuzaikiForm->PlanRadio(plan);
    if (radio.Checked()) return "";
    if (!Usable(radio)) return std::string("plan ") + kPlanNames[plan] + Skipped(radio);
    radio.SetChecked(true);
    return std::string("plan ") + kPlanNames[plan];
  }

  std::string ChooseSnow(Rng& rng) {
    const bool snow = OneIn(rng, 2);
    plat::RadioButton& radio = snow ? mokuzaikiForm->Rseki1 : mokuzaikiForm->Rseki0;
    if (radio.Checked()) return "";
    if (!Usable(radio)) return (snow ? "積雪時" : "無積雪時") + Skipped(radio);
    radio.SetChecked(true);
    return snow ? "積雪時" : "無積雪時";
  }

  std::string Repeat(Rng& rng, plat::Button& button, const char* name) {
    const int times = 1 + Below(rng, 4);
    int done = 0;
    for (; done < times && button.Enabled(); ++done) {
      button.Click();
      Settle();
    }
    return std::string(name) + (done ? " ×" + std::to_string(done) : Skipped(button));
  }

  std::string Outline(Rng& rng) {
    std::string said = "概要:";
    answers_.scripts["gaiyouDlg"] = [&rng, &said](plat::Form& f) {
      auto& d = static_cast<TgaiyouDlg&>(f);
      const int changes = 1 + Below(rng, 3);
      for (int c = 0; c < changes; ++c) {
        switch (Below(rng, 8)) {
          case 0: {
            static const int kMethods[] = {MethodGeneral, MethodPrecise1, MethodGeneral,
                                           MethodPrecise1, MethodNewVerification};
            static const char* const kNames[] = {"", "精密診断法１", "一般診断法", "",
                                                 "新耐震木造住宅検証法"};
            const int m = kMethods[Below(rng, std::size(kMethods))];
            d.method.Select(m);
            said += std::string(" ") + kNames[m];
            break;
          }
          case 1: {
            static const char* const kNames[] = {"建築基準法", "簡易重量表", "必要耐力表",
                                                 "簡易耐力表"};
            const int r = Below(rng, 4);
            d.required.Select(r);
            said += std::string(" 必要耐力 ") + kNames[r];
            break;
          }
          case 2:
          case 3: {
            static const char* const kNames[] = {"平屋", "２階建", "３階建"};
            const int plan = OneIn(rng, 2) ? gCurrentPlan : Below(rng, kPlans);
            const int storeys = Below(rng, 3);
            d.storeys[plan].Select(storeys);
            said += std::string(" 建物階数 ") + kPlanNames[plan] + " " + kNames[storeys];
            break;
          }
          case 4: {
            const int e = Below(rng, 2);
            d.evaluation.Select(e);
            said += e ? " 方法２" : " 方法１";
            break;
          }
          case 5:
            if (d.snowDepth && !d.snowDepth->Items().empty()) {
              const int i = Below(rng, static_cast<int>(d.snowDepth->Items().size()));
              d.snowDepth->Choose(i);
              said += " 積雪 " + plat::Utf16ToUtf8(d.snowDepth->Text());
            }
            break;
          case 6:
            if (d.manualAreas) {
              d.manualAreas->SetChecked(!d.manualAreas->Checked());
              said += d.manualAreas->Checked() ? " 面積を手動で入力する" : " 面積を計算";
            }
            break;
          case 7: {
            const int plan = Below(rng, kPlans), floor = Below(rng, kFloors),
                      part = Below(rng, 5);
            OutlineNumber* area = d.floorAreas[plan][floor][part];
            if (area && area->edit && area->edit->Enabled()) {
              const std::u16string text = plat::FormatW(u"%.3f", 10 + Below(rng, 9000) / 100.0);
              area->edit->SetText(text);
              said += std::string(" 面積 ") + kPlanNames[plan] + " " + std::to_string(floor + 1) +
                      "階 " + std::to_string(part) + " " + plat::Utf16ToUtf8(text);
            }
            break;
          }
        }
      }
      d.OKBtn.Click();
      if (d.ModalResult() == plat::kMrNone) said += " (refused, キャンセル)";
    };
    mokuzaikiForm->Bgaiyou.Click();
    return said;
  }

  // 耐力要素編集: a few cells of any kind typed as a user types them (the names and every number
  // column of the element tabs, the predefined rows too once their box is ticked, the names and
  // multipliers of the floor tab), with decimals within and past what each cell keeps, then OK or
  // キャンセル; a dialog that refuses a number is given up. The wall tool window then takes the
  // board or the brace of the last element row, and the floor make-up tool window the floor
  // make-up or horizontal brace of the last floor row, as the user would choose them next.
  std::string Catalogue(Rng& rng) {
    static const char16_t* const kCatalogueNumbers[] = {
        u"1.2345", u"0.3456", u"2.25", u"1.5", u"-0.5", u"12.345", u"9.99",
        u"99.95",  u".125",   u"3",    u"0.3", u"0.05", u"1.20",   u"4"};
    std::string said = "catalogue:";
    std::optional<std::pair<ElementTable, int>> element;
    std::optional<std::pair<plat::ComboBox*, int>> floorRow;
    answers_.scripts["DkabetsuikaDlg"] = [&rng, &said, &element, &floorRow](plat::Form& f) {
      auto& d = static_cast<TDkabetsuikaDlg&>(f);
      if (OneIn(rng, 4)) {
        plat::CheckBox* const boxes[] = {&d.Cmc, &d.Csc, &d.Ctc};
        plat::CheckBox& box = *AnyOf(rng, boxes);
        box.SetChecked(!box.Checked());
        said += " " + box.Name() + (box.Checked() ? " on" : " off");
      }
      for (int n = 1 + Below(rng, 3); n > 0; --n) {
        const int kind = Below(rng, 4);
        plat::Edit* edit = nullptr;
        bool number = !OneIn(rng, 5);
        int tab = 5;  // 床仕様
        if (kind < 2) {
          const auto table = static_cast<ElementTable>(Below(rng, 3));
          const int row = Below(rng, ShownElementRows(table));
          const int columns = table == ElementTable::Boards ? kElementColumns : ColumnMounting;
          const auto column = static_cast<ElementColumn>(
              number ? ColumnStrength + Below(rng, columns - ColumnStrength) : Below(rng, 2));
          number = column >= ColumnStrength;
          tab = table == ElementTable::Boards ? row / 15 : table == ElementTable::Braces ? 3 : 4;
          edit = &d.ElementEdit(table, row, column);
          element = {table, row};
        } else {
          const int row = Below(rng, 5);
          edit = kind == 2 ? &(number ? d.FloorSpecMultiplierEdit(17 + row)
                                      : d.FloorSpecNameEdit(17 + row))
                           : &(number ? d.HiuchiMultiplierEdit(10 + row)
                                      : d.HiuchiNameEdit(10 + row));
          floorRow = kind == 2 ? std::pair{&DyukashiyouDlg->Cshiyou, 17 + row}
                               : std::pair{&DyukashiyouDlg->Chiuchi, 10 + row};
        }
        d.PageControl1.SetTabIndex(tab);
        const std::u16string text = !number           ? plat::FormatW(u"X%i", Below(rng, 10))
                                    : OneIn(rng, 2) ? AnyOf(rng, kCatalogueNumbers)
                                                    : AnyOf(rng, kTypedNumbers);
        said += " " + edit->Name() + " \"" + plat::Utf16ToUtf8(text) + "\"";
        if (!Usable(*edit)) {
          said += Skipped(*edit);
          continue;
        }
        UserAnswers::TypeIn(*edit, text);
      }
      const bool ok = !OneIn(rng, 4);
      (ok ? d.OKBtn : d.CancelBtn).Click();
      said += ok ? " OK" : " キャンセル";
      if (d.ModalResult() == plat::kMrNone) said += " (refused)";
    };
    mokuzaikiForm->Bkabetsuika.Click();
    if (floorRow && !OneIn(rng, 3) &&
        floorRow->second < static_cast<int>(floorRow->first->Items().size())) {
      floorRow->first->Choose(floorRow->second);
      said += ", " + floorRow->first->Name() + " " + plat::Utf16ToUtf8(floorRow->first->Text()) +
              " in the floor make-up tool window";
    }
    if (!element || OneIn(rng, 3)) return said;
    const auto [table, row] = *element;
    plat::ComboBox* const lists[] = {&DkabeDlg->Cmenzai1, &DkabeDlg->Csuji};
    if (table == ElementTable::ClayWalls) return said;
    plat::ComboBox& list = *lists[table == ElementTable::Boards ? 0 : 1];
    if (row < static_cast<int>(list.Items().size())) {
      list.Choose(row);
      said += ", " + list.Name() + " " + plat::Utf16ToUtf8(list.Text()) + " in the wall tool window";
    }
    return said;
  }

  std::string CopyPlan(Rng& rng) {
    const int what = Below(rng, 4);
    static const char* const kWhat[] = {"コピー", "入替", "データ削除", "壁耐力要素削除"};
    std::string said = std::string("plan copy ") + kWhat[what];
    answers_.scripts["DcopyDlg"] = [&rng, what, &said](plat::Form& f) {
      auto& d = static_cast<TDcopyDlg&>(f);
      std::vector<int> sources;
      for (int plan = 0; plan < kPlans; ++plan)
        if (d.SourceRadio(plan).Enabled()) sources.push_back(plan);
      const int source = sources[Below(rng, static_cast<int>(sources.size()))];
      d.SourceRadio(source).SetChecked(true);
      (what == 1 ? d.Rmp : d.Rmc).SetChecked(true);
      for (plat::CheckBox* box : {&d.Ck1, &d.Ck2, &d.Ck3, &d.CheckBox1})
        if (OneIn(rng, 4)) box->SetChecked(!box->Checked());
      said += std::string(" from ") + kPlanNames[source] + " to " + kPlanNames[gCurrentPlan] +
              " storeys " + (d.Ck1.Checked() ? "1" : "") + (d.Ck2.Checked() ? "2" : "") +
              (d.Ck3.Checked() ? "3" : "") + (d.CheckBox1.Checked() ? " with settings" : "");
      if (what < 2) d.OKBtn.Click();
      if (what == 2) d.Bdelete.Click();
      if (what == 3) d.Byousodelete.Click();
    };
    mokuzaikiForm->Bgennkyou.Click();
    return said;
  }

  std::string Module(Rng& rng) {
    std::string said = "モジュール";
    answers_.scripts["DmoduleDlg"] = [&rng, &said](plat::Form& f) {
      auto& d = static_cast<TDmoduleDlg&>(f);
      d.Cmodule.Choose(Below(rng, static_cast<int>(d.Cmodule.Items().size())));
      plat::RadioButton* rules[] = {&d.Rchokusetsu, &d.Rhirei, &d.Rnone};
      plat::RadioButton& rule = *rules[Below(rng, 3)];
      rule.SetChecked(true);
      said += " " + plat::Utf16ToUtf8(d.Cmodule.Text()) + " " + plat::Utf16ToUtf8(rule.Caption());
      d.OKBtn.Click();
    };
    if (const std::string out = ChooseMode(ModeGrid); !out.empty()) return said + out;
    if (!Usable(DtoorishinnDlg->Bikkatsu)) return said + Skipped(DtoorishinnDlg->Bikkatsu);
    Expect("DmoduleDlg");
    DtoorishinnDlg->Bikkatsu.Click();
    return said;
  }

  // A grid line inserted into a cell, a cell's width changed (the distance typed into the axis
  // dialog), a line deleted, or a line's kind turned.
  std::string GridLine(Rng& rng) {
    if (const std::string out = ChooseMode(ModeGrid); !out.empty()) return "grid" + out;
    const int mode = Below(rng, 5);
    DtoorishinnDlg->ModeRadio(mode).SetChecked(true);
    const Window w = WorkingWindow();
    const int i = w.x0 + Below(rng, w.x1 - w.x0 + 1);
    const int j = w.y0 + Below(rng, w.y1 - w.y0 + 1);
    static const char* const kModes[] = {"X 追加", "X 変更", "Y 追加", "Y 変更", "削除・種別"};
    if (mode == GridDeleteOrKind) {
      const bool remove = OneIn(rng, 2);
      Click(i, j, remove ? plat::MouseButton::Right : plat::MouseButton::Left);
      return std::string("grid ") + kModes[mode] + (remove ? " right" : " left") + " at " +
             Point(i, j);
    }
    // The module's widths, or a number typed.
    static const char16_t* const kWidths[] = {u"0.455", u"0.91", u"1.82", u"0.3", u"1.365",
                                              u"2.73"};
    const std::u16string value = OneIn(rng, 2) ? AnyOf(rng, kWidths) : AnyOf(rng, kTypedNumbers);
    std::string said = std::string("grid ") + kModes[mode] + " in the cell at " + Point(i, j) +
                       " \"" + plat::Utf16ToUtf8(value) + "\"";
    answers_.scripts["axisDlg"] = [&rng, value, &said](plat::Form& f) {
      auto& d = static_cast<TaxisDlg&>(f);
      UserAnswers::TypeIn(d.newnum, value);
      if (OneIn(rng, 3)) d.tourishinset.SetChecked(!d.tourishinset.Checked());
      if (OneIn(rng, 4) && d.tosize.Enabled()) d.tosize.SetChecked(!d.tosize.Checked());
      said += std::string(d.tourishinset.Checked() ? " 通り芯" : "") +
              (d.tosize.Checked() ? " 寸法表示" : "");
      d.OKBtn.Click();
      if (d.ModalResult() == plat::kMrNone) said += " (refused)";
    };
    Expect("axisDlg");
    // Inside the cell right of and below the point.
    const plat::Point a = GridToPixel(i, j), b = GridToPixel(i + 1, j + 1);
    ClickPixel((a.x + b.x) / 2, (a.y + b.y) / 2);
    return said;
  }

  std::string DisplaySwitch(Rng& rng) {
    plat::CheckBox* boxes[] = {&mokuzaikiForm->Ccnchi,    &mokuzaikiForm->Cwyouso,
                               &mokuzaikiForm->Ckaishu,   &mokuzaikiForm->Cwtairyoku,
                               &mokuzaikiForm->CtakaiW,   &mokuzaikiForm->Cwteigenchi,
                               &mokuzaikiForm->Cwouka,    &mokuzaikiForm->Cwkaishu};
    plat::CheckBox& box = *boxes[Below(rng, std::size(boxes))];
    if (!Usable(box)) return "display" + Skipped(box);
    box.SetChecked(!box.Checked());
    return "display " + box.Name() + (box.Checked() ? " on" : " off");
  }

  // The building turned a quarter left, once or more, through the grid mode's tool window.
  std::string Rotate(Rng& rng) {
    if (const std::string out = ChooseMode(ModeGrid); !out.empty()) return "90°左回転" + out;
    plat::Button& turn = DtoorishinnDlg->Bkaiten;
    if (!Usable(turn)) return "90°左回転" + Skipped(turn);
    const int times = 1 + Below(rng, 3);
    for (int t = 0; t < times; ++t) {
      turn.Click();
      Settle();
    }
    return "90°左回転 ×" + std::to_string(times);
  }

  // Texts: a string typed into the text tool window and placed, the storey's texts cleared, or a
  // text's string changed in its change dialog.
  std::string Texts(Rng& rng) {
    static const char16_t* const kStrings[] = {
        u"居間", u"和室６帖", u"N", u"", u"ﾀﾞｲﾆﾝｸﾞ", u"1F-LDK 20.5㎡",
        u"とても長い室名の文字列を入れてみる", u"浴室／洗面", u"  ", u"12345678901234567890"};
    const std::u16string text = AnyOf(rng, kStrings);
    if (const std::string out = ChooseMode(ModeText); !out.empty()) return "text" + out;
    const std::string typed = " \"" + plat::Utf16ToUtf8(text) + "\"";
    const int what = Below(rng, 5);
    if (what == 0) {
      plat::Button& clear = DmojiDlg->Ballclear;
      if (!Usable(clear)) return "文字 全消去" + Skipped(clear);
      clear.Click();
      return "文字 全消去" + Where();
    }
    const int count = std::clamp(gTextCount[gCurrentPlan][gCurrentFloor], 0,
                                 static_cast<int>(std::size(gTexts[0][0])));
    if (what == 1 && count > 0) {
      const int index = Below(rng, count);
      answers_.scripts["DmojiChangeDlg"] = [text](plat::Form& f) {
        auto& d = static_cast<TDmojiChangeDlg&>(f);
        UserAnswers::TypeIn(d.name, text);
        d.OKBtn.Click();
      };
      Expect("DmojiChangeDlg");
      Settle();
      const plat::Point p = RestingPoint(gTexts[gCurrentPlan][gCurrentFloor][index]);
      ClickPixel(p.x, p.y, plat::MouseButton::Right);
      return "text " + std::to_string(index) + " changed to" + typed + Where();
    }
    plat::Edit& name = DmojiDlg->name;
    if (!Usable(name)) return "text" + Skipped(name);
    UserAnswers::TypeIn(name, text);
    // Placed by the two corners of its box, which may be one point.
    const Window w = WorkingWindow();
    const auto x = [&] { return w.x0 + Below(rng, w.x1 - w.x0 + 1); };
    const auto y = [&] { return w.y0 + Below(rng, w.y1 - w.y0 + 1); };
    const int i = x(), j = y();
    const int k = OneIn(rng, 3) ? i : x(), l = OneIn(rng, 3) ? j : y();
    Click(i, j);
    Click(k, l);
    return "text" + typed + " at " + Point(i, j) + "-" + Point(k, l) + Where();
  }

  // Numbers typed into the tool window of an element mode, for the elements drawn next.
  std::string ToolWindowNumbers(Rng& rng) {
    struct Tool {
      int mode;
      plat::Form* form;
    };
    const Tool tools[] = {{ModeColumns, DhashiraDlg},    {ModeWalls, DkabeDlg},
                          {ModeRoofFloor, DyukaDlg},     {ModeFloorSpec, DyukashiyouDlg},
                          {ModeFoundations, DkisoDlg},   {ModeFreeLines, DsenDlg},
                          {ModeGables, DyagiriDlg}};
    const Tool& tool = AnyOf(rng, tools);
    if (const std::string out = ChooseMode(tool.mode); !out.empty())
      return tool.form->Name() + out;
    if (!tool.form->Visible()) return tool.form->Name() + " (skipped: not shown)";
    std::string said = tool.form->Name() + ":";
    for (int n = 1 + Below(rng, 2); n > 0; --n) said += UserAnswers::TypeAtRandom(*tool.form, rng);
    return said;
  }

  // 壁量計算: the hand-entered areas switched, areas typed, then OK or キャンセル.
  std::string WallQuantity(Rng& rng) {
    plat::Button& open = mokuzaikiForm->Bkaberyou;
    if (!Usable(open)) return "壁量計算" + Skipped(open);
    std::string said = "壁量計算:";
    answers_.scripts["kaberyouDlg"] = [&rng, &said](plat::Form& f) {
      auto& d = static_cast<TkaberyouDlg&>(f);
      if (OneIn(rng, 2)) {
        d.Cyukamenshuusei.SetChecked(!d.Cyukamenshuusei.Checked());
        said += d.Cyukamenshuusei.Checked() ? " 手入力" : " 計算値";
      }
      for (int n = Below(rng, 4); n > 0; --n) {
        const int field = Below(rng, TkaberyouDlg::kAreaFields), plan = Below(rng, kPlans),
                  storey = Below(rng, kFloors);
        plat::Edit& edit = d.AreaEdit(field, plan, storey);
        const std::u16string text = AnyOf(rng, kTypedNumbers);
        said += std::string(" ") + kPlanNames[plan] + " " + std::to_string(storey + 1) +
                "階 " + std::to_string(field) + " \"" + plat::Utf16ToUtf8(text) + "\"";
        if (!Usable(edit)) {
          said += Skipped(edit);
          continue;
        }
        UserAnswers::TypeIn(edit, text);
      }
      const bool ok = !OneIn(rng, 4);
      (ok ? d.OKBtn : d.CancelBtn).Click();
      said += ok ? " OK" : " キャンセル";
      if (d.ModalResult() == plat::kMrNone) said += " (refused)";
    };
    Expect("kaberyouDlg");
    open.Click();
    return said;
  }

  // 概要's 劣化 tab: a few items of the survey and the verification's factor chosen; or the
  // 劣化度確認 table looked at and closed.
  std::string Deterioration(Rng& rng) {
    if (OneIn(rng, 3)) {
      plat::Button& open = mokuzaikiForm->Brekkado;
      if (!Usable(open)) return "劣化度確認" + Skipped(open);
      const bool ok = OneIn(rng, 2);
      answers_.scripts["DrekkadoDlg"] = [ok](plat::Form& f) {
        UserAnswers::ClickNamed(static_cast<plat::Form&>(f), ok ? "OKBtn" : "CancelBtn");
      };
      Expect("DrekkadoDlg");
      open.Click();
      return std::string("劣化度確認 ") + (ok ? "OK" : "キャンセル");
    }
    std::string said = "概要 劣化:";
    answers_.scripts["gaiyouDlg"] = [&rng, &said](plat::Form& f) {
      auto& d = static_cast<TgaiyouDlg&>(f);
      const OutlineChoice* const items[] = {
          &d.roofDeterioration, &d.gutter,         &d.downpipe,       &d.outerWall,
          &d.exposedPresent,    &d.exposed,        &d.balconyPresent, &d.balconyItems[0],
          &d.balconyItems[1],   &d.balconyItems[2], &d.innerWall,     &d.bathFinish,
          &d.bath,              &d.floorSurface,   &d.corridor,       &d.underfloor,
          &d.verificationDeterioration};
      for (int n = 1 + Below(rng, 4); n > 0; --n) {
        const int item = Below(rng, static_cast<int>(std::size(items)));
        const OutlineChoice& choice = *items[item];
        std::vector<int> reachable;
        for (int r = 0; r < choice.Count(); ++r)
          if (Usable(*choice.radios[r])) reachable.push_back(r);
        said += " item " + std::to_string(item);
        if (reachable.empty()) {
          said += " (skipped: no radio within reach)";
          continue;
        }
        const int r = reachable[Below(rng, static_cast<int>(reachable.size()))];
        choice.radios[r]->SetChecked(true);
        said += " " + plat::Utf16ToUtf8(choice.radios[r]->Caption());
      }
      d.OKBtn.Click();
      if (d.ModalResult() == plat::kMrNone) said += " (refused, キャンセル)";
    };
    Expect("gaiyouDlg");
    mokuzaikiForm->Bgaiyou.Click();
    return said;
  }

  // 新規作成 from the file menu, the question of a modified document answered at random.
  std::string NewDocument(Rng&) {
    plat::MenuItem& item = mokuzaikiForm->FileNewItem;
    if (!Usable(item)) return "新規作成" + Skipped(item);
    item.Click();
    return "新規作成";
  }

  // 開く from the file menu: the house the sequence started with, or the other house saved then.
  std::string OpenDocument(Rng& rng) {
    plat::MenuItem& item = mokuzaikiForm->FileOpenItem;
    if (!Usable(item)) return "開く" + Skipped(item);
    const std::string start = Folder() + "start.tyc";
    const bool other = OneIn(rng, 2) || !std::filesystem::exists(start);
    answers_.openPath = other ? Folder() + "other.tyc" : start;
    item.Click();
    answers_.openPath.clear();
    return std::string("開く ") + (other ? "other.tyc" : "start.tyc");
  }

  // バージョン情報: its switches of 新耐震検証法 and 壁量計算 turned, then closed.
  std::string About(Rng& rng) {
    plat::MenuItem& item = mokuzaikiForm->HelpAbout1;
    if (!Usable(item)) return "バージョン情報" + Skipped(item);
    std::string said = "バージョン情報:";
    answers_.scripts["AboutBox"] = [&rng, &said](plat::Form& f) {
      auto& d = static_cast<TAboutBox&>(f);
      for (plat::CheckBox* box : {&d.Ckenshouhou, &d.Ckaberyou}) {
        if (!OneIn(rng, 2)) continue;
        if (!Usable(*box)) {
          said += Skipped(*box);
          continue;
        }
        box->SetChecked(!box->Checked());
        said += " " + plat::Utf16ToUtf8(box->Caption()) + (box->Checked() ? " on" : " off");
      }
      d.Button1.Click();
      if (d.ModalResult() == plat::kMrNone) d.SetModalResult(plat::kMrOk);
    };
    Expect("AboutBox");
    item.Click();
    return said;
  }

  // 表示サイズ: a scale of the list, or a text typed into the combo and left.
  std::string Scale(Rng& rng) {
    plat::ComboBox& scale = mokuzaikiForm->SCALE;
    if (!Usable(scale)) return "表示サイズ" + Skipped(scale);
    if (OneIn(rng, 2)) {
      scale.Choose(Below(rng, static_cast<int>(scale.Items().size())));
      return "表示サイズ " + plat::Utf16ToUtf8(scale.Text());
    }
    static const char16_t* const kScales[] = {u"29", u"30", u"31", u"120", u"199", u"200",
                                              u"201", u"75.5", u"0", u"abc", u"", u"１００"};
    const std::u16string text = AnyOf(rng, kScales);
    UserAnswers::TypeIn(scale, text);
    return "表示サイズ typed \"" + plat::Utf16ToUtf8(text) + "\" → " + plat::Utf16ToUtf8(scale.Text());
  }

  std::string Undo(Rng& rng) { return Repeat(rng, mokuzaikiForm->Bmodoru, "戻る"); }
  std::string Redo(Rng& rng) { return Repeat(rng, mokuzaikiForm->Bsusumu, "進む"); }

  // --- The comparison ---

  // What the live document shows, and what its file shows read in a fresh start with the
  // storey and the element mode the user has chosen: where they differ, or "".
  std::string CompareWithFileReadAgain(const std::function<void()>& inFreshStart = {}) {
    const std::string path = SaveDocument("edited");
    const View view = ViewChosen();
    // A pending click sequence is the hand's, which no file keeps: while one is, the status bar
    // follows its rubber band and is not compared.
    const std::optional<plat::Point> pointer = gClickCount == 0 ? pointer_ : std::nullopt;
    const std::string shown = InChild([&] { return Serialise(Look(pointer.has_value())); });
    const std::string read = InChild([&] {
      answers_.rng = nullptr;
      answers_.scripts.clear();
      StartFresh(path);
      Choose(view);
      Settle();
      if (inFreshStart) inFreshStart();
      if (pointer) RestAt(*pointer);
      return Serialise(Look(pointer.has_value()));
    });
    if (shown.starts_with("(")) return "\nthe live document: " + shown.substr(0, shown.find('\n'));
    if (read.starts_with("(")) return "\nthe fresh start: " + read.substr(0, read.find('\n'));
    Seen live = Deserialise(shown);
    Seen again = Deserialise(read);
    // The tables that differ, when asked for, tell where a difference comes from; they are no
    // difference of their own, since of other plans and of the entries beyond those in use they
    // hold what no one shows.
    const std::string tables = DifferentTables(live.shown.tables, again.shown.tables);
    for (Seen* s : {&live, &again}) {
      s->shown.tables.clear();
      ForgetHistory(s->shown);
    }
    const std::string differences =
        Differences(live.shown, again.shown) + DifferentEntries("", live.more, again.more);
    return differences.empty() || tables.empty() ? differences
                                                 : differences + "\ntables: " + tables;
  }

  // What the user sees of the document as it stands: what the other tests compare, then the
  // menus, the status bar (when the pointer rests on the plan view), the wall-quantity and
  // deterioration dialogs, and the hover texts of the other storeys, each chosen in turn.
  Seen Look(bool pointing) {
    Seen seen{TakeShown(WithTables()), {}};
    for (const auto& [name, look] : MenuLooks()) {
      seen.shown.looks.erase(name);
      seen.more["menu " + name] = look;
    }
    if (pointing)
      seen.more["status bar"] = plat::Utf16ToUtf8(mokuzaikiForm->StatusBar.SimpleText());
    LookInto(seen.more, mokuzaikiForm->Bkaberyou, "kaberyouDlg");
    LookInto(seen.more, mokuzaikiForm->Brekkado, "DrekkadoDlg");
    const int current = gCurrentFloor;
    for (int floor = 0; floor < kFloors; ++floor) {
      plat::RadioButton& radio = mokuzaikiForm->FloorControlsOf(floor).radio;
      if (floor == current || !Usable(radio)) continue;
      radio.SetChecked(true);
      Settle();
      for (const auto& [where, text] : HoverTexts())
        seen.more["storey " + std::to_string(floor + 1) + " hover " + where] = text;
    }
    return seen;
  }

  // What a dialog shows, opened by its button and cancelled: every control's caption, text and
  // state, by the control's name.
  void LookInto(std::map<std::string, std::string>& more, plat::Button& button,
                const std::string& form) {
    if (!Usable(button)) {
      more[form] = "(" + button.Name() + " out of reach)";
      return;
    }
    answers_.scripts[form] = [&more, &form](plat::Form& f) {
      for (const auto& [name, look] : ControlLooks(f)) more[form + " " + name] = look;
      if (!UserAnswers::ClickNamed(f, "CancelBtn")) f.SetModalResult(plat::kMrCancel);
    };
    button.Click();
    answers_.scripts.erase(form);
  }

  // MOKU_EDIT_TABLES=1 compares the result tables too, to find where a difference comes from.
  static bool WithTables() { return std::getenv("MOKU_EDIT_TABLES") != nullptr; }

  // Runs the sequence from its start, comparing after every `every` edits and after the last;
  // stops at the first difference. Returns the edits run and the difference.
  struct Outcome {
    std::vector<std::string> said;
    std::vector<std::size_t> run;  // the steps that did something
    std::string difference;
  };
  Outcome Play(const Sequence& s, int every) {
    Outcome o;
    o.said.push_back(StartHouse(s.start));
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
      const std::string said = Run(s.steps[i]);
      if (!said.empty()) {
        o.said.push_back(said);
        o.run.push_back(i);
      }
      if ((i + 1) % every == 0 || i + 1 == s.steps.size()) {
        o.difference = CompareWithFileReadAgain();
        if (!o.difference.empty()) {
          o.run.push_back(i);
          return o;
        }
      }
    }
    return o;
  }

  // The first line of a difference with its numbers of pages, records and pixels taken out: the
  // kind of difference, which a shorter sequence must keep.
  static std::string KindOf(const std::string& difference) {
    std::string line = difference.substr(difference.find_first_not_of('\n'));
    line = line.substr(0, line.find('\n'));
    line = line.substr(0, line.find(':'));
    line = std::regex_replace(line, std::regex(R"( page \d+| at \(\d+,\d+\)| \d+ of \d+ \| \d+)"), "");
    if (line.starts_with("section ")) return line;
    return std::regex_replace(line, std::regex(R"(\b\d+\b)"), "#");
  }

  // The difference of a sequence played in a child process, with one comparison at its end.
  std::string DifferenceOf(const Sequence& s) {
    return InChild([&] { return Play(s, static_cast<int>(s.steps.size()) + 1).difference; });
  }

  // Drops edits while the same kind of difference stays: halves first, then one at a time, up
  // to a number of tries that keeps a report within a few minutes.
  Sequence Shorten(Sequence s, const std::string& kind) {
    int tries = 150;
    for (std::size_t chunk = s.steps.size() / 2; chunk >= 1; chunk /= 2) {
      for (std::size_t at = 0; at + chunk <= s.steps.size() && tries-- > 0;) {
        Sequence shorter = s;
        shorter.steps.erase(shorter.steps.begin() + static_cast<std::ptrdiff_t>(at),
                            shorter.steps.begin() + static_cast<std::ptrdiff_t>(at + chunk));
        const std::string d = DifferenceOf(shorter);
        if (!d.empty() && !d.starts_with("\nthe fresh start") && KindOf(d) == kind) {
          s = shorter;
        } else {
          at += chunk;
        }
      }
      if (chunk == 1) break;
    }
    return s;
  }

  // Plays the seed's sequence; a difference is reported with the sequence shortened.
  void Check(std::uint64_t seed, int length, int every) {
    const Sequence s = Generate(seed, length);
    const std::string result = InChild([&] {
      const Outcome o = Play(s, every);
      if (o.difference.empty()) {
        // The steps that ran, and those of them that found their control out of reach.
        const auto skipped = std::count_if(o.said.begin(), o.said.end(), [](const auto& said) {
          return said.find("(skipped: ") != std::string::npos;
        });
        return "=" + std::to_string(o.run.size()) + " steps, " + std::to_string(skipped) +
               " skipped";
      }
      std::string report = "\nseed " + std::to_string(seed) + ": after\n";
      for (const std::string& said : o.said) report += "  " + said + "\n";
      report += "what the live document shows | what its file read again shows:" + o.difference;
      Sequence prefix = s;
      prefix.steps.resize(o.run.back() + 1);
      const Sequence shortest = Shorten(prefix, KindOf(o.difference));
      const std::string again = InChild([&] {
        const Outcome p = Play(shortest, static_cast<int>(shortest.steps.size()) + 1);
        std::string r;
        for (const std::string& said : p.said) r += "  " + said + "\n";
        return r + "differs:" + p.difference;
      });
      report += "\n\nshortest (" + KindOf(o.difference) + "):\n" + again;
      return report;
    });
    if (!result.starts_with("=")) ADD_FAILURE() << result;
    else if (std::getenv("MOKU_EDIT_SEQUENCES"))
      std::printf("seed %llu: no difference (%s)\n", static_cast<unsigned long long>(seed),
                  result.substr(1).c_str());
  }

  UserAnswers answers_;
  // Where the last step left the pointer on the plan view, if it did.
  std::optional<plat::Point> pointer_;
  // The dialogs the step under way must open.
  std::vector<std::string> expected_;
};

// The kinds of step and how often each comes.
struct StepKind {
  const char* name;
  int weight;
  std::string (EditHistory::*run)(Rng&);
};

const StepKind kStepKinds[] = {
    {"element", 30, &EditHistory::DrawElement},
    {"change", 12, &EditHistory::ChangeElement},
    {"storey", 6, &EditHistory::ChooseStorey},
    {"plan", 3, &EditHistory::ChoosePlan},
    {"snow", 2, &EditHistory::ChooseSnow},
    {"undo", 5, &EditHistory::Undo},
    {"redo", 3, &EditHistory::Redo},
    {"outline", 5, &EditHistory::Outline},
    {"catalogue", 2, &EditHistory::Catalogue},
    {"plan copy", 2, &EditHistory::CopyPlan},
    {"module", 1, &EditHistory::Module},
    {"grid line", 3, &EditHistory::GridLine},
    {"display switch", 1, &EditHistory::DisplaySwitch},
    {"rotation", 1, &EditHistory::Rotate},
    {"text", 3, &EditHistory::Texts},
    {"tool window numbers", 4, &EditHistory::ToolWindowNumbers},
    {"wall quantity", 2, &EditHistory::WallQuantity},
    {"deterioration", 2, &EditHistory::Deterioration},
    {"new", 1, &EditHistory::NewDocument},
    {"open", 1, &EditHistory::OpenDocument},
    {"about box", 1, &EditHistory::About},
    {"scale", 1, &EditHistory::Scale},
};

Sequence Generate(std::uint64_t seed, int length) {
  Rng rng(seed);
  Sequence s{rng(), {}};
  int total = 0;
  for (const StepKind& k : kStepKinds) total += k.weight;
  for (int i = 0; i < length; ++i) {
    int pick = Below(rng, total), k = 0;
    while (pick >= kStepKinds[k].weight) pick -= kStepKinds[k++].weight;
    s.steps.push_back({k, rng()});
  }
  return s;
}

std::string EditHistory::Run(const Step& step) {
  Rng rng(step.seed);
  answers_.rng = &rng;
  answers_.scripts.clear();
  answers_.TakeShownForms();
  expected_.clear();
  pointer_.reset();
  std::string said = (this->*kStepKinds[step.kind].run)(rng);
  Settle();
  answers_.rng = nullptr;
  answers_.scripts.clear();
  const std::vector<std::string> shown = answers_.TakeShownForms();
  for (const std::string& form : expected_)
    if (std::find(shown.begin(), shown.end(), form) == shown.end())
      said += " (skipped: " + form + " did not open)";
  const std::string answered = answers_.TakeAnswered();
  return said.empty() ? said : said + answered;
}

// The comparison sees what only the live document shows: a result label left by an earlier
// state, a menu item's state, the status bar where the pointer rests; and what a fresh start
// shows otherwise: the plan view and the hover texts of every storey at another scale, the
// wall-quantity and deterioration dialogs of other settings. The scale the user chose is his
// view, which the fresh start takes.
TEST_F(EditHistory, TheComparisonTellsWhatOnlyTheLiveDocumentShows) {
  for (std::uint64_t seed = 7;
       gWallCount[gCurrentPlan][gCurrentFloor] == 0 || gTopFloor[gCurrentPlan] < 1 ||
       gCurrentFloor != 0;
       ++seed)
    StartHouse(seed);
  ASSERT_EQ(CompareWithFileReadAgain(), "");
  const std::u16string score = mokuzaikiForm->L1hyox.Caption();
  mokuzaikiForm->L1hyox.SetCaption(u"  9.99");
  const std::string label = CompareWithFileReadAgain();
  EXPECT_NE(label.find("\nL1hyox:   9.99"), std::string::npos) << label;
  EXPECT_EQ(KindOf(label), "L1hyox");
  mokuzaikiForm->L1hyox.SetCaption(score);

  mokuzaikiForm->E1.SetChecked(true);
  const std::string menu = CompareWithFileReadAgain();
  EXPECT_TRUE(menu.ends_with("\nmenu E1: 壁量計算(&E)  \"\" checked | 壁量計算(&E)  \"\"")) << menu;
  mokuzaikiForm->E1.SetChecked(false);

  ChooseMode(ModeWalls);
  RestAt(RestingPoint(gWalls[gCurrentPlan][gCurrentFloor][0]));
  // The repaint the mode asked for gives the text where the pointer rests.
  Settle();
  const std::string wall = plat::Utf16ToUtf8(mokuzaikiForm->StatusBar.SimpleText());
  ASSERT_FALSE(wall.empty());
  EXPECT_EQ(CompareWithFileReadAgain(), "");
  mokuzaikiForm->StatusBar.SetSimpleText(u"left over");
  const std::string status = CompareWithFileReadAgain();
  EXPECT_NE(status.find("\nstatus bar: left over | " + wall), std::string::npos) << status;
  pointer_.reset();

  mokuzaikiForm->SCALE.Choose(5);  // 1/200
  Settle();
  EXPECT_EQ(CompareWithFileReadAgain(), "");
  const std::string scaled = CompareWithFileReadAgain([] { mokuzaikiForm->SCALE.Choose(3); });
  EXPECT_NE(scaled.find("\nplan view text 1 of"), std::string::npos) << scaled;
  EXPECT_NE(scaled.find("\nhover wall 0 at"), std::string::npos) << scaled;
  EXPECT_NE(scaled.find("\nstorey 2 hover "), std::string::npos) << scaled;

  const std::string dialogs = CompareWithFileReadAgain([] {
    gManualFloorAreaFlag = gManualFloorAreaFlag ? 0 : 1;
    gDeteriorationExistPoints[0] = gDeteriorationExistPoints[0] ? 0 : 2;
  });
  EXPECT_NE(dialogs.find("\nkaberyouDlg Cyukamenshuusei: "), std::string::npos) << dialogs;
  EXPECT_NE(dialogs.find("\nDrekkadoDlg Csonzai0: "), std::string::npos) << dialogs;
}

// A step whose control is out of reach, or whose dialog does not open, says so.
TEST_F(EditHistory, AStepOutOfReachSaysSo) {
  StartHouse(7);
  const auto run = [this](const std::string& kind) {
    for (int k = 0; k < static_cast<int>(std::size(kStepKinds)); ++k)
      if (kStepKinds[k].name == kind) return Run({k, 1});
    return std::string("no such kind");
  };
  const struct {
    const char* kind;
    plat::Control* control;
    const char* said;
  } cases[] = {
      {"wall quantity", &mokuzaikiForm->Bkaberyou, "(skipped: Bkaberyou disabled)"},
      {"rotation", &DtoorishinnDlg->Bkaiten, "(skipped: Bkaiten disabled)"},
      {"about box", &mokuzaikiForm->HelpAbout1, "(skipped: HelpAbout1 disabled)"},
      {"new", &mokuzaikiForm->FileNewItem, "(skipped: FileNewItem disabled)"},
      {"open", &mokuzaikiForm->FileOpenItem, "(skipped: FileOpenItem disabled)"},
      {"scale", &mokuzaikiForm->SCALE, "(skipped: SCALE disabled)"},
  };
  for (const auto& c : cases) {
    c.control->SetEnabled(false);
    const std::string said = run(c.kind);
    EXPECT_NE(said.find(c.said), std::string::npos) << c.kind << ": " << said;
    c.control->SetEnabled(true);
  }
  // The wall-quantity dialog's button enabled, and the dialog left unopened.
  plat::Button& open = mokuzaikiForm->Bkaberyou;
  const std::function<void()> click = std::move(open.OnClick);
  open.OnClick = [] {};
  EXPECT_NE(run("wall quantity").find("(skipped: kaberyouDlg did not open)"), std::string::npos);
  open.OnClick = click;
}

// --- Sequences that showed a difference once --------------------------------------------------

// Two columns, the wall between them and a gable over it, and a third column; then the third
// column deleted, which leaves the drawing on one grid line: the centre of gravity the 重心 sheet
// prints is measured from the origin the file gives, not from one the earlier drawing left.
TEST_F(EditHistory, AColumnDeletedFromAHouseOnOneLine) {
  StartFresh("");
  ChooseMode(ModeColumns);
  for (const auto& [i, j] : {std::pair{4, 2}, {4, 6}}) Click(i, j);
  ChooseMode(ModeWalls);
  Click(4, 2);
  Click(4, 6);
  ASSERT_EQ(ChooseMode(ModeGables), "");
  Click(4, 2);
  Click(4, 6);
  ChooseMode(ModeColumns);
  Click(8, 6);
  Settle();
  answers_.scripts["hashiraChangeDlg"] = [](plat::Form& f) {
    UserAnswers::ClickNamed(f, "Bshoukyo");
  };
  const plat::Point p = GridToPixel(8, 6);
  ClickPixel(p.x, p.y, plat::MouseButton::Right);
  Settle();
  ASSERT_EQ(gColumnCount[0][0], 2);
  ASSERT_EQ(gGableCount[0][0], 1);
  EXPECT_EQ(CompareWithFileReadAgain(), "");
}

// 概要's 基礎の仕様を一様とする and 床仕様を一様とする disable the mode radios that the user had
// chosen: the mode does not stay in force behind a disabled radio.
TEST_F(EditHistory, AModeWhoseRadioTheOutlineDisables) {
  for (const bool foundations : {true, false}) {
    SCOPED_TRACE(foundations ? "基礎の仕様を一様とする" : "床仕様を一様とする");
    StartHouse(7);
    const auto uniform = [this, foundations](bool on) {
      answers_.scripts["gaiyouDlg"] = [foundations, on](plat::Form& f) {
        auto& d = static_cast<TgaiyouDlg&>(f);
        (foundations ? d.uniformFoundation : d.uniformFloorSpec)->SetChecked(on);
        d.OKBtn.Click();
      };
      mokuzaikiForm->Bgaiyou.Click();
      Settle();
    };
    uniform(false);
    ASSERT_EQ(ChooseMode(foundations ? ModeFoundations : ModeFloorSpec), "");
    Settle();
    uniform(true);
    ASSERT_FALSE((foundations ? mokuzaikiForm->Rkiso : mokuzaikiForm->Ryukashiyou).Enabled());
    EXPECT_EQ(CompareWithFileReadAgain(), "");
  }
}

// The wall-quantity dialog shows every plan as it is now: with a region area of another plan
// entered by hand, and after the building turned.
TEST_F(EditHistory, TheWallQuantityDialogOfEveryPlan) {
  {
    SCOPED_TRACE("an area of another plan entered by hand");
    StartFresh("");
    mokuzaikiForm->PlanRadio(1).SetChecked(true);
    Settle();
    answers_.scripts["kaberyouDlg"] = [](plat::Form& f) {
      auto& d = static_cast<TkaberyouDlg&>(f);
      d.Cyukamenshuusei.SetChecked(true);
      UserAnswers::TypeIn(d.AreaEdit(4, 0, 0), u"12.3456");
      d.OKBtn.Click();
    };
    mokuzaikiForm->Bkaberyou.Click();
    Settle();
    EXPECT_EQ(CompareWithFileReadAgain(), "");
  }
  {
    SCOPED_TRACE("the building turned with an empty retrofit plan shown");
    const House& house = *std::find_if(
        std::begin(testhouse::kHouses), std::end(testhouse::kHouses),
        [](const House& h) { return std::string(h.name) == "precise1_3_snow_law"; });
    testhouse::BuildVariedHouse(house, 4);
    gEvaluationMethod = 1;
    StartFresh(SaveDocument("start"));
    mokuzaikiForm->PlanRadio(2).SetChecked(true);
    Settle();
    ASSERT_EQ(ChooseMode(ModeGrid), "");
    DtoorishinnDlg->Bkaiten.Click();
    Settle();
    EXPECT_EQ(CompareWithFileReadAgain(), "");
  }
}

// 壁量計算 turned off in the about box: the menu's 壁量計算 and 検証法表紙 follow the switches that the
// file keeps, whichever way they came.
TEST_F(EditHistory, TheAboutBoxSwitchesOfTheMenus) {
  for (const bool wallQuantity : {true, false}) {
    SCOPED_TRACE(wallQuantity ? "壁量計算" : "新耐震検証法");
    StartHouse(7);
    answers_.scripts["AboutBox"] = [wallQuantity](plat::Form& f) {
      auto& d = static_cast<TAboutBox&>(f);
      (wallQuantity ? d.Ckaberyou : d.Ckenshouhou).SetChecked(false);
      d.Button1.Click();
      if (d.ModalResult() == plat::kMrNone) d.SetModalResult(plat::kMrOk);
    };
    mokuzaikiForm->HelpAbout1.Click();
    Settle();
    ASSERT_FALSE((wallQuantity ? mokuzaikiForm->E1 : mokuzaikiForm->B1).Visible());
    EXPECT_EQ(CompareWithFileReadAgain(), "");
  }
}

// A column added with a click, and the pointer taken to rest on another column before the plan
// is repainted: the status bar describes the column under the pointer, not the one clicked.
TEST_F(EditHistory, ThePointerMovedOnBeforeTheRepaint) {
  for (std::uint64_t seed = 7; gColumnCount[gCurrentPlan][gCurrentFloor] == 0; ++seed)
    StartHouse(seed);
  ASSERT_EQ(ChooseMode(ModeColumns), "");
  Settle();
  const ColumnRecord& other = gColumns[gCurrentPlan][gCurrentFloor][0];
  const Window w = WorkingWindow();
  int i = w.x0, j = w.y0;
  const auto taken = [&] {
    const auto& columns = gColumns[gCurrentPlan][gCurrentFloor];
    return std::any_of(columns, columns + gColumnCount[gCurrentPlan][gCurrentFloor],
                       [&](const ColumnRecord& c) { return c.x == i && c.y == j; });
  };
  for (; taken(); ++i) ASSERT_LT(i, w.x1);
  const int before = gColumnCount[gCurrentPlan][gCurrentFloor];
  Click(i, j);
  RestAt(RestingPoint(other));
  Settle();
  ASSERT_EQ(gColumnCount[gCurrentPlan][gCurrentFloor], before + 1);
  EXPECT_EQ(CompareWithFileReadAgain(), "");
}

// The seeds of the suite's run, or those MOKU_EDIT_SEQUENCES names.
struct Seeds {
  std::uint64_t first;
  int count;
};

Seeds SeedsToRun() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kSuiteCount = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  constexpr int kSuiteCount = 4;
#else
  constexpr int kSuiteCount = 32;
#endif
#else
  constexpr int kSuiteCount = 32;
#endif
  if (const char* given = std::getenv("MOKU_EDIT_SEQUENCES")) {
    const std::string s = given;
    const std::size_t colon = s.find(':');
    return {std::stoull(s.substr(0, colon)),
            colon == std::string::npos ? 1 : std::stoi(s.substr(colon + 1))};
  }
  return {1, kSuiteCount};
}

constexpr int kLength = 40;
constexpr int kEvery = 4;

class EditSequence : public EditHistory, public ::testing::WithParamInterface<int> {};

TEST_P(EditSequence, ShowsWhatItsFileReadAgainShows) {
  const Seeds seeds = SeedsToRun();
  // A seed of its own for each test of the suite's run; a named range runs in the first.
  if (std::getenv("MOKU_EDIT_SEQUENCES")) {
    if (GetParam() != 0) GTEST_SKIP();
    for (int i = 0; i < seeds.count; ++i) Check(seeds.first + i, kLength, kEvery);
    return;
  }
  if (GetParam() >= seeds.count) GTEST_SKIP();
  Check(seeds.first + GetParam(), kLength, kEvery);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditSequence, ::testing::Range(0, 32));

}  // namespace
