#include "scene/mesh_line_reader.h"

#include <cstring>

namespace tav {

namespace {
constexpr std::size_t kReadStep = std::size_t{1} << 20;
}

bool MeshLineReader::Fill() {
  if (end_)
    return false;
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t old = buffer_.size();
  buffer_.resize(old + kReadStep);
  in_.read(buffer_.data() + old, static_cast<std::streamsize>(kReadStep));
  const auto got = static_cast<std::size_t>(in_.gcount());
  buffer_.resize(old + got);
  if (got == 0)
    end_ = true;
  return got != 0;
}

bool MeshLineReader::Next(std::string_view &line) {
  std::size_t searched = start_;
  for (;;) {
    const char *found = static_cast<const char *>(std::memchr(
        buffer_.data() + searched, '\n', buffer_.size() - searched));
    if (found != nullptr) {
      const std::size_t at = static_cast<std::size_t>(found - buffer_.data());
      if (at - start_ > kMaxLineLength + 1) {
        tooLong_ = true;
        return false;
      }
      line = std::string_view(buffer_).substr(start_, at - start_);
      start_ = at + 1;
      break;
    }
    if (buffer_.size() - start_ > kMaxLineLength + 1) {
      ++lineNumber_;
      tooLong_ = true;
      return false;
    }
    searched = buffer_.size() - start_;
    if (!Fill()) {
      if (start_ == buffer_.size())
        return false;
      line = std::string_view(buffer_).substr(start_);
      start_ = buffer_.size();
      break;
    }
  }
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  if (line.size() > kMaxLineLength) {
    ++lineNumber_;
    tooLong_ = true;
    return false;
  }
  ++lineNumber_;
  return true;
}

StreamStart PeekStreamStart(std::istream &in, std::size_t count) {
  StreamStart start;
  in.seekg(0, std::ios::end);
  start.size = in.tellg();
  in.seekg(0, std::ios::beg);
  start.bytes.resize(count);
  in.read(reinterpret_cast<char *>(start.bytes.data()),
          static_cast<std::streamsize>(count));
  start.bytes.resize(static_cast<std::size_t>(in.gcount()));
  in.clear();
  in.seekg(0, std::ios::beg);
  return start;
}

} // namespace tav
