// Whatever way a user took to a house, it shows and prints what its file read again shows: seeded
// sequences of edits through the program's own windows (the element modes and the mouse on the
// plan view, the change dialogs, the storey, plan and snow radios, 戻る and 進む, 概要, the
// catalogue editor, plan copy, モジュール, grid lines), compared every few edits with the same
// document saved and read in a fresh start of the program. The fresh start runs in a child
// process, so that the live document keeps its history (its undo ring, what earlier states left
// in its tables) across the comparisons.
//
// MOKU_EDIT_SEQUENCES=<first seed>:<count> runs other seeds (scripts/edit_sequences.sh); a
// difference is reported with its seed, the edits that lead to it, shortened while the difference
// stays, and the difference.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <utility>
#include <string>
#include <vector>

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
#include "elements/Dsen.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/settings.h"
#include "settings/gaiyou.h"
#include "shown_document.h"

namespace {

using namespace shown;
using Rng = std::mt19937_64;

int Below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
bool OneIn(Rng& rng, int n) { return Below(rng, n) == 0; }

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
    const auto script = scripts.find(form.Name());
    if (script != scripts.end()) {
      script->second(form);
    } else {
      if (rng && OneIn(*rng, 2)) ChooseAtRandom(form, *rng, 1 + Below(*rng, 3));
      ClickNamed(form, "OKBtn");
    }
    // A form that refuses what it was given is given up.
    if (form.ModalResult() == plat::kMrNone) ClickNamed(form, "CancelBtn");
    if (form.ModalResult() == plat::kMrNone) form.SetModalResult(plat::kMrCancel);
    const int result = form.ModalResult();
    form.EndModal();
    return result;
  }
  bool OpenFile(plat::FileDialogState&) override { return false; }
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
  static void ClickNamed(plat::Form& form, const std::string& name) {
    if (auto* button = dynamic_cast<plat::Button*>(Named(form, name))) {
      if (button->Enabled() && button->Visible()) button->Click();
    }
  }

  // A few of the form's radios, combo items and check boxes chosen as a user clicks them.
  static void ChooseAtRandom(plat::Control& form, Rng& rng, int choices) {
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
    for (int i = 0; i < choices && !controls.empty(); ++i) {
      plat::Control* c = controls[Below(rng, static_cast<int>(controls.size()))];
      if (auto* radio = dynamic_cast<plat::RadioButton*>(c)) radio->SetChecked(true);
      if (auto* box = dynamic_cast<plat::CheckBox*>(c)) box->SetChecked(!box->Checked());
      if (auto* combo = dynamic_cast<plat::ComboBox*>(c))
        combo->Choose(Below(rng, static_cast<int>(combo->Items().size())));
    }
  }

 private:
  plat::DialogBackend* previous_;
  std::string answered_;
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

std::string Serialise(const Shown& s) {
  std::string out;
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

Shown Deserialise(const std::string& in) {
  std::size_t at = 0;
  Shown s;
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
  return s;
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

enum class Kind {
  Element,
  Change,
  Storey,
  Plan,
  Snow,
  Undo,
  Redo,
  Outline,
  Catalogue,
  Copy,
  Module,
  Grid,
  DisplaySwitch,
  kKinds,
};

// An edit: its kind and the seed of every choice it makes, which it makes against the document
// as it finds it, so that a sequence without some of its edits still runs.
struct Step {
  Kind kind;
  std::uint64_t seed;
};

// A sequence: how the house starts, then its edits.
struct Sequence {
  std::uint64_t start;
  std::vector<Step> steps;
};

constexpr int kWeights[] = {30, 12, 6, 3, 2, 5, 3, 5, 2, 2, 1, 2, 1};
static_assert(std::size(kWeights) == static_cast<int>(Kind::kKinds));

Sequence Generate(std::uint64_t seed, int length) {
  Rng rng(seed);
  Sequence s{rng(), {}};
  int total = 0;
  for (int w : kWeights) total += w;
  for (int i = 0; i < length; ++i) {
    int pick = Below(rng, total), k = 0;
    while (pick >= kWeights[k]) pick -= kWeights[k++];
    s.steps.push_back({static_cast<Kind>(k), rng()});
  }
  return s;
}

const char* const kPlanNames[] = {"現況", "改修案１", "改修案２"};

std::string Point(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

std::string Where() {
  return " on storey " + std::to_string(gCurrentFloor + 1) + " of " +
         kPlanNames[std::clamp(gCurrentPlan, 0, kPlans - 1)];
}

class EditHistory : public ShownDocumentTest {
 protected:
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
    mokuzaikiForm->SheetMouseUp(button, p.x, p.y);
  }

  void ChooseMode(int mode) {
    if (gElementMode != mode || !mokuzaikiForm->ModeRadio(mode).Checked())
      mokuzaikiForm->ModeRadio(mode).SetChecked(true);
  }

  // How a house starts: the untitled document of a start without a file, or a house of one to
  // three storeys under one of the methods, with or without snow and retrofit plans, given on
  // the command line.
  std::string StartHouse(std::uint64_t seed) {
    Rng rng(seed);
    answers_.rng = &rng;
    answers_.scripts.clear();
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
    plat::App().arguments = {plat::App().exeName};
    if (!path.empty()) plat::App().arguments.push_back(path);
    Restart();
    gFirstPaintPending = 1;
    for (int i = 0; i < 3; ++i) Paint();
  }

  // Runs one edit; returns what it did, readable, or "" when it found nothing to do.
  std::string Run(const Step& step) {
    Rng rng(step.seed);
    answers_.rng = &rng;
    answers_.scripts.clear();
    std::string said;
    switch (step.kind) {
      case Kind::Element: said = DrawElement(rng); break;
      case Kind::Change: said = ChangeElement(rng); break;
      case Kind::Storey: said = ChooseStorey(rng); break;
      case Kind::Plan: said = ChoosePlan(rng); break;
      case Kind::Snow: said = ChooseSnow(rng); break;
      case Kind::Undo: said = Repeat(rng, mokuzaikiForm->Bmodoru, "戻る"); break;
      case Kind::Redo: said = Repeat(rng, mokuzaikiForm->Bsusumu, "進む"); break;
      case Kind::Outline: said = Outline(rng); break;
      case Kind::Catalogue: said = Catalogue(rng); break;
      case Kind::Copy: said = CopyPlan(rng); break;
      case Kind::Module: said = Module(rng); break;
      case Kind::Grid: said = GridLine(rng); break;
      case Kind::DisplaySwitch: said = DisplaySwitch(rng); break;
      case Kind::kKinds: break;
    }
    Settle();
    answers_.rng = nullptr;
    answers_.scripts.clear();
    const std::string answered = answers_.TakeAnswered();
    return said.empty() ? said : said + answered;
  }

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
    ChooseMode(m.mode);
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
    std::erase_if(targets, [](const Target& t) { return t.count() == 0; });
    if (targets.empty()) return "";
    const Target& t = targets[Below(rng, static_cast<int>(targets.size()))];
    const int index = Below(rng, t.count());
    const plat::Point p = t.at(index);
    static const char* const kAnswers[] = {"OK", "消去", "手前に表示", "キャンセル"};
    const int answer = Below(rng, 4);
    for (const char* form : {"DkabeChangeDlg", "hashiraChangeDlg", "DyukachangeDlg",
                             "DmojiChangeDlg"}) {
      answers_.scripts[form] = [answer, &rng](plat::Form& f) {
        if (answer == 0) {
          UserAnswers::ChooseAtRandom(f, rng, 1 + Below(rng, 3));
          UserAnswers::ClickNamed(f, "OKBtn");
        }
        if (answer == 1) UserAnswers::ClickNamed(f, "Bshoukyo");
        if (answer == 2) UserAnswers::ClickNamed(f, "Button3");
        if (f.ModalResult() == plat::kMrNone) UserAnswers::ClickNamed(f, "CancelBtn");
      };
    }
    ChooseMode(t.mode);
    Settle();
    // The first move after an edit only takes the highlight down, as it is.
    mokuzaikiForm->SheetMouseMove(p.x, p.y);
    mokuzaikiForm->SheetMouseMove(p.x, p.y);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Right, p.x, p.y);
    return std::string("right click on ") + t.name + " " + std::to_string(index) + " at pixel " +
           Point(p.x, p.y) + ", " + kAnswers[answer] + Where();
  }

  std::string ChooseStorey(Rng& rng) {
    const int floor = Below(rng, kFloors);
    plat::RadioButton& radio = mokuzaikiForm->FloorControlsOf(floor).radio;
    if (!radio.Enabled() || radio.Checked()) return "";
    radio.SetChecked(true);
    return "storey " + std::to_string(floor + 1);
  }

  std::string ChoosePlan(Rng& rng) {
    const int plan = Below(rng, kPlans);
    plat::RadioButton& radio = mokuzaikiForm->PlanRadio(plan);
    if (!radio.Enabled() || radio.Checked()) return "";
    radio.SetChecked(true);
    return std::string("plan ") + kPlanNames[plan];
  }

  std::string ChooseSnow(Rng& rng) {
    const bool snow = OneIn(rng, 2);
    plat::RadioButton& radio = snow ? mokuzaikiForm->Rseki1 : mokuzaikiForm->Rseki0;
    if (!radio.Enabled() || radio.Checked()) return "";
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
    return done ? std::string(name) + " ×" + std::to_string(done) : "";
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

  std::string Catalogue(Rng& rng) {
    // The user rows of the boards that the editor offers.
    constexpr int kFirstUserBoardRow = 34;
    static_assert(IsUserElementRow(ElementTable::Boards, kFirstUserBoardRow));
    // The last row offered, on the edge, a third of the times.
    const int shown = ShownElementRows(ElementTable::Boards);
    const int row =
        OneIn(rng, 3) ? shown - 1 : kFirstUserBoardRow + Below(rng, shown - kFirstUserBoardRow);
    const double strength = 0.5 + Below(rng, 30) / 10.0;
    const std::u16string name = plat::FormatW(u"X%i", Below(rng, 10));
    answers_.scripts["DkabetsuikaDlg"] = [=](plat::Form& f) {
      auto& d = static_cast<TDkabetsuikaDlg&>(f);
      d.ElementEdit(ElementTable::Boards, row, ColumnName).SetText(name);
      d.ElementEdit(ElementTable::Boards, row, ColumnStrength).SetText(plat::FormatW(u"%.2f", strength));
      d.OKBtn.Click();
    };
    mokuzaikiForm->Bkabetsuika.Click();
    std::string said = "catalogue: board row " + std::to_string(row) + " " +
                       plat::Utf16ToUtf8(name) + " " + std::to_string(strength).substr(0, 3);
    // The wall tool window takes the board, as the user would choose it next.
    plat::ComboBox& board = DkabeDlg->Cmenzai1;
    if (row < static_cast<int>(board.Items().size()) && !OneIn(rng, 3)) {
      board.Choose(row);
      said += ", 左上面材 " + plat::Utf16ToUtf8(board.Text()) + " in the wall tool window";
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
    ChooseMode(ModeGrid);
    DtoorishinnDlg->Bikkatsu.Click();
    return said;
  }

  std::string GridLine(Rng& rng) {
    ChooseMode(ModeGrid);
    const int mode = Below(rng, 5);
    DtoorishinnDlg->ModeRadio(mode).SetChecked(true);
    const Window w = WorkingWindow();
    const int i = w.x0 + Below(rng, w.x1 - w.x0 + 1);
    const int j = w.y0 + Below(rng, w.y1 - w.y0 + 1);
    static const char16_t* const kValues[] = {u"0.455", u"0.91", u"1.82", u"0.3", u"1.365",
                                              u"2.73"};
    const char16_t* value = kValues[Below(rng, std::size(kValues))];
    answers_.scripts["axisDlg"] = [&rng, value](plat::Form& f) {
      auto& d = static_cast<TaxisDlg&>(f);
      d.newnum.SetText(value);
      if (OneIn(rng, 3)) d.tourishinset.SetChecked(!d.tourishinset.Checked());
      d.OKBtn.Click();
    };
    static const char* const kModes[] = {"X 追加", "X 変更", "Y 追加", "Y 変更", "削除・種別"};
    if (mode == GridDeleteOrKind) {
      const bool remove = OneIn(rng, 2);
      Click(i, j, remove ? plat::MouseButton::Right : plat::MouseButton::Left);
      return std::string("grid ") + kModes[mode] + (remove ? " right" : " left") + " at " +
             Point(i, j);
    }
    // Inside the cell right of and below the point.
    const plat::Point a = GridToPixel(i, j), b = GridToPixel(i + 1, j + 1);
    mokuzaikiForm->SheetMouseUp(plat::MouseButton::Left, (a.x + b.x) / 2, (a.y + b.y) / 2);
    return std::string("grid ") + kModes[mode] + " in the cell at " + Point(i, j) + " " +
           plat::Utf16ToUtf8(value);
  }

  std::string DisplaySwitch(Rng& rng) {
    plat::CheckBox* boxes[] = {&mokuzaikiForm->Ccnchi,    &mokuzaikiForm->Cwyouso,
                               &mokuzaikiForm->Ckaishu,   &mokuzaikiForm->Cwtairyoku,
                               &mokuzaikiForm->CtakaiW,   &mokuzaikiForm->Cwteigenchi,
                               &mokuzaikiForm->Cwouka,    &mokuzaikiForm->Cwkaishu};
    plat::CheckBox& box = *boxes[Below(rng, std::size(boxes))];
    if (!box.Enabled()) return "";
    box.SetChecked(!box.Checked());
    return "display " + box.Name() + (box.Checked() ? " on" : " off");
  }

  // --- The comparison ---

  // What the live document shows, and what its file shows read in a fresh start with the
  // storey and the element mode the user has chosen: where they differ, or "".
  std::string CompareWithFileReadAgain() {
    const std::string path = SaveDocument("edited");
    const View view = ViewChosen();
    const std::string read = InChild([&] {
      answers_.rng = nullptr;
      answers_.scripts.clear();
      StartFresh(path);
      Choose(view);
      Settle();
      return Serialise(TakeShown(WithTables()));
    });
    if (read.starts_with("(")) return "\nthe fresh start: " + read.substr(0, read.find('\n'));
    Shown live = TakeShown(WithTables());
    Shown again = Deserialise(read);
    // The tables that differ, when asked for, tell where a difference comes from; they are no
    // difference of their own, since of other plans and of the entries beyond those in use they
    // hold what no one shows.
    const std::string tables = DifferentTables(live.tables, again.tables);
    for (Shown* s : {&live, &again}) {
      s->tables.clear();
      ForgetHistory(*s);
    }
    const std::string differences = Differences(live, again);
    return differences.empty() || tables.empty() ? differences
                                                 : differences + "\ntables: " + tables;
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
      if (o.difference.empty()) return std::string();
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
    if (!result.empty()) ADD_FAILURE() << result;
    if (std::getenv("MOKU_EDIT_SEQUENCES") && result.empty())
      std::printf("seed %llu: no difference\n", static_cast<unsigned long long>(seed));
  }

  UserAnswers answers_;
};

// The comparison sees what only the live document shows: a result label left by an earlier
// state, and the plan view and hover texts of a scale the file does not keep.
TEST_F(EditHistory, TheComparisonTellsWhatOnlyTheLiveDocumentShows) {
  for (std::uint64_t seed = 7; gWallCount[gCurrentPlan][gCurrentFloor] == 0; ++seed)
    StartHouse(seed);
  ASSERT_EQ(CompareWithFileReadAgain(), "");
  const std::u16string score = mokuzaikiForm->L1hyox.Caption();
  mokuzaikiForm->L1hyox.SetCaption(u"  9.99");
  const std::string label = CompareWithFileReadAgain();
  EXPECT_NE(label.find("\nL1hyox:   9.99"), std::string::npos) << label;
  EXPECT_EQ(KindOf(label), "L1hyox");
  mokuzaikiForm->L1hyox.SetCaption(score);
  mokuzaikiForm->SCALE.Choose(5);  // 1/200
  Settle();
  const std::string scaled = CompareWithFileReadAgain();
  EXPECT_NE(scaled.find("\nplan view text 1 of"), std::string::npos) << scaled;
  EXPECT_NE(scaled.find("\nhover wall 0 at"), std::string::npos) << scaled;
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
