#pragma once

#include <string_view>

#include "document/program_records.h"

namespace tav {

// Fresh program records for its lifetime (ScopedProgramRecords) with an
// empty view table: the views of other records may show their cameras, so
// these records start without views, as the program does, and their views
// go before their scene when it ends (the views before it do not come
// back). For tests.
class ScopedRecordsWithoutViews : public ScopedProgramRecords {
public:
  explicit ScopedRecordsWithoutViews(
      std::string_view executablePath = "/usr/local/bin/tav");
  ~ScopedRecordsWithoutViews();
};

} // namespace tav
