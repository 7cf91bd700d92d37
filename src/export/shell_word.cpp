#include "export/shell_word.h"

namespace tav {
namespace {

bool IsLiteral(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') ||
         std::string_view("_-./,:+@%").find(c) != std::string_view::npos;
}

} // namespace

std::string ShellWord(std::string_view word) {
  bool literal = !word.empty();
  for (const char c : word)
    literal = literal && IsLiteral(c);
  if (literal)
    return std::string(word);
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}

bool FitsOneLine(std::string_view word) {
  return word.find_first_of(std::string_view("\r\n\0", 3)) ==
         std::string_view::npos;
}

} // namespace tav
