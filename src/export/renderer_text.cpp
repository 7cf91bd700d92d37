#include "export/renderer_text.h"

namespace tav {
namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

} // namespace

bool IsRendererIdentifier(std::string_view text) {
  if (text.empty() || !IsLetter(text.front()))
    return false;
  for (const char c : text) {
    if (!IsLetter(c) && !IsDigit(c))
      return false;
  }
  return true;
}

std::string SingleLineText(std::string_view text) {
  std::string line(text);
  for (char &c : line) {
    if (IsControl(c))
      c = ' ';
  }
  return line;
}

std::string BlockCommentText(std::string_view text) {
  std::string body;
  body.reserve(text.size());
  for (const char c : text) {
    // Comparing with what is written already breaks up overlapping pairs
    // too: "/*/" becomes "/ * /".
    const char previous = body.empty() ? '\0' : body.back();
    if ((previous == '*' && c == '/') || (previous == '/' && c == '*'))
      body += ' ';
    body += c;
  }
  return body;
}

bool IsQuotableText(std::string_view text) {
  for (const char c : text) {
    if (c == '"' || c == '\\' || IsControl(c))
      return false;
  }
  return true;
}

} // namespace tav
