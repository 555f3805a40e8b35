// The element data file (*.yd1), which carries the catalogue from one project to another: the
// catalogue editor's copies of the board, brace and clay-wall tables and the live user rows of
// the floor diaphragm and horizontal-brace lists, in 7,099 bytes of fixed-width fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kElementDataFileSize = 7099;

// The element tables a load takes whole (the editor's unlocked tables); the user rows of every
// table and list are always taken.
struct ElementDataSelection {
  bool boards = false;
  bool braces = false;
  bool clayWalls = false;
};

// The file's bytes: the editor's copies of all 45 board, 15 brace and 15 clay-wall rows and the
// five live user rows of each floor list.
std::string ElementDataBytes();

enum class ElementDataRead { Loaded, NotElementData, Damaged };

// Stores a file's rows into the editor's copies as `take` selects them and its user rows into
// the live floor lists. A file without the magic, or shorter than the whole layout, stores
// nothing; what follows the layout is ignored.
ElementDataRead ReadElementDataBytes(std::string_view bytes, ElementDataSelection take);

// Reads the file at `path` as above; a file that cannot be read or is refused is reported in a
// message box and changes nothing. True when the file was loaded.
bool LoadElementDataFile(const std::string& path, ElementDataSelection take);

// The extension of an element data file's backup: a project file of the same name keeps ".BAK".
inline constexpr std::string_view kElementDataBackupExtension = ".YBK";

// Writes the file without ever losing the previous one: a new file is written beside it, then
// the previous file becomes its backup (".YBK") and the new one takes the name. A failure is
// reported in a message box. True when the file was saved.
bool SaveElementDataFile(const std::string& path);
