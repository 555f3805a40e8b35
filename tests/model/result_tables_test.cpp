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

}  // namespace
