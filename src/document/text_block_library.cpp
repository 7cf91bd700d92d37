#include "document/text_block_library.h"

#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>
#include <utility>

#include "document/include_normaliser.h"

namespace tav {
namespace {

bool IsBlank(char c) { return c == ' '; }

// The word after the keyword: leading blanks skipped, up to the next blank or
// the end of the line. rest receives what follows the word and the blank
// that ended it.
std::string_view NameAfter(std::string_view line, std::size_t afterKeyword,
                           std::string_view &rest) {
  std::size_t begin = afterKeyword;
  while (begin < line.size() && IsBlank(line[begin]))
    ++begin;
  std::size_t end = begin;
  while (end < line.size() && !IsBlank(line[end]))
    ++end;
  rest = end < line.size() ? line.substr(end + 1) : std::string_view{};
  return line.substr(begin, end - begin);
}

std::size_t FindAny(std::string_view text,
                    const std::vector<std::string> &keywords) {
  for (const std::string &keyword : keywords) {
    if (const std::size_t at = text.find(keyword); at != std::string_view::npos)
      return at;
  }
  return std::string_view::npos;
}

} // namespace

TextBlockLibrary::~TextBlockLibrary() { DestroyBlocks(); }

TextBlockLibrary::TextBlockLibrary(TextBlockLibrary &&other) noexcept
    : name_(std::move(other.name_)), blocks_(std::move(other.blocks_)),
      declareKeyword_(std::move(other.declareKeyword_)),
      blockEndChar_(other.blockEndChar_), markBlockEnds_(other.markBlockEnds_),
      typeKeywords_(std::move(other.typeKeywords_)),
      otherKeywords_(std::move(other.otherKeywords_)) {}

TextBlockLibrary &
TextBlockLibrary::operator=(TextBlockLibrary &&other) noexcept {
  if (this != &other) {
    DestroyBlocks();
    name_ = std::move(other.name_);
    blocks_ = std::move(other.blocks_);
    declareKeyword_ = std::move(other.declareKeyword_);
    blockEndChar_ = other.blockEndChar_;
    markBlockEnds_ = other.markBlockEnds_;
    typeKeywords_ = std::move(other.typeKeywords_);
    otherKeywords_ = std::move(other.otherKeywords_);
  }
  return *this;
}

void TextBlockLibrary::DestroyBlocks() {
  for (TextBlock *block : blocks_)
    delete block;
  blocks_.Clear();
}

void TextBlockLibrary::AddBlock(std::unique_ptr<TextBlock> block) {
  const std::size_t before = blocks_.Count();
  blocks_.Add(block.get());
  // The array reports a failed growth itself and then holds nothing new.
  if (blocks_.Count() > before)
    block.release();
}

void TextBlockLibrary::Initialize(
    std::string_view name, std::string_view declareKeyword, char blockEndChar,
    bool markBlockEnds, std::span<const std::string_view> typeKeywords,
    std::span<const std::string_view> otherKeywords) {
  name_ = name;
  declareKeyword_ = declareKeyword.substr(0, kMaxDeclareKeyword);
  blockEndChar_ = blockEndChar;
  markBlockEnds_ = markBlockEnds;
  typeKeywords_.assign(typeKeywords.begin(), typeKeywords.end());
  otherKeywords_.assign(otherKeywords.begin(), otherKeywords.end());
}

void TextBlockLibrary::Parse(std::istream &source,
                             const std::filesystem::path &temporaryPath) {
  const std::string text{std::istreambuf_iterator<char>(source),
                         std::istreambuf_iterator<char>()};
  Parse(std::string_view(text), temporaryPath);
}

void TextBlockLibrary::Parse(std::string_view source,
                             const std::filesystem::path &temporaryPath) {
  const std::string normalised = NormaliseIncludeText(source, markBlockEnds_);
  if (!temporaryPath.empty()) {
    std::fstream temporary(temporaryPath, std::ios::in | std::ios::out |
                                              std::ios::trunc |
                                              std::ios::binary);
    if (temporary) {
      temporary.write(normalised.data(),
                      static_cast<std::streamsize>(normalised.size()));
      temporary.seekg(0);
      if (temporary) {
        ParseNormalised(temporary);
        return;
      }
    }
  }
  std::istringstream inMemory(normalised);
  ParseNormalised(inMemory);
}

void TextBlockLibrary::ParseNormalised(std::istream &in) {
  // Without kinds to look for, no declaration can become a block.
  if (typeKeywords_.empty() || declareKeyword_.empty())
    return;
  using Traits = std::istream::traits_type;
  const Traits::int_type blockEnd = Traits::to_int_type(blockEndChar_);

  std::string line;
  std::string searched;
  bool pending = false; // line holds a declaration line not yet examined
  while (pending || in.good()) {
    if (!pending && !std::getline(in, line))
      break;
    pending = false;
    const std::size_t keyword = line.find(declareKeyword_);
    if (keyword == std::string::npos)
      continue;
    std::string_view rest;
    const std::string_view word =
        NameAfter(line, keyword + declareKeyword_.size(), rest);
    // A keyword with nothing after it names nothing.
    if (word.empty())
      continue;
    const std::string name(word.substr(0, kMaxDeclarationName));

    // The kind is the first type or other keyword on this or the following
    // lines. A following line that is a declaration of its own ends the
    // search: it is not part of this one and is examined next.
    std::size_t kindAt = std::string_view::npos;
    std::string_view kindLine = rest;
    bool dropped = false;
    while (true) {
      kindAt = FindAny(kindLine, typeKeywords_);
      if (kindAt != std::string_view::npos)
        break;
      if (FindAny(kindLine, otherKeywords_) != std::string_view::npos ||
          !in.good() || !std::getline(in, searched)) {
        dropped = true;
        break;
      }
      if (searched.find(declareKeyword_) != std::string::npos) {
        line.swap(searched);
        pending = true;
        dropped = true;
        break;
      }
      kindLine = searched;
    }
    if (dropped)
      continue;

    std::string text(kindLine.substr(kindAt));
    while (in.good()) {
      const Traits::int_type next = in.peek();
      if (next == Traits::eof() || next == blockEnd)
        break;
      std::getline(in, searched);
      text += searched;
      text += "\r\n";
    }
    AddBlock(std::make_unique<TextBlock>(name, text));
  }
}

TextBlockLibrary &ErrorLib() {
  static TextBlockLibrary library;
  library.SetName("ErrorLib");
  return library;
}

} // namespace tav
