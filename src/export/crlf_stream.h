#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "platform/safe_write.h"

namespace tav {

// Renderer scene files and the batch file are text files with carriage
// return and line feed at the end of each line, whatever system writes
// them: this buffer passes everything to its target and turns each line
// feed into the pair on the way. Text that holds the pair already gets a
// second carriage return, as a text-mode stream would write it.
class CrlfStreamBuffer : public std::streambuf {
public:
  explicit CrlfStreamBuffer(std::streambuf *target);
  ~CrlfStreamBuffer() override;
  CrlfStreamBuffer(const CrlfStreamBuffer &) = delete;
  CrlfStreamBuffer &operator=(const CrlfStreamBuffer &) = delete;

  // False once the target refused to take a write.
  bool Good() const { return good_; }

protected:
  int_type overflow(int_type c) override;
  int sync() override;

private:
  // Converts what is buffered and hands it to the target.
  bool Drain();

  std::streambuf *target_;
  bool good_ = true;
  std::array<char, 1 << 15> buffer_;
  // Room for the converted buffer: at most two characters per character.
  std::array<char, 2 << 15> converted_;
};

// An output stream that writes CRLF text through a target buffer (standard
// output, for example).
class CrlfOstream : public std::ostream {
public:
  explicit CrlfOstream(std::streambuf *target);
  ~CrlfOstream() override;

  bool Good() { return flush() && buffer_.Good(); }

private:
  CrlfStreamBuffer buffer_;
};

// A text file written with CRLF line ends: the text is collected in memory
// and written as a whole through the safe write when the file is closed,
// so that a failure leaves an existing file as it was.
class CrlfTextFile {
public:
  explicit CrlfTextFile(std::filesystem::path path);
  CrlfTextFile(const CrlfTextFile &) = delete;
  CrlfTextFile &operator=(const CrlfTextFile &) = delete;

  std::ostream &Stream() { return stream_; }
  // Writes the file; the failure names the path and the reason.
  platform::SafeWriteResult Close();

private:
  std::filesystem::path path_;
  std::stringbuf text_;
  CrlfStreamBuffer buffer_{&text_};
  std::ostream stream_{&buffer_};
};

} // namespace tav
