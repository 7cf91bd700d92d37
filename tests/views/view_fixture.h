#pragma once

#include <gtest/gtest.h>

#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"
#include "views/scoped_records_without_views.h"

namespace tav::test {

// Fresh state and settings records for every test.
class ViewTest : public testing::Test {
protected:
  ScopedRecordsWithoutViews records_;

  State &state() { return records_.TheState(); }
  Settings &settings() { return records_.TheSettings(); }
};

} // namespace tav::test
