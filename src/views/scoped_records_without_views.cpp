#include "views/scoped_records_without_views.h"

#include "views/viewport_table.h"

namespace tav {

ScopedRecordsWithoutViews::ScopedRecordsWithoutViews(
    std::string_view executablePath)
    : ScopedProgramRecords(executablePath) {
  // The old views are cleared while the records they show are still held
  // (the base keeps them until it ends).
  Viewports().Clear();
}

ScopedRecordsWithoutViews::~ScopedRecordsWithoutViews() { Viewports().Clear(); }

} // namespace tav
