/*
 * Checks the count of bytes left in a stream at its start, midway, at its end and where no
 * position exists.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "platform/remaining_bytes.h"

namespace tav::platform {
namespace {

// A stream that cannot seek, as a pipe.
class Unseekable : public std::streambuf {};

TEST(RemainingBytesTest, CountsFromWhereTheStreamStandsAndStaysThere) {
  std::istringstream in("0123456789");
  EXPECT_EQ(RemainingBytes(in), 10u);
  char first[4];
  in.read(first, 4);
  EXPECT_EQ(RemainingBytes(in), 6u);
  // Getting '4' next proves that counting restored the position.
  EXPECT_EQ(in.get(), '4');
  in.ignore(5);
  EXPECT_EQ(RemainingBytes(in), 0u);

  Unseekable pipe;
  std::istream unseekable(&pipe);
  EXPECT_EQ(RemainingBytes(unseekable), 0u);
  // A null buffer leaves the stream bad from the start.
  std::istream none(nullptr);
  EXPECT_EQ(RemainingBytes(none), 0u);
}

} // namespace
} // namespace tav::platform
