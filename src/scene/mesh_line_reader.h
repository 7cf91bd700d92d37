#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The lines of a text mesh file, read from a stream a step at a time so the
// file is never held as a whole. A line break is "\n" (a "\r" before it is
// dropped); the last line may end without one.
class MeshLineReader {
public:
  // The longest line taken: a polygon of many corners needs long lines, but
  // a file without line breaks is no mesh.
  static constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

  explicit MeshLineReader(std::istream &in) : in_(in) {}

  // The next line into line; false at the end of the file or at a line
  // longer than kMaxLineLength (TooLong() tells which).
  bool Next(std::string_view &line);
  bool TooLong() const { return tooLong_; }
  // The number (from 1) of the line Next gave last.
  std::uint64_t LineNumber() const { return lineNumber_; }

private:
  bool Fill();

  std::istream &in_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool end_ = false;
  bool tooLong_ = false;
  std::uint64_t lineNumber_ = 0;
};

// The first bytes of a stream and its size, with the stream put back at
// its start: what a reader looks at to tell a file's form. size is -1 when
// the stream cannot tell it.
struct StreamStart {
  std::vector<std::uint8_t> bytes;
  std::streamoff size = -1;
};
StreamStart PeekStreamStart(std::istream &in, std::size_t count);

} // namespace tav
