/*
 * Seeks the stream's buffer to its end and back, leaving the stream's own state flags alone.
 */
#include "platform/remaining_bytes.h"

#include <istream>

namespace tav::platform {

std::uintmax_t RemainingBytes(std::istream &in) {
  std::streambuf *buffer = in.rdbuf();
  if (buffer == nullptr)
    return 0;
  const std::streampos here =
      buffer->pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1))
    return 0;
  const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
  buffer->pubseekpos(here, std::ios::in);
  // A failed seek gives -1, never above here, so 0; standing at 30 of 100 gives 70.
  return end > here ? static_cast<std::uintmax_t>(end - here) : 0;
}

} // namespace tav::platform
