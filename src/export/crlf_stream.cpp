/*
 * Turns line feeds into CRLF pairs between a stream and its target. Characters gather in the put
 * area until overflow or sync calls Drain, which converts them in one pass and hands them on.
 */
#include "export/crlf_stream.h"

#include <cstring>

namespace tav {

CrlfStreamBuffer::CrlfStreamBuffer(std::streambuf *target) : target_(target) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CrlfStreamBuffer::~CrlfStreamBuffer() { Drain(); }

bool CrlfStreamBuffer::Drain() {
  const char *from = pbase();
  const char *const end = pptr();
  char *to = converted_.data();
  while (from < end) {
    const void *found = std::memchr(from, '\n', end - from);
    const char *lineEnd = found ? static_cast<const char *>(found) : end;
    std::memcpy(to, from, lineEnd - from);
    to += lineEnd - from;
    if (lineEnd == end)
      break;
    *to++ = '\r';
    *to++ = '\n';
    from = lineEnd + 1;
  }
  const std::streamsize size = to - converted_.data();
  if (size > 0 && target_->sputn(converted_.data(), size) != size)
    good_ = false;
  // The put area is emptied even after a refused write; good_ stays false from then on.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return good_;
}

CrlfStreamBuffer::int_type CrlfStreamBuffer::overflow(int_type c) {
  if (!Drain())
    return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CrlfStreamBuffer::sync() {
  if (!Drain())
    return -1;
  return target_->pubsync() == 0 ? 0 : -1;
}

CrlfOstream::CrlfOstream(std::streambuf *target)
    : std::ostream(nullptr), buffer_(target) {
  // The base class is built before buffer_, so it starts with no buffer and gets it here, which
  // also clears the error state.
  rdbuf(&buffer_);
}

CrlfOstream::~CrlfOstream() { flush(); }

CrlfTextFile::CrlfTextFile(std::filesystem::path path)
    : path_(std::move(path)) {}

platform::SafeWriteResult CrlfTextFile::Close() {
  // text_ holds only what was drained, so the flush must come before view().
  stream_.flush();
  if (!stream_.good() || !buffer_.Good())
    return {false, path_.string(), "The text could not be kept in memory."};
  return platform::SafeWrite(path_, text_.view());
}

} // namespace tav
