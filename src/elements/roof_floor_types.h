// The roof and floor areas' types (RoofFloorType) by use and weight class, the reverse lookups
// and the use lists of the forms; the types' names are the document's vocabulary (model).
#pragma once

#include <string>

#include "model/element_records.h"
#include "model/vocabulary.h"
#include "projectfile/project_layout.h"

constexpr int kRoofFloorWeightClasses = 4;  // 軽い, 重い, 非常に重い, 個別

// The items of the use lists of the tool window and the change dialog.
extern const char16_t* const kRoofFloorUseItems[kRoofFloorUses];

// The type of a use with a weight class (RoofFloorWeightClass). A use without classes has one
// type whatever the class; a class out of range (RoofFloorNoClass, a file's value) counts as
// light, and a use out of range as a floor.
int RoofFloorTypeOf(int use, int weightClass);

// The use and the label class of a type as read from a file, bounded to the tables.
int RoofFloorUseOf(int type);
int RoofFloorLabelClassOf(int type);


// The settings of an area beside its corners, in the order the change dialog holds them.
struct RoofFloorSettings {
  int type;
  int outsideWalls;
  int weightClass;
  double liveLoad;
  double unitWeight;
  double slope;
  double extraLoad;
};

template <typename Area>
RoofFloorSettings SettingsOf(const Area& a) {
  return {a.type, a.outsideWalls, a.weightClass, a.liveLoad, a.unitWeight, a.slope, a.extraLoad};
}

template <typename Area>
void ApplySettings(Area& a, const RoofFloorSettings& s) {
  a.type = s.type;
  a.outsideWalls = s.outsideWalls;
  a.weightClass = s.weightClass;
  a.liveLoad = s.liveLoad;
  a.unitWeight = s.unitWeight;
  a.slope = s.slope;
  a.extraLoad = s.extraLoad;
  // The area holds what its file read again holds: loads and slope to the thousandth.
  a = projectfile::RecordAsKept(a);
}
