// The program's command line: its arguments joined into one line, as the system hands it over,
// and the split of that line back into arguments, within fixed bounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kCommandLineChars = 511;  // more of the line is not read
constexpr int kMaxArguments = 16;       // later arguments are left out
constexpr int kArgumentChars = 511;     // a longer argument is taken as empty

// The arguments (UTF-8) joined by single spaces; an argument that holds a space, or is empty,
// is put in double quotes.
std::u16string JoinCommandLine(const std::vector<std::string>& arguments);

// Splits a command line: a double quote switches between inside and outside quotes and is
// dropped; a space inside quotes is kept; a space outside quotes ends the argument, so two
// spaces in a row make an empty argument; every other character is appended. The first
// argument is the program itself. An argument cut short by a bound is left empty, so that a cut
// file name never names another file.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line);
