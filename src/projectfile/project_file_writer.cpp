#include "projectfile/project_file.h"

// For now the file holds its magic only; the sections that follow it come with the full writer.
bool WriteProjectFile(plat::File& file) { return file.Write("ytc\0", 4); }
