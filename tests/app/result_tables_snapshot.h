// Every result table of the calculation, by name, as bytes, walked from the tables' own list: two
// ways to the same document must leave them alike, whatever the plan they belong to.
#pragma once

#include <map>
#include <string>

#include "model/result_tables.h"

inline std::map<std::string, std::string> ResultTables() {
  std::map<std::string, std::string> tables;
  for (const ResultTableEntry& table : ResultTableList())
    tables[std::string(table.name)] = std::string(static_cast<const char*>(table.data), table.size);
  return tables;
}

// The names of the tables that differ between two sets.
inline std::string DifferentTables(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (b.at(name) != bytes) names += name + " ";
  return names;
}
