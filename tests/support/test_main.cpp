#include <gtest/gtest.h>

#include "support/temp_environment.h"

// Core tests never touch the user's own configuration or data: both live in a
// fresh temporary directory for the whole run.
int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  tav::test::TempEnvironment environment;
  return RUN_ALL_TESTS();
}
