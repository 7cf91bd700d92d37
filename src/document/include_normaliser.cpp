#include "document/include_normaliser.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace tav {
namespace {

class Normaliser {
public:
  Normaliser(std::string &out, bool markBlockEnds)
      : out_(out), markBlockEnds_(markBlockEnds) {}

  void Put(char c) {
    switch (c) {
    case '\t':
      out_.append(3, ' ');
      break;
    case '\n':
      lineComment_ = false;
      if (!blockComment_ && previous_ != '\n')
        out_.push_back('\n');
      break;
    case '*':
      if (lineComment_)
        break;
      if (previous_ == '/')
        ++commentOpenings_;
      if (commentOpenings_ == commentClosings_) {
        blockComment_ = false;
        out_.push_back('*');
      } else {
        blockComment_ = true;
      }
      break;
    case '/':
      if (lineComment_)
        break;
      if (previous_ == '*')
        ++commentClosings_;
      else if (previous_ == '/' && !blockComment_)
        // Inside a block comment "//" is comment text (a URL, say); taken as
        // a line comment it would hide the closing "*/" on its line.
        lineComment_ = true;
      blockComment_ = commentOpenings_ != commentClosings_;
      break;
    case '=':
      if (InComment())
        break;
      if (AtTopLevel())
        out_.append("\n=\n");
      else
        out_.push_back('=');
      break;
    case '{':
      if (InComment())
        break;
      out_.push_back('{');
      if (AtTopLevel())
        out_.push_back('\n');
      ++openBraces_;
      break;
    case '}':
      if (InComment())
        break;
      ++closeBraces_;
      out_.push_back('}');
      if (AtTopLevel()) {
        out_.push_back('\n');
        if (markBlockEnds_)
          out_.push_back(kBlockEndMark);
      }
      break;
    default:
      if (!InComment())
        out_.push_back(c);
      break;
    }
    previous_ = c;
  }

private:
  bool InComment() const { return blockComment_ || lineComment_; }
  bool AtTopLevel() const { return openBraces_ == closeBraces_; }

  std::string &out_;
  bool markBlockEnds_;
  char previous_ = '\0';
  long openBraces_ = 0;
  long closeBraces_ = 0;
  long commentOpenings_ = 0;
  long commentClosings_ = 0;
  bool blockComment_ = false;
  bool lineComment_ = false;
};

} // namespace

std::string NormaliseIncludeText(std::string_view source, bool markBlockEnds) {
  std::string out;
  out.reserve(source.size() + source.size() / 8);
  Normaliser normaliser(out, markBlockEnds);
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n')
      continue;
    normaliser.Put(c);
  }
  return out;
}

void NormaliseIncludeFile(std::istream &source, std::ostream &destination,
                          bool markBlockEnds) {
  const std::string text{std::istreambuf_iterator<char>(source),
                         std::istreambuf_iterator<char>()};
  const std::string normalised = NormaliseIncludeText(text, markBlockEnds);
  destination.write(normalised.data(),
                    static_cast<std::streamsize>(normalised.size()));
}

} // namespace tav
