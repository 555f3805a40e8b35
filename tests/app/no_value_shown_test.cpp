// Whatever sizes a file holds, a formula without a value (a sum of strengths or stiffnesses of
// zero or of mixed signs to divide by) shows no NaN and no infinity: not on the main window, not
// on the plan view or its hover texts, not on any page of any report section; and the plan view
// draws nothing from it.
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shown_document.h"

namespace {

using namespace shown;

// Which walls of every storey a file gives a height below zero.
enum class Negative { Every, EveryOther, AlongX };

bool MadeNegative(const WallRecord& w, int i, Negative which) {
  switch (which) {
    case Negative::Every: return true;
    case Negative::EveryOther: return i % 2 == 0;
    case Negative::AlongX: return w.y1 == w.y2;
  }
  return false;
}

// A braced wall, whose strength and stiffness its height cuts: below zero, they are too.
void Brace(WallRecord& w) {
  w.brace = 4, w.braceEnd = BraceEndStandard, w.braceDirection = BraceCross;
}

// The texts that show a NaN or an infinity, each with where it shows (the first few of them).
std::string NoValuesShown(const Shown& shown) {
  const std::regex noValue("nan|inf", std::regex::icase);
  std::vector<std::string> found;
  const auto check = [&](const std::string& where, const std::string& text) {
    if (std::regex_search(text, noValue)) found.push_back(where + ": " + text);
  };
  for (const auto& [name, look] : shown.looks) check("main window " + name, look);
  for (const std::string& text : shown.planView) check("plan view", text);
  for (const auto& [where, text] : shown.hovers) check("hover " + where, text);
  for (std::size_t section = 0; section < shown.sections.size(); ++section)
    for (const Page& page : shown.sections[section])
      for (const std::u16string& line : page)
        check("section " + std::to_string(section), plat::Utf16ToUtf8(line));
  std::string said;
  for (std::size_t i = 0; i < found.size() && i < 6; ++i) said += "\n" + found[i];
  return said;
}

// The first drawing call of a repaint of the plan view that reaches beyond any sheet (a position
// truncated from a value that has none), as its kind and point; empty when none does.
std::string DrawnBeyondTheSheet() {
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  mokuzaikiForm->Sheet.AfterPaint();
  constexpr int kFar = 1000000;
  for (const plat::DisplayOp& op : canvas.List().ops)
    for (const plat::Point& p : op.points)
      if (std::abs(p.x) > kFar || std::abs(p.y) > kFar)
        return "op " + std::to_string(static_cast<int>(op.kind)) + " at (" +
               std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return "";
}

class NoValueShown : public ShownDocumentTest {};

TEST_F(NoValueShown, NegativeWallHeightsFromAFileShowNoNanNorInfinity) {
  const House houses[] = {
      {"general_2_snow", 2, MethodGeneral, ReqStrengthTable, true},
      {"precise1_2_snow_law", 2, MethodPrecise1, ReqBuildingLaw, true},
      {"precise2_3_snow_weights", 3, MethodPrecise2, ReqSimpleWeightTable, true},
  };
  for (const House& house : houses) {
    for (const Negative which : {Negative::Every, Negative::EveryOther, Negative::AlongX}) {
      for (const int distinguish : {0, 1}) {
        SCOPED_TRACE(std::string(house.name) + " pattern " +
                     std::to_string(static_cast<int>(which)) + " directions " +
                     std::to_string(distinguish));
        testhouse::BuildVariedHouse(house, 6);
        gBalanceMethod = BalanceEccentricity;
        gDistinguishBraceDirection = distinguish;
        for (int f = 0; f < house.storeys; ++f) {
          for (int i = 0; i < gWallCount[0][f]; ++i) {
            WallRecord& w = gWalls[0][f][i];
            if (MadeNegative(w, i, which)) Brace(w), w.wallHeight = -1.5;
          }
        }
        // The file's heights below zero are told first.
        dialogs.Message(plat::kIdOk, u"壁の高さ：-1.500");
        StartWith(SaveDocument(house.name));
        EXPECT_EQ(NoValuesShown(TakeShown(false)), "");
        EXPECT_EQ(DrawnBeyondTheSheet(), "");
      }
    }
  }
}

}  // namespace
