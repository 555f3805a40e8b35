#include "model/result_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

TEST(ResultTables, RegionAreasReadTheSameByEitherName) {
  gComputedRegionAreas[2][1][0] = 12.5;  // region イ of plan 1, storey 1
  gFloorAreas07[2][2] = 3.25;            // region ロ of plan 2, storey 3
  EXPECT_EQ(gFloorAreas06[1][0], 12.5);
  EXPECT_EQ(gComputedRegionAreas[3][2][2], 3.25);
  EXPECT_EQ(&gFloorAreas04[0][0], &gComputedRegionAreas[0][0][0]);
  EXPECT_EQ(&gFloorAreas05[0][0], &gComputedRegionAreas[1][0][0]);
  gComputedRegionAreas[2][1][0] = 0;
  gFloorAreas07[2][2] = 0;
}

// The names every non-constant `extern` of the header declares, less the names that are another
// name's storage (references).
std::set<std::string> DeclaredTables() {
  const std::filesystem::path root = MOKU_SOURCE_DIR;
  std::ifstream in(root / "src/model/result_tables.h");
  const std::string header{std::istreambuf_iterator<char>(in), {}};
  std::set<std::string> names;
  static const std::regex declaration(R"(extern\s+([^;]*);)"), name(R"((&?)\b(g[A-Z]\w*))");
  for (std::sregex_iterator d(header.begin(), header.end(), declaration), end; d != end; ++d) {
    const std::string text = (*d)[1];
    if (text.starts_with("const")) continue;
    for (std::sregex_iterator n(text.begin(), text.end(), name); n != end; ++n)
      if ((*n)[1].length() == 0) names.insert((*n)[2]);
  }
  return names;
}

// A table added to the header and not to the list would outlive the document that wrote it.
TEST(ResultTables, TheListHoldsEveryTableOfTheHeaderOnce) {
  std::set<std::string> listed;
  for (const ResultTableEntry& table : ResultTableList())
    EXPECT_TRUE(listed.insert(std::string(table.name)).second) << table.name << " twice";
  const std::set<std::string> declared = DeclaredTables();
  ASSERT_GT(declared.size(), 300u);
  EXPECT_EQ(listed, declared);
  for (const ResultTableEntry& table : ResultTableList()) {
    for (const ResultTableEntry& other : ResultTableList()) {
      const auto* a = static_cast<const char*>(table.data);
      const auto* b = static_cast<const char*>(other.data);
      if (a != b) {
        EXPECT_TRUE(a + table.size <= b || b + other.size <= a) << table.name << " " << other.name;
      }
    }
  }
}

TEST(ResultTables, ClearingPutsEveryByteOfEveryTableBackToZero) {
  for (const ResultTableEntry& table : ResultTableList())
    std::fill_n(static_cast<unsigned char*>(table.data), table.size, 0xA5);
  ClearResultTables();
  for (const ResultTableEntry& table : ResultTableList()) {
    const auto* bytes = static_cast<const unsigned char*>(table.data);
    EXPECT_TRUE(std::all_of(bytes, bytes + table.size, [](unsigned char b) { return b == 0; }))
        << table.name;
  }
}

void FillEveryTable(unsigned char byte) {
  for (const ResultTableEntry& table : ResultTableList())
    std::fill_n(static_cast<unsigned char*>(table.data), table.size, byte);
}

// Whether the bytes of one storey of one plan, in every slice of the table, are zero, and every
// other byte of the table is `byte`; a table without storey parts keeps all its bytes.
bool OnlyStoreyCleared(const ResultTableEntry& table, int plan, int storey, unsigned char byte) {
  const auto* bytes = static_cast<const unsigned char*>(table.data);
  const std::size_t part = table.storeyBytes;
  for (std::size_t i = 0; i < table.size; ++i) {
    const std::size_t slice = part > 0 ? i / part : 0;
    const bool cleared =
        part > 0 && static_cast<int>(slice % (kPlans * kFloors)) == plan * kFloors + storey;
    if (bytes[i] != (cleared ? 0 : byte)) return false;
  }
  return true;
}

// A storey's clearing reaches that storey of that plan in every table kept per storey, in every
// slice of the tables kept in slices, and nothing else.
TEST(ResultTables, ClearingAStoreyClearsThatStoreyOfThatPlanAlone) {
  int storeyTables = 0, sliced = 0;
  for (const int plan : {0, 1, 2}) {
    for (const int storey : {0, 1, 2}) {
      FillEveryTable(0xA5);
      ClearStoreyResults(plan, storey);
      for (const ResultTableEntry& table : ResultTableList())
        EXPECT_TRUE(OnlyStoreyCleared(table, plan, storey, 0xA5))
            << table.name << " plan " << plan << " storey " << storey;
    }
  }
  for (const ResultTableEntry& table : ResultTableList()) {
    storeyTables += table.storeyBytes > 0;
    sliced += table.blocks > 1;
    if (table.storeyBytes > 0) {
      EXPECT_EQ(table.blocks * kPlans * kFloors * table.storeyBytes, table.size) << table.name;
    }
  }
  EXPECT_GT(storeyTables, 250);
  EXPECT_EQ(sliced, 4);  // the wall bands, the quarter sums, the region areas, gWallTotals58
  ClearResultTables();
}

// Before a calculation the storeys above each plan's top are cleared, whatever they held while
// they stood in the house; a storey cleared and above the top since keeps what the calculation
// writes there afresh each time, until it stands in the house again.
TEST(ResultTables, StoreysAboveTheTopAreClearedOnceTheyLeaveTheHouse) {
  const int savedTop[kPlans] = {gTopFloor[0], gTopFloor[1], gTopFloor[2]};
  const auto cleared = [](int plan, int storey) {
    return gWallTotals43[plan][storey] == 0 && gWallResults[plan][storey][7].wallLength == 0 &&
           gWallTotals58[6][plan][storey] == 0;
  };
  const auto fill = [](double value) {
    for (int plan = 0; plan < kPlans; ++plan) {
      for (int storey = 0; storey < kFloors; ++storey) {
        gWallTotals43[plan][storey] = value;
        gWallResults[plan][storey][7].wallLength = value;
        gWallTotals58[6][plan][storey] = value;
      }
    }
  };
  ClearResultTables();
  gTopFloor[0] = 2, gTopFloor[1] = 1, gTopFloor[2] = 2;
  ClearResultsAboveTopStoreys();  // every storey but plan 1's third stands in the house
  fill(1.5);
  gTopFloor[0] = 0, gTopFloor[1] = 0;  // plans 0 and 1 lose their upper storeys
  ClearResultsAboveTopStoreys();
  for (int plan = 0; plan < kPlans; ++plan) {
    for (int storey = 0; storey < kFloors; ++storey) {
      EXPECT_EQ(cleared(plan, storey), storey > gTopFloor[plan] && !(plan == 1 && storey == 2))
          << plan << " " << storey;
    }
  }
  // What the calculation writes above the top from then on is its own, written afresh.
  fill(2.5);
  ClearResultsAboveTopStoreys();
  EXPECT_FALSE(cleared(0, 1));
  // A storey that stands in the house again and leaves it again is cleared again.
  gTopFloor[0] = 1;
  ClearResultsAboveTopStoreys();
  gTopFloor[0] = 0;
  ClearResultsAboveTopStoreys();
  EXPECT_TRUE(cleared(0, 1));
  EXPECT_FALSE(cleared(0, 2));
  // After a document's reset nothing is left to clear: a storey in the house before it and above
  // the top after it keeps what the calculation wrote there since.
  gTopFloor[0] = 2;
  ClearResultsAboveTopStoreys();
  gTopFloor[0] = 0;
  ClearResultTables();
  fill(3.5);
  ClearResultsAboveTopStoreys();
  EXPECT_FALSE(cleared(0, 1));
  ClearResultTables();
  std::copy(std::begin(savedTop), std::end(savedTop), gTopFloor);
}

// A copy puts back every table as it was: pages that held values, pages of zeros written over
// since, and values cleared since.
TEST(ResultTables, ACopyPutsBackEveryTableAsItWas) {
  ClearResultTables();
  gWallResults[0][0][0].RetrofitWallNumber = 15;
  gScoreTable01[0][0][0] = 2.5;
  const ResultTablesCopy copy;
  gWallResults[0][0][0].RetrofitWallNumber = 70;  // a page that held a value, changed
  gScoreTable01[0][0][0] = 0.0;                      // a value cleared
  gNodeJointDemand[1][1][5][5].demand[0] = 9;          // a page of zeros written over
  copy.PutBack();
  EXPECT_EQ(gWallResults[0][0][0].RetrofitWallNumber, 15);
  EXPECT_EQ(gScoreTable01[0][0][0], 2.5);
  EXPECT_EQ(gNodeJointDemand[1][1][5][5].demand[0], 0);
  ClearResultTables();
}

}  // namespace
