// The display switches a file holds are the document's whatever document was open before: a value
// other than 0 and 1 (a file made by hand or by another program) stays as the file has it, and
// reads as off, as its box shows it.
#include <array>
#include <string>

#include "model/settings.h"
#include "shown_document.h"

namespace {

using namespace shown;

std::array<int*, 8> Switches() {
  return {&gShowColumnNValue,   &gShowWallElements,  &gShowRetrofitPlaces,
          &gShowWallStrength,   &gShowOtherFloorWalls, &gShowWallReduction,
          &gShowBeamStress,     &gShowRetrofitCaution};
}

std::array<int, 8> SwitchValues() {
  std::array<int, 8> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = *Switches()[i];
  return values;
}

class DisplaySwitchesRead : public ShownDocumentTest {
 protected:
  // The house with every switch at `value`, saved under `name`.
  std::string SaveWithSwitches(int value, const std::string& name) {
    testhouse::BuildVariedHouse({"switches", 2, MethodPrecise1, ReqStrengthTable, false}, 6);
    gUniformFoundation = 0;
    for (int* s : Switches()) *s = value;
    return SaveDocument(name);
  }
};

TEST_F(DisplaySwitchesRead, AFileGivesTheSameSwitchesWhateverWasOpenBefore) {
  const std::string odd = SaveWithSwitches(2, "switches_2");
  Shown shown[2];
  for (const int before : {0, 1}) {
    SCOPED_TRACE("open before: switches at " + std::to_string(before));
    StartWith(SaveWithSwitches(before, "switches_" + std::to_string(before)));
    Open(odd);
    EXPECT_EQ(SwitchValues(), (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
    TmokuzaikiForm& w = *mokuzaikiForm;
    for (const plat::CheckBox* box : {&w.Ccnchi, &w.Cwyouso, &w.Ckaishu, &w.Cwtairyoku,
                                      &w.CtakaiW, &w.Cwteigenchi, &w.Cwouka, &w.Cwkaishu})
      EXPECT_FALSE(box->Checked()) << box->Name() << ": a switch of 2 shows as off";
    shown[before] = TakeShown();
    ForgetHistory(shown[before]);
  }
  EXPECT_EQ(Differences(shown[0], shown[1]), "");
  // A save keeps what the file held.
  StartWith(SaveDocument("switches_2_again"));
  EXPECT_EQ(SwitchValues(), (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
}

}  // namespace
