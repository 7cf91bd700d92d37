#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_block.h"
#include "geometry/dyn_array.h"
#include "platform/safe_read.h"

namespace tav {

// How an include file is read: a regular file of at most 16 MiB, which is
// parsed in memory as a whole (the renderers' own are tens of kB).
inline constexpr platform::SafeReadRules kIncludeFileReadRules{
    std::uint64_t{16} << 20, "an include file", {}};

// One include file of a renderer cut into named declarations. The renderer
// description fills in the keywords that say what a declaration looks like
// and which kinds belong to the library's category; Parse then collects the
// matching declarations. The library owns its blocks.
class TextBlockLibrary {
public:
  // A declaration name keeps at most this many characters.
  static constexpr std::size_t kMaxDeclarationName = 39;
  static constexpr std::size_t kMaxDeclareKeyword = 15;

  TextBlockLibrary() = default;
  virtual ~TextBlockLibrary();
  TextBlockLibrary(const TextBlockLibrary &) = delete;
  TextBlockLibrary &operator=(const TextBlockLibrary &) = delete;
  TextBlockLibrary(TextBlockLibrary &&other) noexcept;
  TextBlockLibrary &operator=(TextBlockLibrary &&other) noexcept;

  // Sets the name and the keyword tables; the blocks stay.
  void Initialize(std::string_view name, std::string_view declareKeyword,
                  char blockEndChar, bool markBlockEnds,
                  std::span<const std::string_view> typeKeywords,
                  std::span<const std::string_view> otherKeywords);

  const std::string &Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string &DeclareKeyword() const { return declareKeyword_; }
  char BlockEndChar() const { return blockEndChar_; }
  bool MarkBlockEnds() const { return markBlockEnds_; }
  const std::vector<std::string> &TypeKeywords() const { return typeKeywords_; }
  const std::vector<std::string> &OtherKeywords() const {
    return otherKeywords_;
  }

  std::size_t BlockCount() const { return blocks_.Count(); }
  // No range check: callers stay below BlockCount().
  TextBlock &Block(std::size_t index) const { return *blocks_.Get(index); }
  // Appends the block; it is destroyed with the library.
  void AddBlock(std::unique_ptr<TextBlock> block);

  // Normalises the include file into the temporary file and collects the
  // declarations of the library's kinds from it. The temporary file is
  // emptied first and left on disk; without one (an empty path, or a file
  // that cannot be opened) the normalised text is kept in memory instead.
  void Parse(std::istream &source, const std::filesystem::path &temporaryPath);
  void Parse(std::string_view source,
             const std::filesystem::path &temporaryPath);

  // Collects the declarations from text that is already normalised.
  void ParseNormalised(std::istream &normalised);

private:
  void DestroyBlocks();

  std::string name_ = "UnInitialized";
  DynArray<TextBlock *> blocks_;
  std::string declareKeyword_;
  char blockEndChar_ = '?';
  bool markBlockEnds_ = false;
  std::vector<std::string> typeKeywords_;
  std::vector<std::string> otherKeywords_;
};

// The library a look-up with a bad index gives: named "ErrorLib", never
// filled.
TextBlockLibrary &ErrorLib();

} // namespace tav
