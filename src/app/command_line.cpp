/*
 * Joins arguments into one line and splits a line back in a single pass over its characters. For
 * example, the arguments a and b c join as a "b c", which splits into the same two.
 */
#include "app/command_line.h"

#include "platform/core/cp932.h"

std::u16string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::u16string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += u' ';
    const std::u16string text = plat::Utf8ToUtf16(argument);
    const bool quote = text.empty() || text.find(u' ') != std::u16string::npos;
    line += quote ? u'"' + text + u'"' : text;
  }
  return line;
}

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
  // An argument cut short by a bound could name another, existing file: it is left empty.
  const bool lineCut = static_cast<int>(line.size()) > kCommandLineChars;
  line = line.substr(0, kCommandLineChars);
  std::vector<std::u16string> arguments;
  std::u16string current;
  bool argumentCut = false;
  const auto end = [&](bool cut) {
    arguments.push_back(cut ? std::u16string() : current);
    current.clear();
    argumentCut = false;
  };
  bool quoted = false;
  for (const char16_t c : line) {
    if (c == u'"') {
      quoted = !quoted;
    } else if (c == u' ' && !quoted) {
      end(argumentCut);
      // Returning here skips the final end call, so the list stops at kMaxArguments and the rest
      // of the line is dropped.
      if (static_cast<int>(arguments.size()) == kMaxArguments) return arguments;
    } else if (static_cast<int>(current.size()) < kArgumentChars) {
      current += c;
    } else {
      argumentCut = true;
    }
  }
  // The line bound can only have cut the last argument, so lineCut counts here alone. An empty
  // line still gives one empty argument.
  end(argumentCut || lineCut);
  return arguments;
}
