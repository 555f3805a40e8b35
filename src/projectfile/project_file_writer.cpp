/*
 * Runs the layout's walks against memory, both to produce the file's bytes and to round values as
 * a save and a read would.
 */
#include "projectfile/project_file.h"
#include "projectfile/project_layout.h"

std::string ProjectFileBytes() {
  // An empty document is 19033 bytes; records add to that.
  projectfile::FieldWriter out(32 * 1024);
  // The explicit length keeps the magic's fourth byte, a zero.
  out.Bytes().append("ytc\0", 4);
  projectfile::WalkProjectFile(out, projectfile::Revision::C);
  return std::move(out.Bytes());
}

bool WriteProjectFile(plat::File& file) { return file.Write(ProjectFileBytes()); }

void KeepGridAsFiled() {
  projectfile::FieldWriter out;
  projectfile::GridSection(out);
  projectfile::FieldReader in(out.Bytes(), true);
  projectfile::GridSection(in);
}

// For example, 12.3454 is written as 12345 thousandths and comes back as 12.345.
double SettingAsFiled(double value) {
  return projectfile::AsFiled(value, [](auto& io, double& v) { projectfile::ScaledNul(io, v); });
}

double UnitLoadAsFiled(double value) {
  return projectfile::AsFiled(value, [](auto& io, double& v) { projectfile::UnitLoad(io, v); });
}
